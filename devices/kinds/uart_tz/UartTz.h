// UART of the TZ families. So far the block defaults of a new project: 8 data bits, 9600 baud.
// CDev_TZ73D2072 keeps the baud rate in word 11, the two others in word 10.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTz;
extern const Kind kUartTz73d2072;
