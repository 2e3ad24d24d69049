// TIMER30 of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x): not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kTimer30Tq6b60 = kKindNotBuilt;
