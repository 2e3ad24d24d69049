/* TQ6B75x: interrupt numbers and the peripheral registers the generated code writes, as
 * volatile members of structures at fixed addresses. */
#ifndef TQ6B75X_H
#define TQ6B75X_H

#include <stdint.h>

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    LVI_IRQn = 0,
    SYSCLKFAIL_IRQn = 1,
    WDT_IRQn = 2,
    RTC_IRQn = 3,
    COMP_IRQn = 4,
    ADC_IRQn = 5,
    DAC_IRQn = 6,
    TIMER10_IRQn = 7,
    TIMER11_IRQn = 8,
    TIMER12_IRQn = 9,
    TIMER13_IRQn = 10,
    TIMER20_IRQn = 11,
    TIMER21_IRQn = 12,
    TIMER30_IRQn = 13,
    TIMER40_IRQn = 14,
    USART10_IRQn = 15,
    USART11_IRQn = 16,
    USART12_IRQn = 17,
    USART13_IRQn = 18,
    SPI20_IRQn = 19,
    SPI21_IRQn = 20,
    I2C0_IRQn = 21,
    I2C1_IRQn = 22
} IRQn_Type;

#define NVIC_PRIO_BITS 2

#include "cortex_nvic.h"

/* System control unit: peripheral enables and the miscellaneous clock registers. */
typedef struct {
    volatile uint32_t CSCR;      /* 0x00 oscillator control */
    volatile uint32_t SCCR;      /* 0x04 system clock control */
    volatile uint32_t CMR;       /* 0x08 clock monitoring */
    volatile uint32_t COR;       /* 0x0C clock output */
    uint32_t reserved0[4];
    volatile uint32_t PER1;      /* 0x20 peripheral reset */
    volatile uint32_t PER2;
    volatile uint32_t PCER1;     /* 0x28 peripheral clock enable */
    volatile uint32_t PCER2;
    volatile uint32_t PLLCON;    /* 0x30 PLL control */
    uint32_t reserved1[3];
    volatile uint32_t MCCR1;     /* 0x40 SYSTICK and TIMER1n clocks */
    volatile uint32_t MCCR2;     /* 0x44 TIMER20 and TIMER30 clocks */
    volatile uint32_t MCCR3;     /* 0x48 WDT and watch timer clocks */
    volatile uint32_t MCCR4;     /* 0x4C port debounce clock */
    volatile uint32_t MCCR5;     /* 0x50 USB, RTC and temperature sensor clocks */
    volatile uint32_t MCCR6;     /* 0x54 TIMER21 and TIMER40 clocks */
} SCU_Type;

/* Flash memory controller: the mode register (byte pairs open an access) and the access-time
 * configuration, written with its key in the upper half. */
typedef struct {
    volatile uint32_t ID;        /* 0x00 */
    volatile uint32_t MR;        /* 0x04 mode register */
    volatile uint32_t CR;        /* 0x08 */
    volatile uint32_t AR;        /* 0x0C */
    volatile uint32_t DR;        /* 0x10 */
    uint32_t reserved0[7];
    volatile uint32_t CFG;       /* 0x30 access-time configuration */
    volatile uint32_t WPR;       /* 0x34 */
} FMC_Type;

/* Port control: mode, output type, alternate functions (four bits a pin), pulls, debounce. */
typedef struct {
    volatile uint32_t MOD;       /* 0x00 two bits a pin: 0 input, 1 output, 2 alternate function */
    volatile uint32_t TYP;       /* 0x04 open drain */
    volatile uint32_t AFSR1;     /* 0x08 pins 0 to 7 */
    volatile uint32_t AFSR2;     /* 0x0C pins 8 to 15 */
    volatile uint32_t PUPD;      /* 0x10 two bits a pin: 1 pull-up, 2 pull-down */
    volatile uint32_t INDR;
    volatile uint32_t OUTDR;
    volatile uint32_t BSR;
    volatile uint32_t BCR;
    volatile uint32_t OUTDMSK;
    volatile uint32_t DBCR;      /* 0x28 debounce */
} PORT_Type;

/* Port control unit access: writes to the port registers are refused until enabled. */
typedef struct {
    volatile uint32_t PORTEN;    /* 0x00 write 0x15 then 0x51 to enable, anything else to disable */
} PCU_Type;

typedef struct {
    volatile uint32_t CR;        /* control (mode, SS, loop-back) */
    volatile uint32_t SR;        /* status */
    volatile uint32_t TDR;
    volatile uint32_t RDR;
    volatile uint32_t BR;        /* baud rate: PCLK / (BR + 1) */
    volatile uint32_t EN;
    volatile uint32_t LR;        /* start, burst and stop lengths */
} SPI_Type;

