/* System control unit driver of the TQ6N60x: the clock selection of the peripherals. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include <stdint.h>

#define PPCLKSR_LPUT0CLK (1u << 20)
#define PPCLKSR_LPUT1CLK (1u << 21)

void HAL_SCU_Peripheral_ClockSelection(uint32_t peripheral, uint32_t clock);

#endif
