// USART of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) on the TQ6B50x-variant body with the
// requested rate as an integer in word 10: defaults and the baud register from the clock each
// family binds.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6b60;
