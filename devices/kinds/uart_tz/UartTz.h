// UART of the TZ families: the TQ6B50x-variant UART page in each family's layout (its
// interrupt items, data-control items, divisor, wait and rate words), the divisor from the
// clock the family binds (MCLK / 32, or the UART clock item / 16 on TZ70D4472), the pin and
// rate check with each family's blame, and Init_UART<n> with its handler. Defaults: 8 data
// bits, 9600 baud (word 10; word 11 on TZ73D2072).
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTz73d6136;
extern const Kind kUartTz73d2072;
extern const Kind kUartTz70d4472;
