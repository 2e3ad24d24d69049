// The temperature sensor of TQ6N60x and TQ6N65x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kTsTq6n = kKindNotBuilt;
