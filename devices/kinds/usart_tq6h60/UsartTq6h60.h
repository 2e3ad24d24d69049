// USART10 and USART11 of the TQ6H60x variant (UART, synchronous or SPI): the field table,
// 9600 bps and 8 data bits by default, the actual rate from MCLK, the pin and rate check (a rate
// held at an end of the divider told), Init_USART<n> and its callback.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6h60;
