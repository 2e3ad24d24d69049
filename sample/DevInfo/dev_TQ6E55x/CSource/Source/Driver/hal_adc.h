/* ADC driver of the TQ6E55x: the configuration and the conversion-end status. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

/* Sets up an ADC from a reference, a trigger source and a clock divider, then exposes its
   interrupt switch and status. */
typedef enum { ADC_REF_VDD, ADC_REF_AVREF } ADC_Reference_Type;
typedef enum {
    ADC_TRIGGER_DISABLE, ADC_TRIGGER_TIMER10, ADC_TRIGGER_TIMER11, ADC_TRIGGER_TIMER12, ADC_TRIGGER_TIMER30
} ADC_Trigger_Type;

typedef struct {
    ADC_Reference_Type RefSel;
    ADC_Trigger_Type TrgSel;
    uint32_t InClkDiv;
} ADC_CFG_Type;

/* Bit 4, or 0x10, which fits the 16-bit result of HAL_ADC_GetStatus. */
#define ADC_STAT_END (1u << 4)

void HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
void HAL_ADC_ConfigInterrupt(ADC_Type* adc, FunctionalState state);
uint16_t HAL_ADC_GetStatus(ADC_Type* adc);
void HAL_ADC_ClearStatus(ADC_Type* adc);

#endif
