// The programmable-gain amplifiers of CDev_TQ4D20x (the one entry "PGA" for PGA0 to PGA2): page,
// a check that reports nothing, and Init_PGA0.
#pragma once

#include "frame/Kind.h"

extern const Kind kPgaTd;
