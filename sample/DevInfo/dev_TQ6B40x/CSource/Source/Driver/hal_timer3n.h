/* TIMER30 driver of the TQ6B50x: start and interrupt status; the registers are written
 * directly (TQ6B50x.h). */
#ifndef HAL_TIMER3N_H
#define HAL_TIMER3N_H

#include "hal_def.h"

#define TIMER3n_ENABLE 1u

void HAL_TIMER3n_Start(TIMER3n_Type* timer, uint32_t state);
uint32_t HAL_TIMER3n_GetStatus_IT(TIMER3n_Type* timer);
void HAL_TIMER3n_ClearStatus_IT(TIMER3n_Type* timer, uint32_t flags);

#endif
