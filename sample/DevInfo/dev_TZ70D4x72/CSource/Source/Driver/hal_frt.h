/* Free-run timer driver of the TZ70D4x72: clock source, period, interrupts and status. */
#ifndef HAL_FRT_H
#define HAL_FRT_H

#include "hal_def.h"

typedef enum { FRT_LSIOSC = 0, FRT_EXTOSC, FRT_SUBOSC } FRT_CLKSRC_Type;

void HAL_FRT_ClockSource(FRT_Type* frt, FRT_CLKSRC_Type source);
void HAL_FRT_ModeInit(FRT_Type* frt);
/* The counter runs from 0 to `period`. */
void HAL_FRT_SetPeriod(FRT_Type* frt, uint32_t period);
void HAL_FRT_OverflowInterrupt(FRT_Type* frt, FunctionalState state);
void HAL_FRT_MatchInterrupt(FRT_Type* frt, FunctionalState state);
void HAL_FRT_Run(FRT_Type* frt, FunctionalState state);
/* Bit 0 match, bit 1 overflow; written back to clear. */
uint16_t HAL_FRT_GetStatus(FRT_Type* frt);
void HAL_FRT_SetStatus(FRT_Type* frt, uint16_t status);

#endif
