/* Port driver of the TQ6B70x: the pin interrupts' status of a port and its clearing. */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "hal_def.h"

uint32_t GPIO_GetIntStatus(PORT_Type* port);
void GPIO_ClearInt(PORT_Type* port, uint32_t pins);

#endif
