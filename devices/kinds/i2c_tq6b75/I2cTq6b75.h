// The I2C ports of TQ6B75x: their page, defaults, check and Init_ functions.
#pragma once

#include "frame/Kind.h"

extern const Kind kI2cTq6b75;

namespace tq6b75 {
// Word 8 holds the SCL frequency in kHz.
inline constexpr int kI2cSpeedWord = 8;
}  // namespace tq6b75
