/* ADC driver of the TZ73Dx136: the configuration with its single, continuous and burst modes,
 * the interrupts and the status flags. */
#ifndef ADC_H
#define ADC_H

#include "hal_def.h"

typedef enum { ADC_SINGLE_MODE = 0, ADC_CONTINUOUS_MODE, ADC_BURST_MODE } ADC_MODE_Type;
typedef enum { ADC_INTERNAL_CLK = 0, ADC_EXTERNAL_CLK } ADC_CLK_Type;

typedef enum {
    ADC_INTEN_SINGLE = 0x01,
    ADC_INTEN_CONTINUOUS = 0x02,
    ADC_INTEN_BURST = 0x04,
    ADC_INTEN_TRIGGER = 0x08,
    ADC_INTEN_DMA = 0x10
} ADC_INTEN_Type;

#define ADC_STAT_SINGLE 0x01u

typedef struct {
    ADC_MODE_Type Mode;
    uint8_t BurstCnt;           /* conversions of a burst less one */
    FunctionalState BurstWaitEn;
    uint8_t BurstWait;
    uint8_t* BurstCh;           /* the eight channels of a burst */
    ADC_CLK_Type UseClk;
    uint8_t SampingTime;        /* (2 + value) clocks */
    uint8_t InClkDiv;
    FunctionalState DmaOpt;
} ADC_CFG_Type;

HAL_Status_Type ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
void ADC_IntConfig(ADC_Type* adc, ADC_INTEN_Type source, FunctionalState state);
uint32_t ADC_GetStatus(ADC_Type* adc);
void ADC_ClearStatus(ADC_Type* adc, uint32_t status);

#endif
