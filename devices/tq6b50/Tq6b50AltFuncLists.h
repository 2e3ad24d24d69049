// The alternate-function lists of the TQ6B50x ports A to F (TQ6B40x uses them too), from
// which Init_GPIO computes the AFSR registers.
#pragma once

#include "Records.h"

extern const AltFuncEntry* const kAltFuncListsTq6b50[6];
