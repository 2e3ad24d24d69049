// The alternate-function lists of the TQ6B50x ports A to F (TQ6B40x uses them too), from
// which Init_GPIO computes the AFSR registers.
#pragma once

#include "Records.h"

extern const AltFuncEntry* const kAltFuncListsTq6b50[6];
// The timer outputs under the names of the TQ6B40x peripheral list ("T10O" for "T10OUT"), with
// the codes of the lists above.
extern const AltFuncEntry* const kAltFuncAliasesTq6b40[6];
