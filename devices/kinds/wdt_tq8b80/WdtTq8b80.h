// Watchdog of the TQ8B80x variant (TQ8B80x, TQ8B85x): not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kWdtTq8b80 = kKindNotBuilt;
