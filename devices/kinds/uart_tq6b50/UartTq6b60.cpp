// UART of the PLL families on the TQ6B50x-variant body.
#include "kinds/uart_tq6b50/UartTq6b60.h"

#include "kinds/uart_tq6b50/UartPage.h"

using namespace uart_tq6b50;

const Kind kUartTq6b60{.reset = ResetUart, .check = CheckUarts, .derive = DeriveUarts};
