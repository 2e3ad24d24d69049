// TIMER1n, the 16-bit timers of the TQ6B50x variant: page, edit, refresh, derived counts, time
// check and Init_TIMER1<n> with its handler. TQ6B50x (and TQ6B40x) fit the times with a
// counting base of 0, TQ6E55x with the fit from zero; both give the same counts.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer1nTq6b50;
// TQ6W90x's TIMER1n: not built yet.
inline constexpr const Kind& kTimer1nTq6w90 = kKindNotBuilt;
extern const Kind kTimer1nTq6e55;
