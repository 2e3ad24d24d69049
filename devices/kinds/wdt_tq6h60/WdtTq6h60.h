// WDT of the TQ6H60x variant: the field table, the interval from the WDT clock, the time check
// and Init_WDT with its callback stub.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6h60;

namespace wdt_tq6h60 {

// The WDTRC: LSI / 16 while LSI runs, else 0 Hz.
double WdtrcHz(const FamilyFrame& family);

}  // namespace wdt_tq6h60
