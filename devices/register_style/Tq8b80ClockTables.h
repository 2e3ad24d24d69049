// Clock descriptor and clock code-template tables of TQ8B80x (and TQ8B85x), and the ids of the
// clock fields that the clock computation, check, configurator and generator use.
#pragma once

#include "Records.h"

namespace tq8b80 {

// Field ids of the clock descriptor table.
enum ClockFieldId {
    kRoscen = 1, kIosc16en = 2, kSxoscen = 3, kMxoscen = 4, kMainXtal = 5,
    kMclksel = 11, kHclkdiv = 14, kPclkdiv = 15, kHclkMHz = 16, kPclkMHz = 17, kMclkMHz = 18,
    kMclkmnt = 22, kMxoscie = 23, kMclkie = 24, kRecover = 25,
    kClkoen = 31, kClkosel = 32, kClkodiv = 33, kClkoMHz = 34,
    kPllen = 42, kPllOutMHz = 52, kPllInput = 53, kPllInMHz = 54,
};

// Doubles of the clock block (MHz): only the PLL output is entered, the others are computed.
enum ClockDouble { kPllOutValue = 9, kPllInValue = 10, kHclkValue = 12, kPclkValue = 13, kMclkValue = 14,
                   kClkoValue = 15 };

extern const PropDesc kClockFields[];
extern const CodeLine kClockCode[];

// The output frequencies the PLL makes, in MHz: SystemClock_Config names each as PLL<n>MHz,
// the driver has no setting for any other. "PLL Out(MHz)" takes a whole number from the first
// to the last, as its help states.
inline constexpr int kPllOutputsMHz[] = {8, 12, 16, 20, 24, 32, 36, 40, 48, 50, 56, 60, 64, 72, 75, 80, 96, 100};

}  // namespace tq8b80
