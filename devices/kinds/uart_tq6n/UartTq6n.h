// UART of the TQ6N families on the TQ6B50x-variant UART body (kinds/uart_tq6b50/UartPage.h):
// its page with the rate as an integer, edits, refresh, the divisor from the clock the family
// binds (PCLK / 32; without a clock the divisor words stay), the pin and rate check, the
// defaults (8 data bits, 9600 baud) and Init_UART<n> with the TQ6N handler. TQ6W90x
// (kUartTq6w90) also unmasks the interrupt line.
#pragma once

#include "frame/Kind.h"

extern const Kind kUartTq6n;
extern const Kind kUartTq6w90;
