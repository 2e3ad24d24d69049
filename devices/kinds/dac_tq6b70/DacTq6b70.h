// The DAC of TQ6B70x (its block differs from TQ6B65x's): page, edit, the refresh of the offset
// value and Init_DAC with its handler when the interrupt is on; no check. Block: word 2 bits 1-2
// the reload, bit 3 the fetch selection, bit 5 soft on/off, bit 7 the interrupt, bit 8 the
// reference (AVDD, DAVREF); word 3 bits 0-3 the gain (-30 dB to +30 dB in 6 dB steps; above 10
// counts as the first); word 4 bits 0-3 the offset value, bit 6 its direction (added), bit 7
// the offset on.
#pragma once

#include "frame/Kind.h"

extern const Kind kDacTq6b70;
