// UART of the TQ6B50x variant (TQ6B50x, TQ6B40x, TQ6E55x): page, edit, refresh, the baud
// divisor from PCLK, the pin and rate check and Init_UART<n> with its handler. Its page
// pieces are in UartPage.h.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6b50;
