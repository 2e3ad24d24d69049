/* TQ6B65x (Cortex-M0+): interrupt numbers, the NVIC access and the peripheral registers at their
 * addresses. The memory map is the sample database's own. */
#ifndef TQ6B65X_H
#define TQ6B65X_H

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
    CMP_CRC_IRQn = 2,
    WDT_IRQn = 3,
    GPIOAB_IRQn = 4,
    GPIOCD_IRQn = 5,
    GPIOE_IRQn = 6,
    GPIOF_IRQn = 7,
    DAC_IRQn = 8,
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
    SPI20_IRQn = 25,
    I2C2_SPI20_IRQn = 25,        /* I2C2 shares SPI20's interrupt */
    SPI21_IRQn = 26,
    USART12_13_SPI21_IRQn = 26,  /* the name SPI21's interrupt goes by in the drivers */
    TIMER15_IRQn = 27,
    TIMER16_IRQn = 28,
    I2C2_IRQn = 29,
    USART12_IRQn = 30,
    USART13_IRQn = 31
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* System control unit: clock sources and their write-keyed control (CSCR, SCCR), the PLL, the
 * MCLK monitor (CMR), peripheral enables and clock enables, the peripheral clock selectors
 * MCCR1 to MCCR7. */
typedef struct {
    __IO uint32_t CMR;
    __IO uint32_t CSCR;
    __IO uint32_t SCCR;
    __IO uint32_t PLLCON;
    __IO uint32_t PER1;
    __IO uint32_t PER2;
    __IO uint32_t PCER1;
    __IO uint32_t PCER2;
    __IO uint32_t MCCR1;
    __IO uint32_t MCCR2;
    __IO uint32_t MCCR3;
    __IO uint32_t MCCR4;
    __IO uint32_t MCCR5;
    __IO uint32_t MCCR6;
    __IO uint32_t MCCR7;
    __IO uint32_t PPCLKSR;
} SCU_Type;

/* DAC: control (the DMA underrun flag in bit 6), data and buffer registers. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t DR;
    __IO uint32_t BR;
} DAC_Type;

/* Comparators: one control, debounce and interrupt register set each, a shared status. */
typedef struct {
    __IO uint32_t CR0;
    __IO uint32_t CR1;
    __IO uint32_t DBNC0;
    __IO uint32_t DBNC1;
    __IO uint32_t ICR0;
    __IO uint32_t ICR1;
    __IO uint32_t SR;
} CMP_Type;

/* LCD driver: control, bias and contrast control, display memory. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t BCCR;
    __IO uint32_t BSSR;
    __IO uint32_t DR[44];
} LCD_Type;

#define SCU ((SCU_Type*)0x40000000UL)
#define DAC ((DAC_Type*)0x40003400UL)
#define CMP ((CMP_Type*)0x40003800UL)
#define LCD ((LCD_Type*)0x40005000UL)

/* Timers: TIMER1n (16 bits) and TIMER2n (32 bits); TIMER30, the PWM timer, with its output
 * control (write-keyed in bits 31-16) and interrupt control registers. */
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
} TIMER3n_Type;

/* UART and USART register blocks (the drivers reach their registers). */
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
/* ---- Ports, port access, ADC, I2C and SPI ----------------------------------------------------- */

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

/* ADC: mode, clock control, triggers and channels of the sequence, interrupt enable, status,
 * the DMA channel and the interrupt priority. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t SR;
    __IO uint32_t CCR;
    __IO uint32_t TRG;
    __IO uint32_t CHSEL[2];
    __I  uint32_t DR[8];
    __IO uint32_t IER;
} ADC_Type;

/* I2C: control, status (the SCL low time-out flag among it), the two own addresses, data, the
 * SCL timing and the time-out. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t ST;
    __IO uint32_t SAR1;
    __IO uint32_t SAR2;
    __IO uint32_t DR;
    __IO uint32_t SCLL;
    __IO uint32_t SCLH;
    __IO uint32_t SDH;
    __IO uint32_t SLTCR;
    __IO uint32_t SLTPDR;
} I2C_Type;

/* SPI: data, control, status, the baud divider and the delays. */
typedef struct {
    __IO uint32_t TDR;
    __I  uint32_t RDR;
    __IO uint32_t CR;
    __IO uint32_t SR;
    __IO uint32_t BR;
    __IO uint32_t EN;
    __IO uint32_t LR;
} SPI_Type;

#define PA   ((PORT_Type*)0x40001000UL)
#define PB   ((PORT_Type*)0x40001100UL)
#define PC   ((PORT_Type*)0x40001200UL)
#define PD   ((PORT_Type*)0x40001300UL)
#define PE   ((PORT_Type*)0x40001400UL)
#define PF   ((PORT_Type*)0x40001500UL)
#define PCU  ((PCU_Type*)0x40001800UL)
#define ADC  ((ADC_Type*)0x40003000UL)
#define I2C0 ((I2C_Type*)0x40004800UL)
#define I2C1 ((I2C_Type*)0x40004900UL)
#define I2C2 ((I2C_Type*)0x40004C00UL)
#define SPI20 ((SPI_Type*)0x40004A00UL)
#define SPI21 ((SPI_Type*)0x40004B00UL)

/* The port registers take writes between these two. */
#define PORT_ACCESS_EN()  (PCU->PORTEN = 0x15u, PCU->PORTEN = 0x51u)
#define PORT_ACCESS_DIS() (PCU->PORTEN = 0x00u)

#include "cortex_nvic.h"

#endif
