/* TQ4D201, TQ4D251 and TQ4D351 (Cortex-M4): interrupt numbers, the NVIC access and the
 * peripheral registers at their addresses. The TQ4D351 has no port G. The memory map is the
 * sample database's own. */
#ifndef TQ4D_H
#define TQ4D_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    MemoryManagement_IRQn = -12,
    BusFault_IRQn = -11,
    UsageFault_IRQn = -10,
    SVCall_IRQn = -5,
    DebugMonitor_IRQn = -4,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    GPIOA_IRQn = 16,
    GPIOB_IRQn = 17,
    GPIOC_IRQn = 18,
    GPIOD_IRQn = 19,
    GPIOE_IRQn = 20,
    GPIOF_IRQn = 21,
    GPIOG_IRQn = 22
} IRQn_Type;

#define NVIC_PRIO_BITS 4u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* System control unit: peripheral enable, peripheral clock enable and the peripheral clock
 * selectors MCCR1 to MCCR6. */
typedef struct {
    volatile uint32_t PER1;
    volatile uint32_t PCER1;
    volatile uint32_t MCCR1;
    volatile uint32_t MCCR2;
    volatile uint32_t MCCR3;
    volatile uint32_t MCCR4;
    volatile uint32_t MCCR5;
    volatile uint32_t MCCR6;
} SCU_Type;

/* GPIO port: alternate functions of pins 0-7 (MR1) and 8-15 (MR2), two mode bits per pin (CR),
 * pull-up (PRCR) and debounce (DER). */
typedef struct {
    volatile uint32_t MR1;
    volatile uint32_t MR2;
    volatile uint32_t CR;
    volatile uint32_t PRCR;
    volatile uint32_t DER;
} GPIO_Type;

/* Code-flash and data-flash controllers: CONF holds the read wait states (LATENCY) and, on the
 * code flash, the cache resets. */
typedef struct {
    volatile uint32_t CONF;
} FMC_Type;

#define CFMC_CONF_LATENCY_Pos 0u
#define CFMC_CONF_LATENCY_Msk (0xFUL << CFMC_CONF_LATENCY_Pos)
#define CFMC_CONF_ICRST_Pos 8u
#define CFMC_CONF_ICRST_Msk (1UL << CFMC_CONF_ICRST_Pos)
#define CFMC_CONF_DCRST_Pos 9u
#define CFMC_CONF_DCRST_Msk (1UL << CFMC_CONF_DCRST_Pos)
#define DFMC_CONF_LATENCY_Pos 0u
#define DFMC_CONF_LATENCY_Msk (0xFUL << DFMC_CONF_LATENCY_Pos)

#define SCU_BASE 0x40000000UL
#define CFMC_BASE 0x40000800UL
#define DFMC_BASE 0x40000900UL
#define PA_BASE 0x40001000UL
#define PB_BASE 0x40001100UL
#define PC_BASE 0x40001200UL
#define PD_BASE 0x40001300UL
#define PE_BASE 0x40001400UL
#define PF_BASE 0x40001500UL
#define PG_BASE 0x40001600UL

#define SCU ((SCU_Type*)SCU_BASE)
#define CFMC ((FMC_Type*)CFMC_BASE)
#define DFMC ((FMC_Type*)DFMC_BASE)
#define PA ((GPIO_Type*)PA_BASE)
#define PB ((GPIO_Type*)PB_BASE)
#define PC ((GPIO_Type*)PC_BASE)
#define PD ((GPIO_Type*)PD_BASE)
#define PE ((GPIO_Type*)PE_BASE)
#define PF ((GPIO_Type*)PF_BASE)
#define PG ((GPIO_Type*)PG_BASE)

#include "cortex_nvic.h"

#endif
