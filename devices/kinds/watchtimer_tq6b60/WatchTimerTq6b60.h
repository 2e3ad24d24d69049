// Watch timer of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x): its edit, the interval from the
// source and the interval choice, and the time check. Block: word 0 bit 3 the interrupt, bits 4-5
// the interval choice, word 2 bits 0-11 the data, word 4 the source (0 the clock the family
// binds, its watch-timer selector; 1 the sub-oscillator; 2 the LSI-derived WDTRC), value[2] the
// interval in ms, value[4] the clock in Hz.
#pragma once

#include "frame/Kind.h"

extern const Kind kWatchTimerTq6b60;
