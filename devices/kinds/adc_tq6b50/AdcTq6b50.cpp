// ADC of the TQ6B50x variant: the ADC page with the divisor taking 1 to 32, and Init_ADC.
#include "kinds/adc_tq6b50/AdcTq6b50.h"

#include "kinds/adc_tq6b50/AdcPage.h"

using namespace adc_tq6b50;

namespace {

// Defines three ADC kinds that share one page, edit, refresh and clock code and differ in the
// AdcInitForm their generator is bound to at compile time. Each form supplies the pin, reference
// names, trigger texts and handler that GenerateAdc hands to WriteAdcInit.
constexpr std::uint32_t kMaxDivisor = 32;

// Indexed by the trigger field, so the order must follow its values; there is no Timer30 entry,
// and a stored 4 therefore writes the first text.
constexpr const char* kTq6w90Triggers[] = {"0; /* ADC_TRIGGER_DISABLE */", "1; /* ADC_TRIGGER_TIMER10 */",
                                           "2; /* ADC_TRIGGER_TIMER11 */", "3; /* ADC_TRIGGER_TIMER12 */"};

constexpr const char* kInterruptCall = "HAL_ADC_ConfigInterrupt(ADC, ENABLE);";

constexpr const char* kTq6b50Handler = ADC_HAL_HANDLER("void ADC_Handler( void )", "status & ADC_STAT_END");
constexpr const char* kTq6w90Handler = ADC_HAL_HANDLER("void ADC_Handler( void )", "status");

// The reference pin: PA7 on TQ6B50x, TQ6B40x and TQ6W90x, PA0 on TQ6E55x.
constexpr AdcInitForm kTq6b50{"PA7", {"ADC_REF_VDD", "ADC_REF_AVREF"}, kAdcTriggerCodes, 5, nullptr,
                              "HAL_ADC_Init(ADC, &AD_config);", kInterruptCall, true, kTq6b50Handler};
constexpr AdcInitForm kTq6e55{"PA0", {"ADC_REF_VDD", "ADC_REF_AVREF"}, kAdcTriggerCodes, 5, nullptr,
                              "HAL_ADC_Init(ADC, &AD_config);", kInterruptCall, true, kTq6b50Handler};
constexpr AdcInitForm kTq6w90{"PA7", {"REFSEL_Vdd", "REFSEL_AVref"}, kTq6w90Triggers, 4, nullptr,
                              "HAL_ADC_Init(ADC, &AD_config);", kInterruptCall, true, kTq6w90Handler};

}  // namespace

const Kind kAdcTq6b50 = AdcKind<kMaxDivisor>(GenerateAdc<kMaxDivisor, kTq6b50>);
const Kind kAdcTq6e55 = AdcKind<kMaxDivisor>(GenerateAdc<kMaxDivisor, kTq6e55>);
// The 4 must match the trigger count in kTq6w90, so that the page offers exactly the choices the
// generator can write.
const Kind kAdcTq6w90 = AdcKind<kMaxDivisor, 4>(GenerateAdc<kMaxDivisor, kTq6w90>);
