// The 16-bit timers of the table-driven families: page, period in ms, pin check and Init_TIMER
// functions. The variants differ in their tables (TQ4D25x and TQ4D35x share theirs, TQ4D20x has
// fewer rows, CDev_TQ8D406 its own) and in the family clock items an external clock takes.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimerTq4d35;
extern const Kind kTimerTq4d25;
extern const Kind kTimerTq4d20;
extern const Kind kTimerTq8d406;
