// ADC of the TQ6B50x variant: the ADC page with the divisor held to 32, and Init_ADC.
#include "kinds/adc_tq6b50/AdcTq6b50.h"

#include "kinds/adc_tq6b50/AdcPage.h"
#include "frame/PageParts.h"

using namespace pages;

namespace {

using namespace adc_tq6b50;

constexpr std::uint32_t kMaxDivisor = 32;

constexpr const char* kHandler =
    "void ADC_Handler( void )\n"
    "{\n"
    "\tuint16_t    status;\n"
    "\n"
    "\tstatus = HAL_ADC_GetStatus(ADC);\n"
    "\tif (status & ADC_STAT_END)\n"
    "\t{\n"
    "\t\tHAL_ADC_ClearStatus(ADC);\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\n"
    "\t}\n"
    "}\n";

constexpr const char* kTriggerNames[8] = {"ADC_TRIGGER_DISABLE", "ADC_TRIGGER_TIMER10", "ADC_TRIGGER_TIMER11",
                                          "ADC_TRIGGER_TIMER12", "ADC_TRIGGER_TIMER30", "ADC_TRIGGER_DISABLE",
                                          "ADC_TRIGGER_DISABLE", "ADC_TRIGGER_DISABLE"};

// The reference is AVREF when the port pin that carries it has AVREF selected.
const char* Reference(const FamilyFrame& family, const char* avrefPortPin)
{
    const int pin = family.FindPinByFunc(avrefPortPin, 0);
    const bool avref = pin >= 1 && EqualsNoCase(family.GetPinSelFunc(pin), "AVREF");
    return avref ? "ADC_REF_AVREF" : "ADC_REF_VDD";
}

void GenerateWith(FamilyFrame& family, const RegImage& b, const char* avrefPortPin)
{
    family.BeginInitFunction("Init_ADC");
    family.WritePeriLine("ADC_CFG_Type AD_config;");
    family.WritePeriLine("");
    family.WritePeriLine("AD_config.RefSel = %s;", Reference(family, avrefPortPin));
    family.WritePeriLine("AD_config.TrgSel = %s;", kTriggerNames[Field(b.word[kCtrl], kTriggerShift, 3)]);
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
    family.WriteHandlerTemplate(kHandler, 0);
}

void GenerateTq6b50(FamilyFrame& family, const RegImage& b, int) { GenerateWith(family, b, "PA7"); }
void GenerateTq6e55(FamilyFrame& family, const RegImage& b, int) { GenerateWith(family, b, "PA0"); }

}  // namespace

const Kind kAdcTq6b50 = AdcKind<kMaxDivisor>(GenerateTq6b50);
const Kind kAdcTq6e55 = AdcKind<kMaxDivisor>(GenerateTq6e55);
