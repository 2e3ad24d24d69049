/* TIMER4n driver of the TQ6N60x: the periodic, capture and one-shot configurations with the
 * outputs A and B, interrupts and flags. */
#ifndef HAL_TIMER4N_H
#define HAL_TIMER4N_H

#include "hal_def.h"

/* Sets up a timer by mode: the caller fills a configuration structure, passes it with the matching
   TIMER4n_MODE_Type to HAL_TIMER4n_Init, then enables interrupts and starts counting through
   separate calls. All three mode-specific structure names are the same type underneath. */
typedef enum { TIMER4n_PCLK, TIMER4n_ECn } TIMER4n_CKSEL_Type;
typedef enum { TIMER4n_FALLING_EGDE, TIMER4n_RISING_EGDE, TIMER4n_BOTH_EGDE } TIMER4n_EDGE_Type;
typedef enum { TIMER4n_OUTA_START_HIGH, TIMER4n_OUTA_START_LOW } TIMER4n_OUTA_STARTLVL_Type;
typedef enum { TIMER4n_OUTB_START_HIGH, TIMER4n_OUTB_START_LOW } TIMER4n_OUTB_STARTLVL_Type;
typedef enum {
    TIMER4n_PERIODIC_MODE, TIMER4n_CAPTURE_MODE, TIMER4n_BACKTOBACK_MODE, TIMER4n_ONESHOT_MODE
} TIMER4n_MODE_Type;
/* Selectors rather than masks: TIMER4n_INTCFG_CIE is 1, while the capture flag T4nCIFLAG is bit 4
   (0x10). */
typedef enum { TIMER4n_INTCFG_PMIE, TIMER4n_INTCFG_CIE } TIMER4n_INTCFG_Type;

/* One structure serves every mode; each mode sets the fields it uses. */
typedef struct {
    TIMER4n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t PDR;
    /* Shares its edge type with ECE, so swapping the two fields compiles without a warning. */
    TIMER4n_EDGE_Type ClrMode;
    uint32_t ADR;
    uint32_t BDR;
    TIMER4n_OUTA_STARTLVL_Type OutAStartLevel;
    TIMER4n_OUTB_STARTLVL_Type OutBStartLevel;
    FunctionalState OutAEnable;
    FunctionalState OutBEnable;
    TIMER4n_EDGE_Type ECE;
} TIMER4n_CFG_Type;

/* These names document intent only; the compiler accepts any of them in place of another. */
typedef TIMER4n_CFG_Type TIMER4n_PERIODICCFG_Type;
typedef TIMER4n_CFG_Type TIMER4n_CAPTURECFG_Type;
typedef TIMER4n_CFG_Type TIMER4n_ONESHOTCFG_Type;

#define TIMER4n_INTFLAG_T4nAMIFLAG_Msk (1u << 0)
#define TIMER4n_INTFLAG_T4nBMIFLAG_Msk (1u << 1)
#define TIMER4n_INTFLAG_T4nPMIFLAG_Msk (1u << 2)
#define TIMER4n_INTFLAG_T4nBTIFLAG_Msk (1u << 3)
#define TIMER4n_INTFLAG_T4nCIFLAG_Msk (1u << 4)
#define TIMER4n_INTFLAG_T4nFRCIFLAG_Msk (1u << 5)

/* The void pointer removes type checking as well, so the mode argument must agree with the fields
   that were filled in. */
void HAL_TIMER4n_Init(TIMER4n_Type* timer, TIMER4n_MODE_Type mode, void* config);
void HAL_TIMER4n_ConfigInterrupt(TIMER4n_Type* timer, TIMER4n_INTCFG_Type interrupt, FunctionalState state);
void HAL_TIMER4n_Cmd(TIMER4n_Type* timer, FunctionalState state);

/* Sets bit 0 of CR by read-modify-write and keeps the other bits as read. An interrupt handler
   that changes CR between the read and the write would have its change overwritten. */
#define TIMER4n_ClrCnt(t) ((t)->CR |= (1u << 0))

#endif
