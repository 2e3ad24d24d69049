// ADC of the TQ6B50x variant: the ADC page with the divisor held to 32, and Init_ADC.
#include "kinds/adc_tq6b50/AdcTq6b50.h"

#include "kinds/adc_tq6b50/AdcPage.h"
#include "frame/PageParts.h"

using namespace pages;

namespace {

using namespace adc_tq6b50;

constexpr std::uint32_t kMaxDivisor = 32;

// What the Init_ADC of the families differ in.
struct AdcInitForm {
    const char* avrefPortPin;  // the port pin that carries AVREF
    const char* reference[2];  // the reference: Vdd, AVREF
    const char* const* triggers;  // the trigger line's text after "= ", by the trigger field
    std::uint32_t triggerCount;   // a trigger field past these takes the first
    const char* handler;
};

constexpr const char* kTq6b50Triggers[] = {"ADC_TRIGGER_DISABLE;", "ADC_TRIGGER_TIMER10;", "ADC_TRIGGER_TIMER11;",
                                           "ADC_TRIGGER_TIMER12;", "ADC_TRIGGER_TIMER30;"};
constexpr const char* kTq6w90Triggers[] = {"0; /* ADC_TRIGGER_DISABLE */", "1; /* ADC_TRIGGER_TIMER10 */",
                                           "2; /* ADC_TRIGGER_TIMER11 */", "3; /* ADC_TRIGGER_TIMER12 */"};

// The handler with the test of its status.
#define ADC_HANDLER(statusTest)               \
    "void ADC_Handler( void )\n"              \
    "{\n"                                     \
    "\tuint16_t    status;\n"                 \
    "\n"                                      \
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"    \
    "\tif (" statusTest ")\n"                 \
    "\t{\n"                                   \
    "\t\tHAL_ADC_ClearStatus(ADC);\n"         \
    "\t\t//TO DO: Add your code from here.\n" \
    "\n"                                      \
    "\t}\n"                                   \
    "}\n"
constexpr const char* kTq6b50Handler = ADC_HANDLER("status & ADC_STAT_END");
constexpr const char* kTq6w90Handler = ADC_HANDLER("status");
#undef ADC_HANDLER

constexpr AdcInitForm kTq6b50{"PA7", {"ADC_REF_VDD", "ADC_REF_AVREF"}, kTq6b50Triggers, 5, kTq6b50Handler};
constexpr AdcInitForm kTq6e55{"PA0", {"ADC_REF_VDD", "ADC_REF_AVREF"}, kTq6b50Triggers, 5, kTq6b50Handler};
constexpr AdcInitForm kTq6w90{"PA7", {"REFSEL_Vdd", "REFSEL_AVref"}, kTq6w90Triggers, 4, kTq6w90Handler};

// The reference is AVREF when the port pin that carries it has AVREF selected.
const char* Reference(const FamilyFrame& family, const AdcInitForm& form)
{
    const int pin = family.FindPinByFunc(form.avrefPortPin, 0);
    const bool avref = pin >= 1 && EqualsNoCase(family.GetPinSelFunc(pin), "AVREF");
    return form.reference[avref ? 1 : 0];
}

template <const AdcInitForm& F>
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t trigger = Field(b.word[kCtrl], kTriggerShift, 3);
    family.BeginInitFunction("Init_ADC");
    family.WritePeriLine("ADC_CFG_Type AD_config;");
    family.WritePeriLine("");
    family.WritePeriLine("AD_config.RefSel = %s;", Reference(family, F));
    family.WritePeriLine("AD_config.TrgSel = %s", F.triggers[trigger < F.triggerCount ? trigger : 0]);
    family.WritePeriLine("AD_config.InClkDiv = %d;", Divisor(b, kMaxDivisor));
    family.WritePeriLine("HAL_ADC_Init(ADC, &AD_config);");
    if (!Bit(b.word[kCtrl], kIrqBit)) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    family.WritePeriLine("HAL_ADC_ConfigInterrupt(ADC, ENABLE);");
    WriteNvicLines(family, "ADC", 3);
    family.EndInitFunction("");
    family.WriteHandlerTemplate(F.handler, 0);
}

}  // namespace

const Kind kAdcTq6b50 = AdcKind<kMaxDivisor>(Generate<kTq6b50>);
const Kind kAdcTq6e55 = AdcKind<kMaxDivisor>(Generate<kTq6e55>);
const Kind kAdcTq6w90 = AdcKind<kMaxDivisor, 4>(Generate<kTq6w90>);
