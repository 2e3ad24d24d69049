// ADC of the PLL families: the ADC page of the TQ6B50x variant with the divisor held to 64, the
// ADC clock from the clock each family binds, and TQ6B60x's Init_ADC. TQ6B70x (kAdcTq6b70) has the
// page, clock and check; its Init_ADC in the older driver names is not built yet.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b60;
extern const Kind kAdcTq6b70;
