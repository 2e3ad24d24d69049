// ADC of the TQ6H60x variant: its page built in code (trigger source, interrupt, prescaler), its
// edit and refresh, its clock (MCLK over the prescaler), the zero-clock check and Init_ADC with
// its callback.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6h60;
