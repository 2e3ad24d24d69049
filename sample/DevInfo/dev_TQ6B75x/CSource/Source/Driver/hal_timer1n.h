/* TIMER1n driver of TQ6B75x: the four mode configurations, interrupts and their flags. */
#ifndef HAL_TIMER1N_H
#define HAL_TIMER1N_H

#include "hal_def.h"
#include "TQ6B75x.h"

/* Clock of TIMER1n and TIMER2n: the MCCR1 selector (or PCLK) or the ECn pin. */
typedef enum { MCCR1PCLK = 0, ECn } TIMER_CKSEL_Type;
typedef enum { TIMER1n_START_HIGH = 0, TIMER1n_START_LOW } TIMER1n_STARTLVL_Type;
typedef enum { TIMER1n_FALLING_EGDE = 0, TIMER1n_RISING_EGDE, TIMER1n_BOTH_EGDE } TIMER1n_CLRMODE_Type;
typedef enum {
    TIMER1n_PERIODIC_MODE = 0, TIMER1n_PWM_MODE, TIMER1n_ONESHOT_MODE, TIMER1n_CAPTURE_MODE
} TIMER1n_MODE_Type;
typedef enum { TIMER1n_INTCFG_MIE = 0, TIMER1n_INTCFG_CIE } TIMER1n_INTCFG_Type;

/* Every mode's configuration; a mode reads the members it needs. */
typedef struct {
    TIMER_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t TnADR;
    uint32_t TnBDR;
    TIMER1n_STARTLVL_Type StartLevel;
    uint32_t ECE;                 /* 0 falling, 1 rising edge of ECn */
    TIMER1n_CLRMODE_Type ClrMode;
} TIMER1n_PERIODICCFG_Type;
typedef TIMER1n_PERIODICCFG_Type TIMER1n_PWMCFG_Type;
typedef TIMER1n_PERIODICCFG_Type TIMER1n_ONESHOTCFG_Type;
typedef TIMER1n_PERIODICCFG_Type TIMER1n_CAPTURECFG_Type;

HAL_Status_Type HAL_TIMER1n_Init(TIMER1n_Type* timer, TIMER1n_MODE_Type mode, void* config);
void HAL_TIMER1n_ConfigInterrupt(TIMER1n_Type* timer, TIMER1n_INTCFG_Type interrupt, FunctionalState state);
void HAL_TIMER1n_Cmd(TIMER1n_Type* timer, FunctionalState state);
uint32_t HAL_TIMER1n_GetMatchInterrupt(TIMER1n_Type* timer);
void HAL_TIMER1n_ClearMatchInterrupt(TIMER1n_Type* timer);
uint32_t HAL_TIMER1n_GetCaptureInterrupt(TIMER1n_Type* timer);
void HAL_TIMER1n_ClearCaptureInterrupt(TIMER1n_Type* timer);

#endif
