// The LCD page the PLL families and TQ6N50x share: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kLcdTq6n50 = kKindNotBuilt;
