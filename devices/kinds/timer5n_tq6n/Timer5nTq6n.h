// TIMER5n of the TQ6N families: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kTimer5nTq6n = kKindNotBuilt;
