/* TQ6N50x (Cortex-M0+): interrupt numbers, the NVIC access and the peripheral registers at
 * their addresses. The memory map is the sample database's own. */
#ifndef TQ6N50X_H
#define TQ6N50X_H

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
    I2C0_IRQn = 9,
    I2C1_IRQn = 13,
    LPUART_IRQn = 28,
    SC0_IRQn = 30,
    SC1_IRQn = 31,
    WDT_IRQn = 17,
    ADC_IRQn = 18,
    CMPn_IRQn = 19,
    RTCC_IRQn = 20,
    TIMER40_IRQn = 6,
    TIMER41_IRQn = 7,
    TIMER42_IRQn = 8,
    TIMER43_IRQn = 10,
    TIMER50_IRQn = 11,
    UART0_IRQn = 12,
    UART1_IRQn = 14,
    USART10_IRQn = 15,
    USART11_IRQn = 16,
    USART12_IRQn = 21,
    USART13_IRQn = 22,
    SPI0_IRQn = 23,
    SPI1_IRQn = 24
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

/* ---- Peripheral instances ------------------------------------------------------------------ */

#define PA ((Pn_Type*)0x40001000UL)
#define PB ((Pn_Type*)0x40001100UL)
#define PC ((Pn_Type*)0x40001200UL)
#define PD ((Pn_Type*)0x40001300UL)
#define PE ((Pn_Type*)0x40001400UL)
#define PF ((Pn_Type*)0x40001500UL)
#define SCUCG ((SCUCG_Type*)0x4000F100UL)
/* ---- Register blocks: LPUART, smart card and I2C --------------------------------------------- */

/* LPUART: two control registers (CR2 with the DE pin times), interrupt enables, flags, baud
 * rate and data. */
typedef struct {
    volatile uint32_t CR1;
    volatile uint32_t CR2;
    volatile uint32_t IER;
    volatile uint32_t IFSR;
    volatile uint32_t BDR;
    volatile uint32_t RDR;
    volatile uint32_t TDR;
} LPUART_Type;

/* Smart-card interface: three control registers, interrupt enables, flags, baud rate and its
 * compensation, data. */
typedef struct {
    volatile uint32_t CR1;
    volatile uint32_t CR2;
    volatile uint32_t CR3;
    volatile uint32_t IER;
    volatile uint32_t IFSR;
    volatile uint32_t BDR;
    volatile uint32_t BCMP;
    volatile uint32_t DR;
} SCn_Type;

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

#define LPUART ((LPUART_Type*)0x40005400UL)
#define SC0 ((SCn_Type*)0x40005600UL)
#define SC1 ((SCn_Type*)0x40005700UL)
#define I2C0 ((I2Cn_Type*)0x40004800UL)
#define I2C1 ((I2Cn_Type*)0x40004900UL)
#define ADC ((ADC_Type*)0x40003000UL)
#define CMP0 ((CMPn_Type*)0x40003100UL)
#define CMP1 ((CMPn_Type*)0x40003110UL)
#define RTC ((RTCC_Type*)0x40004000UL)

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

/* SPI: control, baud rate, data control, status and data. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t BR;
    volatile uint32_t DCR;
    volatile uint32_t SR;
    volatile uint32_t TDR;
    volatile uint32_t RDR;
} SPIn_Type;

/* 16-bit timer TIMER4n with the outputs A and B: control, period, A and B data, capture data,
 * prescaler, counter, output control, interrupt control and flags. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t PDR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
    volatile uint32_t OUTCR;
    volatile uint32_t INTCR;
    volatile uint32_t INTFLAG;
} TIMER4n_Type;

/* 32-bit timer TIMER5n: control, A and B data, capture data, prescaler and counter. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
} TIMER5n_Type;

#define UART0 ((UARTn_Type*)0x40004000UL)
#define UART1 ((UARTn_Type*)0x40004100UL)
#define USART10 ((USART1n_Type*)0x40003800UL)
#define USART11 ((USART1n_Type*)0x40003900UL)
#define USART12 ((USART1n_Type*)0x40003A00UL)
#define USART13 ((USART1n_Type*)0x40003B00UL)
#define SPI0 ((SPIn_Type*)0x40004C00UL)
#define SPI1 ((SPIn_Type*)0x40004D00UL)
#define TIMER40 ((TIMER4n_Type*)0x40002100UL)
#define TIMER41 ((TIMER4n_Type*)0x40002200UL)
#define TIMER42 ((TIMER4n_Type*)0x40002300UL)
#define TIMER43 ((TIMER4n_Type*)0x40002400UL)
#define TIMER50 ((TIMER5n_Type*)0x40002500UL)

#include "cortex_nvic.h"

#endif
