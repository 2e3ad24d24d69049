/* TIMER1n driver of the TQ6B60x: one configuration type per mode, the clock selection of the
 * system control unit, the interrupts and the counter. */
#ifndef HAL_TIMER1N_H
#define HAL_TIMER1N_H

#include "hal_def.h"

typedef enum { TIMER1nCLK_MCCR1 = 0, TIMER1nCLK_PCLK } TIMER1nCLK_Type;
typedef enum { TIMER1n_MCCR1PCLK = 0, TIMER1n_ECn } TIMER1n_CKSEL_Type;
typedef enum { TIMER1n_START_HIGH = 0, TIMER1n_START_LOW } TIMER1n_STARTLVL_Type;
typedef enum { TIMER1n_FALLING_EGDE = 0, TIMER1n_RISING_EGDE, TIMER1n_BOTH_EGDE } TIMER1n_CLRMODE_Type;
/* The mode tells HAL_TIMER1n_Init which structure its untyped config pointer refers to, so a
   mismatched pair still compiles. */
typedef enum {
    TIMER1n_PERIODIC_MODE = 0,
    TIMER1n_CAPTURE_MODE,
    TIMER1n_ONESHOT_MODE,
    TIMER1n_PWM_MODE
} TIMER1n_MODE_Type;
/* Plain numbers, not bit masks: ORing both gives 0 | 1 = 1, which is just TIMER1n_INTCFG_CIE, so
   each source needs its own HAL_TIMER1n_ConfigInterrupt call. */
typedef enum { TIMER1n_INTCFG_MIE = 0, TIMER1n_INTCFG_CIE } TIMER1n_INTCFG_Type;

typedef struct {
    TIMER1n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    TIMER1n_STARTLVL_Type StartLevel;
} TIMER1n_PERIODICCFG_Type;

/* Differs from the periodic configuration only in its last member, ClrMode in place of StartLevel. */
typedef struct {
    TIMER1n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    TIMER1n_CLRMODE_Type ClrMode;
} TIMER1n_CAPTURECFG_Type;

typedef struct {
    TIMER1n_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t ADR;
    uint32_t BDR;
    TIMER1n_STARTLVL_Type StartLevel;
} TIMER1n_ONESHOTCFG_Type;

/* An alias, so a member added for one-shot mode appears in PWM mode too, and only the mode
   argument tells the two apart. */
typedef TIMER1n_ONESHOTCFG_Type TIMER1n_PWMCFG_Type;

/* Takes no timer argument, so a call cannot single out one timer; CkSel is the choice made per
   configuration. */
void HAL_SCU_Timer1n_ClockConfig(TIMER1nCLK_Type clock);
/* `config` is the configuration type of `mode`. */
HAL_Status_Type HAL_TIMER1n_Init(TIMER1n_Type* timer, TIMER1n_MODE_Type mode, void* config);
HAL_Status_Type HAL_TIMER1n_ConfigInterrupt(TIMER1n_Type* timer, TIMER1n_INTCFG_Type source, FunctionalState state);
HAL_Status_Type HAL_TIMER1n_ClearCaptureInterrupt(TIMER1n_Type* timer);
HAL_Status_Type HAL_TIMER1n_ClearCounter(TIMER1n_Type* timer);
HAL_Status_Type HAL_TIMER1n_Cmd(TIMER1n_Type* timer, FunctionalState state);
uint32_t HAL_TIMER1n_GetMatchInterrupt(TIMER1n_Type* timer);
HAL_Status_Type HAL_TIMER1n_ClearMatchInterrupt(TIMER1n_Type* timer);

#endif
