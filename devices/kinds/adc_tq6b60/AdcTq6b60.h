// ADC of the PLL families: the ADC page of the TQ6B50x variant with the divisor held to 64, the
// ADC clock from the clock each family binds, and TQ6B60x's Init_ADC.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b60;
