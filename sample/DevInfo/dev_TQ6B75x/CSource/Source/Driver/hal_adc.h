/* ADC driver of TQ6B75x: mode, triggers and sequences, interrupts and status. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"
#include "TQ6B75x.h"

typedef enum { ADC_SINGLE_MODE = 0, ADC_BURST_MODE, ADC_MULTI_MODE } ADC_MODE_Type;
typedef enum { ADC_TRIGGER_DISABLE = 0, ADC_TRIGGER_TIMER } ADC_TRIGGER_Type;

/* Zero-filling gives single mode, no trigger, and DMA and restart disabled. The three counts below
   are plain integers whose type enforces no range. */
typedef struct {
    ADC_MODE_Type Mode;
    FunctionalState DmaOpt;
    FunctionalState RestartEn;
    ADC_TRIGGER_Type TrgSel;
    uint32_t SamplingTime;
    uint32_t SeqCnt;
    uint32_t InClkDiv;
} ADC_CFG_Type;

/* The masks may be ORed for HAL_ADC_ConfigureInterrupt, as in ADC_INTEN_SEQ | ADC_INTEN_DMA, which
   is 0x14. Bit 1 has no name here, so the values cannot be derived by counting. */
#define ADC_INTEN_SINGLE (1UL << 0)
#define ADC_INTEN_SEQ (1UL << 2)
#define ADC_INTEN_TRIGGER (1UL << 3)
#define ADC_INTEN_DMA (1UL << 4)
/* These sit at the same bit positions as the ADC_INTEN_ masks, so an enable and its status have
   equal values; a change to one set has to be matched in the other. */
#define ADC_STAT_SINGLE (1UL << 0)
#define ADC_STAT_SEQ (1UL << 2)
#define ADC_STAT_TRIGGER (1UL << 3)
#define ADC_STAT_DMA (1UL << 4)

void HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
/* One hex digit a sequence, the first sequence in the top digit. */
void HAL_ADC_TriggerlSel(ADC_Type* adc, uint32_t triggers);
void HAL_ADC_ChannelSel_1(ADC_Type* adc, uint32_t channels);
void HAL_ADC_ChannelSel_2(ADC_Type* adc, uint32_t channels);
void HAL_ADC_ConfigureInterrupt(ADC_Type* adc, uint32_t interrupts, FunctionalState state);
uint32_t HAL_ADC_GetStatus(ADC_Type* adc);
void HAL_ADC_ClearStatus(ADC_Type* adc, uint32_t status);
void HAL_ADC_Start(ADC_Type* adc);

#endif
