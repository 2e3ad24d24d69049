/* TQ8B80x ADC driver: the converter's registers and its interrupt line and priorities. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "TQ8B80x.h"

#define IRQ_ADC ADC_IRQn

/* Priorities of the ADC line; an application may define its own before this header. */
#ifndef PRIO_ADC_PREEMPTION
#define PRIO_ADC_PREEMPTION 3u
#define PRIO_ADC_SUBPRIORITY 1u
#endif

ADC_Type* ADC_Get_Object(uint32_t unit);
void ADC_ConfigureGPIO(ADC_Type* adc, uint32_t channel);
void ADC_Set(ADC_Type* adc, uint32_t channel, uint32_t trigger);

#endif
