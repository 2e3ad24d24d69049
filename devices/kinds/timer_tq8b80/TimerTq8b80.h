// TIMER0 to TIMER9 of the TQ8B80x variant (TQ8B80x, TQ8B85x). Their page, check, count fits
// and Init_ functions are not built yet; the blocks are saved and reset to zero.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimerTq8b80;
