/* TIMER30 driver of the TQ6B60x: the generated code writes the registers itself and calls the
 * driver to reset, start and read the timer. */
#ifndef HAL_TIMER3N_H
#define HAL_TIMER3N_H

#include "hal_def.h"

#define TIMER30_ENABLE 1u

HAL_Status_Type HAL_TIMER3n_Init(TIMER3n_Type* timer);
HAL_Status_Type HAL_TIMER3n_Start(TIMER3n_Type* timer, uint32_t enable);
uint32_t HAL_TIMER3n_GetStatus_IT(TIMER3n_Type* timer);
HAL_Status_Type HAL_TIMER3n_ClearStatus_IT(TIMER3n_Type* timer, uint32_t flags);

#endif
