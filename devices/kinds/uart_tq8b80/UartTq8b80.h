// UART0 to UART3 of the TQ8B80x variant (TQ8B80x, TQ8B85x). Their field table, divisor fit,
// check and Init_ functions are not built yet; the record holds the block defaults.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq8b80;
