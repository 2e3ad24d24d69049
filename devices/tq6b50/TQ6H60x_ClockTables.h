// The clock settings block of CDev_TQ6H60x: its field table (the "Clock" page) and the code table
// of SystemClock_Config, with the field ids the computation and the clock view use.
#pragma once

#include "Records.h"

namespace tq6h60 {

enum ClockField {
    kLsecon = 1, kLsicon = 2, kHsicon = 3, kHsecon = 4, kXin = 5, kMclkSource = 6,
    kPllEnable = 11, kPllSource = 12, kPllMode = 13, kPrediv = 14, kPostdiv1 = 15, kPostdiv2 = 16, kOutdiv = 17,
    kLseMonitor = 21, kHseMonitor = 22, kMclkMonitor = 23, kClkoen = 24, kClkodiv = 25, kClkoFreq = 26,
    kPllInMHz = 30, kVcoOutMHz = 31, kPllOutMHz = 32, kMclkMHz = 33,
};

// MCLK Source choices.
enum MclkSource { kMclkLsi = 0, kMclkLse = 1, kMclkPllIn = 2, kMclkPllOut = 3 };

extern const PropDesc kClockFields[];
extern const CodeLine kClockCode[];

}  // namespace tq6h60
