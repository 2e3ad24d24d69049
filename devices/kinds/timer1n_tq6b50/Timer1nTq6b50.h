// TIMER1n, the 16-bit timers of the TQ6B50x variant: page, edit, refresh, derived counts, time
// check and Init_TIMER1<n> with its handler. TQ6B50x (and TQ6B40x) fit the times with a
// counting base of 0, TQ6E55x with the fit from zero; both give the same counts. TQ6W90x
// (kTimer1nTq6w90) describes the divisor item without its range and leaves an empty line after
// the handler.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer1nTq6b50;
extern const Kind kTimer1nTq6e55;
extern const Kind kTimer1nTq6w90;
