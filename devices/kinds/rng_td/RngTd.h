// The random number generator of the TQ4D families (TQ4D20x, TQ4D25x, TQ4D35x).
#pragma once

#include "frame/Kind.h"

extern const Kind kRngTd;
