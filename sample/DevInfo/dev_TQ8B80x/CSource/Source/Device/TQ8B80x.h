/* TQ8B80x and TQ8B85x (Cortex-M3): interrupt numbers, the NVIC access and the registers that
 * the generated start-up code writes, at their addresses. The memory map is the sample
 * database's own. */
#ifndef TQ8B80X_H
#define TQ8B80X_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    MOSCFAIL_IRQn = 1,
    MCKFAIL_IRQn = 2,
    GPIOA_IRQn = 16,
    GPIOB_IRQn = 17,
    GPIOC_IRQn = 18,
    GPIOD_IRQn = 19,
    GPIOE_IRQn = 20,
    GPIOF_IRQn = 21,
    TIMER0_IRQn = 22,
    TIMER1_IRQn = 23,
    TIMER2_IRQn = 24,
    TIMER3_IRQn = 25,
    TIMER4_IRQn = 26,
    TIMER5_IRQn = 27,
    TIMER6_IRQn = 28,
    TIMER7_IRQn = 29,
    TIMER8_IRQn = 30,
    TIMER9_IRQn = 31,
    I2C0_IRQn = 32,
    I2C1_IRQn = 33,
    UART0_IRQn = 34,
    UART1_IRQn = 35,
    UART2_IRQn = 36,
    UART3_IRQn = 37,
    WDT_IRQn = 0,
    FRT_IRQn = 3,
    ADC_IRQn = 38,
    PWM0_IRQn = 39,
    PWM1_IRQn = 40,
    PWM2_IRQn = 41,
    PWM3_IRQn = 42,
    PWM4_IRQn = 43,
    PWM5_IRQn = 44,
    PWM6_IRQn = 45,
    PWM7_IRQn = 46,
    SPI0_IRQn = 47,
    SPI1_IRQn = 48
} IRQn_Type;

#define NVIC_PRIO_BITS 3u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* Power management unit: clock sources, clock monitors, bus clocks, peripheral enables,
 * low-voltage detector and reset sources. */
typedef struct {
    volatile uint32_t CCR;     /* clock source enables */
    volatile uint32_t CMR;     /* main oscillator monitor */
    volatile uint32_t MCMR;    /* MCLK monitor */
    volatile uint32_t BCCR;    /* bus clock selection and dividers */
    volatile uint32_t PLLCON;
    volatile uint32_t PER;     /* peripheral enable */
    volatile uint32_t PCCR;    /* peripheral clock enable */
    volatile uint32_t PRER;    /* peripheral reset enable */
    volatile uint32_t LVDCON;
    volatile uint32_t RSSR;    /* reset source status */
    volatile uint32_t RSER;    /* reset source enable */
} PMU_Type;

/* The legacy-mode key register that the start-up code steps through. */
typedef struct {
    volatile uint32_t LEGACY;
} PMULEGACY_Type;

typedef struct {
    volatile uint32_t LR;
    volatile uint32_t CVR;
    volatile uint32_t CON;
} WDT_Type;

typedef struct {
    volatile uint32_t CON;     /* flash wait states */
} FMC_Type;

/* GPIO port: two mode bits per pin for the alternate function (MR) and the direction (CR),
 * pull-up (PCR), debounce (DER), interrupt enable (IER), interrupt condition (ICR) and the
 * debounce prescaler (DPR). */
typedef struct {
    volatile uint32_t MR;
    volatile uint32_t CR;
    volatile uint32_t PCR;
    volatile uint32_t DER;
    volatile uint32_t IER;
    volatile uint32_t ICR;
    volatile uint32_t DPR;
} PCU_Type;

/* 16-bit timer: control (mode, clock source, interrupts; bits 12-14 the interrupt flags),
 * command (start, stop, clear), general registers A and B, prescaler, counter. */
