// ADC of the table-driven families: the clock check and the Init_ADC generators.
#include "kinds/adc_td/AdcSteps.h"

#include "frame/KindSteps.h"
#include "kinds/adc_td/AdcFields.h"
#include "kinds/adc_td/AdcTd.h"

namespace adc_td {
namespace {

// The family clock item the page's "External Clock(MCCR)" takes: the ADCCSEL/ADCCDIV pair of the
// TQ4D20x clock page, the seventh item in CDev_TQ8D406 (which its clock never computes).
constexpr int kMccr4ClockItem = 6;

// The ADC tests no pins; it only needs a clock.
constexpr FamilyFrame::PinRule kNoPinProblems{false, false, false, FamilyFrame::Blame::None, nullptr};

bool MclkTest(FamilyFrame& family, const std::string& entry, const RegImage&, int& blame)
{
    return ClockRuns(family, family.ClockHz({Clock::Mclk}), entry, "MCLK", entry, blame);
}

// With "External Clock(MCCR)" chosen the MCCR4 item is the ADC's clock, else MCLK.
bool ExternalClockTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    const BlockSpec* blockSpec = family.SpecOf("ADC");
    const PropDesc* extclk = blockSpec ? CDev_Parent::FindField(blockSpec->kind->fields, kExtclk) : nullptr;
    if (!extclk || CDev_Parent::RawValue(block, *extclk) == 0)
        return MclkTest(family, entry, block, blame);
    return ClockRuns(family, family.ClockHz({Clock::Selector, kMccr4ClockItem}), entry, "MCCR4", "Clock", blame);
}

void Generate(FamilyFrame& family, const RegImage& block, int n, const Kind& kind)
{
    WriteInit(family, block, n, kind, {"Init_ADC%d", HandlerOf(kind)});
}

}  // namespace

bool CheckWithExternalClock(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinProblems, ExternalClockTest);
}

bool CheckMclkOnly(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinProblems, MclkTest);
}

void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq4d35); }
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq4d25); }
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq4d20); }
void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq8d406); }

}  // namespace adc_td
