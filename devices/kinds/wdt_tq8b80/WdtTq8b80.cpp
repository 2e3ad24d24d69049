// Watchdog of the TQ8B80x variant: the record (nothing built yet, a zeroed block is its default).
#include "kinds/wdt_tq8b80/WdtTq8b80.h"

const Kind kWdtTq8b80{};
