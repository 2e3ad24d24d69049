// I2C of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edits and Init_I2C<n> from
// static tables, the own-address and rate defaults, and the pin-pair and rate check.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6b50;
