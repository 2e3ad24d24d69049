/* TZ70D4x72 (Cortex-M0): interrupt numbers, the NVIC access and the peripheral registers at their
 * addresses. The memory map is the sample database's own. */
#ifndef TZ70D4X72_H
#define TZ70D4X72_H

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
    WDT_IRQn = 3
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

/* ---- Register blocks ----------------------------------------------------------------------- */

/* Flash memory controller: the mode register takes the byte pairs that open the access-time
 * setting; CFG holds the write key in bits 31-16 and the access time. */
typedef struct {
    __IO uint32_t MR;
    __IO uint32_t CFG;
} FM_Type;

#define FM ((FM_Type*)0x40000100UL)

#include "cortex_nvic.h"

#endif
