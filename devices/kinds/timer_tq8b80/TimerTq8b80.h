// TIMER0 to TIMER9 of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page built in code, the period
// and duty fitted to 16-bit counts of the timer clock (TCLK = PCLK / prescaler, the blocks'
// clock being PCLK, or the external clock of the timer's group), the pin and time check and
// init_TIMER with its handler.
//
// Block: word 0 control (bits 0-1 mode, 3 capture clear edge, 4-6 clock source, 7 initial
// output, 8 and 9 match interrupts, 10 overflow interrupt), words 2 and 3 general registers A
// and B (bits 0-15 the count minus 1), word 4 the prescaler; value 2 the period and value 3 the
// PWM duty in ms, value 4 TCLK in Hz.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/Kind.h"

extern const Kind kTimerTq8b80;

namespace timer_tq8b80 {

constexpr int kCtrl = 0, kGeneralA = 2, kGeneralB = 3, kPrescaler = 4;
constexpr int kPeriod = 2, kDuty = 3, kTclk = 4;

// The external clock item of timer n: 0 for TIMER0-1, 1 for TIMER2-5, 2 for TIMER6-9.
int ExternalClockOf(int timer);

// The clock f (Hz) that counts the timer: TCLK/2, /4, /16 or /64 (codes 0-3), the external
// clock `externalHz` (4 and 5), none from the pin (6 and 7). Without a PCLK that is a positive
// finite number f is 0; with a PCLK and a prescaler below 1 TCLK has no finite value and f is
// +infinity.
double TimerClockHz(const RegImage& block, double pclkHz, double externalHz);

// Fits value[i] (ms) to 2 .. 65536 ticks of f, the nearest count (a tie takes the larger);
// bits 0-15 of word i take the count minus 1, value[i] the time it gives. Without a clock the
// time is kept negated and the word left alone; an infinite f (prescaler 0) gives no usable
// tick: count 1 (register 0) and a time of 0.
void FitTimerCount(RegImage& block, int i, double f);

}  // namespace timer_tq8b80
