// TIMER30 of the PLL families ("TIMER30_PWM"), the three-channel PWM timer of TQ6B60x, TQ6B65x
// and TQ6B70x on the TQ6B50x-variant TIMER30 page (timer30_tq6b50/Timer30Page.h). It counts
// the family's "Timer30 (MCCR2)" selector, which each family binds to its block, PCLK or its EC30
// input. Init_TIMER30 writes the registers (TQ6B60x, TQ6B70x, with their own driver names) or
// fills a configuration structure (TQ6B65x).
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer30Tq6b60;
extern const Kind kTimer30Tq6b65;
extern const Kind kTimer30Tq6b70;
