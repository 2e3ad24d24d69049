/* TIMER2n driver of TQ6B75x, and the modes, levels and edges TIMER4n shares with it. */
#ifndef HAL_TIMER2N_H
#define HAL_TIMER2N_H

#include "hal_def.h"
#include "hal_timer1n.h"

typedef enum { PERIODIC_MODE = 0, PWM_MODE, ONESHOT_MODE, CAPTURE_MODE } TIMER_MODE_Type;
typedef enum { START_HIGH = 0, START_LOW } TIMER_STARTLVL_Type;
typedef enum { FALLING_EGDE = 0, RISING_EGDE, BOTH_EGDE } TIMER_CLRMODE_Type;
typedef enum { TIMER2n_CR_MATCH_INTR = 0, TIMER2n_CR_CAPTURE_INTR } TIMER2n_INTCFG_Type;

/* Every mode's configuration; a mode reads the members it needs. */
typedef struct {
    TIMER_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t T2nADR;
    uint32_t T2nBDR;
    TIMER_STARTLVL_Type StartLevel;
    uint32_t ECE;                 /* 0 falling, 1 rising edge of ECn */
    uint32_t ClrMode;
    uint32_t CAPCkSel;            /* 0 the capture pin, 1 the WDTRC signal */
} TIMER2n_PERIODICCFG_Type;
typedef TIMER2n_PERIODICCFG_Type TIMER2n_PWMCFG_Type;
typedef TIMER2n_PERIODICCFG_Type TIMER2n_ONESHOTCFG_Type;
typedef TIMER2n_PERIODICCFG_Type TIMER2n_CAPTURECFG_Type;

HAL_Status_Type HAL_TIMER2n_Init(TIMER2n_Type* timer, TIMER_MODE_Type mode, void* config);
void HAL_TIMER2n_ConfigInterrupt(TIMER2n_Type* timer, TIMER2n_INTCFG_Type interrupt, FunctionalState state);
void HAL_TIMER2n_Cmd(TIMER2n_Type* timer, FunctionalState state);
uint32_t HAL_TIMER2n_GetMatchInterrupt(TIMER2n_Type* timer);
void HAL_TIMER2n_ClearMatchInterrupt(TIMER2n_Type* timer);
uint32_t HAL_TIMER2n_GetCaptureInterrupt(TIMER2n_Type* timer);
void HAL_TIMER2n_ClearCaptureInterrupt(TIMER2n_Type* timer);

#endif
