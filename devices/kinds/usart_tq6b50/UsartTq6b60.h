// USART of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) on the TQ6B50x-variant body with the
// requested rate as an integer in word 10: defaults, the baud register from the clock each
// family binds, and the check of the pins of its mode and of the rate.
#pragma once

#include "frame/Kind.h"

extern const Kind kUsartTq6b60;
