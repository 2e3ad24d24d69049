// USART of the TQ6B50x variant: page, edit, refresh, the derived rate from PCLK, the pin and
// rate check and Init_USART1<n> with its handler. TQ6B50x and TQ6B40x (kUsartTq6b50: three
// modes, the rate in value[3]) and TQ6E55x (kUsartTq6e55: LIN, control register 3, the rate in
// value[4]) differ in the forms of UsartPage.h and in some generated lines.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6b50;
extern const Kind kUsartTq6e55;
