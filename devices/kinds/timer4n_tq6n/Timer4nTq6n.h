// TIMER4n of the TQ6N families: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kTimer4nTq6n = kKindNotBuilt;
