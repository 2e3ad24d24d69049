// Steps the TZ kinds share.
#include "kinds/timer_tz/TzTimeSteps.h"

#include <cmath>

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/TimerFit.h"

namespace tz {

double TickClock(double hz)
{
    // A clock so slow that its tick is no number counts as none.
    return hz > 0 && std::isfinite(1000.0 / hz) ? hz : 0.0;
}

bool MarkedWithoutClock(double hz, double& value)
{
    if (KeptWithoutClock(TickClock(hz), value)) {
        if (value == 0)
            value = kNoClockMark;
        return true;
    }
    return false;
}

std::uint32_t FitTicks(double& ms, double hz, double maxTicks)
{
    if (MarkedWithoutClock(hz, ms))
        return 0;
    const double tick = 1000.0 / hz;
    const std::uint32_t count = NearestCount(std::fabs(ms), tick, 2, maxTicks);
    ms = count * tick;
    return count;
}

void WriteNvicLines(FamilyFrame& family, const std::string& irq)
{
    family.WritePeriLine("NVIC_SetPriority(%s_IRQn, ((0x01 << 1) | 0x01));", irq);
    family.WritePeriLine("NVIC_EnableIRQ(%s_IRQn);", irq);
}

}  // namespace tz
