/* TIMER2n driver of the TQ6W90x: the four mode configurations, interrupts and status flags. */
#ifndef HAL_TIMER2N_H
#define HAL_TIMER2N_H

#include "hal_def.h"

/* Declares a timer interface whose four modes share one configuration struct, passed to the init
   call through an untyped pointer together with the mode. Interrupts and status are handled by
   separate calls that take 32-bit values rather than enumerators. */
typedef enum { TIMER2n_INTERNAL_CLK, TIMER2n_EXTERNAL_CLK } TIMER2n_CKSEL_Type;
typedef enum { TIMER2n_START_HIGH, TIMER2n_START_LOW } TIMER2n_STARTLVL_Type;
typedef enum { TIMER2n_FALLING_EGDE, TIMER2n_RISING_EGDE, TIMER2n_BOTH_EGDE } TIMER2n_CLRMODE_Type;
typedef enum { TIMER2n_CAP_EXTERNAL_CLK, TIMER2n_CAP_XSOSC_CLK, TIMER2n_CAP_WDTRC_CLK } TIMER2n_CAPCKSEL_Type;
typedef enum { TIMER2n_XSOSC_CLK, TIMER2n_PCLK_CLK } TIMER2n_TCLKSEL_Type;
typedef enum { TIMER2n_PERIODIC_MODE, TIMER2n_CAPTURE_MODE, TIMER2n_ONESHOT_MODE, TIMER2n_PWM_MODE } TIMER2n_MODE_Type;

/* Each interrupt bit lies two places above its flag: match is 0x20 over 0x08, capture 0x10 over
   0x04. Passing one kind where the other is meant still compiles, since both are plain integers. */
#define TIMER2n_CR_MATCH_INTR (1u << 5)
#define TIMER2n_CR_CAPTURE_INTR (1u << 4)
#define TIMER2n_CR_MATCH_FLAG (1u << 3)
#define TIMER2n_CR_CAPTURE_FLAG (1u << 2)

typedef struct {
    TIMER2n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    uint32_t BDR;
    TIMER2n_STARTLVL_Type StartLevel;
    TIMER2n_CLRMODE_Type ClrMode;
    TIMER2n_CAPCKSEL_Type CAPCkSel;
    TIMER2n_TCLKSEL_Type TCLK_SEL;
} TIMER2n_CFG_Type;

/* The mode names are aliases of one type, so a field added for one mode appears in all four. */
typedef TIMER2n_CFG_Type TIMER2n_PERIODICCFG_Type;
typedef TIMER2n_CFG_Type TIMER2n_CAPTURECFG_Type;
typedef TIMER2n_CFG_Type TIMER2n_ONESHOTCFG_Type;
typedef TIMER2n_CFG_Type TIMER2n_PWMCFG_Type;

void HAL_TIMER2n_Init(TIMER2n_Type* timer, TIMER2n_MODE_Type mode, void* config);
void HAL_TIMER2n_ConfigInterrupt(TIMER2n_Type* timer, uint32_t interrupt, FunctionalState state);
void HAL_TIMER2n_ClearStatus(TIMER2n_Type* timer, uint32_t flags);
uint32_t HAL_TIMER2n_GetStatus(TIMER2n_Type* timer);
void HAL_TIMER2n_ClearCounter(TIMER2n_Type* timer);
void HAL_TIMER2n_Cmd(TIMER2n_Type* timer, FunctionalState state);

#endif
