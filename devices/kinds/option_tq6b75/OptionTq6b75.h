// The OPTION page of TQ6B75x, which acts through the define list: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kOptionTq6b75 = kKindNotBuilt;
