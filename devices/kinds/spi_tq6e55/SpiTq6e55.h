// The SPI channels of TQ6E55x: page, the shared SPI edit of the TQ6N65x variant, refresh, the
// divisor of the requested rate from PCLK, the pin and rate check and Init_SPI<n>.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq6e55;
