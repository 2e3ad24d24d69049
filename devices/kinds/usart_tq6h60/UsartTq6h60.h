// USART10 and USART11 of the TQ6H60x variant (UART, synchronous or SPI): the field table,
// 9600 bps and 8 data bits by default, the actual rate from MCLK and what the rate item declares,
// the pin, clock and rate check, Init_USART<n> and its callback.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6h60;
