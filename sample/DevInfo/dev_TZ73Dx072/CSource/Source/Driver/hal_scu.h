/* System control unit driver of the TZ73Dx072: the oscillators, the system clock source, the PLL
 * and the peripheral clock items of the MCCR registers. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

typedef enum { INRINGOSC_STOP = 0, INRINGOSC_EN, INRINGOSC_EN_DIV2 } INRINGOSC_Type;
typedef enum { EXOSC_STOP = 0, EXOSC_EN, EXOSC_EN_DIV2 } EXOSC_Type;

typedef enum {
    SC_INRINGOSC = 0,
    SC_EXOSC,
    SC_INRINGOSCPLL,
    SC_EXOSCPLL
} SC_Type;

typedef enum { PLLCON_BYPASS_PLL = 0, PLLCON_BYPASS_FIN } PLLCON_BYPASS_Type;
typedef enum { PLLCON_FIN_DIV_1 = 1, PLLCON_FIN_DIV_2 = 2 } PLLCON_FIN_DIV_Type;
typedef enum {
    PLLCON_M_4 = 4, PLLCON_M_6 = 6, PLLCON_M_8 = 8, PLLCON_M_10 = 10, PLLCON_M_12 = 12, PLLCON_M_14 = 14,
    PLLCON_M_16 = 16, PLLCON_M_18 = 18, PLLCON_M_20 = 20, PLLCON_M_24 = 24, PLLCON_M_26 = 26, PLLCON_M_34 = 34
} PLLCON_M_Type;
typedef enum {
    PLLCON_N_1 = 1, PLLCON_N_2 = 2, PLLCON_N_3 = 3, PLLCON_N_4 = 4, PLLCON_N_6 = 6, PLLCON_N_8 = 8, PLLCON_N_16 = 16
} PLLCON_N_Type;

/* The clock items of the MCCR registers. */
typedef enum {
    SYSTICK_TYPE = 0,
    PWM0_TYPE,
    TEXT_TYPE,
    WDT_TYPE,
    PAD_TYPE,
    PBD_TYPE,
    PCD_TYPE,
    PDD_TYPE,
    ADCC_TYPE
} MCCR_TYPE;

typedef enum {
    CLKSRC_RING_OSC_1M = 0,
    CLKSRC_MCLK,
    CLKSRC_EOSC
} CLKSRC_Type;

void HAL_SCU_LSI_ClockConfig(INRINGOSC_Type state);
void HAL_SCU_HSE_ClockConfig(EXOSC_Type state);
void HAL_SCU_HSE_ClockMonitoring(void);
void HAL_SCU_SystemClockChange(SC_Type source);
/* Sets the PLL and waits until it locks. */
void HAL_SCU_PLL_ClockConfig(FunctionalState state, PLLCON_BYPASS_Type bypass, PLLCON_FIN_DIV_Type preDivider,
                             PLLCON_M_Type m, PLLCON_N_Type n);
/* Item `type` of register MCCR`mccr`: its source and divisor (0 stops it). */
void HAL_SCU_MiscClockConfig(uint8_t mccr, MCCR_TYPE type, CLKSRC_Type source, uint8_t divisor);

#endif
