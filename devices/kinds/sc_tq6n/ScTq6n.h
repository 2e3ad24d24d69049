// The smart-card interface of TQ6N50x and TQ6N60x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kScTq6n = kKindNotBuilt;
