// The ADC of the table-driven families. Not built yet: the record is
// empty, so the entries show an empty page, check nothing and generate nothing.
#include "kinds/adc_td/AdcTd.h"

const Kind kAdcTd{};
