// Steps the TZ kinds share.
#include "kinds/timer_tz/TzTimeSteps.h"

#include <algorithm>
#include <cmath>

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/TimerFit.h"

namespace tz {

// Zero, negative and NaN clocks fail the first test and give 0. So does 1e-306 Hz, since 1000 /
// 1e-306 overflows to infinity.
double TickClock(double hz)
{
    // A clock so slow that its tick is no number counts as none.
    return hz > 0 && std::isfinite(1000.0 / hz) ? hz : 0.0;
}

bool MarkedWithoutClock(double hz, double& value)
{
    if (KeptWithoutClock(TickClock(hz), value)) {
        // Zero has no sign to carry the mark, so it is replaced by kNoClockMark, which is below 0.
        if (value == 0)
            value = kNoClockMark;
        return true;
    }
    return false;
}

namespace {

// NearestCount with a tie going to the smaller count.
std::uint32_t NearestCountTieDown(double ms, double tick, double maxTicks)
{
    const double t = std::clamp(std::isnan(ms) ? 0.0 : ms, 2 * tick, maxTicks * tick);
    const double q = std::clamp(std::trunc(t / tick), 2.0, maxTicks);
    const double r = q < maxTicks ? q + 1 : q;
    // With a tick of 1 ms and 2.5 ms asked, q is 2 and r is 3, both 0.5 away, and <= picks 2.
    return static_cast<std::uint32_t>(std::fabs(t - q * tick) <= std::fabs(t - r * tick) ? q : r);
}

}  // namespace

std::uint32_t FitTicks(double& ms, double hz, double maxTicks, Tie tie)
{
    // Tested before the division below; the returned 0 tells TimeToCount to leave the register
    // alone.
    if (MarkedWithoutClock(hz, ms))
        return 0;
    const double tick = 1000.0 / hz;
    // A time negated while no clock ran is fitted again by its size.
    const double magnitude = std::fabs(ms);
    const std::uint32_t count = tie == Tie::Up ? NearestCount(magnitude, tick, 2, maxTicks)
                                               : NearestCountTieDown(magnitude, tick, maxTicks);
    ms = count * tick;
    return count;
}

void WriteNvicLines(FamilyFrame& family, const std::string& irq)
{
    family.WritePeriLine("NVIC_SetPriority(%s_IRQn, ((0x01 << 1) | 0x01));", irq);
    family.WritePeriLine("NVIC_EnableIRQ(%s_IRQn);", irq);
}

}  // namespace tz
