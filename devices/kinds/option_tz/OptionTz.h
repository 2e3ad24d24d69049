// OPTION of the TZ families: project options whose choices become the preprocessor defines of
// the define list (the family's recomputation builds it with OptionDefineList). The TZ73
// families share one table (kOptionTz); TZ70D4472 adds the LED demo. Edits go through
// ApplyFieldEdit; no check, no Init_ function.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTz;
extern const Kind kOptionTz70d4472;
