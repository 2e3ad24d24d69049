/* TQ6W90x (Cortex-M0+): interrupt numbers and the NVIC access. The memory map is the sample
 * database's own. */
#ifndef TQ6W90X_H
#define TQ6W90X_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    I2C1_IRQn = 13
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

/* ---- Register blocks: I2C -------------------------------------------------------------------- */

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

#define I2C1 ((I2Cn_Type*)0x40004900UL)

#include "cortex_nvic.h"

#endif
