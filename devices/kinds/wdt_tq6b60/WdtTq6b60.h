// The watchdog ("WDT") of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) on the TQ6B50x-variant
// watchdog page (wdt_tq6b50/WdtPage.h) with the sources "WDTRC" and "MCCR3": page, edit,
// refresh, the period fitted to 2 to 2^24 ticks of the watchdog clock, the time check and
// Init_WDT in each family's driver names. Word 6 0 counts the WDTRC (LSI / 16, while LSI runs),
// any other the clock the family binds, its watchdog selector; the generated clock name
// follows bit 0 of word 6.
#pragma once

#include "frame/Kind.h"

extern const Kind kWdtTq6b60;
extern const Kind kWdtTq6b65;
extern const Kind kWdtTq6b70;
