// The SPI ports of TQ6B75x: their pages, speed, check and Init_ functions.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq6b75;

namespace tq6b75 {
// Field id of "BR Data" in the SPI table and the double that shows the speed (kbps).
inline constexpr int kSpiBrData = 31;
inline constexpr int kSpiSpeedValue = 5;
}  // namespace tq6b75
