// The true random number generator of TQ6N60x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kTrngTq6n = kKindNotBuilt;
