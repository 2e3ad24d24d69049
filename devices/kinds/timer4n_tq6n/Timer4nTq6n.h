// TIMER4n of TQ6N50x, TQ6N60x and TQ6N65x: the 16-bit timers with the outputs A and B. Page,
// edit, refresh, the counts fitted on PCLK / divisor (the clock the family binds), the time
// check and Init_TIMER4<n> with its handler. Block: word 0 control (bit 14 external clock ECn,
// 12-13 mode, 11 ECn edge, 6-7 capture polarity, 5 match and 4 capture interrupt), word 1 the
// capture period data, words 2 and 3 the A and B counts, word 5 the divisor, word 7 the outputs
// (bits 8 and 9 start low, 4 and 5 enabled); value[2] period and value[3] duty in ms, value[5]
// the divided clock in Hz.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer4nTq6n;
