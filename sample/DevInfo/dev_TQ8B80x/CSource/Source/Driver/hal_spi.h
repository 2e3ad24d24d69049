/* TQ8B80x SPI driver: the enable, and the interrupt lines and priorities the generated set-up
 * names. */
#ifndef HAL_SPI_H
#define HAL_SPI_H

#include "TQ8B80x.h"
#include "hal_def.h"

#define IRQ_SPI0 SPI0_IRQn
#define IRQ_SPI1 SPI1_IRQn

/* Priorities of the SPI lines; an application may define its own before this header. */
#ifndef PRIO_SPI0_PREEMPTION
#define PRIO_SPI0_PREEMPTION 3u
#define PRIO_SPI0_SUBPRIORITY 2u
#define PRIO_SPI1_PREEMPTION 3u
#define PRIO_SPI1_SUBPRIORITY 2u
#endif

void SPI_Cmd(SPI_Type* spi, FunctionalState state);

#endif
