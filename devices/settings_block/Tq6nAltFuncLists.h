// The alternate-function maps of the four TQ6N classes: per port A to F a list of (pin in the
// port, function number, function name) ended by a negative pin, from which Init_GPIO computes
// the AFSR registers. TQ6N65x has no lists for ports B and F (nullptr).
#pragma once

#include "Records.h"

extern const AltFuncEntry* const kAltFuncListsTq6n50[6];
extern const AltFuncEntry* const kAltFuncListsTq6n60[6];
extern const AltFuncEntry* const kAltFuncListsTq6n65[6];
extern const AltFuncEntry* const kAltFuncListsTq6w90[6];
