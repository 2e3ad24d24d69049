/* Port driver of TQ6B75x: the port registers take writes only between these two. */
#ifndef HAL_GPIO_H
#define HAL_GPIO_H

#include "TQ6B75x.h"

#define PORT_ACCESS_EN() do { PCU->PORTEN = 0x15; PCU->PORTEN = 0x51; } while (0)
#define PORT_ACCESS_DIS() do { PCU->PORTEN = 0x00; } while (0)

#endif
