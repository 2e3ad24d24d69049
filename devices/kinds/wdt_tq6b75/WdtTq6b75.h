// The watchdog of TQ6B75x: its page, clock, interval, check and Init_WDT.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6b75;

namespace tq6b75 {
// Doubles of the WDT block: the interval it is checked by, the interval "WDT Data" gives (ms)
// and the clock it shows (MHz).
inline constexpr int kWdtIntervalValue = 2;
inline constexpr int kWdtTimeValue = 7;
inline constexpr int kWdtClockValue = 9;
}  // namespace tq6b75
