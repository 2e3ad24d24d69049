// The wake-up timer ("WakeupTimer") of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page,
// edit, refresh, the period fitted to HCLK/32, its default of 0.15 ms, the time check and
// Init_WakeupTimer. TQ6W90x's record (kWakeupTimerTq6w90) ends its handler with an empty line.
#pragma once

#include "frame/Kind.h"

extern const Kind kWakeupTimerTq6b50;
extern const Kind kWakeupTimerTq6w90;
