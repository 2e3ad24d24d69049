// The RTC of TQ6N50x, TQ6N60x and TQ6N65x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kRtcTq6n = kKindNotBuilt;
