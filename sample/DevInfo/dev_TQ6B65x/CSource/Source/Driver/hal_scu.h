/* System control unit driver of the TQ6B65x: oscillator enables and monitors, the clock output,
 * the LCD clock source, and the PLL lock time-out that SystemClock_Config counts to. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

/* Loops of the PLL lock wait before SystemClock_Config gives up. */
#define PLL_STARTUP_TIMEOUT 0x1000u

typedef enum { LSI_DIS = 0, LSI_EN } LSI_Type;
typedef enum { LSE_DIS = 0, LSE_EN } LSE_Type;
typedef enum { HSI_DIS = 0, HSI_EN } HSI_Type;
typedef enum { HSE_DIS = 0, HSE_EN } HSE_Type;

/* The LCD clock: the LCD selector (MCCR5), the sub crystal or the watchdog RC oscillator. */
typedef enum {
    LCDCLK_MCCR5 = 0,
    LCDCLK_LSE,
    LCDCLK_WDTRC
} LCDCLK_SOURCE_Type;

void HAL_SCU_LSI_ClockConfig(LSI_Type lsi);
void HAL_SCU_LSE_ClockConfig(LSE_Type lse);
void HAL_SCU_HSI_ClockConfig(HSI_Type hsi);
void HAL_SCU_HSE_ClockConfig(HSE_Type hse);
void HAL_SCU_LSE_ClockMonitoring(void);
void HAL_SCU_HSE_ClockMonitoring(void);
/* CLKO = MCLK / (2 x (divider + 1)). */
void HAL_SCU_ClockOutput(uint32_t divider, FunctionalState state);
void HAL_SCU_LCD_ClockConfig(LCDCLK_SOURCE_Type source);

#endif
