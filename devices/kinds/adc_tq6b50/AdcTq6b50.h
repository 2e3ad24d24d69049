// ADC of the TQ6B50x variant: page, edit, refresh, the ADC clock, the zero-clock check and
// Init_ADC with its handler. The families differ only in the port pin that carries AVREF
// (PA7 on TQ6B50x and TQ6B40x, PA0 on TQ6E55x).
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b50;
extern const Kind kAdcTq6e55;
