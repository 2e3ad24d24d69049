/* TQ8B80x PWM driver: the prescalers and channels by channel number, the start, and the
 * interrupt lines and priorities the generated set-up names. */
#ifndef HAL_PWM_H
#define HAL_PWM_H

#include "TQ8B80x.h"

#define PWMPRSn_CLKEN (1UL << 15)

#define IRQ_PWM0 PWM0_IRQn
#define IRQ_PWM1 PWM1_IRQn
#define IRQ_PWM2 PWM2_IRQn
#define IRQ_PWM3 PWM3_IRQn
#define IRQ_PWM4 PWM4_IRQn
#define IRQ_PWM5 PWM5_IRQn
#define IRQ_PWM6 PWM6_IRQn
#define IRQ_PWM7 PWM7_IRQn

/* Priorities of the PWM lines; an application may define its own before this header. */
#ifndef PRIO_PWM0_PREEMPTION
#define PRIO_PWM0_PREEMPTION 2u
#define PRIO_PWM0_SUBPRIORITY 2u
#define PRIO_PWM1_PREEMPTION 2u
#define PRIO_PWM1_SUBPRIORITY 2u
#define PRIO_PWM2_PREEMPTION 2u
#define PRIO_PWM2_SUBPRIORITY 2u
#define PRIO_PWM3_PREEMPTION 2u
#define PRIO_PWM3_SUBPRIORITY 2u
#define PRIO_PWM4_PREEMPTION 2u
#define PRIO_PWM4_SUBPRIORITY 2u
#define PRIO_PWM5_PREEMPTION 2u
#define PRIO_PWM5_SUBPRIORITY 2u
#define PRIO_PWM6_PREEMPTION 2u
#define PRIO_PWM6_SUBPRIORITY 2u
#define PRIO_PWM7_PREEMPTION 2u
#define PRIO_PWM7_SUBPRIORITY 2u
#endif

/* The prescaler that feeds a channel: channels 0-3 the first, 4-7 the second. */
PWMPRS_Type* PWM_Get_Prescaler_Object(uint32_t channel);
PWM_Type* PWM_Get_Object(uint32_t channel);
void PWM_Start(uint32_t channel);

#endif
