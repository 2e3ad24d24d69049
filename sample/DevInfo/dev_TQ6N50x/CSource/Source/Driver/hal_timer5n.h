/* TIMER5n driver of the TQ6N50x: its configuration, enable and interrupt flags. */
#ifndef HAL_TIMER5N_H
#define HAL_TIMER5N_H

#include "hal_def.h"

/* Sets up a TIMER5n block from a structure of mode, clock, edge and polarity choices plus two data
   values and a prescaler. Running the timer and handling its match and capture flags are separate
   calls on the same register pointer. */
typedef enum {
    TIMER5n_CR_T5nMS_IntervalMode, TIMER5n_CR_T5nMS_CaptureMode, TIMER5n_CR_T5nMS_OneShotMode, TIMER5n_CR_T5nMS_PWMMode
} TIMER5n_MS_Type;
typedef enum { TIMER5n_CR_T5nCLK_IntPrescaledClock, TIMER5n_CR_T5nCLK_ExtClock } TIMER5n_CLK_Type;
typedef enum { TIMER5n_CR_T5nECE_FallingEdge, TIMER5n_CR_T5nECE_RisingEdge } TIMER5n_ECE_Type;
typedef enum { TIMER5n_CR_T5nINSEL_ExtClock, TIMER5n_CR_T5nINSEL_XSOSC, TIMER5n_CR_T5nINSEL_WDTRC } TIMER5n_INSEL_Type;
typedef enum {
    TIMER5n_CR_T5nINPOL_FallingEdge, TIMER5n_CR_T5nINPOL_RisingEdge, TIMER5n_CR_T5nINPOL_BothEdge
} TIMER5n_INPOL_Type;
/* Start high is 0, so a zero-filled configuration selects it, along with interval mode and the
   internal prescaled clock. */
typedef enum { TIMER5n_CR_T5nOPOL_StartHigh, TIMER5n_CR_T5nOPOL_StartLow } TIMER5n_OPOL_Type;

typedef struct {
    TIMER5n_MS_Type T5nMS;
    TIMER5n_CLK_Type T5nCLK;
    TIMER5n_ECE_Type T5nECE;
    TIMER5n_INSEL_Type T5nINSEL;
    TIMER5n_INPOL_Type T5nINPOL;
    TIMER5n_OPOL_Type T5nOPOL;
    /* The TIMER5n register block has A and B data registers but no separate period register,
       unlike TIMER4n. */
    uint32_t ADR;
    uint32_t BDR;
    uint32_t Prescaler;
} TIMER5n_CFG_Type;

void HAL_TIMER5n_Init(TIMER5n_Type* timer, TIMER5n_CFG_Type* config);
void HAL_TIMER5n_Cmd(TIMER5n_Type* timer, FunctionalState state);
uint32_t HAL_TIMER5n_GetMatchInterrupt(TIMER5n_Type* timer);
void HAL_TIMER5n_ClearMatchInterrupt(TIMER5n_Type* timer);
uint32_t HAL_TIMER5n_GetCaptureInterrupt(TIMER5n_Type* timer);
void HAL_TIMER5n_ClearCaptureInterrupt(TIMER5n_Type* timer);

#endif
