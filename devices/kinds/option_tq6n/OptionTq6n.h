// OPTION page of the TQ6N families: a debug-message switch, the debug port and three demo
// switches, whose choices become the preprocessor defines of the define list. No check, no
// Init_ function; the families rebuild the define list at every recomputation. The four
// tables differ only in the debug ports offered.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq6n50;
extern const Kind kOptionTq6n60;
extern const Kind kOptionTq6n65;
extern const Kind kOptionTq6w90;
