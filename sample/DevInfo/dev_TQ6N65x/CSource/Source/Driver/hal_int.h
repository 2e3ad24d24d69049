/* Interrupt driver of the TQ6N65x: the interrupt mask of the peripherals. */
#ifndef HAL_INT_H
#define HAL_INT_H

#include <stdint.h>

#define MSK_I2C0 (1u << 9)
#define MSK_TS (1u << 22)
#define MSK_LPUART0 (1u << 28)

void HAL_INT_EInt_MaskDisable(uint32_t mask);

#endif
