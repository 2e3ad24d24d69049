/* ADC driver of the TQ6W90x: the reference, the trigger (a number), the clock divisor and the
 * status. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

typedef enum { REFSEL_Vdd, REFSEL_AVref } ADC_REFSEL_Type;

typedef struct {
    ADC_REFSEL_Type RefSel;
    uint32_t TrgSel;
    uint32_t InClkDiv;
} ADC_CFG_Type;

void HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
void HAL_ADC_ConfigInterrupt(ADC_Type* adc, FunctionalState state);
uint16_t HAL_ADC_GetStatus(ADC_Type* adc);
void HAL_ADC_ClearStatus(ADC_Type* adc);

#endif
