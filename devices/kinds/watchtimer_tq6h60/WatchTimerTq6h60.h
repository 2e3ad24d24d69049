// Watch timer of the TQ6H60x variant (entry "WatchTimer"): the field table, its clock and
// interval, the time check and Init_WatchTimer with its callback stub.
#pragma once

#include "frame/Kind.h"

extern const Kind kWatchTimerTq6h60;
