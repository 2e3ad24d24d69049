/* TQ6W90x (Cortex-M0+): interrupt numbers, the NVIC access and the peripheral registers at
 * their addresses. The memory map is the sample database's own. */
#ifndef TQ6W90X_H
#define TQ6W90X_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    EINT0_IRQn = 2,
    EINT1_IRQn = 3,
    EINT2_IRQn = 4,
    EINT3_IRQn = 5,
    I2C1_IRQn = 13,
    WUT_IRQn = 6,
    WT_IRQn = 11,
    WDT_IRQn = 17,
    ADC_IRQn = 18
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* GPIO port: two mode bits per pin (MOD), open drain (TYP), alternate functions of pins 0-7
 * (AFSR1) and 8-15 (AFSR2), two pull bits per pin (PUPD) and debounce (DBCR). */
typedef struct {
    volatile uint32_t MOD;
    volatile uint32_t TYP;
    volatile uint32_t AFSR1;
    volatile uint32_t AFSR2;
    volatile uint32_t PUPD;
    volatile uint32_t INDR;
    volatile uint32_t OUTDR;
    volatile uint32_t BSR;
    volatile uint32_t BCR;
    volatile uint32_t OUTDMSK;
    volatile uint32_t DBCR;
} Pn_Type;

/* Clock generation: the clock source, system clock and divider registers. */
typedef struct {
    volatile uint32_t SYSCCR;
    volatile uint32_t WUTCR;
    volatile uint32_t CLKSRCR;
    volatile uint32_t SCDIVR1;
    volatile uint32_t SCDIVR2;
    volatile uint32_t CLKOCR;
    volatile uint32_t CMONCR;
    volatile uint32_t PPCLKEN1;
    volatile uint32_t PPCLKEN2;
    volatile uint32_t PPCLKSR;
} SCUCG_Type;

#define SCUCG_SCDIVR1_WLDIV_Pos 4u
#define SCUCG_SCDIVR1_WLDIV_Msk (7u << SCUCG_SCDIVR1_WLDIV_Pos)

/* Chip control: the wake-up timer. */
typedef struct {
    volatile uint32_t VENDORID;
    volatile uint32_t CHIPID;
    volatile uint32_t REVNR;
    volatile uint32_t SMR;
    volatile uint32_t SCR;
    volatile uint32_t WUTCR;
    volatile uint32_t WUTDR;
} SCUCC_Type;

/* ADC: control, data and prescaler. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t DR;
    volatile uint32_t PREDR;
} ADC_Type;

/* ---- Peripheral instances ------------------------------------------------------------------ */

#define PA ((Pn_Type*)0x40001000UL)
#define PB ((Pn_Type*)0x40001100UL)
#define PC ((Pn_Type*)0x40001200UL)
#define PD ((Pn_Type*)0x40001300UL)
#define PE ((Pn_Type*)0x40001400UL)
#define PF ((Pn_Type*)0x40001500UL)
#define SCUCG ((SCUCG_Type*)0x4000F100UL)
/* ---- Register blocks: I2C -------------------------------------------------------------------- */

/* I2C: control, status, own addresses, data and the SCL timing registers. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ST;
    volatile uint32_t SAR1;
    volatile uint32_t SAR2;
    volatile uint32_t DR;
    volatile uint32_t SDHR;
    volatile uint32_t SCLR;
    volatile uint32_t SCHR;
} I2Cn_Type;

#define I2C1 ((I2Cn_Type*)0x40004900UL)
#define SCUCC ((SCUCC_Type*)0x4000F000UL)
#define ADC ((ADC_Type*)0x40003000UL)

#include "cortex_nvic.h"

#endif
