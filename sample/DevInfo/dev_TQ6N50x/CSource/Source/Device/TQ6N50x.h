/* TQ6N50x (Cortex-M0+): interrupt numbers and the NVIC access. The memory map is the sample
 * database's own. */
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
    I2C0_IRQn = 9,
    I2C1_IRQn = 13,
    LPUART_IRQn = 28,
    SC0_IRQn = 30,
    SC1_IRQn = 31
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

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

#include "cortex_nvic.h"

#endif
