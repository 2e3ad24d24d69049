// ADC of the table-driven families: the clock check and the Init_ADC generators.
#include "kinds/adc_td/AdcSteps.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "frame/KindSteps.h"
#include "kinds/adc_td/AdcFields.h"
#include "kinds/adc_td/AdcTd.h"

namespace adc_td {
namespace {

// The family clock item the TQ4D20x page's "External Clock(MCCR)" takes: the ADCCSEL/ADCCDIV
// pair of its clock page.
constexpr int kMccr4ClockItem = 6;

// The ADC tests no pins; it only needs a clock.
constexpr FamilyFrame::PinRule kNoPinProblems{false, false, false, FamilyFrame::Blame::None, nullptr};

std::uint32_t FieldValue(const FamilyFrame& family, const RegImage& block, int id)
{
    const BlockSpec* blockSpec = family.SpecOf("ADC");
    const PropDesc* field = blockSpec ? CDev_Parent::FindField(blockSpec->kind->fields, id) : nullptr;
    return field ? CDev_Parent::RawValue(block, *field) : 0;
}

bool MclkTest(FamilyFrame& family, const std::string& entry, const RegImage&, int& blame)
{
    return ClockRuns(family, {Clock::Mclk}, entry, "MCLK", entry, blame);
}

// With "External Clock(MCCR)" chosen the MCCR4 item is the ADC's clock, else MCLK.
bool ExternalClockTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    if (FieldValue(family, block, kExtclk) == 0)
        return MclkTest(family, entry, block, blame);
    return ClockRuns(family, {Clock::Selector, kMccr4ClockItem}, entry, "MCCR4", "Clock", blame);
}

// CDev_TQ8D406's external clock is the "Ext. Clock(MCCR)" source that its Init hands
// HAL_ADC_SetClock, divided by the 8 it writes there (its clock computation keeps no MCCR4 item).
double Tq8d406ExternalHz(const FamilyFrame& family, const RegImage& block)
{
    constexpr Clock kSources[] = {Clock::Lsi, Clock::Mclk, Clock::Hsi, Clock::Hse, Clock::Pll};
    const std::uint32_t source = FieldValue(family, block, kExtClockMccr);
    return source < std::size(kSources) ? family.ClockHz({kSources[source]}) / 8 : 0.0;
}

bool Tq8d406ClockTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    if (FieldValue(family, block, kExtclk) == 0)
        return MclkTest(family, entry, block, blame);
    const auto runs = [&family, &block] { return Tq8d406ExternalHz(family, block) > 0; };
    if (runs())
        return true;
    blame = family.FindPeri("Clock");
    return ClockZeroTold(family, entry, runs);
}

// The sequence trigger lines an MPWM trigger writes: those of the conversions of the sequence
// (TQ4D20x, TQ4D25x), or all eight (CDev_TQ8D406).
enum class TriggerLines { OfSequence, All };

// The trigger choices past the twelve MPWM events (ASTART) have no MPWM trigger code: the line
// carries "Error", which no driver declares.
constexpr std::uint32_t kMpwmTriggers = 12;
constexpr std::uint32_t kTriggerMpwm0 = 2, kTriggerMpwm1 = 3;

// Under an MPWM trigger, each written sequence trigger that names no MPWM event: told, and the
// entry noted as having no code for it.
template <TriggerLines lines>
bool MpwmTriggersTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    const std::uint32_t trigger = FieldValue(family, block, kTrgsel);
    if (trigger != kTriggerMpwm0 && trigger != kTriggerMpwm1)
        return true;
    const std::uint32_t written = lines == TriggerLines::All ? 8 : std::min(FieldValue(family, block, kSeqcnt) + 1, 8u);
    bool ok = true;
    for (std::uint32_t k = 0; k < written; ++k) {
        if (FieldValue(family, block, kSeqtrg0 + static_cast<int>(k)) < kMpwmTriggers)
            continue;
        family.LogMessage("%s : SEQTRG%u is not an MPWM%u event, select another SEQTRG%u or TRGSEL", entry, k,
                          trigger - kTriggerMpwm0, k);
        family.NoteWithoutCode(entry);
        blame = family.FindPeri(entry);
        ok = false;
    }
    return ok;
}

template <InstanceTest clockTest, TriggerLines lines>
bool ClockAndTriggersTest(FamilyFrame& family, const std::string& entry, const RegImage& block, int& blame)
{
    const bool clockRuns = clockTest(family, entry, block, blame);
    return MpwmTriggersTest<lines>(family, entry, block, blame) && clockRuns;
}

void Generate(FamilyFrame& family, const RegImage& block, int n, const Kind& kind)
{
    WriteInit(family, block, n, kind, {"Init_ADC%d", HandlerOf(kind)});
}

}  // namespace

bool CheckTq4d35(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinProblems, MclkTest);
}

bool CheckTq4d25(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinProblems, ClockAndTriggersTest<MclkTest, TriggerLines::OfSequence>);
}

bool CheckTq4d20(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinProblems,
                          ClockAndTriggersTest<ExternalClockTest, TriggerLines::OfSequence>);
}

bool CheckTq8d406(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckInstances(family, blockSpec, kNoPinProblems, ClockAndTriggersTest<Tq8d406ClockTest, TriggerLines::All>);
}

void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq4d35); }
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq4d25); }
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq4d20); }
void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kAdcTq8d406); }

}  // namespace adc_td
