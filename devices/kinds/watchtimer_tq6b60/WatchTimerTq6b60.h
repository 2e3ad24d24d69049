// The watch timer ("WatchTimer") of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) on the
// TQ6B50x-variant watch-timer page (watchtimer_tq6b50/WatchTimerPage.h) with the sources
// "MCCR3", "XSOSC" and "WDTRC": page, edit, refresh, the interval from the source and the
// interval choice, the time check and Init_WatchTimer in each family's driver names. Source 0
// is the clock the family binds, its watch-timer selector; 1 the sub-oscillator (32768 Hz while
// it runs); 2 the WDTRC (LSI / 16 while LSI runs); any other no clock.
#pragma once

#include "frame/Kind.h"

extern const Kind kWatchTimerTq6b60;
extern const Kind kWatchTimerTq6b65;
extern const Kind kWatchTimerTq6b70;
