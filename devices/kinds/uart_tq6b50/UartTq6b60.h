// UART of the PLL families on the TQ6B50x-variant body: defaults, the divisor from the clock
// each family binds, the pin and rate check. TQ6B60x and TQ6B70x keep the requested rate in
// word 10 and the achieved rate in value[11] (kUartTq6b60); TQ6B65x in word 12 and value[13]
// (kUartTq6b65).
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6b60;
extern const Kind kUartTq6b65;
