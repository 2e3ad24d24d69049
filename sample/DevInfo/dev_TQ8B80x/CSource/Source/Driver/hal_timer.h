/* TQ8B80x 16-bit timer driver: a timer's registers by number, start and stop, and the
 * interrupt lines and priorities the generated set-up names. */
#ifndef HAL_TIMER_H
#define HAL_TIMER_H

#include "TQ8B80x.h"

#define IRQ_TIMER0 TIMER0_IRQn
#define IRQ_TIMER1 TIMER1_IRQn
#define IRQ_TIMER2 TIMER2_IRQn
#define IRQ_TIMER3 TIMER3_IRQn
#define IRQ_TIMER4 TIMER4_IRQn
#define IRQ_TIMER5 TIMER5_IRQn
#define IRQ_TIMER6 TIMER6_IRQn
#define IRQ_TIMER7 TIMER7_IRQn
#define IRQ_TIMER8 TIMER8_IRQn
#define IRQ_TIMER9 TIMER9_IRQn

/* Priorities of the timer lines; an application may define its own before this header. */
#ifndef PRIO_TIMER0_PREEMPTION
#define PRIO_TIMER0_PREEMPTION 2u
#define PRIO_TIMER0_SUBPRIORITY 1u
#define PRIO_TIMER1_PREEMPTION 2u
#define PRIO_TIMER1_SUBPRIORITY 1u
#define PRIO_TIMER2_PREEMPTION 2u
#define PRIO_TIMER2_SUBPRIORITY 1u
#define PRIO_TIMER3_PREEMPTION 2u
#define PRIO_TIMER3_SUBPRIORITY 1u
#define PRIO_TIMER4_PREEMPTION 2u
#define PRIO_TIMER4_SUBPRIORITY 1u
#define PRIO_TIMER5_PREEMPTION 2u
#define PRIO_TIMER5_SUBPRIORITY 1u
#define PRIO_TIMER6_PREEMPTION 2u
#define PRIO_TIMER6_SUBPRIORITY 1u
#define PRIO_TIMER7_PREEMPTION 2u
#define PRIO_TIMER7_SUBPRIORITY 1u
#define PRIO_TIMER8_PREEMPTION 2u
#define PRIO_TIMER8_SUBPRIORITY 1u
#define PRIO_TIMER9_PREEMPTION 2u
#define PRIO_TIMER9_SUBPRIORITY 1u
#endif

TIMER_Type* TIMER_Get_Object(uint32_t channel);
void TIMER_Start(uint32_t channel);
void TIMER_Stop(uint32_t channel);

#endif
