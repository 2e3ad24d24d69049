/* ADC driver of the TQ6B70x: reference, trigger and clock divider of the configuration, the
 * interrupt enable and the conversion status. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

typedef enum { ADC_REF_VDD = 0, ADC_REF_AVREF } ADC_REF_Type;
typedef enum {
    ADC_TRIGGER_DISABLE = 0,
    ADC_TRIGGER_TIMER10,
    ADC_TRIGGER_TIMER11,
    ADC_TRIGGER_TIMER12,
    ADC_TRIGGER_TIMER30
} ADC_TRIGGER_Type;

/* End of a conversion in the status register. */
#define ADC_STAT_END (1u << 4)

typedef struct {
    ADC_REF_Type RefSel;
    ADC_TRIGGER_Type TrgSel;
    uint32_t InClkDiv;  /* PCLK divisor, 1 to 64 */
} ADC_CFG_Type;

void ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
void ADC_IntConfig(ADC_Type* adc, FunctionalState state);
uint16_t ADC_GetStatus(ADC_Type* adc);
void ADC_ClearStatus(ADC_Type* adc);

#endif
