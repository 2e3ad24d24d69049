/* TQ6N60x (Cortex-M0+): interrupt numbers, the NVIC access and the peripheral registers at
 * their addresses. The memory map is the sample database's own. */
#ifndef TQ6N60X_H
#define TQ6N60X_H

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
    WDT_IRQn = 17,
    ADC_IRQn = 18,
    CMPn_IRQn = 19,
    RTCC_IRQn = 20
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

/* ADC: control, oversampling, interrupt enable and status, data, prescaler and sampling time. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t OVSCR;
    volatile uint32_t IER;
    volatile uint32_t ISR;
    volatile uint32_t PREDR;
    volatile uint32_t SAMR;
    volatile uint32_t DR;
} ADC_Type;

/* Comparator: control, status and internal reference. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t SR;
    volatile uint32_t RCR;
} CMPn_Type;

/* Real-time clock: control, error correction, time and date counters. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ECR;
    volatile uint32_t SEC;
    volatile uint32_t MIN;
    volatile uint32_t HOUR;
    volatile uint32_t WEEK;
    volatile uint32_t DAY;
    volatile uint32_t MONTH;
    volatile uint32_t YEAR;
} RTCC_Type;

/* LCD: control, bias and contrast, then the display data RAM from DR0 on. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t BCCR;
    volatile uint32_t BSSR;
    uint32_t reserved;
    volatile uint8_t DR0;
} LCD_Type;

#define LCDBufSize 28

/* ---- Peripheral instances ------------------------------------------------------------------ */

#define PA ((Pn_Type*)0x40001000UL)
#define PB ((Pn_Type*)0x40001100UL)
#define PC ((Pn_Type*)0x40001200UL)
#define PD ((Pn_Type*)0x40001300UL)
#define PE ((Pn_Type*)0x40001400UL)
#define PF ((Pn_Type*)0x40001500UL)
#define SCUCG ((SCUCG_Type*)0x4000F100UL)
#define ADC ((ADC_Type*)0x40003000UL)
#define CMP0 ((CMPn_Type*)0x40003100UL)
#define CMP1 ((CMPn_Type*)0x40003110UL)
#define RTC ((RTCC_Type*)0x40004000UL)
#define LCD ((LCD_Type*)0x40005000UL)

#include "cortex_nvic.h"

#endif
