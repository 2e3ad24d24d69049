// UART0 and UART1 of the TQ6H60x variant: the field table, 9600 bps and 8 data bits by default,
// the baud divisor from MCLK, the pin and rate check, Init_UART<n> and its callback.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6h60;
