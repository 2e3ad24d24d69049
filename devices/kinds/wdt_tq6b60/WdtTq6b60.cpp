// Watchdog of the PLL families.
#include "kinds/wdt_tq6b60/WdtTq6b60.h"

#include <cmath>
#include <cstdint>

#include "frame/KindSteps.h"
#include "frame/TimerFit.h"

namespace {

// The WDTRC: LSI / 16.
constexpr double kWdtrcHz = 31250.0;

// Without a clock the interval is kept, negated; with one it is the nearest whole count of ticks.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    static constexpr double kPrescaler[4] = {4, 16, 64, 256};
    for (RegImage& wdt : family.Blocks(blockSpec.id)) {
        const double source =
            wdt.word[6] != 0 ? family.BlockClockHz(blockSpec) : (family.ClockHz({Clock::Lsi}) > 0 ? kWdtrcHz : 0.0);
        const double c = source / kPrescaler[wdt.word[0] & 0x3];
        wdt.value[6] = c;
        if (KeptWithoutClock(c, wdt.value[2]))
            continue;
        const double tick = 1000.0 / c;
        const std::uint32_t n = NearestCount(std::fabs(wdt.value[2]), tick, 2, 16777216.0);
        wdt.word[2] = n - 1;
        wdt.value[2] = n * tick;
    }
}

// A time kept negated, or no clock to count it with, is wrong.
bool TimeWrong(const RegImage& wdt) { return wdt.value[2] < 0 || !(wdt.value[6] > 0); }

}  // namespace

const Kind kWdtTq6b60{.check = CheckTimes<TimeWrong>, .derive = Derive};
