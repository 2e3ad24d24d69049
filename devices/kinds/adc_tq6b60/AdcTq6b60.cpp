// ADC of the PLL families.
#include "kinds/adc_tq6b60/AdcTq6b60.h"

#include <cstdint>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "kinds/adc_tq6b50/AdcPage.h"

using namespace adc_tq6b50;

namespace {

constexpr std::uint32_t kMaxDivisor = 64;

constexpr const char* kTriggers[5] = {"ADC_TRIGGER_DISABLE", "ADC_TRIGGER_TIMER10", "ADC_TRIGGER_TIMER11",
                                      "ADC_TRIGGER_TIMER12", "ADC_TRIGGER_TIMER30"};

constexpr const char* kHandler =
    "void ADC_IRQHandler( void )\n{\n\tuint16_t    status;\n\n\tstatus = HAL_ADC_GetStatus(ADC);\n\tif (status & "
    "ADC_STAT_END)\n\t{\n\t\tHAL_ADC_ClearStatus(ADC);\n\t\t//TO DO: Add your code from here.\n\n\t}\n}\n";

// The reference is AVREF when PA2 has it selected.
void Generate(FamilyFrame& family, const RegImage& adc, int)
{
    const int pa2 = family.FindPinByFunc("PA2", 0);
    const bool avref = pa2 >= 1 && pa2 <= family.pinCount && EqualsNoCase(family.GetPinSelFunc(pa2), "AVREF");

    family.PutBeginInitFunction("Init_ADC");
    family.PutPeriLine("ADC_CFG_Type AD_config;");
    family.PutPeriLine("");
    family.PutPeriLine("SCU->PER2 |= (1 << 20);");
    family.PutPeriLine("SCU->PCER2 |= (1 << 20);");
    family.PutPeriLine(Sprintf("AD_config.RefSel = %s;", avref ? "ADC_REF_AVREF" : "ADC_REF_VDD"));
    family.PutPeriLine(Sprintf("AD_config.TrgSel = %s;", kTriggers[Trigger(adc)]));
    family.PutPeriLine(Sprintf("AD_config.InClkDiv = %d;", Divisor(adc, kMaxDivisor)));
    family.PutPeriLine("HAL_ADC_Init(ADC, &AD_config);");
    if (!(adc.word[kCtrl] & (1u << kIrqBit))) {
        family.PutEndInitFunction("");
        return;
    }
    family.PutPeriLine("");
    family.PutPeriLine("HAL_ADC_ConfigInterrupt(ADC, ENABLE);");
    family.PutPeriLine("NVIC_SetPriority(ADC_IRQn, 3);");
    family.PutPeriLine("NVIC_EnableIRQ(ADC_IRQn);");
    family.PutEndInitFunction("");
    family.WriteHandlerTemplate(kHandler, 0);
}

// ---- TQ6B65x ---------------------------------------------------------------------------------

constexpr int kClockControl = 2;
constexpr int kExtClkBit = 6, kClkDivShift = 8, kClkDivWidth = 7;
constexpr int kAdcClock = 21;

double AdcClockTq6b65(const RegImage& adc, double externalHz, double pclkHz)
{
    const std::uint32_t control = adc.word[kClockControl];
    if ((control >> kExtClkBit) & 1u)
        return externalHz;
    const std::uint32_t d = (control >> kClkDivShift) & ((1u << kClkDivWidth) - 1);
    return d == 0 ? pclkHz : d == 1 ? 0.0 : pclkHz / d;
}

void DeriveTq6b65(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double external = family.BlockClockHz(blockSpec);
    const double pclk = family.ClockHz({Clock::Pclk});
    for (RegImage& adc : family.Blocks(blockSpec.id))
        adc.value[kAdcClock] = AdcClockTq6b65(adc, external, pclk);
}

bool CheckTq6b65(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckAdcClock(family, blockSpec, family.ClockHz({Clock::Pclk}));
}

}  // namespace

const Kind kAdcTq6b60 = AdcKind<kMaxDivisor>(Generate);
const Kind kAdcTq6b65{.check = CheckTq6b65, .derive = DeriveTq6b65};
const Kind kAdcTq6b70 = AdcKind<kMaxDivisor>(nullptr);
