/* ADC driver of the TQ8D406: the instances and the initialisation that the generated
 * Init_ functions call. The configuration's members come with the ADC's generated code. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

enum adc_id {
    ADC_ID_0 = 0,
    ADC_ID_1
};

struct adc_cfg;

enum driver_error HAL_ADC_Init(enum adc_id id, struct adc_cfg* cfg,
                               driver_event_callback_t callback, void* context);

#endif
