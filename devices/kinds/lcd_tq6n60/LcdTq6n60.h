// The LCD of TQ6N60x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kLcdTq6n60 = kKindNotBuilt;
