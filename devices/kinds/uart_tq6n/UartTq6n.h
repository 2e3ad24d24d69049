// UART of the TQ6N families: so far its block defaults (8 data bits, 9600 baud).
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6n;
