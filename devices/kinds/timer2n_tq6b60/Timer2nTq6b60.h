// TIMER2n of the PLL families: the 32-bit timers TIMER20 and TIMER21 of TQ6B60x, TQ6B65x and
// TQ6B70x on the TQ6B50x-variant TIMER2n page (timer2n_tq6b50/Timer2nPage.h). TIMER20 counts the
// family's "Timer2n (MCCR2)" selector, which each family binds to these blocks, PCLK or its EC20
// input; TIMER21 PCLK or EC21. The records differ in how a capture source the page cannot set
// shows, and in Init_TIMER2<n>: TQ6B60x and TQ6B70x name one configuration type per mode,
// TQ6B65x writes every field of one type.
#pragma once

#include "frame/Kind.h"

extern const Kind kTimer2nTq6b60;
extern const Kind kTimer2nTq6b65;
extern const Kind kTimer2nTq6b70;
