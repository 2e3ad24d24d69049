/* ADC driver of TQ6H60x. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

/* Configures the ADC in one call that joins reference, trigger, prescaler and interrupt priority
   with an event callback and its context. */
enum adc_reference { ADC_REF_VDD, ADC_REF_AVREF };
enum adc_trigger {
    ADC_TRIGGER_ADST,
    ADC_TRIGGER_TIMER_ID_10,
    ADC_TRIGGER_TIMER_ID_11,
    ADC_TRIGGER_TIMER_ID_12,
    ADC_TRIGGER_TIMER_ID_30
};

/* The events are separate bits, 1 and 2, so one word can carry both. */
#define ADC_EVENT_SINGLE (1u << 0)
#define ADC_EVENT_TRIGGER (1u << 1)

struct adc_cfg {
    enum adc_reference reference;
    enum adc_trigger trigger;
    uint32_t prescaler; /* 1 to 64 */
    uint32_t irq_prio;
};

int32_t HAL_ADC_Init(struct adc_cfg* cfg, driver_event_callback_t callback, void* context);

#endif
