/* ADC driver of the TQ6B60x: reference, trigger and clock divider of the configuration, the
 * interrupt enable and the conversion status. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

typedef enum {
    ADC_REF_VDD = 0,
    ADC_REF_AVREF
} ADC_REF_Type;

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
    uint32_t InClkDiv;   /* PCLK divisor, 1 to 64 */
} ADC_CFG_Type;

HAL_Status_Type HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
HAL_Status_Type HAL_ADC_ConfigInterrupt(ADC_Type* adc, FunctionalState state);
uint32_t HAL_ADC_GetStatus(ADC_Type* adc);
HAL_Status_Type HAL_ADC_ClearStatus(ADC_Type* adc);

#endif
