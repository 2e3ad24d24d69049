// I2C of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edits and Init_I2C<n> from
// static tables, the own-address and rate defaults, and the pin-pair and rate check. The PLL
// families (kI2cTq6b60) have the same defaults; their tables and check are not built yet. The
// TQ6N families run the same body (I2cBody.h) with their handler rows.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6b50;
extern const Kind kI2cTq6b60;
