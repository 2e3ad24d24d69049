/* TQ8D406 (Cortex-M3): interrupt numbers, the NVIC access and the peripheral registers at
 * their addresses. The memory map is the sample database's own. */
#ifndef TQ8D406_H
#define TQ8D406_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

/* Each GPIO port has two lines: one for its even pins (E), one for its odd pins (O). */
typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1,
    GPIOAE_IRQn = 16,
    GPIOAO_IRQn = 17,
    GPIOBE_IRQn = 18,
    GPIOBO_IRQn = 19,
    GPIOCE_IRQn = 20,
    GPIOCO_IRQn = 21,
    GPIODE_IRQn = 22,
    GPIODO_IRQn = 23,
    GPIOFE_IRQn = 26,
    GPIOFO_IRQn = 27,
    GPIOGE_IRQn = 28,
    GPIOGO_IRQn = 29
} IRQn_Type;

#define NVIC_PRIO_BITS 3u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* System control unit: peripheral enable and peripheral clock enable. */
typedef struct {
    volatile uint32_t PER1;
    volatile uint32_t PCER1;
} SCU_Type;

/* GPIO port: alternate functions of pins 0-7 (MR1) and 8-15 (MR2), two mode bits per pin (CR),
 * pull-up (PRCR), debounce (DER), interrupt enable (IER) and interrupt condition (ICR). */
typedef struct {
    volatile uint32_t MR1;
    volatile uint32_t MR2;
    volatile uint32_t CR;
    volatile uint32_t PRCR;
    volatile uint32_t DER;
    volatile uint32_t IER;
    volatile uint32_t ICR;
} GPIO_Type;

#define SCU_BASE 0x40000000UL
#define PA_BASE 0x40001000UL
#define PB_BASE 0x40001100UL
#define PC_BASE 0x40001200UL
#define PD_BASE 0x40001300UL
#define PF_BASE 0x40001500UL
#define PG_BASE 0x40001600UL

#define SCU ((SCU_Type*)SCU_BASE)
#define PA ((GPIO_Type*)PA_BASE)
#define PB ((GPIO_Type*)PB_BASE)
#define PC ((GPIO_Type*)PC_BASE)
#define PD ((GPIO_Type*)PD_BASE)
#define PF ((GPIO_Type*)PF_BASE)
#define PG ((GPIO_Type*)PG_BASE)

/* Timer n: control (CR1 holds the ADC trigger mode in bits 14-15) and the ADC trigger point. */
typedef struct {
    volatile uint32_t CR1;
    volatile uint32_t CR2;
    volatile uint32_t PRS;
    volatile uint32_t GRA;
    volatile uint32_t GRB;
    volatile uint32_t CNT;
    volatile uint32_t TRGPNT;
} TIMER_Type;

#define TIMER0 ((TIMER_Type*)0x40002000UL)
#define TIMER1 ((TIMER_Type*)0x40002100UL)
#define TIMER2 ((TIMER_Type*)0x40002200UL)
#define TIMER3 ((TIMER_Type*)0x40002300UL)
#define TIMER4 ((TIMER_Type*)0x40002400UL)
#define TIMER5 ((TIMER_Type*)0x40002500UL)
#define TIMER6 ((TIMER_Type*)0x40002600UL)
#define TIMER7 ((TIMER_Type*)0x40002700UL)

#include "cortex_nvic.h"

#endif
