// AES-128 of TQ6N60x: not built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kAes128Tq6n = kKindNotBuilt;
