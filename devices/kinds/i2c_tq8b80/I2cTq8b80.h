// I2C0 and I2C1 of the TQ8B80x variant (TQ8B80x, TQ8B85x). Their field table, SCL fit, check
// and Init_ functions are not built yet; the record holds the block defaults.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq8b80;
