// ADC of the PLL families. kAdcTq6b60 (TQ6B60x): the ADC page of the TQ6B50x variant with the
// divisor held to 64, the ADC clock from the clock each family binds, and TQ6B60x's Init_ADC.
// kAdcTq6b70 (TQ6B70x) has the page, clock and check; its Init_ADC in the older driver names is
// not built yet. kAdcTq6b65 (TQ6B65x): so far the ADC clock and the zero-PCLK check; its field
// tables come with its page. Block of kAdcTq6b65: word 2 bit 6 EXTCLK, bits 8-14 CLKDIV,
// value[21] the ADC clock in Hz: the clock the family binds (its ADC selector) with EXTCLK, else
// PCLK for a CLKDIV of 0, 0 for 1 and PCLK / CLKDIV above.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b60;
extern const Kind kAdcTq6b65;
extern const Kind kAdcTq6b70;
