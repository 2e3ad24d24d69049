/* Interrupt driver of the TQ6W90x: the interrupt mask of the peripherals. */
#ifndef HAL_INT_H
#define HAL_INT_H

#include <stdint.h>

#define MSK_I2C1 (1u << 13)

void HAL_INT_EInt_MaskDisable(uint32_t mask);

#endif
