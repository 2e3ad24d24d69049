// Watchdog of the TZ families: one kind, a record per class for its driver calls and handler
// (kWdtTz CDev_TZ73D6136's, kWdtTz73d2072, kWdtTz70d4472). The family binds the "WDT clock
// (MCCR3)" item to the block; the source "PCLK" is MCLK.
//
// Block: word 0 the load register (count - 1), word 2 bits 0-2 the divisor index (1, 4, 8, ...,
// 256), bit 3 the clock source, bit 4 counter, bit 6 reset and bit 7 interrupt enable; value 0
// the interval in ms.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTz;
extern const Kind kWdtTz73d2072;
extern const Kind kWdtTz70d4472;
