/* System control unit driver of TQ6B75x: oscillators, PLL, system clock and clock output. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

/* Oscillator controls: stopped, or running with the divider of the name. */
typedef enum {
    EXOSC_STOP = 0, EXOSC_EN, EXOSC_EN_DIV2, EXOSC_EN_DIV4
} SCU_HSE_Type;

typedef enum {
    HSIOSC_STOP = 0, HSIOSC_EN, HSIOSC_EN_DIV2, HSIOSC_EN_DIV4, HSIOSC_EN_DIV8, HSIOSC_EN_DIV16, HSIOSC_EN_DIV32
} SCU_HSI_Type;

typedef enum {
    LSIOSC_STOP = 0, LSIOSC_EN, LSIOSC_EN_DIV2, LSIOSC_EN_DIV4
} SCU_LSI_Type;

/* The deep-sleep forms keep the sub oscillator running in deep sleep. */
typedef enum {
    EXSOSC_STOP = 0, EXSOSC_EN, EXSOSC_EN_DIV2, EXSOSC_EN_DIV4,
    EXSOSC_EN_DEEPSLEEP, EXSOSC_EN_DEEPSLEEP_DIV2, EXSOSC_EN_DEEPSLEEP_DIV4
} SCU_LSE_Type;

/* System clock (MCLK) sources: LSI, LSE, the PLL input, the PLL output. */
typedef enum {
    SC_LSIOSC = 0, SC_SOSC, SC_HSIOSC, SC_EXOSCPLL
} SCU_SystemClock_Type;

/* PLL input: HSI or HSE. */
typedef enum {
    SC_FIN_HSI = 0, SC_FIN_HSE
} SCU_PllInput_Type;

/* PLL output: the PLL input passed through, or the PLL itself. */
#define PLLCON_BYPASS_FIN 0
#define PLLCON_BYPASS_PLL 1

void HAL_SCU_HSE_ClockConfig(SCU_HSE_Type control);
void HAL_SCU_HSI_ClockConfig(SCU_HSI_Type control);
void HAL_SCU_LSI_ClockConfig(SCU_LSI_Type control);
void HAL_SCU_LSE_ClockConfig(SCU_LSE_Type control);
/* CLKO = MCLK / (2 * (divider + 1)) while enabled. */
void HAL_SCU_ClockOutput(uint32_t divider, FunctionalState enable);
void HAL_SCU_SystemClockFinClock(SCU_PllInput_Type input);
/* FOUT = FIN * (N1 + 1) / ((R + 1) * (N2 + 1) * (P + 1)); ERROR when the PLL does not lock. */
HAL_Status_Type HAL_SCU_PLL_ClockConfig(FunctionalState enable, uint32_t bypass, uint32_t findiv, uint32_t prediv,
                                        uint32_t postdiv1, uint32_t postdiv2, uint32_t outdiv);
void HAL_SCU_SystemClockChange(SCU_SystemClock_Type source);

/* Miscellaneous clocks of the peripherals: the TIMER1n clock from a source and a divider. */
#define TIMER1N_TYPE 1
typedef enum {
    LSI_MISC_CLOCK = 0, LSE_MISC_CLOCK = 3, MCLK_MISC_CLOCK = 4, HSI_MISC_CLOCK = 5, HSE_MISC_CLOCK = 6,
    PLL_MISC_CLOCK = 7
} SCU_MiscClock_Type;
void HAL_SCU_MiscClockConfig(uint32_t group, uint32_t peripheral, SCU_MiscClock_Type source, uint32_t divider);

/* The watchdog clock: the 40 kHz LSI output or the MCCR3 selector. */
typedef enum {
    WDTCLK_LSI40kHz = 0, WDTCLK_MCCR3
} SCU_WDTCLK_Type;
void HAL_SCU_WDT_ClockConfig(SCU_WDTCLK_Type source);

#endif
