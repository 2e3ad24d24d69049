// Steps the TZ kinds share.
#include "kinds/shared_tz/TzTimeSteps.h"

#include <algorithm>
#include <cmath>

#include "frame/FamilyFrame.h"
#include "frame/KindSteps.h"
#include "frame/TimerFit.h"

namespace tz {

std::uint32_t FitTicks(double& ms, double hz, double maxTicks, Tie tie)
{
    // Leaves before the division below, which needs a clock other than 0.
    if (KeptWithoutClock(hz, ms))
        return 0;
    const double tick = 1000.0 / hz;
    // The sign is dropped here, so a negative time comes back positive.
    const double magnitude = std::fabs(ms);
    const std::uint32_t count = NearestCount(magnitude, tick, 2, maxTicks, tie);
    // At 1000 Hz a tick is 1 ms, so 2.4 ms gives a count of 2 and `ms` becomes 2.0.
    ms = count * tick;
    return count;
}

void WriteNvicLines(FamilyFrame& family, const std::string& irq)
{
    family.WritePeriLine("NVIC_SetPriority(%s_IRQn, ((0x01 << 1) | 0x01));", irq);
    family.WritePeriLine("NVIC_EnableIRQ(%s_IRQn);", irq);
}

}  // namespace tz
