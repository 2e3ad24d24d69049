// ADC of the TQ8B80x variant: the record (nothing built yet, a zeroed block is its default).
#include "kinds/adc_tq8b80/AdcTq8b80.h"

const Kind kAdcTq8b80{};
