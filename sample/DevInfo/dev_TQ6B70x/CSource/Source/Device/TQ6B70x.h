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
} SCU_Type;

#define SCU ((SCU_Type*)0x40000000UL)

#include "cortex_nvic.h"

#endif