#define SPI_CR_SSPOL_Pos 8
#define SPI_CR_SSMO_Pos 9
#define SPI_CR_SSMASK_Pos 10
#define SPI_CR_LBE_Pos 11
#define SPI20_CR_SSPOL_Pos SPI_CR_SSPOL_Pos
#define SPI20_CR_SSMO_Pos SPI_CR_SSMO_Pos
#define SPI20_CR_SSMASK_Pos SPI_CR_SSMASK_Pos
#define SPI20_CR_LBE_Pos SPI_CR_LBE_Pos
#define SPI21_CR_SSPOL_Pos SPI_CR_SSPOL_Pos
#define SPI21_CR_SSMO_Pos SPI_CR_SSMO_Pos
#define SPI21_CR_SSMASK_Pos SPI_CR_SSMASK_Pos
#define SPI21_CR_LBE_Pos SPI_CR_LBE_Pos

/* The other peripherals by their control, status and data registers. */
typedef struct {
    volatile uint32_t CR;
    volatile uint32_t SR;
    volatile uint32_t DR[8];
} ADC_Type;

typedef struct {
    volatile uint32_t CR;
    volatile uint32_t DR;
    volatile uint32_t PGSR;
    volatile uint32_t OFSR;
} DAC_Type;

typedef struct {
    volatile uint32_t CR;
    volatile uint32_t SR;
} COMP_Type;

typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
} TIMER1n_Type;

typedef TIMER1n_Type TIMER2n_Type;

typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ADR;
    volatile uint32_t BDR;
    volatile uint32_t CAPDR;
    volatile uint32_t PREDR;
    volatile uint32_t CNT;
    volatile uint32_t CAPPREDR;
} TIMER40_Type;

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

#define TIMER30_HIZCR_HIZCLR_Msk (1UL << 0)
#define TIMER30_HIZCR_HIZSTA_Msk (1UL << 1)
#define TIMER30_HIZCR_HIZSW_Msk (1UL << 4)
#define TIMER30_HIZCR_HIZCSSEL_Msk (1UL << 8)
#define TIMER30_INTFLAG_T30CMIFLAG_Msk (1UL << 0)
#define TIMER30_INTFLAG_T30BMIFLAG_Msk (1UL << 1)
#define TIMER30_INTFLAG_T30AMIFLAG_Msk (1UL << 2)
#define TIMER30_INTFLAG_T30PMIFLAG_Msk (1UL << 3)
#define TIMER30_INTFLAG_HIZIFLAG_Msk (1UL << 6)

typedef struct {
    volatile uint32_t RDR;
    volatile uint32_t TDR;
    volatile uint32_t CR1;
    volatile uint32_t CR2;
    volatile uint32_t ST;
    volatile uint32_t BDR;
    volatile uint32_t RTO;
} USART_Type;

typedef struct {
    volatile uint32_t CR;
    volatile uint32_t ST;
    volatile uint32_t SAR1;
    volatile uint32_t SAR2;
    volatile uint32_t DR;
    volatile uint32_t SCLL;
    volatile uint32_t SCLH;
} I2C_Type;

#define SCU_BASE 0x40000000UL
#define FMC_BASE 0x40000100UL
#define PCU_BASE 0x40001000UL

#define SCU ((SCU_Type*)SCU_BASE)
#define FMC ((FMC_Type*)FMC_BASE)
#define PCU ((PCU_Type*)PCU_BASE)
#define PA ((PORT_Type*)0x40001100UL)
#define PB ((PORT_Type*)0x40001200UL)
#define PC ((PORT_Type*)0x40001300UL)
#define PF ((PORT_Type*)0x40001600UL)
#define ADC ((ADC_Type*)0x40003800UL)
#define DAC ((DAC_Type*)0x40003A00UL)
#define COMP0 ((COMP_Type*)0x40003C00UL)
#define COMP1 ((COMP_Type*)0x40003C20UL)
#define TIMER10 ((TIMER1n_Type*)0x40002100UL)
#define TIMER11 ((TIMER1n_Type*)0x40002200UL)
#define TIMER12 ((TIMER1n_Type*)0x40002300UL)
#define TIMER13 ((TIMER1n_Type*)0x40002400UL)
#define TIMER20 ((TIMER2n_Type*)0x40002500UL)
#define TIMER21 ((TIMER2n_Type*)0x40002600UL)
#define TIMER30 ((TIMER3n_Type*)0x40002700UL)
#define TIMER40 ((TIMER40_Type*)0x40002800UL)
#define USART10 ((USART_Type*)0x40003000UL)
#define USART11 ((USART_Type*)0x40003100UL)
#define USART12 ((USART_Type*)0x40003200UL)
#define USART13 ((USART_Type*)0x40003300UL)
#define SPI20 ((SPI_Type*)0x40003400UL)
#define SPI21 ((SPI_Type*)0x40003500UL)
#define I2C0 ((I2C_Type*)0x40003600UL)
#define I2C1 ((I2C_Type*)0x40003700UL)

#endif
