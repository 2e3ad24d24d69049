// ADC of the PLL families. kAdcTq6b60 (TQ6B60x) and kAdcTq6b70 (TQ6B70x): the ADC page of the
// TQ6B50x variant with the divisor taking 1 to 64, the ADC clock from the clock each family binds,
// the zero-clock check, and Init_ADC in each family's driver names (AVREF on PA2).
// kAdcTq6b65 (TQ6B65x): the field tables of the sequencing converter run by the field engine
// (AdcTq6b65.cpp), its ADC clock and the zero-PCLK check.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b60;
extern const Kind kAdcTq6b65;
extern const Kind kAdcTq6b70;
