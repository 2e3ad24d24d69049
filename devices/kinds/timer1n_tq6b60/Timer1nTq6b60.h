// TIMER1n of the PLL families: the 16-bit timers of TQ6B60x (TIMER10-13), TQ6B65x and TQ6B70x
// (TIMER10-16). The page, edit, refresh, fit and time check are one body on the TQ6B50x-variant
// timer parts; the clock is the family's "Timer1n (MCCR1)" selector, which each family binds to
// these blocks, or PCLK by the page's choice, which all TIMER1n blocks of a family share. The
// records differ in the divisor's help text, in what an instance on its ECn input shows as its
// clock, and in the texts of Init_TIMER1<n>.
#pragma once

#include "frame/Kind.h"

namespace timer1n_tq6b60 {
// The families' id of the TIMER1n blocks: the shared clock choice is written into each of them.
inline constexpr const char* kTimer1nBlocks = "TIMER1";
}  // namespace timer1n_tq6b60

extern const Kind kTimer1nTq6b60;
extern const Kind kTimer1nTq6b65;
extern const Kind kTimer1nTq6b70;
