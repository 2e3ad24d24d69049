// Watchdog of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x): the interval fitted to 2 to 2^24 ticks
// of the watchdog clock and the time check. Block: word 0 bits 0-1 the prescaler (4, 16, 64,
// 256), word 2 the count minus 1, word 6 the source (0 the LSI-derived WDTRC, otherwise the
// clock the family binds, its watchdog selector), value[2] the interval in ms, value[6] the
// counting clock in Hz.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6b60;
