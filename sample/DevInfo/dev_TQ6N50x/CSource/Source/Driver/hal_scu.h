/* System control unit driver of the TQ6N50x: the clock selection of the peripherals. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include <stdint.h>

#define PPCLKSR_LPUTCLK (1u << 20)

void HAL_SCU_Peripheral_ClockSelection(uint32_t peripheral, uint32_t clock);

#endif
