/* Interrupt driver of the TQ6N60x: the interrupt mask of the peripherals. */
#ifndef HAL_INT_H
#define HAL_INT_H

#include <stdint.h>

#define MSK_I2C0 (1u << 9)
#define MSK_I2C1 (1u << 13)
#define MSK_I2C2 (1u << 24)
#define MSK_AES (1u << 20)
#define MSK_RNG (1u << 21)
#define MSK_TS (1u << 22)
#define MSK_LPUART0 (1u << 28)
#define MSK_LPUART1 (1u << 29)
#define MSK_SC0 (1u << 30)

void HAL_INT_EInt_MaskDisable(uint32_t mask);

#endif
