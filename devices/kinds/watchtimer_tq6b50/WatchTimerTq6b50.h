// The watch timer ("WatchTimer") of the TQ6B50x variant: page, edit, refresh, the interval
// computed from the clock and the interval choice, the time check and Init_WatchTimer. The
// TQ6E55x generator differs from the TQ6B50x one in a few lines (kWatchTimerTq6e55); TQ6W90x's
// ends its handler with an empty line (kWatchTimerTq6w90).
#pragma once

#include "frame/Kind.h"

extern const Kind kWatchTimerTq6b50;
extern const Kind kWatchTimerTq6e55;
extern const Kind kWatchTimerTq6w90;
