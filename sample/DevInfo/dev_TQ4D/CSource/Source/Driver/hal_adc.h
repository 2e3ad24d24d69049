/* ADC driver of the TQ4D: the instances that the generated calls name. Its initialisation
 * comes with the ADC's generated code: the TQ4D351's callback also takes the instance, the
 * TQ4D201's and TQ4D251's do not, so one prototype cannot serve the whole folder. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

enum adc_id {
    ADC_ID_0 = 0,
    ADC_ID_1,
    ADC_ID_2
};

#endif
