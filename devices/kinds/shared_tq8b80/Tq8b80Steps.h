// What the code-built kinds of the TQ8B80x variant share: the fit of a requested rate to a
// divider (PWM prescaler, SPI) and of a requested time to a count of clock ticks (free-run
// timer, watchdog, PWM), the check of a clock mark, and the NVIC lines of their Init_
// functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/Kind.h"

class FamilyFrame;

namespace shared_tq8b80 {

// Fits the time `t` (ms) to n ticks of `hz`: the count nearest to t after t is held to
// [minTicks, maxTicks] ticks (a tie takes the larger; minTicks at least 1, maxTicks at most
// 2^32). t becomes the time of n ticks and the result is n - 1, the value of the counter
// register. A negative t is fitted by its magnitude, one that is no number as 0. Without a
// usable tick t is kept negated and there is no result.
std::optional<std::uint32_t> FitTicks(double& t, double hz, double minTicks, double maxTicks);

// "Time setting is wrong" (blaming "Clock") for a listed and enabled instance whose value[index]
// is marked (below 0).
bool CheckTimeMark(FamilyFrame& family, const BlockSpec& blockSpec, int index);

// The NVIC set-up of an Init_ function: interrupt line `irq`, the priorities
// PRIO_<name>_PREEMPTION and PRIO_<name>_SUBPRIORITY (after "Preemption_Priority" and
// "Subpriority" comes `assign`), the enable and the call.
void WriteNvicConfig(FamilyFrame& family, const std::string& irq, const std::string& name, const char* assign = "= ");

}  // namespace shared_tq8b80
