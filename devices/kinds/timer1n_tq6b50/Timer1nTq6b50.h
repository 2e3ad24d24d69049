// TIMER1n, the 16-bit timers of the TQ6B50x variant: page, edit, refresh, derived counts, time
// check and Init_TIMER1<n> with its handler, the same for TQ6B50x, TQ6B40x and TQ6E55x. TQ6W90x
// (kTimer1nTq6w90) describes the divisor item without its range and leaves an empty line after
// the handler.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer1nTq6b50;
extern const Kind kTimer1nTq6w90;

// TQ6E55x's timers are TQ6B50x's.
inline constexpr const Kind& kTimer1nTq6e55 = kTimer1nTq6b50;
