// ADC of TQ6N50x (kAdcTq6n50), TQ6N60x and TQ6N65x (kAdcTq6n): the descriptor table and its
// page, the PCLK check and Init_ADC with its handler, whose text differs by one line.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6n50;
extern const Kind kAdcTq6n;
