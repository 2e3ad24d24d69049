/* Port driver of the TZ73Dx136: the port access lock and the port interrupt status. */
#ifndef GPIO_H
#define GPIO_H

#include "hal_def.h"

/* Opens and closes the write access to the port registers. */
void PORT_ACCESS_EN(void);
void PORT_ACCESS_DIS(void);

/* The pins of the port whose interrupt is pending, one bit each, and their clearing. */
uint32_t GPIO_GetIntStatus(PCU_Type* port);
void GPIO_ClearInt(PCU_Type* port, uint32_t pins);

#endif
