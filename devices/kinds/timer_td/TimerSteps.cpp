// Timers of the table-driven families: the derived period, the check and the generator.
#include "kinds/timer_td/TimerSteps.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "kinds/timer_td/TimerFields.h"
#include "kinds/timer_td/TimerTd.h"

namespace timer_td {
namespace {

// A period whose clock is 0 is infinite (or not a number), which the page prints as "inf"/"nan".
static_assert(std::numeric_limits<double>::is_iec559);

// The family clock items that "EXT0(MCCR3)" takes: `first` for the instances below
// `firstInstances`, `second` for the rest.
struct ExtClockItems {
    int first;
    int second;
    int firstInstances;
};

// The counter clock before the prescaler, from MCLK (not PCLK, whatever the choice texts say).
double CounterClock(const FamilyFrame& family, std::uint32_t cksel, int instance, const ExtClockItems& items)
{
    const double mclk = family.ClockHz({Clock::Mclk});
    switch (cksel) {
    case 0: return mclk * 0.5;
    case 1: return mclk * 0.25;
    case 2: return mclk * 0.0625;
    case 3: return mclk * 0.015625;
    case 4: return family.ClockHz({Clock::Selector, instance < items.firstInstances ? items.first : items.second});
    case 5: return 0.0;  // counted from the TnIO pin: no known rate
    default: return mclk;
    }
}

// "Period(ms)" of every instance, enabled or not: (word 4 + 1) counts of the counter clock
// divided by word 2, the words read as signed.
void DerivePeriods(FamilyFrame& family, const BlockSpec& blockSpec, const ExtClockItems& items)
{
    const PropDesc* fields = blockSpec.kind->fields;
    const PropDesc& cksel = *CDev_Parent::FindField(fields, kCksel);
    const PropDesc& ten = *CDev_Parent::FindField(fields, kTen);
    const PropDesc& periodMs = *CDev_Parent::FindField(fields, kPeriodMs);
    int instance = 0;
    for (RegImage& timer : family.Blocks(blockSpec.id)) {
        double clock = CounterClock(family, CDev_Parent::RawValue(timer, cksel), instance++, items);
        if (CDev_Parent::HeldValue(timer, ten) == 0)
            clock = 0.0;
        const double counts = static_cast<double>(static_cast<std::int32_t>(timer.word[4])) + 1;
        const double prescaler = static_cast<std::int32_t>(timer.word[2]);
        timer.value[periodMs.word] = counts * 1000 / (clock / prescaler);
    }
}

void Generate(FamilyFrame& family, const RegImage& block, int n, const Kind& kind)
{
    WriteInit(family, block, n, kind, {"Init_TIMER%d", HandlerOf(kind)});
}

// The TQ4D25x and TQ4D35x clock pages name the first item "TIMER0~4" and the second
// "TIMER5~9", so TIMER4 counts from the first.

// The ExtClockItems of each family's DerivePeriods.
constexpr ExtClockItems kItemsTq4d35{2, 3, 5}, kItemsTq4d25{4, 5, 5}, kItemsTq4d20{4, 5, 4}, kItemsTq8d406{4, 5, 4};

// A started timer whose counter clock does not run ("inf"/"nan" on its page), told with the
// settings that start it: on "EXT0(MCCR3)" the Clock page's of its clock item (its divider, its
// source), blamed on "Clock"; where the Clock page sets no such item (CDev_TQ8D406 computes
// none), those that give the counter a clock, its own page's first, blamed on the timer; on an
// internal clock (MCLK stopped) the same, blamed on "Clock".
bool CounterClockTold(FamilyFrame& family, const BlockSpec& blockSpec, const std::string& name, int instance,
                      const ExtClockItems& items, int& blame)
{
    const PropDesc& cksel = *CDev_Parent::FindField(blockSpec.kind->fields, kCksel);
    const RegImage& timer = *family.Block(blockSpec.id, instance);
    const bool external = CDev_Parent::RawValue(timer, cksel) == 4;
    const ClockRef item{Clock::Selector, instance < items.firstInstances ? items.first : items.second};
    blame = family.FindPeri("Clock");
    if (external && !family.ClockSetting(item).empty())
        return ClockZeroTold(family, name, [&family, item] { return family.ClockHz(item) > 0; });
    if (external)
        blame = family.FindPeri(name);
    return ClockZeroTold(family, name, [&family, &timer, &cksel, instance, &items] {
        return CounterClock(family, CDev_Parent::RawValue(timer, cksel), instance, items) > 0;
    });
}

// "T<n>IO" on more than one pin blames the timer itself. A missing pin is reported only for the
// raw clock values 6 and 7, which the page never offers (only a project data file holds them).
// A started timer (TEN) whose counter clock does not run ("inf"/"nan" on its page) is told with
// the settings that start it; one counted from its TnIO pin has no rate to know. A prescaler of
// 0 the frame tells from the page's declaration.
bool CheckTimers(FamilyFrame& family, const BlockSpec& blockSpec, const ExtClockItems& items)
{
    const PropDesc* fields = blockSpec.kind->fields;
    const PropDesc& cksel = *CDev_Parent::FindField(fields, kCksel);
    const PropDesc& ten = *CDev_Parent::FindField(fields, kTen);
    const PropDesc& periodMs = *CDev_Parent::FindField(fields, kPeriodMs);
    bool ok = true;
    for (int n = 0; n < blockSpec.count; ++n) {
        const std::string name = FamilyFrame::InstanceName(blockSpec, n);
        const int entry = family.EnabledEntry(name);
        if (entry < 0)
            continue;
        const RegImage& timer = *family.Block(blockSpec.id, n);
        const std::uint32_t source = CDev_Parent::RawValue(timer, cksel);
        FamilyFrame::PinRule rule;
        rule.reportMissing = source >= 6;
        rule.blame = FamilyFrame::Blame::Self;
        int blame = -1;
        if (!family.CheckEntryPins(name, rule, blame))
            ok = false;
        const bool started = CDev_Parent::HeldValue(timer, ten) != 0 && source != 5;
        if (started && !DivisorUnset(timer.word[kPrescalerWord]) && !std::isfinite(timer.value[periodMs.word])) {
            ok = CounterClockTold(family, blockSpec, name, n, items, blame);
        }
        family.SetBlame(entry, blame);
    }
    return ok;
}

}  // namespace

void DeriveTq4d35(FamilyFrame& family, const BlockSpec& blockSpec) { DerivePeriods(family, blockSpec, kItemsTq4d35); }
void DeriveTq4d25(FamilyFrame& family, const BlockSpec& blockSpec) { DerivePeriods(family, blockSpec, kItemsTq4d25); }
void DeriveTq4d20(FamilyFrame& family, const BlockSpec& blockSpec) { DerivePeriods(family, blockSpec, kItemsTq4d20); }
void DeriveTq8d406(FamilyFrame& family, const BlockSpec& blockSpec) { DerivePeriods(family, blockSpec, kItemsTq8d406); }

bool CheckTq4d35(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckTimers(family, blockSpec, kItemsTq4d35); }
bool CheckTq4d25(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckTimers(family, blockSpec, kItemsTq4d25); }
bool CheckTq4d20(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckTimers(family, blockSpec, kItemsTq4d20); }
bool CheckTq8d406(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckTimers(family, blockSpec, kItemsTq8d406); }

void GenerateTq4d35(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kTimerTq4d35); }
void GenerateTq4d25(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kTimerTq4d25); }
void GenerateTq4d20(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kTimerTq4d20); }
void GenerateTq8d406(FamilyFrame& family, const RegImage& block, int n) { Generate(family, block, n, kTimerTq8d406); }

}  // namespace timer_td
