// Watch timer of the PLL families.
#include "kinds/watchtimer_tq6b60/WatchTimerTq6b60.h"

#include <cstdint>

#include "TextUtil.h"
#include "frame/KindSteps.h"

namespace {

constexpr double kSubOscHz = 32768.0;
constexpr double kWdtrcHz = 31250.0;  // LSI / 16

std::uint32_t Insert(std::uint32_t word, int shift, std::uint32_t mask, std::uint32_t value)
{
    return (word & ~(mask << shift)) | ((value & mask) << shift);
}

bool Change(FamilyFrame&, RegImage& wt, const PageEdit& e, int)
{
    const auto choice = static_cast<std::uint32_t>(e.choice);
    if (EqualsNoCase(e.group, "Clock") && EqualsNoCase(e.item, "Clock source"))
        wt.word[4] = choice;
    if (EqualsNoCase(e.group, "Control reg.")) {
        if (EqualsNoCase(e.item, "Interrupt"))
            wt.word[0] = Insert(wt.word[0], 3, 0x1, choice != 0);
        if (EqualsNoCase(e.item, "Interval"))
            wt.word[0] = Insert(wt.word[0], 4, 0x3, choice);
    }
    std::uint32_t data = 0;
    if (EqualsNoCase(e.group, "Data reg.") && EqualsNoCase(e.item, "Data") && ScanInteger(e.value, "%x", data))
        wt.word[2] = data & 0xFFF;
    return true;
}

double WatchClock(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& wt)
{
    switch (wt.word[4]) {
    case 0: return family.BlockClockHz(blockSpec);
    case 1: return family.ClockHz({Clock::Lse}) > 0 ? kSubOscHz : 0.0;
    case 2: return family.ClockHz({Clock::Lsi}) > 0 ? kWdtrcHz : 0.0;
    default: return 0.0;
    }
}

// The interval follows the clock and the interval choice; without a clock it is kept, negated.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& wt : family.Blocks(blockSpec.id)) {
        const double c = WatchClock(family, blockSpec, wt);
        wt.value[4] = c;
        if (KeptWithoutClock(c, wt.value[2]))
            continue;
        const double factors[4] = {128, 8192, 16384, 16384.0 * ((wt.word[2] & 0xFFF) + 1)};
        wt.value[2] = 1000.0 / c * factors[(wt.word[0] >> 4) & 0x3];
    }
}

// A time kept negated, or no clock to count it with, is wrong.
bool TimeWrong(const RegImage& wt) { return wt.value[2] < 0 || !(wt.value[4] > 0); }

}  // namespace

const Kind kWatchTimerTq6b60{.change = Change, .check = CheckTimes<TimeWrong>, .derive = Derive};
