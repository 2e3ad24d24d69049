// Watchdog of the TQ8B80x variant (TQ8B80x, TQ8B85x): the free-run timer's counter with its own
// bits and page, the period fitted to 2 .. 65536 ticks of PCLK (the block's clock) or of the
// watchdog's external clock, divided, the clock-mark check and init_WDT with its handler when
// the interrupt is enabled.
//
// Block: word 0 the load value (count minus 1), word 2 control (bits 0-2 divisor code, 3
// external clock, 5 counter enable (page only), 6 reset enable, 7 interrupt enable); value 0
// the period in ms.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq8b80;
