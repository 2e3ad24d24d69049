// DAC of TQ6B70x (its block differs from TQ6B65x's): not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kDacTq6b70 = kKindNotBuilt;