typedef struct {
    volatile uint32_t CON;
    volatile uint32_t CMD;
    volatile uint32_t GRA;
    volatile uint32_t GRB;
    volatile uint32_t PRS;
    volatile uint32_t CNT;
} TIMER_Type;

/* UART: data, interrupt enable and identification, line control, data control (inversion,
 * multisampling), line status, baud divisor and its fraction, inter-frame delay, FIFO control. */
typedef struct {
    volatile uint32_t RTHR;
    volatile uint32_t IER;
    volatile uint32_t IIR;
    volatile uint32_t LCR;
    volatile uint32_t DTR;
    volatile uint32_t LSR;
    volatile uint32_t BDR;
    volatile uint32_t BFR;
    volatile uint32_t IDTR;
    volatile uint32_t FCR;
} UART_Type;

/* I2C: data, status, own address, control, SCL low and high durations, SDA hold. */
typedef struct {
    volatile uint32_t DR;
    volatile uint32_t SR;
    volatile uint32_t SAR;
    volatile uint32_t CR;
    volatile uint32_t SCLL;
    volatile uint32_t SCLH;
    volatile uint32_t SDH;
} I2C_Type;

/* ADC: mode (bits 0-7 the clock divider minus 1, 8-10 trigger, 11 start source, 12 interrupt,
 * 15 enable), control, data. */
typedef struct {
    volatile uint32_t MR;
    volatile uint32_t CR;
    volatile uint32_t DR;
} ADC_Type;

/* Free-run timer: control (mode, interrupts, divisor, clock source), period, counter. */
typedef struct {
    volatile uint32_t CON;
    volatile uint32_t PRD;
    volatile uint32_t CNT;
} FRT_Type;

/* PWM prescaler of a group of four channels: bits 0-14 the divider minus 1, 15 the clock enable. */
typedef struct {
    volatile uint32_t PRSn;
} PWMPRS_Type;

/* PWM channel: control (sync, output, clock select, interrupt), period, compare, counter. */
typedef struct {
    volatile uint32_t CTRL;
    volatile uint32_t PER;
    volatile uint32_t CMP;
    volatile uint32_t CNT;
} PWM_Type;

/* SPI: data, control, status, baud divider, delay lengths (start, burst, stop), enable. */
typedef struct {
    volatile uint32_t TDR_RDR;
    volatile uint32_t CR;
    volatile uint32_t SR;
    volatile uint32_t BR;
    volatile uint32_t EN;
    volatile uint32_t LR;
} SPI_Type;

#define PMU_BASE 0x40000000UL
#define PMULEGACY_BASE 0x40000100UL
#define WDT_BASE 0x40000200UL
#define FMC_BASE 0x40000300UL
#define PCA_BASE 0x40001000UL
#define PCB_BASE 0x40001100UL
#define PCC_BASE 0x40001200UL
#define PCD_BASE 0x40001300UL
#define PCE_BASE 0x40001400UL
#define PCF_BASE 0x40001500UL
#define TIMER0_BASE 0x40002000UL  /* TIMERn at TIMER0_BASE + n * 0x20 */
#define I2C0_BASE 0x40004000UL
#define I2C1_BASE 0x40004100UL
#define UART0_BASE 0x40005000UL
#define UART1_BASE 0x40005100UL
#define UART2_BASE 0x40005200UL
#define UART3_BASE 0x40005300UL
#define ADC_BASE 0x40006000UL
#define FRT_BASE 0x40000400UL
#define PWMPRS0_BASE 0x40007000UL  /* PWMPRS1 at PWMPRS0_BASE + 0x80 */
#define PWM0_BASE 0x40007100UL     /* PWMn at PWM0_BASE + n * 0x20 */
#define SPI0_BASE 0x40008000UL
#define SPI1_BASE 0x40008100UL

