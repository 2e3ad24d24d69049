// ADC of TQ6B60x and TQ6B70x: the ADC page of the TQ6B50x variant with the divisor taking 1 to 64,
// and Init_ADC in each family's driver names.
#include "kinds/adc_tq6b60/AdcTq6b60.h"

#include "kinds/adc_tq6b50/AdcPage.h"

using namespace adc_tq6b50;

namespace {

constexpr std::uint32_t kMaxDivisor = 64;

// The ADC's bus and clock are switched on first.
constexpr const char* kClockLines[] = {"SCU->PER2 |= (1 << 20);", "SCU->PCER2 |= (1 << 20);", nullptr};

// TQ6B70x's driver names have no HAL_ prefix.
constexpr const char* kHandlerTq6b70 =
    "void ADC_IRQHandler( void )\n"
    "{\n"
    "\tuint16_t status;\n"
    "\t\n"
    "\tstatus = ADC_GetStatus(ADC);\n"
    "\tif (status & ADC_STAT_END)\n"
    "\t{\n"
    "\t\tADC_ClearStatus(ADC);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t}\n"
    "}\n";

constexpr const char* kReferences[2] = {"ADC_REF_VDD", "ADC_REF_AVREF"};

constexpr AdcInitForm kFormTq6b60{"PA2", {kReferences[0], kReferences[1]}, kAdcTriggerCodes, 5, kClockLines,
                                  "HAL_ADC_Init(ADC, &AD_config);", "HAL_ADC_ConfigInterrupt(ADC, ENABLE);", false,
                                  ADC_HAL_HANDLER("void ADC_IRQHandler( void )", "status & ADC_STAT_END")};
constexpr AdcInitForm kFormTq6b70{"PA2", {kReferences[0], kReferences[1]}, kAdcTriggerCodes, 5, kClockLines,
                                  "ADC_Init(ADC, &AD_config);", "ADC_IntConfig(ADC, ENABLE);", false,
                                  kHandlerTq6b70};

}  // namespace

const Kind kAdcTq6b60 = AdcKind<kMaxDivisor>(GenerateAdc<kMaxDivisor, kFormTq6b60>);
const Kind kAdcTq6b70 = AdcKind<kMaxDivisor>(GenerateAdc<kMaxDivisor, kFormTq6b70>);
