// The RTC of TQ6N50x, TQ6N60x and TQ6N65x: its descriptor table and page, the check of the
// sub-oscillator pins and Init_RTCC.
#pragma once

#include "frame/Kind.h"

extern const Kind kRtcTq6n;
