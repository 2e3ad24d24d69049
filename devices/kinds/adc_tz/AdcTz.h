// ADC of the TZ families: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kAdcTz = kKindNotBuilt;
