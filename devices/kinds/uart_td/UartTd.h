// UART of the table-driven families: the TQ4D variant (BDR/BFR divisors from the UART clock
// item) and the CDev_TQ8D406 variant (actual rate from MCLK / 2).
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq4d;
extern const Kind kUartTq8d406;
