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
#define USART10 ((USART_Type*)0x40003C00UL)
#define USART11 ((USART_Type*)0x40003D00UL)
#define USART12 ((USART_Type*)0x40003E00UL)
#define USART13 ((USART_Type*)0x40003F00UL)
/* ---- Ports, port access, ADC, comparators, DAC, I2C and LCD ------------------------------------- */

/* A port: mode, output type, alternate functions (pins 0-7, 8-15), pulls, data, debounce,
 * interrupt enable, status and control, and port F's level select. */
typedef struct {
    __IO uint32_t MOD;
    __IO uint32_t TYP;
    __IO uint32_t AFSR1;
    __IO uint32_t AFSR2;
    __IO uint32_t PUPD;
    __I  uint32_t INDR;
    __IO uint32_t OUTDR;
    __IO uint32_t DBCR;
    __IO uint32_t IER;
    __IO uint32_t ISR;
    __IO uint32_t ICR;
    __IO uint32_t PLSR;
} PORT_Type;

/* Port control: the access to the port registers. */
typedef struct {
    __IO uint32_t PORTEN;
} PCU_Type;

/* ADC: mode, conversion result, interrupt status and the prescaler. */
typedef struct {
    __IO uint32_t CR;
    __I  uint32_t DR;
    __IO uint32_t SR;
    __IO uint32_t PREDR;
} ADC_Type;

/* One comparator: control, debounce, interrupt control and status. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t DBNC;
    __IO uint32_t ICR;
    __IO uint32_t SR;
} CMP_Type;

/* DAC: control (the interrupt flag in bit 6), gain, offset and data. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t PGSR;
    __IO uint32_t OFSR;
    __IO uint32_t DR;
} DAC_Type;

/* I2C: control, status, the two own addresses, data and the SCL timing. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t ST;
    __IO uint32_t SAR1;
    __IO uint32_t SAR2;
    __IO uint32_t DR;
    __IO uint32_t SCLL;
    __IO uint32_t SCLH;
    __IO uint32_t SDH;
} I2C_Type;

/* LCD driver: control, bias and contrast control, bias source, display memory. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t BCCR;
    __IO uint32_t BSSR;
    __IO uint32_t DR[44];
} LCD_Type;

#define PA   ((PORT_Type*)0x40001000UL)
#define PB   ((PORT_Type*)0x40001100UL)
#define PC   ((PORT_Type*)0x40001200UL)
#define PD   ((PORT_Type*)0x40001300UL)
#define PE   ((PORT_Type*)0x40001400UL)
#define PF   ((PORT_Type*)0x40001500UL)
#define PCU  ((PCU_Type*)0x40001800UL)
#define ADC  ((ADC_Type*)0x40003000UL)
#define DAC  ((DAC_Type*)0x40003400UL)
#define CMP0 ((CMP_Type*)0x40003800UL)
#define CMP1 ((CMP_Type*)0x40003810UL)
#define I2C0 ((I2C_Type*)0x40004800UL)
#define I2C1 ((I2C_Type*)0x40004900UL)
#define I2C2 ((I2C_Type*)0x40004C00UL)
#define LCD  ((LCD_Type*)0x40005000UL)

/* The port registers take writes between these two. */
#define PORT_ACCESS_EN()  (PCU->PORTEN = 0x15u, PCU->PORTEN = 0x51u)
#define PORT_ACCESS_DIS() (PCU->PORTEN = 0x00u)

#include "cortex_nvic.h"

#endif
