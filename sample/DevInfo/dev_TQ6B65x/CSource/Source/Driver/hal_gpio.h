/* Port driver of the TQ6B65x: the pin interrupts' status of a port and its clearing. */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "hal_def.h"

uint32_t HAL_GPIO_EXTI_GetState(PORT_Type* port);
void HAL_GPIO_EXTI_ClearPin(PORT_Type* port, uint32_t pins);

#endif
