// SPI of the PLL families (TQ6B60x, TQ6B65x): the page from the descriptor table, the defaults,
// the baud divider from the clock each family binds, the checks and Init_SPI2<n> from the code
// table. Block: word 2 the control bits and the interrupt enables (bits 14-18), word 4 bits 0-15
// BR (the clock is divided by BR + 1), word 6 the delays, word 7 the requested rate (signed),
// value[8] the achieved rate. The rate asked and the one the code gets are declared (the frame
// tells a miss); TQ6B60x's check finds a BR of 2 or less wrong, and its code says
// "ConfigInterrupt" and "Enable" where TQ6B65x's says "IntConfig" and "Cmd".
#pragma once

#include "frame/Kind.h"

extern const Kind kSpiTq6b60;
extern const Kind kSpiTq6b65;
