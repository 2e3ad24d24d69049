// The clock of the TQ6N families (TQ6N50x, TQ6N60x, TQ6N65x, TQ6W90x), a settings block: not
// built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kClockTq6n = kKindNotBuilt;
