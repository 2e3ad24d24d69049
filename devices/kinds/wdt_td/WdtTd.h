// The watchdog of the table-driven families: page, interval in ms, check and Init_WDT. The TQ4D
// families write Init_WDT with an empty callback through their generator; CDev_TQ8D406's
// generation writes it from the body and handler tables of its record.
#pragma once

#include "frame/Kind.h"

class FamilyFrame;

namespace wdt_td {
// The clock that counts the watchdog, divided by its prescaler (word 2 of the WDT block): the
// blocks' clock (the WDT clock item) when "Clock Source" selects it, else MCLK.
double CountClock(const FamilyFrame& family, const BlockSpec& blockSpec);
}  // namespace wdt_td

extern const Kind kWdtTq4d;
extern const Kind kWdtTq8d406;
