// The ADC of TQ6B75x: its page, clock, check and Init_ADC.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b75;

namespace tq6b75 {
// Field id of "CLKDIV" in the ADC table and the double that shows the ADC clock.
inline constexpr int kAdcClkdiv = 14;
inline constexpr int kAdcClockValue = 21;
}  // namespace tq6b75
