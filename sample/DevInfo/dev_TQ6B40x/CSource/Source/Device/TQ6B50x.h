/* TQ6B50x and TQ6B40x (Cortex-M0+): interrupt numbers, the NVIC access and the peripheral
 * registers at their addresses. The memory map is the sample database's own. */
#ifndef TQ6B50X_H
#define TQ6B50X_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    WUT_IRQn = 1,
    EINT0_IRQn = 2,
    EINT1_IRQn = 3,
    EINT2_IRQn = 4,
    EINT3_IRQn = 5,
    TIMER10_IRQn = 6,
    TIMER11_IRQn = 7,
    TIMER12_IRQn = 8,
    I2C0_IRQn = 9,
    UART0_IRQn = 10,
    WT_IRQn = 11,
    TIMER30_IRQn = 12,
    I2C1_IRQn = 13,
    TIMER20_IRQn = 14,
    TIMER21_IRQn = 15,
    USART10_IRQn = 16,
    WDT_IRQn = 17,
    ADC_IRQn = 18,
    UART1_IRQn = 19,
    TIMER13_IRQn = 20,
    TIMER14_IRQn = 21,
    TIMER15_IRQn = 22,
    TIMER16_IRQn = 23,
    I2C2_IRQn = 24,
    USART11_IRQn = 25,
    USART12_IRQn = 26,
    USART13_IRQn = 27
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
} PORT_Type;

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

/* Three-channel PWM timer TIMER30. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t PDR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
    volatile uint32_t OUTCR;
    volatile uint32_t DLY;
    volatile uint32_t INTCR;
    volatile uint32_t INTFLAG;
    volatile uint32_t HIZCR;
    volatile uint32_t ADTCR;
    volatile uint32_t ADTDR;
} TIMER3n_Type;

typedef struct {
    volatile uint32_t DR;
    volatile uint32_t CR;
    volatile uint32_t SR;
    volatile uint32_t SAR1;
    volatile uint32_t SAR2;
    volatile uint32_t SCLL;
    volatile uint32_t SCLH;
} I2Cn_Type;

typedef struct {
    volatile uint32_t CR;
    volatile uint32_t DR;
    volatile uint32_t PREDR;
} ADC_Type;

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
    union {
        volatile uint32_t CR3;
        struct {
            volatile uint32_t : 22;
            volatile uint32_t TXBRKnIFLAG : 1;
            volatile uint32_t RXBRKnIFLAG : 1;
            volatile uint32_t : 8;
        } CR3_b;
    };
    union {
        volatile uint32_t ST;
        struct {
            volatile uint32_t : 4;
            volatile uint32_t FEn : 1;
            volatile uint32_t : 27;
        } ST_b;
    };
    volatile uint32_t BDR;
    volatile uint32_t DR;
    volatile uint32_t RTODR;
    volatile uint32_t RCDR;
} USART1n_Type;

#define PA ((PORT_Type*)0x40001000UL)
#define PB ((PORT_Type*)0x40001100UL)
#define PC ((PORT_Type*)0x40001200UL)
#define PD ((PORT_Type*)0x40001300UL)
#define PE ((PORT_Type*)0x40001400UL)
#define PF ((PORT_Type*)0x40001500UL)
#define SCUCC ((SCUCC_Type*)0x4000F000UL)
#define SCUCG ((SCUCG_Type*)0x4000F100UL)
#define TIMER10 ((TIMER1n_Type*)0x40002100UL)
#define TIMER11 ((TIMER1n_Type*)0x40002200UL)
#define TIMER12 ((TIMER1n_Type*)0x40002300UL)
#define TIMER13 ((TIMER1n_Type*)0x40002700UL)
#define TIMER14 ((TIMER1n_Type*)0x40002800UL)
#define TIMER15 ((TIMER1n_Type*)0x40002900UL)
#define TIMER16 ((TIMER1n_Type*)0x40002A00UL)
#define TIMER20 ((TIMER2n_Type*)0x40002500UL)
#define TIMER21 ((TIMER2n_Type*)0x40002600UL)
#define TIMER30 ((TIMER3n_Type*)0x40002400UL)
#define I2C0 ((I2Cn_Type*)0x40004800UL)
#define I2C1 ((I2Cn_Type*)0x40004900UL)
#define I2C2 ((I2Cn_Type*)0x40004A00UL)
#define ADC ((ADC_Type*)0x40003000UL)
#define UART0 ((UARTn_Type*)0x40004000UL)
#define UART1 ((UARTn_Type*)0x40004100UL)
#define USART10 ((USART1n_Type*)0x40003800UL)
#define USART11 ((USART1n_Type*)0x40003900UL)
#define USART12 ((USART1n_Type*)0x40003A00UL)
#define USART13 ((USART1n_Type*)0x40003B00UL)

#include "cortex_nvic.h"
#include "system_device.h"

#endif
