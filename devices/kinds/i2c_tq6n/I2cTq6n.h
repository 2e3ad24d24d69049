// I2C of the TQ6N families: TQ6N50x, TQ6N60x and TQ6N65x share one record; TQ6W90x's (its
// handler differs) so far holds its block defaults.
#pragma once

#include "frame/Kind.h"

// TQ6N50x, TQ6N60x and TQ6N65x leave their I2C blocks zero in a new project: not built yet.
inline constexpr const Kind& kI2cTq6n = kKindNotBuilt;
extern const Kind kI2cTq6w90;
