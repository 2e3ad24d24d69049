// Steps the TZ kinds share: the fit of a time to counter ticks that the timers' TimeToCount, the
// watchdog and the free-run timer follow, and the interrupt-enable and interrupt controller lines
// of their Init_ functions.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"
#include "frame/TimerFit.h"

namespace tz {

// The count of ticks of `hz` nearest to the time `ms` (its magnitude, held to 2 .. maxTicks
// ticks); `ms` becomes the realised time. 0 without a clock (KeptWithoutClock), the count
// then being left to the caller as it was. The timers and the watchdog take the larger of two
// counts as near, the free-run timer the smaller.
std::uint32_t FitTicks(double& ms, double hz, double maxTicks, Tie tie = Tie::Up);

// "NVIC_SetPriority(<irq>_IRQn, ((0x01 << 1) | 0x01));" and "NVIC_EnableIRQ(<irq>_IRQn);".
void WriteNvicLines(FamilyFrame& family, const std::string& irq);

// "<call>(<unit>, <item.code>, ENABLE);" for each of `items` that `enabled` takes, the first after a
// blank line; true when any was written.
template <class Items, class Enabled>
bool WriteIrqEnables(FamilyFrame& family, const char* call, const std::string& unit, const Items& items, Enabled enabled)
{
    bool any = false;
    for (const auto& item : items) {
        if (!enabled(item))
            continue;
        if (!any)
            family.WritePeriLine("");
        any = true;
        family.WritePeriLine("%s(%s, %s, ENABLE);", call, unit, item.code);
    }
    return any;
}

}  // namespace tz
