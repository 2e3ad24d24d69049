// Watch timer of the TQ6H60x variant (entry "WatchTimer"): the field table, its clock and
// interval, the time check and Init_WatchTimer with its callback stub.
#pragma once

#include <cstdint>

#include "frame/Kind.h"

extern const Kind kWatchTimerTq6h60;

namespace watchtimer_tq6h60 {

// The watch timer's clock by its source: 0 the blocks' own clock, 1 the LSE (32768 Hz) and 2 the
// WDTRC, each only while its oscillator runs; any other source gives no clock.
double WatchClockHz(const FamilyFrame& family, const BlockSpec& blockSpec, std::uint32_t source);

}  // namespace watchtimer_tq6h60
