// TIMER1n of TQ6N60x (TIMER10 to TIMER13): a table-driven page over its block, the times that
// the entered counts give on PCLK (the clock the family binds) or the external clock, a check
// that only clears the blame, and Init_TIMER1<n> from its code template with the
// TIMER1<n>_IRQHandler when an interrupt is enabled. Block: word 0 control (12-13 mode, 11 ECn
// edge, 8 start low, 6-7 capture polarity, 5 match and 4 capture interrupt), word 1 bit 0 the
// external clock, words 2 and 3 the A and B data, word 5 the divisor; value[1] the input clock
// and value[5] the divided clock in MHz, value[2] and value[3] the period and duty in ms.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer1nTq6n60;
