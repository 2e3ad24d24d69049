// The watchdog of TQ6B75x: "WDT Clock(MHz)" from its source and prescaler, the time check and
// Init_WDT.
#include "kinds/wdt_tq6b75/WdtTq6b75.h"

#include "frame/KindSteps.h"

using namespace tq6b75;

namespace {

constexpr double kLsi40kHz = 46875.0;
constexpr double kPrescalers[4] = {4, 16, 64, 256};

// Word 6 0 counts from the LSI40kHz clock, anything else from PCLK; word 0 bits 0-1 pick the
// prescaler.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& wdt : family.Blocks(blockSpec.id)) {
        const double clock = wdt.word[6] == 0 ? kLsi40kHz : pclk;
        wdt.value[kWdtClockValue] = clock / 1000000.0 / kPrescalers[wdt.word[0] & 3u];
    }
}

bool IntervalKnown(FamilyFrame& family, const std::string& entry, const RegImage& wdt, int& blame)
{
    return wdt.value[kWdtIntervalValue] < 0 ? TimeSettingWrong(family, entry, blame) : true;
}

bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinTest, IntervalKnown);
}

void Generate(FamilyFrame& family, const RegImage& block, int instance)
{
    WriteInit(family, block, instance, kWdtTq6b75, {"Init_WDT", InitTail::TemplateWhenIrq});
}

}  // namespace

const Kind kWdtTq6b75{
    .check = Check,
    .derive = Derive,
    .generate = Generate,
};
