/* TQ6B75x: interrupt numbers and the peripheral registers the generated code writes, as
 * volatile members of structures at fixed addresses. */
#ifndef TQ6B75X_H
#define TQ6B75X_H

#include <stdint.h>

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    LVI_IRQn = 0,
    SYSCLKFAIL_IRQn = 1,
    WDT_IRQn = 2,
    RTC_IRQn = 3
} IRQn_Type;

#define NVIC_PRIO_BITS 2

#include "cortex_nvic.h"

/* System control unit: peripheral enables and the miscellaneous clock registers. */
typedef struct {
    volatile uint32_t CSCR;      /* 0x00 oscillator control */
    volatile uint32_t SCCR;      /* 0x04 system clock control */
    volatile uint32_t CMR;       /* 0x08 clock monitoring */
    volatile uint32_t COR;       /* 0x0C clock output */
    uint32_t reserved0[4];
    volatile uint32_t PER1;      /* 0x20 peripheral reset */
    volatile uint32_t PER2;
    volatile uint32_t PCER1;     /* 0x28 peripheral clock enable */
    volatile uint32_t PCER2;
    volatile uint32_t PLLCON;    /* 0x30 PLL control */
    uint32_t reserved1[3];
    volatile uint32_t MCCR1;     /* 0x40 SYSTICK and TIMER1n clocks */
    volatile uint32_t MCCR2;     /* 0x44 TIMER20 and TIMER30 clocks */
    volatile uint32_t MCCR3;     /* 0x48 WDT and watch timer clocks */
    volatile uint32_t MCCR4;     /* 0x4C port debounce clock */
    volatile uint32_t MCCR5;     /* 0x50 USB, RTC and temperature sensor clocks */
    volatile uint32_t MCCR6;     /* 0x54 TIMER21 and TIMER40 clocks */
} SCU_Type;

/* Flash memory controller: the mode register (byte pairs open an access) and the access-time
 * configuration, written with its key in the upper half. */
typedef struct {
    volatile uint32_t ID;        /* 0x00 */
    volatile uint32_t MR;        /* 0x04 mode register */
    volatile uint32_t CR;        /* 0x08 */
    volatile uint32_t AR;        /* 0x0C */
    volatile uint32_t DR;        /* 0x10 */
    uint32_t reserved0[7];
    volatile uint32_t CFG;       /* 0x30 access-time configuration */
    volatile uint32_t WPR;       /* 0x34 */
} FMC_Type;

#define SCU_BASE 0x40000000UL
#define FMC_BASE 0x40000100UL

#define SCU ((SCU_Type*)SCU_BASE)
#define FMC ((FMC_Type*)FMC_BASE)

#endif
