// The ADC of the table-driven families.
#pragma once

#include "frame/Kind.h"

extern const Kind kAdcTd;
