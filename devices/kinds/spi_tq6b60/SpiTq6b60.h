// SPI of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x): defaults, the baud divider from the clock
// each family binds and the pin and speed check. Block: word 4 bits 0-15 BR (the clock is divided
// by BR + 1), word 6 the delays, word 7 the requested rate (signed), value[8] the achieved rate.
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq6b60;
