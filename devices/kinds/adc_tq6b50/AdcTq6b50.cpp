// ADC of the TQ6B50x variant: the ADC page with the divisor held to 32, and Init_ADC.
#include "kinds/adc_tq6b50/AdcTq6b50.h"

#include "kinds/adc_tq6b50/AdcPage.h"

using namespace adc_tq6b50;

namespace {

constexpr std::uint32_t kMaxDivisor = 32;

constexpr const char* kInterruptLines[] = {"HAL_ADC_ConfigInterrupt(ADC, ENABLE);", "NVIC_SetPriority(ADC_IRQn, 3);",
                                           "NVIC_EnableIRQ(ADC_IRQn);", "HAL_INT_EInt_MaskDisable(MSK_ADC);", nullptr};

// The reference pin: PA7 on TQ6B50x and TQ6B40x, PA0 on TQ6E55x.
constexpr AdcInitForm kFormTq6b50{"PA7", nullptr, "HAL_ADC_Init(ADC, &AD_config);", kInterruptLines,
                                  "void ADC_Handler( void )", kAdcHandlerBodyHal};
constexpr AdcInitForm kFormTq6e55{"PA0", nullptr, "HAL_ADC_Init(ADC, &AD_config);", kInterruptLines,
                                  "void ADC_Handler( void )", kAdcHandlerBodyHal};

}  // namespace

const Kind kAdcTq6b50 = AdcKind<kMaxDivisor>(GenerateAdc<kMaxDivisor, kFormTq6b50>);
const Kind kAdcTq6e55 = AdcKind<kMaxDivisor>(GenerateAdc<kMaxDivisor, kFormTq6e55>);
