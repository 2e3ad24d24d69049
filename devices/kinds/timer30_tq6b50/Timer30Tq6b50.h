// TIMER30, the three-channel PWM timer of TQ6B50x and TQ6B40x: page, edit, refresh, derived
// counts (period, three duties, dead time, ADC trigger), time check and Init_TIMER30.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer30Tq6b50;
