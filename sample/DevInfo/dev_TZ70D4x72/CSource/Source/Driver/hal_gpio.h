/* Port driver of the TZ70D4x72: the port access lock and the port interrupt status. */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "hal_def.h"

/* Opens and closes the write access to the port registers. */
void PORT_ACCESS_EN(void);
void PORT_ACCESS_DIS(void);

/* The pins of the port whose interrupt is pending, one bit each, and their clearing. */
uint32_t HAL_GPIO_GetInterruptStatus(PCU_Type* port);
void HAL_GPIO_EXTI_ClearPin(PCU_Type* port, uint32_t pins);

#endif
