// The timers of TQ6B75x: TIMER1n, TIMER2n, TIMER30 and TIMER4n, with their pages, clocks, the
// TIMER30 check and their Init_ functions.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer1Tq6b75;
extern const Kind kTimer2Tq6b75;
extern const Kind kTimer3Tq6b75;
extern const Kind kTimer4Tq6b75;

namespace tq6b75 {
// Doubles of a TIMER1n, TIMER2n or TIMER4n block: the input clock and the divided clock (MHz),
// the period and the duty (ms).
inline constexpr int kTimerInputValue = 1;
inline constexpr int kTimerPeriodValue = 2;
inline constexpr int kTimerDutyValue = 3;
inline constexpr int kTimerDividedValue = 5;
}  // namespace tq6b75
