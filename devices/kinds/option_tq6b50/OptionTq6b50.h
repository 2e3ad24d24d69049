// OPTION of the TQ6B50x variant: project options whose choices become the preprocessor
// defines of the define list. TQ6B50x and TQ6B40x share one table; TQ6E55x's differs in the
// ports of "Debug Port" (kOptionTq6e55).
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq6b50;
extern const Kind kOptionTq6e55;
