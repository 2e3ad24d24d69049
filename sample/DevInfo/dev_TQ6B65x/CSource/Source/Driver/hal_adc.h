/* ADC driver of the TQ6B65x: the sequencing converter's configuration, its interrupts, the trigger
 * and the channel of each conversion of the sequence, and the status. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

/* Single or sequential conversion (the sequence count tells which), burst, multiple. */
typedef enum { ADC_MODE_SINGLE = 0, ADC_MODE_BURST, ADC_MODE_MULTI } ADC_MODE_Type;
typedef enum { ADC_TRIGGER_SEL_OLNY_SOFT = 0, ADC_TRIGGER_SEL_TIMER1n, ADC_TRIGGER_SEL_TIMER3n } ADC_TRIGGER_SEL_Type;
typedef enum {
    ADC_SEQ_NUM_1 = 0, ADC_SEQ_NUM_2, ADC_SEQ_NUM_3, ADC_SEQ_NUM_4,
    ADC_SEQ_NUM_5, ADC_SEQ_NUM_6, ADC_SEQ_NUM_7, ADC_SEQ_NUM_8
} ADC_SEQ_NUM_Type;
typedef enum {
    ADC_SEQUENCE_0 = 0, ADC_SEQUENCE_1, ADC_SEQUENCE_2, ADC_SEQUENCE_3,
    ADC_SEQUENCE_4, ADC_SEQUENCE_5, ADC_SEQUENCE_6, ADC_SEQUENCE_7
} ADC_SEQUENCE_Type;
/* TIMER10 (or TIMER30) to TIMER16, and the start bit. */
typedef enum {
    ADC_TRIGGER_SOURCE_0 = 0, ADC_TRIGGER_SOURCE_1, ADC_TRIGGER_SOURCE_2, ADC_TRIGGER_SOURCE_3,
    ADC_TRIGGER_SOURCE_4, ADC_TRIGGER_SOURCE_5, ADC_TRIGGER_SOURCE_6, ADC_TRIGGER_SOURCE_15 = 15
} ADC_TRIGGER_SOURCE_Type;
typedef enum {
    ADC_CHANNEL_0 = 0, ADC_CHANNEL_1, ADC_CHANNEL_2, ADC_CHANNEL_3, ADC_CHANNEL_4, ADC_CHANNEL_5,
    ADC_CHANNEL_6, ADC_CHANNEL_7, ADC_CHANNEL_8, ADC_CHANNEL_9, ADC_CHANNEL_10, ADC_CHANNEL_11,
    ADC_CHANNEL_12, ADC_CHANNEL_13, ADC_CHANNEL_14, ADC_CHANNEL_15, ADC_CHANNEL_16, ADC_CHANNEL_17,
    ADC_CHANNEL_18, ADC_CHANNEL_19, ADC_CHANNEL_20, ADC_CHANNEL_21, ADC_CHANNEL_22, ADC_CHANNEL_23,
    ADC_CHANNEL_24, ADC_CHANNEL_25, ADC_CHANNEL_26, ADC_CHANNEL_27, ADC_CHANNEL_28, ADC_CHANNEL_29,
    ADC_CHANNEL_30
} ADC_CHANNEL_Type;

/* The interrupt kinds of HAL_ADC_ConfigureInterrupt, ORed. */
#define ADC_INTERRUPT_SINGLE   (1u << 0)
#define ADC_INTERRUPT_SEQUENCE (1u << 2)
#define ADC_INTERRUPT_TRIGGER  (1u << 3)
#define ADC_INTERRUPT_DMA      (1u << 4)

typedef enum {
    ADC_STATUS_SINGLE_INT = 1u << 0,
    ADC_STATUS_SEQUENCE_INT = 1u << 2,
    ADC_STATUS_TRIGGER_INT = 1u << 3,
    ADC_STATUS_DMA_DONE = 1u << 4
} ADC_STATUS_Type;

typedef struct {
    FunctionalState TriggerInfo;
    FunctionalState ChannelInfo;
    FunctionalState Dma;
    FunctionalState Restart;
    ADC_MODE_Type Mode;
    ADC_TRIGGER_SEL_Type TriggerSelection;
    uint32_t SamplingTime;
    ADC_SEQ_NUM_Type SequenceCounter;
    FunctionalState ExternalClock;      /* ENABLE: the ADC selector's clock, DISABLE: PCLK / divider */
    uint32_t InternalClockDivider;
} ADC_CFG_Type;

HAL_Status_Type HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
HAL_Status_Type HAL_ADC_ConfigureInterrupt(ADC_Type* adc, uint32_t kinds, FunctionalState state);
HAL_Status_Type HAL_ADC_ConfigureOneTrigger(ADC_Type* adc, ADC_SEQUENCE_Type sequence, ADC_TRIGGER_SOURCE_Type source);
HAL_Status_Type HAL_ADC_ConfigureOneSequence(ADC_Type* adc, ADC_SEQUENCE_Type sequence, ADC_CHANNEL_Type channel);
HAL_Status_Type HAL_ADC_Start(ADC_Type* adc);
uint32_t HAL_ADC_GetStatus(ADC_Type* adc);
HAL_Status_Type HAL_ADC_ClearStatus(ADC_Type* adc, ADC_STATUS_Type status);

#endif
