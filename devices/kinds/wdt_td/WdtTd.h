// The watchdog of the table-driven families: page, interval in ms, check and Init_WDT. The TQ4D
// families write Init_WDT with an empty callback through their generator; CDev_TQ8D406's
// generation writes it from the body and handler tables of its record.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq4d;
extern const Kind kWdtTq8d406;
