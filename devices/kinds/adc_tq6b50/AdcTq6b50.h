// ADC of the TQ6B50x variant: page, edit, refresh, the ADC clock, the zero-clock check and
// Init_ADC with its handler. TQ6B50x and TQ6B40x take AVREF from PA7, TQ6E55x from PA0;
// TQ6W90x offers the triggers up to Timer12 and writes its own reference, trigger and handler
// texts.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTq6b50;
extern const Kind kAdcTq6e55;
extern const Kind kAdcTq6w90;
