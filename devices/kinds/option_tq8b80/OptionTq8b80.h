// OPTION of the TQ8B80x variant (TQ8B80x, TQ8B85x): debug and demo options that become the
// define list; not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kOptionTq8b80 = kKindNotBuilt;
