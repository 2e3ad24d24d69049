// The fit of a requested timer period to a counter.
#include "frame/TimerFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// A negative value[index] marks a request still waiting for a clock; its sign is dropped once one
// comes. A count c stands for c + offset ticks: at 1 MHz with offset 1, a request of 1 ms gives
// count 999 and reads back as 1 ms.
void FitTimerPeriod(RegImage& block, int width, int index, int offset, double clockHz)
{
    if (index < 0 || index >= kRegWords)
        return;
    width = std::clamp(width, 1, 32);
    // The shift is done in 64 bits because width may be 32, which would overflow a 32-bit one.
    const double max = static_cast<double>((std::uint64_t{1} << width) - 1);
    double t = block.value[index];
    // No usable clock: the request is kept, negated, until a clock comes.
    if (!(clockHz > 0) || !std::isfinite(clockHz)) {
        if (t > 0)
            block.value[index] = -t;
        return;
    }
    if (std::isnan(t))
        t = 0;
    if (t < 0)
        t = -t;
    const double tick = 1000.0 / clockHz;
    const double base = offset * tick;
    t = std::max(t, base + tick);
    t = std::min(t, base + max * tick);
    const std::uint32_t c = NearestCount(t - base, tick, 0, max);
    block.word[index] = c;
    block.value[index] = c * tick + base;
}

std::uint32_t NearestCount(double ms, double tickMs, double minTicks, double maxTicks, Tie tie)
{
    if (std::isnan(ms))
        ms = 0;
    const double u = std::clamp(ms, minTicks * tickMs, maxTicks * tickMs);
    double c = std::clamp(std::trunc(u / tickMs), minTicks, maxTicks);
    const double below = u - c * tickMs, above = (c + 1) * tickMs - u;
    // The test against maxTicks comes first so that rounding up cannot leave the range.
    if (c < maxTicks && (tie == Tie::Up ? below >= above : below > above))
        c += 1;
    return static_cast<std::uint32_t>(c);
}

double CountingClock(double hz)
{
    return hz > 0 && std::isfinite(hz) && std::isfinite(1000.0 / hz) ? hz : 0.0;
}

double TickMs(double hz)
{
    return CountingClock(hz) > 0 ? 1000.0 / hz : 0.0;
}

