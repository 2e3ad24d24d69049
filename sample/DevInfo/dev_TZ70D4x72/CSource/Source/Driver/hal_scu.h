/* System control unit driver of the TZ70D4x72: the oscillators, the system clock source and the
 * peripheral clock items of the MCCR registers. */
#ifndef HAL_SCU_H
#define HAL_SCU_H

#include "hal_def.h"

typedef enum { INRINGOSC_STOP = 0, INRINGOSC_EN, INRINGOSC_EN_DIV2 } INRINGOSC_Type;
typedef enum { EXSOSC_STOP = 0, EXSOSC_EN, EXSOSC_EN_DIV2 } EXSOSC_Type;
typedef enum { EXOSC_STOP = 0, EXOSC_EN, EXOSC_EN_DIV2 } EXOSC_Type;
typedef enum { HSIOSC_STOP = 0, HSIOSC_EN, HSIOSC_EN_DIV2 } HSIOSC_Type;

typedef enum {
    SC_INRINGOSC = 0,
    SC_EXSOSC,
    SC_EXOSC,
    SC_HSIOSC
} SC_Type;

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
    ADCC_TYPE,
    UARTC_TYPE
} MCCR_TYPE;

typedef enum {
    CLKSRC_LSI = 0,
    CLKSRC_MCLK,
    CLKSRC_HSI,
    CLKSRC_EOSC,
    CLKSRC_SOSC
} CLKSRC_Type;

void HAL_SCU_LSI_ClockConfig(INRINGOSC_Type state);
void HAL_SCU_LSE_ClockConfig(EXSOSC_Type state);
void HAL_SCU_LSE_ClockMonitoring(void);
void HAL_SCU_HSE_ClockConfig(EXOSC_Type state);
void HAL_SCU_HSE_ClockMonitoring(void);
void HAL_SCU_HSI_ClockConfig(HSIOSC_Type state);
void HAL_SCU_SystemClockChange(SC_Type source);
/* Stops or starts the ring oscillator outside the HAL sequence. */
void SCU_SetIROSC(INRINGOSC_Type state);
/* Item `type` of register MCCR`mccr`: its source and divisor (0 stops it). */
void HAL_SCU_MiscClockConfig(uint8_t mccr, MCCR_TYPE type, CLKSRC_Type source, uint8_t divisor);

#endif
