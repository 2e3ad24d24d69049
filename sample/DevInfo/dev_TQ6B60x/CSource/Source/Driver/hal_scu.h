/* System control unit driver of the TQ6B60x: oscillator enables and monitors, the clock output,
 * and the PLL lock time-out that SystemClock_Config counts to. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

/* Loops of the PLL lock wait before SystemClock_Config gives up. */
#define PLL_STARTUP_TIMEOUT 0x1000u

typedef enum { LSIOSC_DIS = 0, LSIOSC_EN } LSIOSC_Type;
typedef enum { EXSOSC_DIS = 0, EXSOSC_EN } EXSOSC_Type;
typedef enum { HSIOSC_DIS = 0, HSIOSC_EN } HSIOSC_Type;
typedef enum { EXOSC_DIS = 0, EXOSC_EN } EXOSC_Type;

void HAL_SCU_LSI_ClockConfig(LSIOSC_Type lsi);
void HAL_SCU_LSE_ClockConfig(EXSOSC_Type lse);
void HAL_SCU_HSI_ClockConfig(HSIOSC_Type hsi);
void HAL_SCU_HSE_ClockConfig(EXOSC_Type hse);
void HAL_SCU_LSE_ClockMonitoring(void);
void HAL_SCU_HSE_ClockMonitoring(void);
/* CLKO = MCLK / (2 x (divider + 1)). */
void HAL_SCU_ClockOutput(uint32_t divider, FunctionalState state);

#endif