#define PMU ((PMU_Type*)PMU_BASE)
#define PMULEGACY ((PMULEGACY_Type*)PMULEGACY_BASE)
#define WDT ((WDT_Type*)WDT_BASE)
#define FMC ((FMC_Type*)FMC_BASE)
#define PCA ((PCU_Type*)PCA_BASE)
#define PCB ((PCU_Type*)PCB_BASE)
#define PCC ((PCU_Type*)PCC_BASE)
#define PCD ((PCU_Type*)PCD_BASE)
#define PCE ((PCU_Type*)PCE_BASE)
#define PCF ((PCU_Type*)PCF_BASE)
#define I2C0 ((I2C_Type*)I2C0_BASE)
#define I2C1 ((I2C_Type*)I2C1_BASE)
#define UART0 ((UART_Type*)UART0_BASE)
#define UART1 ((UART_Type*)UART1_BASE)
#define UART2 ((UART_Type*)UART2_BASE)
#define UART3 ((UART_Type*)UART3_BASE)
#define FRT ((FRT_Type*)FRT_BASE)
#define SPI0 ((SPI_Type*)SPI0_BASE)
#define SPI1 ((SPI_Type*)SPI1_BASE)

/* ---- Register fields ----------------------------------------------------------------------- */

#define PMU_LEGACY_NORMAL_STEP1 0x0000A5A5UL
#define PMU_LEGACY_NORMAL_STEP2 0x00005A5AUL
#define PMU_LEGACY_MODE 0x00000003UL
#define PMU_LEGACY_MODE_NORMAL 0x00000001UL

#define PMU_CCR_ROSCEN_DIV_BY_1 (1UL << 6)
#define PMU_CCR_ROSCEN_DIV_BY_2 (2UL << 6)
#define PMU_CCR_IOSC16EN_STOP (0UL << 4)
#define PMU_CCR_IOSC16EN_DIV_BY_1 (1UL << 4)
#define PMU_CCR_SXOSCEN_STOP (0UL << 2)
#define PMU_CCR_SXOSCEN_DIV_BY_1 (1UL << 2)
#define PMU_CCR_SXOSCEN_DIV_BY_2 (2UL << 2)
#define PMU_CCR_MXOSCEN_STOP (0UL << 0)
#define PMU_CCR_MXOSCEN_DIV_BY_1 (1UL << 0)

#define PMU_CMR_MXOSCMNT (1UL << 15)
#define PMU_CMR_MXOSCIE (1UL << 14)
#define PMU_CMR_MXOSCSTS (1UL << 8)
#define PMU_MCMR_MCKMNT (1UL << 8)
#define PMU_MCMR_MCKIE (1UL << 14)
#define PMU_MCMR_RECOVER (1UL << 15)

#define PMU_BCCR_MCLKSEL_RING_OSC (0UL << 0)
#define PMU_BCCR_MCLKSEL_SUB_OSC (1UL << 0)
#define PMU_BCCR_MCLKSEL_PLL (2UL << 0)
#define PMU_BCCR_MCLKSEL_PLL_BYPASS (3UL << 0)
#define PMU_BCCR_HCLKDIV_DIV_BY_1 (0UL << 8)
#define PMU_BCCR_HCLKDIV_DIV_BY_2 (1UL << 8)
#define PMU_BCCR_HCLKDIV_DIV_BY_4 (2UL << 8)
#define PMU_BCCR_PCLKDIV_DIV_BY_1 (0UL << 10)
#define PMU_BCCR_PCLKDIV_DIV_BY_2 (1UL << 10)

#define LVDCON_LVDEN (1UL << 15)
#define LVDCON_LVDRF (1UL << 8)
#define LVDCON_LVDREN (1UL << 7)
#define LVDCON_LVDRL_2_60V (3UL << 0)

#define PMU_RSER_RSTRSTE (1UL << 6)
#define PMU_RSER_LVDRSTE (1UL << 1)

/* ---- Core ---------------------------------------------------------------------------------- */

static inline void __enable_irq(void)
{
    __asm volatile("cpsie i" ::: "memory");
}

#include "cortex_nvic.h"

#endif
