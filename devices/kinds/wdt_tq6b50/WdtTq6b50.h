// The watchdog ("WDT") of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edit,
// refresh, the period fitted to its 24-bit counter, the time check and Init_WDT. The TQ6N
// families take it with WDTRC at 32 kHz (TQ6N50x, TQ6N60x, TQ6N65x) or 40 kHz (TQ6W90x) and
// their own Init_WDT layout.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6b50;
extern const Kind kWdtTq6n;
extern const Kind kWdtTq6w90;
