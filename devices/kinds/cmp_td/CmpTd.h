// The comparators of CDev_TQ4D35x ("CMP0" to "CMP3"): page, pin check and Init_CMP with its
// callback.
#pragma once

#include "frame/Kind.h"

extern const Kind kCmpTd;
