// Motor PWM of the TZ families: the period, duty and trigger counts from the MPWM clock, and the
// check of the pins and times.
#include <algorithm>
#include <cmath>

#include "TextUtil.h"
#include "frame/KindSteps.h"
#include "frame/PageParts.h"
#include "frame/TimerFit.h"
#include "kinds/mpwm_tz/MpwmTzForm.h"
#include "kinds/shared_tz/TzTimeSteps.h"

using namespace pages;

namespace mpwm_tz {

namespace {

constexpr double kMaxCount = 65535;
constexpr double kMaxDuty = 100;

// An entry as the counts take it: its magnitude (an entry kept negated without a clock), 0 for
// one that is no number.
double Entry(double v) { return std::isfinite(v) ? std::fabs(v) : 0.0; }

// The whole number of ticks nearest to `ms`, a half rounding up, at most 65535.
std::uint32_t Count(double ms, double tick) { return NearestCount(ms, tick, 0, kMaxCount); }

void SetCount(RegImage& b, int word, std::uint32_t count) { SetField(b.word[word], 0, 16, count); }

// No clock: the counts are left; the entries are kept negated, and the period is too, so that
// the check reports the stopped clock whatever the frequency entry.
void KeepWithoutClock(const Layout& layout, RegImage& b)
{
    MarkShareWithoutClock(b.value[layout.frequency]);
    for (int k = kFirstDuty; k < kFirstDuty + kDuties; ++k)
        MarkShareWithoutClock(b.value[k]);
    for (int i = 0; i < kTriggers; ++i)
        MarkShareWithoutClock(b.value[layout.firstTrigger + i]);
    MarkWithoutClock(b.value[kPeriod]);
}

}  // namespace

void CalcMpwmCounts(const Layout& layout, RegImage& b, double hz)
{
    const double clock = CountingClock(hz);
    if (clock == 0) {
        KeepWithoutClock(layout, b);
        return;
    }
    const double tick = 1000.0 / clock;
    // The period: 2 to 65535 ticks; a frequency of 0 asks for the longest.
    const double frequency = Entry(b.value[layout.frequency]);
    const double wanted = frequency > 0 ? 1.0 / frequency : kMaxCount * tick;
    const std::uint32_t period = NearestCount(wanted, tick, 2, kMaxCount);
    SetCount(b, kPeriodWord, period);
    const double periodMs = period * tick;
    b.value[kPeriod] = periodMs;
    b.value[layout.frequency] = 1.0 / periodMs;
    // Duties in the order the counts are defined: d / 100 × period, counted, then the achieved.
    for (int k = kFirstDuty; k < kFirstDuty + kDuties; ++k) {
        const double d = std::min(Entry(b.value[k]), kMaxDuty);
        const double on = d / 100 * periodMs;
        const std::uint32_t count = Count(on, tick);
        SetCount(b, k, count);
        b.value[k] = count * tick / periodMs * 100;
    }
    for (int i = 0; i < kTriggers; ++i) {
        const int k = layout.firstTrigger + i;
        const std::uint32_t count = Count(std::min(Entry(b.value[k]), periodMs), tick);
        SetCount(b, k, count);
        b.value[k] = count * tick;
    }
}

void DeriveMpwm(const Layout& layout, FamilyFrame& family, const BlockSpec& blockSpec)
{
    int n = 0;
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        // The duties and triggers are fitted within the period the frequency gives, each typed
        // one from what was typed; ATR6, which no page item types, from what it holds.
        for (int e = 0; e < kPageEntries; ++e)
            BeginFit(b, TypedEntry(layout, e));
        CalcMpwmCounts(layout, b, family.InstanceClockHz(blockSpec, n++));
        for (int e = 0; e < kPageEntries; ++e)
            EndFit(b, TypedEntry(layout, e));
    }
}

namespace {

// A tick of the instance's MPWM clock in ms; 0 without one.
double Tick(const ItemPlace& p)
{
    const double hz = CountingClock(p.family.InstanceClockHz(*p.blocks, p.instance));
    return hz > 0 ? 1000.0 / hz : 0.0;
}

}  // namespace

double FrequencyStep(const Layout& layout, const ItemPlace& p)
{
    const RegImage& b = *p.block;
    const double tick = Tick(p);
    const double typed = RequestOf(b, TypedEntry(layout, 0)), achieved = b.value[layout.frequency];
    const double count = Field(b.word[kPeriodWord], 0, 16);
    // A faster frequency is a shorter period: the period's counts run 2 to 65535.
    if (!(tick > 0) || (typed > achieved ? count <= 2 : count >= kMaxCount))
        return 0.0;
    return DividerStep(1.0 / tick, typed > achieved ? count - 1 : count, 1);
}

double DutyStep(const ItemPlace& p)
{
    const double periodMs = p.block->value[kPeriod], tick = Tick(p);
    return periodMs > 0 && tick > 0 ? tick / periodMs * 100 : 0.0;
}

double TriggerStep(const ItemPlace& p) { return Tick(p); }

bool CheckMpwm(const Layout& layout, FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Every pin function of the entry; a missing one blames the port of the motor outputs.
    static constexpr FamilyFrame::PinRule kMissingOnGpioB{true, true, false, FamilyFrame::Blame::FixedEntry, "GPIO-B"};
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        bool good = family.CheckEntryPins(entry, kMissingOnGpioB, blame);
        bool marked = b.value[kPeriod] < 0;
        for (int k = kFirstDuty; k < kFirstDuty + kDuties; ++k)
            marked = marked || b.value[k] < 0;
        for (int i = 0; i < kTriggers; ++i)
            marked = marked || b.value[layout.firstTrigger + i] < 0;
        if (marked)
            good = TimeSettingWrong(family, entry, blame);
        return good;
    });
}

}  // namespace mpwm_tz
