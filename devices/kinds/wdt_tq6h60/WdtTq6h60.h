// WDT of the TQ6H60x variant: the field table, the interval from the WDT clock, the time check
// and Init_WDT with its callback stub.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6h60;
