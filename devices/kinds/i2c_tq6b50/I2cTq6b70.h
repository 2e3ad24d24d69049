// I2C of TQ6B70x on the TQ6B50x-variant descriptor, its blocks all zero in a new project: not
// built yet.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kI2cTq6b70 = kKindNotBuilt;
