/* TIMER4n driver of TQ6B75x: the modes of TIMER2n with a capture prescaler and capture channel. */
#ifndef HAL_TIMER4N_H
#define HAL_TIMER4N_H

#include "hal_def.h"
#include "hal_timer2n.h"

typedef enum { MCCR6PCLK = 0, EC4n } TIMER40_CKSEL_Type;
typedef enum { TIMER40_CH1 = 0, TIMER40_CH2, TIMER40_CH3, TIMER40_XOR } TIMER40_CHANNEL_Type;
typedef enum { TIMER40_INTCFG_MIE = 0, TIMER40_INTCFG_CIE } TIMER40_INTCFG_Type;

/* Every mode's configuration; a mode reads the members it needs. */
typedef struct {
    TIMER40_CKSEL_Type CkSel;
    uint32_t Prescaler;
    uint32_t TnADR;
    uint32_t TnBDR;
    TIMER_STARTLVL_Type StartLevel;
    uint32_t ECE;                 /* 0 falling, 1 rising edge of EC4n */
    uint32_t Prescaler_capture;
    uint32_t ClrMode;
    TIMER40_CHANNEL_Type Channel;
} TIMER40_PERIODICCFG_Type;
typedef TIMER40_PERIODICCFG_Type TIMER40_PWMCFG_Type;
typedef TIMER40_PERIODICCFG_Type TIMER40_ONESHOTCFG_Type;
typedef TIMER40_PERIODICCFG_Type TIMER40_CAPTURECFG_Type;

HAL_Status_Type HAL_TIMER4n_Init(TIMER40_Type* timer, TIMER_MODE_Type mode, void* config);
void HAL_TIMER4n_ConfigInterrupt(TIMER40_Type* timer, TIMER40_INTCFG_Type interrupt, FunctionalState state);
void HAL_TIMER4n_Cmd(TIMER40_Type* timer, FunctionalState state);
uint32_t HAL_TIMER4n_GetMatchInterrupt(TIMER40_Type* timer);
void HAL_TIMER4n_ClearMatchInterrupt(TIMER40_Type* timer);
uint32_t HAL_TIMER4n_GetCaptureInterrupt(TIMER40_Type* timer);
void HAL_TIMER4n_ClearCaptureInterrupt(TIMER40_Type* timer);

#endif
