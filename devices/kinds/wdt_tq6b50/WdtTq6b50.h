// The watchdog ("WDT") of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edit,
// refresh, the period fitted to its 24-bit counter, the time check and Init_WDT.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6b50;
// The watchdog of TQ6N50x, TQ6N60x and TQ6N65x, and of TQ6W90x: not built yet.
inline constexpr const Kind& kWdtTq6n = kKindNotBuilt;
inline constexpr const Kind& kWdtTq6w90 = kKindNotBuilt;
