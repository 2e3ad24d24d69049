// UART of the table-driven families, one record per variant:
// - kUartTq4d (TQ4D25x, TQ4D35x): BDR/BFR divisors from the UART clock item; pin problems
//   blame the port of the pin;
// - kUartTq4d20x (TQ4D20x): the same page and code; pin problems blame "GPIO-C";
// - kUartTq8d406 (CDev_TQ8D406): actual rate from MCLK / 2, priority, interrupt and DMA items
//   and a handler table; pin problems blame "GPIO-C".
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq4d;
extern const Kind kUartTq4d20x;
extern const Kind kUartTq8d406;
