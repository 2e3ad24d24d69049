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
    ADC_IRQn = 18,
    TIMER10_IRQn = 0,
    TIMER11_IRQn = 7,
    TIMER12_IRQn = 8,
    TIMER13_IRQn = 9,
    TIMER14_IRQn = 10,
    TIMER15_IRQn = 1,
    TIMER20_IRQn = 12,
    TIMER21_IRQn = 14,
    UART1_IRQn = 15,
    USART10_IRQn = 16,
    USART11_IRQn = 19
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

/* ---- Register blocks: UART, USART, SPI and timers ---------------------------------------- */

/* UART: data, interrupt enable and identification, line control and status, data control,
 * baud divisor and its fraction. */
typedef struct {
    volatile uint32_t RBR_THR;
    volatile uint32_t IER;
    volatile uint32_t IIR;
    volatile uint32_t LCR;
    volatile uint32_t DCR;
    volatile uint32_t LSR;
    volatile uint32_t BDR;
    volatile uint32_t BFR;
    volatile uint32_t IDTR;
} UARTn_Type;

/* USART: control registers 1 to 3, status, baud rate, data, receive time-out and character
 * detection data. */
typedef struct {
    volatile uint32_t CR1;
    volatile uint32_t CR2;
    volatile uint32_t CR3;
    volatile uint32_t ST;
    volatile uint32_t BDR;
    volatile uint32_t DR;
    volatile uint32_t RTODR;
    volatile uint32_t RCDR;
} USART1n_Type;

/* 16-bit timer TIMER1n. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
} TIMER1n_Type;

/* 32-bit timer TIMER2n. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
} TIMER2n_Type;

#define UART1 ((UARTn_Type*)0x40004100UL)
#define USART10 ((USART1n_Type*)0x40003800UL)
#define USART11 ((USART1n_Type*)0x40003900UL)
#define TIMER10 ((TIMER1n_Type*)0x40002100UL)
#define TIMER11 ((TIMER1n_Type*)0x40002200UL)
#define TIMER12 ((TIMER1n_Type*)0x40002300UL)
#define TIMER13 ((TIMER1n_Type*)0x40002700UL)
#define TIMER14 ((TIMER1n_Type*)0x40002800UL)
#define TIMER15 ((TIMER1n_Type*)0x40002900UL)
#define TIMER20 ((TIMER2n_Type*)0x40002500UL)
#define TIMER21 ((TIMER2n_Type*)0x40002600UL)

#include "cortex_nvic.h"

#endif
