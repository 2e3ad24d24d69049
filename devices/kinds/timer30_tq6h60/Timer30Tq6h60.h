// TIMER30 (the PWM timer, entry "TIMER30_PWM") of the TQ6H60x variant: its register page from
// the field table, the time check and Init_TIMER30 with its callback.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer30Tq6h60;
