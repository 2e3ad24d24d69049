/* TQ6N65x (Cortex-M0+): interrupt numbers and the NVIC access. The memory map is the sample
 * database's own. */
#ifndef TQ6N65X_H
#define TQ6N65X_H

#include <stdint.h>

/* ---- Interrupt numbers --------------------------------------------------------------------- */

typedef enum {
    NonMaskableInt_IRQn = -14,
    HardFault_IRQn = -13,
    SVCall_IRQn = -5,
    PendSV_IRQn = -2,
    SysTick_IRQn = -1
} IRQn_Type;

#define NVIC_PRIO_BITS 2u

#include "cortex_nvic.h"

#endif
