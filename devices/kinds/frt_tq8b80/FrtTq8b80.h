// Free-run timer of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page built in code, the period
// fitted to 2 .. 2^32 ticks of PCLK (the block's clock) or of the free-run timer's external
// clock, divided, the clock-mark check and init_FRT with its handler when an interrupt is
// enabled. The watchdog of the variant is the same counter with other bits (the counter parts
// of shared_tq8b80).
//
// Block: word 0 the period register (count minus 1), word 2 control (bit 1 counter mode, 2
// overflow and 3 match interrupt, 4-6 divisor code, 7 external clock); value 0 the period in ms.
#pragma once

#include "frame/Kind.h"
#include "kinds/shared_tq8b80/CounterParts.h"

extern const Kind kFrtTq8b80;

namespace frt_tq8b80 {

inline constexpr shared_tq8b80::CounterClock kFrtClock{7, 4, 3, 4294967296.0};

}  // namespace frt_tq8b80
