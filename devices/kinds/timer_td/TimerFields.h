// Ids of the fields of the timer tables of the table-driven families.
#pragma once

namespace timer_td {

enum FieldId {
    kMode = 1, kClrmod = 2, kCksel = 3, kStartlvl = 4, kAdctrgen = 5, kIosel = 6, kOutpol = 7, kUao = 8,
    kTrgmod = 9, kTen = 11,
    kMaie = 21, kPwmEvent = 21,  // TQ4D: GRA match interrupt; CDev_TQ8D406: its PWM event choice
    kMbie = 22, kOvie = 23, kIrqPrio = 24,
    kPeriodClk = 31, kDutyClk = 32, kPeriodMs = 33, kTrgpnt = 41, kPrs = 51,
    kSyncdly = 61, kCsync = 62, kSsync = 63, kT0syncb = 64,  // T0SYNCB .. T7SYNCB: 64 .. 71
    kExt0Src = 80, kExt0Prs = 81,
};

// The word of "PRS", the prescaler of the counter clock (the whole word, 1 to 1024).
inline constexpr int kPrescalerWord = 2;

}  // namespace timer_td
