// TIMER2n, the 32-bit timers of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edit,
// refresh, derived counts, time check and Init_TIMER2<n> with its handler. TIMER20 may count
// the sub-oscillator and choose its capture source; TIMER21 cannot.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer2nTq6b50;
// TQ6W90x's TIMER2n: not built yet.
inline constexpr const Kind& kTimer2nTq6w90 = kKindNotBuilt;
