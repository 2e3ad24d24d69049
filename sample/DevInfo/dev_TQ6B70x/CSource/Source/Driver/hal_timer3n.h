/* TIMER30 driver of the TQ6B70x (older names): the generated code writes the registers itself and
 * calls the driver to reset, start and read the timer. */
#ifndef HAL_TIMER3N_H
#define HAL_TIMER3N_H

#include "hal_def.h"

#define T30_ENABLE 1u

void Timer30_Init(TIMER3n_Type* timer);
void T30_Start(TIMER3n_Type* timer, uint32_t enable);
uint32_t T30_GetStatus(TIMER3n_Type* timer);
void T30_ClearStatus(TIMER3n_Type* timer, uint32_t flags);

#endif
