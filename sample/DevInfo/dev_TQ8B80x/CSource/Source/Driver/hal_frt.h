/* TQ8B80x free-run timer driver: the interrupt sources of its control register and their
 * set-up, and the priorities of its line. */
#ifndef HAL_FRT_H
#define HAL_FRT_H

#include "TQ8B80x.h"

#define FRTCON_FOIE (1UL << 2)  /* overflow interrupt */
#define FRTCON_FMIE (1UL << 3)  /* match interrupt */

/* Priorities of the free-run timer line; an application may define its own before this header. */
#ifndef PRIO_FRT_PREEMPTION
#define PRIO_FRT_PREEMPTION 2u
#define PRIO_FRT_SUBPRIORITY 1u
#endif

void FRT_ConfigureInterrupt(FRT_Type* frt, uint32_t intr, uint32_t enable);

#endif
