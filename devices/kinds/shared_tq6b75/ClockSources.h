// The clocks a TEXTnCSEL value picks, by index; a value past the list picks no clock.
#pragma once

#include "frame/Kind.h"

namespace tq6b75 {

inline constexpr Clock kClockSources[] = {Clock::Lsi, Clock::Lse, Clock::Mclk, Clock::Hsi, Clock::Hse, Clock::Pll};

}  // namespace tq6b75
