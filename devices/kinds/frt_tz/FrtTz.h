// Free-run timer of CDev_TZ70D4472 ("FreeRunTimer"): its page with edit and refresh, the fit of
// the period to the period register, the check and Init_FRT. Its clock is LSI / 16, XIN / 32 or
// the sub oscillator, each only while that oscillator runs.
//
// Block: word 0 bit 0 match and bit 1 overflow interrupt, bit 2 match clear disabled, bits 4-5
// the clock source; word 2 the period register (count - 1); value 2 the period in ms (1 ms in a
// new project).
#pragma once

#include "frame/Kind.h"

extern const Kind kFrtTz;
