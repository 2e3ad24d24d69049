/* TZ73Dx136 (Cortex-M3): interrupt numbers, the NVIC access and the peripheral registers at their
 * addresses. The memory map is the sample database's own. */
#ifndef TZ73DX136_H
#define TZ73DX136_H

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
    TIMER0_IRQn = 8,
    TIMER1_IRQn = 9,
    TIMER2_IRQn = 10,
    TIMER3_IRQn = 11,
    TIMER8_IRQn = 12,
    TIMER9_IRQn = 13,
    SPI0_IRQn = 20,
    SPI1_IRQn = 21
} IRQn_Type;

#define NVIC_PRIO_BITS 3u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* Flash memory controller: the mode register takes the byte pairs that open the access-time
 * setting; CR holds the access cycles in bits 25-24. */
typedef struct {
    __IO uint32_t MR;
    __IO uint32_t CR;
} FM_Type;

#define FM ((FM_Type*)0x40000100UL)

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
#define SP1 ((SPI_Type*)0x40004100UL)

#include "cortex_nvic.h"

#endif
