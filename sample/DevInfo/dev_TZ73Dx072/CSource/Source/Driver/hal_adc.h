/* ADC driver of the TZ73Dx072: the configuration with its single and burst (sequence) modes, the
 * trigger selection of the sequence, the interrupts and the status flags. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

typedef enum { ADC_SINGLE_MODE = 0, ADC_BURST_MODE } ADC_MODE_Type;
typedef enum { ADC_INTERNAL_CLK = 0, ADC_EXTERNAL_CLK } ADC_CLK_Type;

typedef enum {
    ADC_INTEN_SINGLE = 0x01,
    ADC_INTEN_SEQ = 0x04,
    ADC_INTEN_TRIGGER = 0x08,
    ADC_INTEN_DMA = 0x10
} ADC_INTEN_Type;

#define ADC_STAT_SINGLE 0x01u

typedef struct {
    ADC_MODE_Type Mode;
    uint8_t SamplingTime;       /* sampling count 0 to 15 */
    uint8_t SeqCnt;             /* conversions of a sequence less one */
    uint8_t RestartEn;
    uint8_t TrgSel;
    ADC_CLK_Type UseClk;
    uint8_t InClkDiv;
    FunctionalState DmaOpt;
} ADC_CFG_Type;

HAL_Status_Type HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
/* The trigger of each step of the sequence, three bits a step in each nibble. */
void HAL_ADC_TriggerlSel(ADC_Type* adc, uint32_t triggers);
void HAL_ADC_ChannelSel(ADC_Type* adc, uint32_t channel);
void HAL_ADC_ConfigInterrupt(ADC_Type* adc, ADC_INTEN_Type source, FunctionalState state);
uint32_t HAL_ADC_GetStatus(ADC_Type* adc);
void HAL_ADC_ClearStatus(ADC_Type* adc, uint32_t status);

#endif
