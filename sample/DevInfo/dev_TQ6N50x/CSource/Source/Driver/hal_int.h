/* Interrupt driver of the TQ6N50x: the interrupt mask of the peripherals. */
#ifndef HAL_INT_H
#define HAL_INT_H

#include <stdint.h>

#define MSK_I2C0 (1u << 9)
#define MSK_I2C1 (1u << 13)
#define MSK_LPUART (1u << 28)
#define MSK_SC0 (1u << 30)
#define MSK_SC1 (1u << 31)

void HAL_INT_EInt_MaskDisable(uint32_t mask);

#endif
