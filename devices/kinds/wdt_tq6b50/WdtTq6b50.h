// The watchdog ("WDT") of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edit,
// refresh, the period fitted to its 24-bit counter, the time check and Init_WDT.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6b50;
