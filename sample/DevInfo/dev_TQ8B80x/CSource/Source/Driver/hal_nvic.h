/* TQ8B80x interrupt set-up: one call takes a line's number, priorities and enable. */
#ifndef HAL_NVIC_H
#define HAL_NVIC_H

#include "TQ8B80x.h"
#include "hal_def.h"

#define IRQ_GPIOA GPIOA_IRQn
#define IRQ_GPIOB GPIOB_IRQn
#define IRQ_GPIOC GPIOC_IRQn
#define IRQ_GPIOD GPIOD_IRQn
#define IRQ_GPIOE GPIOE_IRQn
#define IRQ_GPIOF GPIOF_IRQn

/* Priorities of the GPIO lines; an application may define its own before this header. */
#ifndef PRIO_GPIOA_PREEMPTION
#define PRIO_GPIOA_PREEMPTION 1u
#define PRIO_GPIOA_SUBPRIORITY 1u
#define PRIO_GPIOB_PREEMPTION 1u
#define PRIO_GPIOB_SUBPRIORITY 1u
#define PRIO_GPIOC_PREEMPTION 1u
#define PRIO_GPIOC_SUBPRIORITY 1u
#define PRIO_GPIOD_PREEMPTION 1u
#define PRIO_GPIOD_SUBPRIORITY 1u
#define PRIO_GPIOE_PREEMPTION 1u
#define PRIO_GPIOE_SUBPRIORITY 1u
#define PRIO_GPIOF_PREEMPTION 1u
#define PRIO_GPIOF_SUBPRIORITY 1u
#endif

typedef struct {
    IRQn_Type nIRQ_Number;
    uint32_t Preemption_Priority;
    uint32_t Subpriority;
    uint32_t IntrEnable;
} NVIC_IntrConfig;

void NVIC_ConfigureInterrupt(NVIC_Type* nvic, NVIC_IntrConfig* config);

#endif
