// Comparators CMP0 and CMP1 of TQ6N50x, TQ6N60x and TQ6N65x: the descriptor table and its page,
// the input-pin check and Init_CMPn.
#pragma once

#include "frame/Kind.h"

extern const Kind kCmpTq6n;
