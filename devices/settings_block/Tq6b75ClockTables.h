// TQ6B75x clock settings block: the field ids of its descriptor table, the words of its
// doubles, and the descriptor and code-template tables.
#pragma once

#include "Records.h"

namespace tq6b75 {

// Field ids of the clock descriptor table.
enum ClockField : int {
    kHsecon = 1, kHsicon = 2, kLsicon = 3, kLsecon = 4, kXtalMHz = 5, kMclksel = 6, kPllclksel = 7,
    kHseie = 11, kHsemnt = 12, kMclkmnt = 13, kMclkie = 14, kMclkrec = 15,
    kClkoen = 16, kClkodiv = 18, kClkoMHz = 19,
    kPllen = 22, kBypassb = 23, kPrediv = 24, kPostdiv1 = 25, kPostdiv2 = 26, kOutdiv = 27,
    kVcoMHz = 30, kPllOutMHz = 31, kMclkMHz = 32, kHclkMHz = 33, kPclkMHz = 34,
    kNcskip = 41, kNcopt = 42, kIse = 43, kEssmt = 44, kEsisel = 45,
    kText1csel = 51, kText1div = 52, kStcsel = 53, kStdiv = 54, kText3csel = 55, kText3div = 56,
    kText20csel = 57, kText20div = 58, kWtextcsel = 59, kWtextcdiv = 60, kLsi40k = 61, kWdtcsel = 62,
    kWdtdiv = 63, kPd0csel = 64, kPd0div = 65, kUsbcsel = 66, kUsbextclken = 67, kRtccsel = 68,
    kRtcdiv = 69, kTsrefclkSel = 70, kTssenseclkSel = 71, kLsitsEn = 72, kText21csel = 73,
    kText21div = 74, kText40csel = 75, kText40div = 76,
};

// Doubles of the clock block, in MHz; 26 is the PLL output typed (0: none was), which the
// output the dividers give (20) is judged against.
enum ClockDouble : int {
    kVcoValue = 19, kPllOutValue = 20, kXtalValue = 21, kMclkValue = 22, kHclkValue = 23, kPclkValue = 24,
    kClkoValue = 25, kPllTypedValue = 26,
};

extern const PropDesc kClockFields[];
extern const CodeLine kClockCode[];

}  // namespace tq6b75
