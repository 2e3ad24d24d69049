// Timers of the TZ families: one kind for the three classes, a record per class where they
// differ. kTimerTz is CDev_TZ73D6136's (pins "T%dC", six interrupt items, the unused-pin message,
// the driver calls without prefix); kTimerTz73d2072 and kTimerTz70d4472 add the four sync items,
// keep three interrupt items and call the HAL driver (TZ70D4472 clears a captured counter with
// TIMER_ClearCounter). The family binds the "Timer clock (MCCR3)" item to the blocks; the clock
// sources PCLK/2 to PCLK/64 divide MCLK.
//
// Block: word 0 the control (bits 0-1 mode, 2-3 capture clearing edge, 4-6 clock source, 7 start
// level, 8 ADC trigger, 12-15 output polarity, register update, sync clear, sync start), word 2
// the divisor (1 to 64; 0 in a reset block), words 3, 4, 5, 8, 9 bits 0-15 the counts of the
// times in values 3, 4, 5, 8, 9 (ms), word 13 the interrupt enables.
#pragma once

#include <cstdint>

#include "frame/Kind.h"

extern const Kind kTimerTz;
extern const Kind kTimerTz73d2072;
extern const Kind kTimerTz70d4472;

namespace timer_tz {

// The timer number of instance n: TIMER8 and TIMER9 are instances 4 and 5.
constexpr int TimerNumber(int instance) { return instance < 4 ? instance : instance + 4; }

// Converts value[index] (ms) into a count of ticks of `hz` in word[index] bits 0-15 (2 to 65535,
// the nearer, a tie up; bits 16-31 kept) and stores the realised time. Without a clock the
// time is kept negated (0 becomes a mark below 0) and the count stays.
void TimeToCount(RegImage& block, int index, double hz);

// The CkSel constant of the block's clock source: "Error" for codes 5 and 7, "TnC" for 6.
const char* TimerClockName(const RegImage& block);

}  // namespace timer_tz
