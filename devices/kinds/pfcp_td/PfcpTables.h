// Field ids of the PFC PWM page of CDev_TQ4D35x (the tables and the record that holds them are
// in PfcpTables.cpp).
#pragma once

#include "Records.h"

namespace pfcp_td {

enum PfcpField {
    kMode = 1, kUpdown = 2, kAsym = 3, kUabol = 4, kTuolb = 5, kBuolb = 6, kTuola = 7, kBuola = 8,
    kUab = 9, kTupb = 10, kBupb = 11, kTupa = 12, kBupa = 13, kPtup = 14, kBtup = 15, kClkdiv = 16,
    kIrqPriority = 17,
    kPrdieb = 18, kBotieb = 19, kPrdiea = 20, kBotiea = 21, kAtr6ie = 22, kAtr1ie = 27,
    kDten = 28, kPshrt = 29, kDtclk = 30, kBdtol = 31, kAdtol = 32, kBdt = 33, kAdt = 34,
    kProtpol0 = 35, kProtdiv0 = 44, kProtd0 = 45, kProtpol1 = 46, kProtdiv1 = 55, kProtd1 = 56,
    kTrigger1Update = 57,  // "ATUDT t", "ATMOD t", "ATCNT t" are 54 + 3t .. 56 + 3t
    kBoc = 75, kAoc = 76, kBdol = 77, kAdol = 78, kBsl = 79, kAsl = 80, kSwfo = 81, kBfl = 82, kAfl = 83,
    kPeriod = 84, kDah = 85, kDal = 86, kDbh = 87, kDbl = 88,
};
// "Period(us)" has the id of "BUPB" (a look-up by id finds "BUPB"); its value is double 24.
constexpr int kPeriodUsValue = 24;

}  // namespace pfcp_td
