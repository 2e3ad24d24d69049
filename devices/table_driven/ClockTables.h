// Clock descriptor and clock code-template tables of the table-driven families, and the
// ids of the clock fields that the tables, the clock computation, checks and generator use.
#pragma once

#include "Records.h"

namespace td {

// Field ids of the clock descriptor tables.
enum ClockFieldId {
    kLsicon = 1, kHsicon = 2, kHsecon = 3, kMclksel = 4, kPllprediv = 5, kPllclksel = 6,
    kPclkdiv = 7, kHclkdiv = 8, kHseie = 10, kHsemnt = 11, kMclkmnt = 12, kMclkie = 13, kMclkrec = 14,
    kClkoen = 15, kClkoinsel = 16, kClkodiv = 17, kClkoMHz = 18,
    kPrediv = 24, kPostdiv1 = 25, kPostdiv2 = 26, kOutdiv = 27, kPllmode = 28, kVcoMHz = 30, kPllOutMHz = 31,
    kHclkMHz = 33, kPclkMHz = 34, kXtalMHz = 35, kLsecon = 36, kMclkMHz = 37,
    kHseisel = 41, kHsenfen = 42, kHsenfsel = 43,
    kStcsel = 51, kStdiv = 52, kWdtcsel = 53, kWdtcdiv = 54, kMpwm0csel = 55, kMpwm0cdiv = 56,
    kMpwm1csel = 57, kMpwm1cdiv = 58, kTimerAcsel = 59, kTimerAcdiv = 60, kTimerBcsel = 61, kTimerBcdiv = 62,
    kAdccsel = 63, kAdccdiv = 64, kPgacsel = 65, kPgacdiv = 66, kPgbcsel = 67, kPgbcdiv = 68,
    kPgccsel = 69, kPgccdiv = 70, kFrtcsel1 = 71, kFrtcdiv1 = 72, kUartcsel = 73, kUartcdiv = 74,
    kFrtcsel0 = 75, kFrtcdiv0 = 76, kLseie = 81,
};

// Doubles of the clock settings block (MHz).
enum ClockDouble { kVcoValue = 19, kPllOutValue = 20, kXtalValue = 21, kHclkValue = 22, kPclkValue = 23,
                   kClkoValue = 24, kMclkValue = 25 };

extern const PropDesc* const kClockFieldsTQ4D25x;  // also CDev_TQ4D35x
extern const PropDesc* const kClockFieldsTQ4D20x;
extern const PropDesc* const kClockFieldsTQ8D406;

extern const CodeLine* const kClockCodeTQ4D25x;    // also CDev_TQ4D35x
extern const CodeLine* const kClockCodeTQ4D20x;
extern const CodeLine* const kClockCodeTQ8D406;

}  // namespace td
