/* TZ73Dx072 (Cortex-M3): interrupt numbers, the NVIC access and the peripheral registers at their
 * addresses. The memory map is the sample database's own. */
#ifndef TZ73DX072_H
#define TZ73DX072_H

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
    GPIOAE_IRQn = 16,
    GPIOAO_IRQn = 17,
    GPIOBE_IRQn = 18,
    GPIOBO_IRQn = 19,
    GPIOCE_IRQn = 20,
    GPIOCO_IRQn = 21,
    GPIODE_IRQn = 22,
    GPIODO_IRQn = 23,
    UART0_IRQn = 24,
    UART1_IRQn = 25,
    IIC0_IRQn = 28,
    TIMER0_IRQn = 8,
    TIMER1_IRQn = 9,
    TIMER2_IRQn = 10,
    TIMER3_IRQn = 11,
    TIMER8_IRQn = 12,
    TIMER9_IRQn = 13,
    SPI0_IRQn = 30,
    MPWM0_IRQn = 14,
    MPWM0PROT_IRQn = 15,
    MPWM0OVV_IRQn = 26,
    ADC0_IRQn = 27,
    ADC1_IRQn = 29
} IRQn_Type;

#define NVIC_PRIO_BITS 3u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* Flash memory controller: the mode register takes the byte pairs that open the access-time
 * setting; CR holds the write key in bits 31-16 and the access time. */
typedef struct {
    __IO uint32_t MR;
    __IO uint32_t CR;
} FM_Type;

#define FM ((FM_Type*)0x40000100UL)

/* System control unit: peripheral enable and peripheral clock enable of the ports (register 1)
 * and of the motor PWM (register 2). */
typedef struct {
    __IO uint32_t PER1;
    __IO uint32_t PCER1;
    __IO uint32_t PER2;
    __IO uint32_t PCER2;
} SCU_Type;

#define SCU ((SCU_Type*)0x40000200UL)

#define SCU_PER2_MPWM0_Msk  (1UL << 16)
#define SCU_PCER2_MPWM0_Msk (1UL << 16)

/* Port control of ports A to D: mode (alternate function), I/O control, pull-up, debounce,
 * interrupt enable and interrupt control, two bits or one bit per pin. */
typedef struct {
    __IO uint32_t MR;
    __IO uint32_t CR;
    __IO uint32_t PCR;
    __IO uint32_t DER;
    __IO uint32_t IER;
    __IO uint32_t ISR;
    __IO uint32_t ICR;
} PCU_Type;

#define PCA ((PCU_Type*)0x40001000UL)
#define PCB ((PCU_Type*)0x40001100UL)
#define PCC ((PCU_Type*)0x40001200UL)
#define PCD ((PCU_Type*)0x40001300UL)

/* UART: interrupt identification and line status (read), among the channel's registers. */
typedef struct {
    __IO uint32_t RBR;
    __IO uint32_t IER;
    __I uint32_t IIR;
    __IO uint32_t LCR;
    __IO uint32_t DCR;
    __I uint32_t LSR;
} UART_Type;

#define U0 ((UART_Type*)0x40008000UL)
#define U1 ((UART_Type*)0x40008100UL)

/* I2C channels. */
typedef struct {
    __IO uint32_t DR;
    __IO uint32_t SR;
    __IO uint32_t SAR1;
    __IO uint32_t SAR2;
    __IO uint32_t CR;
} I2C_Type;

#define IC0 ((I2C_Type*)0x40009000UL)
/* Timer: control, prescaler, the general registers A and B, counter and status. */
typedef struct {
    __IO uint32_t CR;
    __IO uint32_t PRS;
    __IO uint32_t GRA;
    __IO uint32_t GRB;
    __IO uint32_t CNT;
    __IO uint32_t SR;
    __IO uint32_t IER;
} TIMER_Type;

#define T0 ((TIMER_Type*)0x40002000UL)
#define T1 ((TIMER_Type*)0x40002100UL)
#define T2 ((TIMER_Type*)0x40002200UL)
#define T3 ((TIMER_Type*)0x40002300UL)
#define T8 ((TIMER_Type*)0x40002800UL)
#define T9 ((TIMER_Type*)0x40002900UL)

/* SPI: transmit and receive data, control, status, baud rate and delays. */
typedef struct {
    __IO uint32_t TDR;
    __IO uint32_t RDR;
    __IO uint32_t CR;
    __IO uint32_t SR;
    __IO uint32_t BR;
    __IO uint32_t EN;
    __IO uint32_t LR;
} SPI_Type;

#define SP0 ((SPI_Type*)0x40004000UL)

/* Motor PWM: mode, output level and forced output, period, the six duties, controls, status and
 * interrupt enables, dead time, the PRTIN and OVIN protection controls with their status
 * registers and the six ADC trigger points. */
typedef struct {
    __IO uint32_t MR;
    __IO uint32_t OLR;
    __IO uint32_t FOLR;
    __IO uint32_t PRD;
    __IO uint32_t DUH;
    __IO uint32_t DVH;
    __IO uint32_t DWH;
    __IO uint32_t DUL;
    __IO uint32_t DVL;
    __IO uint32_t DWL;
    __IO uint32_t CR1;
    __IO uint32_t CR2;
    __IO uint32_t SR;
    __IO uint32_t IER;
    __I uint32_t CNT;
    __IO uint32_t DTR;
    __IO uint32_t PCR0;
    __IO uint32_t PSR0;
    __IO uint32_t PCR1;
    __IO uint32_t PSR1;
    __IO uint32_t ATR1;
    __IO uint32_t ATR2;
    __IO uint32_t ATR3;
    __IO uint32_t ATR4;
    __IO uint32_t ATR5;
    __IO uint32_t ATR6;
} MPWM_Type;

#define MP0 ((MPWM_Type*)0x40005000UL)

/* ADC: mode, clock control, the sequence trigger selection, channel selection, status,
 * interrupt enable and the conversion result. */
typedef struct {
    __IO uint32_t MR;
    __IO uint32_t CSCR;
    __IO uint32_t CCR;
    __IO uint32_t TRG;
    __IO uint32_t CHSEL;
    __IO uint32_t SR;
    __IO uint32_t IER;
    __I uint32_t DR;
} ADC_Type;

#define AD0 ((ADC_Type*)0x40006000UL)
#define AD1 ((ADC_Type*)0x40006100UL)

#include "cortex_nvic.h"

#endif
