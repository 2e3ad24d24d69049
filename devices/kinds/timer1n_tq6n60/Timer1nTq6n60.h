// TIMER1n of TQ6N60x and TQ6N65x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kTimer1nTq6n60 = kKindNotBuilt;
