// The comparators of TQ6B70x on the TQ6B65x comparator page, with their own input texts and
// Init_Comparator: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kCmpTq6b70 = kKindNotBuilt;
