/* TIMER2n driver of the TQ6B70x (older names): one configuration type per mode, TIMER20's clock
 * selection of the system control unit, the interrupts, the flags and the counter. */
#ifndef HAL_TIMER2N_H
#define HAL_TIMER2N_H

#include "hal_def.h"

/* Sets up a TIMER2n from a structure chosen to suit the mode, then controls its interrupts, flags,
   counter and run state. TIMER2n_Init takes that structure as an untyped pointer, so the compiler
   cannot check that it agrees with the mode argument; the caller must keep the pair matched. Match
   and capture flags have separate read and clear calls, so no mask is passed. */
typedef enum { T20CLK_MCCR2 = 0, T20CLK_PCLK } T20CLK_Type;
typedef enum { TIMER2n_MCCR2PCLK = 0, TIMER2n_EC2n } TIMER2n_CKSEL_Type;
typedef enum { TIMER2n_START_HIGH = 0, TIMER2n_START_LOW } TIMER2n_STARTLVL_Type;
typedef enum { TIMER2n_FALLING_EGDE = 0, TIMER2n_RISING_EGDE, TIMER2n_BOTH_EGDE } TIMER2n_CLRMODE_Type;
typedef enum { TIMER2n_CAP_EXTERNAL_CLK = 0, TIMER2n_CAP_SOSC_CLK, TIMER2n_CAP_WDTRC_CLK } TIMER2n_CAPCKSEL_Type;
typedef enum {
    TIMER2n_PERIODIC_MODE = 0,
    TIMER2n_CAPTURE_MODE,
    TIMER2n_ONESHOT_MODE,
    TIMER2n_PWM_MODE
} TIMER2n_MODE_Type;
typedef enum { TIMER2n_CR_MATCH_INTR = 0, TIMER2n_CR_CAPTURE_INTR } TIMER2n_INTCFG_Type;

typedef struct {
    TIMER2n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    TIMER2n_STARTLVL_Type StartLevel;
} TIMER2n_PERIODICCFG_Type;

/* The second member here is the capture clock, where the other configurations hold the prescaler,
   and there is no ADR. Passing this type with another mode would make the fields be read as the
   wrong ones. */
typedef struct {
    TIMER2n_CKSEL_Type CkSel;
    TIMER2n_CAPCKSEL_Type CAPCkSel;
    uint32_t Prescaler;
    TIMER2n_CLRMODE_Type ClrMode;
} TIMER2n_CAPTURECFG_Type;

typedef struct {
    TIMER2n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    /* BDR sits where the periodic type has StartLevel, so the two types agree only in their first
       three members. */
    uint32_t BDR;
    TIMER2n_STARTLVL_Type StartLevel;
} TIMER2n_ONESHOTCFG_Type;

/* An alias, not a new type: one-shot and PWM settings are interchangeable to the compiler, and
   only the mode argument tells them apart. */
typedef TIMER2n_ONESHOTCFG_Type TIMER2n_PWMCFG_Type;

void SCU_SetTimer20Clk(T20CLK_Type clock);
/* `config` is the configuration type of `mode`. */
void TIMER2n_Init(TIMER2n_Type* timer, TIMER2n_MODE_Type mode, void* config);
void TIMER2n_IntConfig(TIMER2n_Type* timer, TIMER2n_INTCFG_Type source, FunctionalState state);
void TIMER2n_ClrCnt(TIMER2n_Type* timer);
void TIMER2n_Cmd(TIMER2n_Type* timer, FunctionalState state);
uint32_t TIMER2nMaInt_GetFg(TIMER2n_Type* timer);
void TIMER2nMaInt_ClrFg(TIMER2n_Type* timer);
uint32_t TIMER2nCapInt_GetFg(TIMER2n_Type* timer);
void TIMER2nCapInt_ClrFg(TIMER2n_Type* timer);

#endif
