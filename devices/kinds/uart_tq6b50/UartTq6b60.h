// UART of the PLL families on the TQ6B50x-variant body (UartPage.h): the page with its edits and
// refresh, defaults, the divisor from the clock each family binds, the pin and rate check, and
// Init_UART<n> in each family's driver names. TQ6B60x and TQ6B70x keep the requested rate in
// word 10 and the achieved rate in value[11]; TQ6B65x in word 12 and value[13], with the sizes
// of its "Tx/Rx Buffer" group in words 10 and 11.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6b60;
extern const Kind kUartTq6b65;
extern const Kind kUartTq6b70;
