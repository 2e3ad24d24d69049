// TIMER2n, the 32-bit timers of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x, TQ6W90x): page,
// edit, refresh, derived counts, time check and Init_TIMER2<n> with its handler. TIMER20 may
// count the sub-oscillator and choose its capture source; TIMER21 cannot. TQ6W90x
// (kTimer2nTq6w90) leaves an empty line after the handler.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer2nTq6b50;
extern const Kind kTimer2nTq6w90;
