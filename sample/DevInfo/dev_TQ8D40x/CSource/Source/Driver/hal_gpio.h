/* GPIO driver of the TQ8D406: the pending external interrupts of a port. The port registers
 * themselves are written directly (TQ8D406.h). */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "TQ8D406.h"
#include "hal_def.h"

/* Bit b set: pin b of the port has a pending interrupt. */
uint32_t HAL_GPIO_EXTI_GetState(GPIO_Type* port);
void HAL_GPIO_EXTI_ClearPin(GPIO_Type* port, uint32_t pins);

#endif
