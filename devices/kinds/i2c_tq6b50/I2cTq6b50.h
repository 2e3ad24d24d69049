// I2C of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edits and Init_I2C<n> from
// static tables, the own-address and rate defaults, and the pin-pair and rate check. The PLL
// families have the same defaults on TQ6B60x (kI2cTq6b60); TQ6B65x's blocks start at 0
// (kI2cTq6b65); their tables and check are not built yet. The TQ6N families run the same body
// (I2cBody.h) with their handler rows.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6b50;
extern const Kind kI2cTq6b60;
inline constexpr const Kind& kI2cTq6b65 = kKindNotBuilt;
