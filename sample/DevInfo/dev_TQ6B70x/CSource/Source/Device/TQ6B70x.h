/* TQ6B70x (Cortex-M0+): interrupt numbers, the NVIC access and the peripheral registers at their
 * addresses. The memory map is the sample database's own. */
#ifndef TQ6B70X_H
#define TQ6B70X_H

#include <stdint.h>

#define __I  volatile const
#define __O  volatile
#define __IO volatile

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    LVI_IRQn = 0,
    SYSCLKFAIL_IRQn = 1,
    WDT_IRQn = 3,
    GPIOAB_IRQn = 4,
    GPIOCD_IRQn = 5,
    GPIOE_IRQn = 6,
    GPIOF_IRQn = 7,
    TIMER10_IRQn = 9,
    TIMER11_IRQn = 10,
    TIMER12_IRQn = 11,
    I2C0_IRQn = 12,
    USART10_IRQn = 13,
    WT_IRQn = 14,
    TIMER30_IRQn = 15,
    I2C1_IRQn = 16,
    TIMER20_IRQn = 17,
    TIMER21_IRQn = 18,
    USART11_IRQn = 19,
    ADC_IRQn = 20,
    UART0_IRQn = 21,
    UART1_IRQn = 22,
    TIMER13_IRQn = 23,
    TIMER14_IRQn = 24,
    TIMER15_IRQn = 25,
    TIMER16_IRQn = 26,
    I2C2_IRQn = 27,
    USART12_13_IRQn = 28,
    DAC_IRQn = 29,
    COMP_CRC_IRQn = 30,
    LCD_IRQn = 31
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* System control unit: clock sources and their write-keyed control (CSCR, SCCR), the MCLK
 * monitor (CMR), peripheral enables and clock enables, the six peripheral clock selectors. */
typedef struct {
    __IO uint32_t CMR;
    __IO uint32_t CSCR;
    __IO uint32_t SCCR;
    __IO uint32_t PLLCON;
    __IO uint32_t PER1;
    __IO uint32_t PER2;
    __IO uint32_t PCER1;
    __IO uint32_t PCER2;
    __IO uint32_t COR;
    __IO uint32_t MCCR1;
    __IO uint32_t MCCR2;
    __IO uint32_t MCCR3;
    __IO uint32_t MCCR4;
    __IO uint32_t MCCR5;
    __IO uint32_t MCCR6;
    __IO uint32_t PPCLKSR;
} SCU_Type;

#define SCU ((SCU_Type*)0x40000000UL)

/* Timers: TIMER1n (16 bits) and TIMER2n (32 bits); TIMER30, the PWM timer, whose registers the
 * generated code writes: period, three duties, prescaler, dead time, output control (write-keyed
 * in bits 31-16), interrupt control and the ADC trigger. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t ADR;
    __IO uint32_t BDR;
    __I  uint32_t CAPDR;
    __IO uint32_t PREDR;
    __IO uint32_t CNT;
} TIMER1n_Type;

typedef struct {
    __IO uint32_t CR;
    __IO uint32_t ADR;
    __IO uint32_t BDR;
    __I  uint32_t CAPDR;
    __IO uint32_t PREDR;
    __IO uint32_t CNT;
} TIMER2n_Type;

typedef struct {
    __IO uint32_t CR;
    __IO uint32_t PDR;
    __IO uint32_t ADR;
    __IO uint32_t BDR;
    __IO uint32_t CDR;
    __IO uint32_t PREDR;
    __IO uint32_t DLY;
    __IO uint32_t OUTCR;
    __IO uint32_t INTCR;
    __IO uint32_t INTFLAG;
    __IO uint32_t ADTCR;
    __IO uint32_t ADTDR;
} TIMER3n_Type;

/* UART: interrupt identification and line status among its registers. */
typedef struct {
    __IO uint32_t RBR;
    __IO uint32_t IER;
    __I  uint32_t IIR;
    __IO uint32_t LCR;
    __IO uint32_t DCR;
    __I  uint32_t LSR;
    __IO uint32_t BDR;
    __IO uint32_t BFR;
} UART_Type;

/* USART: controls 1 and 2, status, baud rate and data. */
typedef struct {
    __IO uint32_t CR1;
    __IO uint32_t CR2;
    __IO uint32_t ST;
    __IO uint32_t BDR;
    __IO uint32_t DR;
} USART_Type;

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
#define UART0 ((UART_Type*)0x40004000UL)
#define UART1 ((UART_Type*)0x40004100UL)
#define USART10 ((USART_Type*)0x40003800UL)
#define USART11 ((USART_Type*)0x40003900UL)
#define USART12 ((USART_Type*)0x40003A00UL)
#define USART13 ((USART_Type*)0x40003B00UL)

#include "cortex_nvic.h"

#endif
