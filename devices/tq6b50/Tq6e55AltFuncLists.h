// The alternate-function lists of the TQ6E55x ports A to F, from which Init_GPIO computes
// the AFSR registers.
#pragma once

#include "Records.h"

extern const AltFuncEntry* const kAltFuncListsTq6e55[6];
