// TIMER5n of TQ6N50x, TQ6N60x and TQ6N65x: the 32-bit timer TIMER50 with one output. Page,
// edit, refresh, the counts fitted on the sub-oscillator's 32768 Hz or PCLK (the clock the
// family binds) over the divisor, the time check and Init_TIMER5<n> with its handler. Block:
// word 0 control (bit 20 counter clear input, 18-19 input clock source, 16-17 input polarity,
// 15 operation enable, 14 external clock, 12-13 mode, 11 ECn edge, 9 start low, 8 temporary
// pause, 7 match, 6 capture and 5 overflow interrupt), words 1 and 2 the A and B counts, word 4
// the divisor, word 6 the internal clock (0 the 32768 Hz sub-oscillator, else PCLK); value[1]
// period and value[2] duty in ms, value[4] the divided clock in Hz.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer5nTq6n;
