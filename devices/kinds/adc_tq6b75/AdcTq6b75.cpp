// The ADC of TQ6B75x: "ADC Clock(Hz)" from MCLK and CLKDIV, the MCLK check and Init_ADC.
#include "kinds/adc_tq6b75/AdcTq6b75.h"

#include "frame/KindSteps.h"

using namespace tq6b75;

namespace {

// CLKDIV 0 passes MCLK undivided and 1 stops the clock; any other value divides by itself.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& adc : family.Blocks(blockSpec.id)) {
        const std::uint32_t d = CDev_Parent::GetFieldValue(adc, blockSpec.kind->fields, kAdcClkdiv);
        adc.value[kAdcClockValue] = d == 0 ? mclk : d == 1 ? 0.0 : mclk / d;
    }
}

bool MclkRuns(FamilyFrame& family, const std::string& entry, const RegImage&, int& blame)
{
    if (family.ClockHz({Clock::Mclk}) != 0)
        return true;
    family.LogMessage("%s : PCLK frequency is 0Hz", entry);
    blame = family.FindPeri(entry);
    return false;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, MclkRuns);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kAdcTq6b75, {"Init_ADC", InitTail::TemplateAlways});
}

}  // namespace

const Kind kAdcTq6b75{
    .check = Check,
    .derive = Derive,
    .generate = Generate,
};
