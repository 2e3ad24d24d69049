/* System control unit driver of the TZ73Dx136: the oscillators, the system clock source, the PLL
 * and the peripheral clock items of the MCCR registers. */
#ifndef SCU_H
#define SCU_H

#include "hal_def.h"

typedef enum { INRINGOSC_STOP = 0, INRINGOSC_EN, INRINGOSC_EN_DIV2 } INRINGOSC_Type;
typedef enum { INOSC_STOP = 0, INOSC_EN, INOSC_EN_DIV2 } INOSC_Type;
typedef enum { EXOSC_STOP = 0, EXOSC_EN, EXOSC_EN_DIV2 } EXOSC_Type;

typedef enum {
    SC_INRINGOSC = 0,
    SC_INOSC,
    SC_EXOSC,
    SC_INOSCPLL,
    SC_EXOSCPLL
} SC_Type;

typedef enum { PLLCON_BYPASS_PLL = 0, PLLCON_BYPASS_FIN } PLLCON_BYPASS_Type;
typedef enum { PLLCON_FIN_DIV_1 = 1, PLLCON_FIN_DIV_2 = 2 } PLLCON_FIN_DIV_Type;
typedef enum {
    PLLCON_M_6 = 6, PLLCON_M_8 = 8, PLLCON_M_10 = 10, PLLCON_M_12 = 12, PLLCON_M_16 = 16, PLLCON_M_18 = 18,
    PLLCON_M_20 = 20, PLLCON_M_26 = 26, PLLCON_M_32 = 32, PLLCON_M_36 = 36, PLLCON_M_40 = 40, PLLCON_M_64 = 64
} PLLCON_M_Type;
typedef enum {
    PLLCON_N_1 = 1, PLLCON_N_2 = 2, PLLCON_N_3 = 3, PLLCON_N_4 = 4, PLLCON_N_6 = 6, PLLCON_N_8 = 8, PLLCON_N_16 = 16
} PLLCON_N_Type;

/* The clock items of the MCCR registers. */
typedef enum {
    SYSTICK_TYPE = 0,
    TRACE_TYPE,
    PWM0_TYPE,
    PWM1_TYPE,
    TEXT_TYPE,
    WDT_TYPE,
    PAD_TYPE,
    PBD_TYPE,
    PCD_TYPE,
    PDD_TYPE,
    ADCC_TYPE,
    ETCD_TYPE
} MCCR_TYPE;

typedef enum {
    CLKSRC_RING_OSC_1M = 0,
    CLKSRC_INT_OSC_20M,
    CLKSRC_EOSC,
    CLKSRC_PLL,
    CLKSRC_MCLK
} CLKSRC_Type;

void SCU_SetIROSC(INRINGOSC_Type state);
void SCU_SetIOSC(INOSC_Type state);
void SCU_SetMOSC(EXOSC_Type state);
void SCU_WaitForMSOCStartUp(void);
void SCU_ChangeSysClk(SC_Type source);
/* Sets the PLL and waits until it locks. */
void SCU_SetPLLandWaitForPLLStartUp(FunctionalState state, PLLCON_BYPASS_Type bypass, PLLCON_FIN_DIV_Type preDivider,
                                    PLLCON_M_Type m, PLLCON_N_Type n);
/* Item `type` of register MCCR`mccr`: its source and divisor (0 stops it). */
void SCU_SetMCCRx(uint8_t mccr, MCCR_TYPE type, CLKSRC_Type source, uint8_t divisor);

#endif
