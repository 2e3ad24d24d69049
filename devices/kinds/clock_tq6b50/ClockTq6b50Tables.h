// The clock descriptor table and the SystemClock_Config code table of TQ6B50x (which TQ6B40x
// uses unchanged, TQ6E55x with other HIRCSEL texts), the tables of the TQ6N families made from
// them, and the ids of the clock fields.
#pragma once

#include "Records.h"

namespace tq6b50clock {

enum ClockField {
    kMclksel = 1, kHircen = 2, kHircsel = 3, kXmoscen = 4, kXmfrng = 5, kXtal = 6, kXsoscen = 7, kWdtrcen = 8,
    kHclkdiv = 11, kHclkMhz = 12, kPclkdiv = 13, kPclkMhz = 14,
    kClkoen = 21, kPolsel = 22, kClkos = 23, kClkodiv = 24, kClkoMhz = 25,
    kMonen = 31, kMacts = 32, kMoncs = 33,
    kWldiv = 41, kWtLcdKhz = 42, kSystdiv = 43, kSysTickMhz = 44,
};

extern const PropDesc kClockFieldsTq6b50[];
extern const CodeLine kClockCodeTq6b50[];
// The TQ6B50x descriptor table with the 32 MHz texts of HIRCSEL; TQ6E55x writes
// SystemClock_Config from kClockCodeTq6b50.
extern const PropDesc* const kClockFieldsTq6e55;
// TQ6N50x, TQ6N60x, TQ6N65x: the 32 MHz texts of HIRCSEL and no XMFRNG item; their
// SystemClock_Config configures the crystal pins without a range and prints the bus clocks with
// six decimals.
extern const PropDesc* const kClockFieldsTq6n;
extern const CodeLine* const kClockCodeTq6n;
// TQ6W90x: the TQ6B50x tables with other units in two help texts and six decimals.
extern const PropDesc* const kClockFieldsTq6w90;
extern const CodeLine* const kClockCodeTq6w90;

}  // namespace tq6b50clock
