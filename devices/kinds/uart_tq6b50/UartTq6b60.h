// UART of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) on the TQ6B50x-variant body: defaults,
// the divisor from the clock each family binds, the pin and rate check.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6b60;
