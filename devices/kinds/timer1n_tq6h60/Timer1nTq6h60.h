// TIMER1n and TIMER2n of the TQ6H60x variant: register pages from their field tables, the time
// check and Init_TIMER1n/Init_TIMER2n with their callbacks. TIMER2n is TIMER1n with "1n" named
// "2n" and its prescaler written as entered.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer1nTq6h60;
extern const Kind kTimer2nTq6h60;
