/* ADC driver of the TQ6N65x: trigger, conversion mode, clock and sampling time, oversampling
 * and the interrupts. */
#ifndef HAL_ADC_H
#define HAL_ADC_H

#include "hal_def.h"

/* Configures a converter passed by pointer: HAL_ADC_Init takes trigger, mode and timing from
   ADC_CFG_Type, while oversampling and interrupts are set by calls of their own. Status is read as
   a 16-bit word and cleared by a mask. */
typedef enum {
    ADC_CR_TRIG_ADST, ADC_CR_TRIG_TIMER40, ADC_CR_TRIG_TIMER41, ADC_CR_TRIG_TIMER42, ADC_CR_TRIG_TIMER43,
    ADC_CR_TRIG_ADTRG
} ADC_TRIG_Type;
/* BothEdge (3) is the OR of FallingEdge (1) and RisingEdge (2). */
typedef enum {
    ADC_CR_ETRGP_Disable, ADC_CR_ETRGP_FallingEdge, ADC_CR_ETRGP_RisingEdge, ADC_CR_ETRGP_BothEdge
} ADC_ETRGP_Type;
typedef enum { ADC_CR_MDSEL_Single, ADC_CR_MDSEL_Sequential, ADC_CR_MDSEL_Continuous } ADC_MDSEL_Type;
/* Value n stands for 2 to the power n + 1 samples: ADC_16_OV_SAMPLING is 3, and 2^4 = 16. */
typedef enum {
    ADC_2_OV_SAMPLING, ADC_4_OV_SAMPLING, ADC_8_OV_SAMPLING, ADC_16_OV_SAMPLING, ADC_32_OV_SAMPLING,
    ADC_64_OV_SAMPLING, ADC_128_OV_SAMPLING, ADC_256_OV_SAMPLING
} ADC_OVSMPR_Type;
/* Each value equals its shift count. To average a sum of 16 samples, shift right by 4, which is
   one more than the ratio's own enumerator value of 3. */
typedef enum {
    ADC_OVSCR_OVSHT_NoShift, ADC_OVSCR_OVSHT_ShiftRight1Bit, ADC_OVSCR_OVSHT_ShiftRight2Bit,
    ADC_OVSCR_OVSHT_ShiftRight3Bit, ADC_OVSCR_OVSHT_ShiftRight4Bit, ADC_OVSCR_OVSHT_ShiftRight5Bit,
    ADC_OVSCR_OVSHT_ShiftRight6Bit, ADC_OVSCR_OVSHT_ShiftRight7Bit, ADC_OVSCR_OVSHT_ShiftRight8Bit
} ADC_OVSHT_Type;
/* Selectors 0 to 3, to be passed one at a time, not ORed. */
typedef enum { ADC_INTCFG_EOS, ADC_INTCFG_EOC, ADC_INTCFG_OVRUN, ADC_INTCFG_STB } ADC_INTCFG_Type;

/* Sets bits 0 to 3, one for each of four flags. */
#define ADC_INT_STATUS_ALL 0x0Fu

typedef struct {
    ADC_TRIG_Type TrgSel;
    ADC_ETRGP_Type ExtTrgPolSel;
    ADC_MDSEL_Type ConvModSel;
    uint32_t InClkDiv;
    uint32_t SamplingClk;
} ADC_CFG_Type;

void HAL_ADC_Init(ADC_Type* adc, ADC_CFG_Type* config);
void HAL_ADC_OvSamplingConfig(ADC_Type* adc, ADC_OVSMPR_Type ratio, ADC_OVSHT_Type shift);
void HAL_ADC_ConfigInterrupt(ADC_Type* adc, ADC_INTCFG_Type interrupt, FunctionalState state);
uint16_t HAL_ADC_GetStatus(ADC_Type* adc);
void HAL_ADC_ClearStatus(ADC_Type* adc, uint32_t flags);

#endif
