// What TIMER1n and TIMER2n of the TQ6B50x variant share: the layout of their control word
// (bit 14 external clock, 12-13 mode, 11 ECn edge, 8 start low, 6-7 capture edge, 5 match and
// 4 capture interrupt), their period and duty (value[1], value[2]) and clock (value[4]), and
// the page items, edits, refresh and time check that read them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "frame/PageParts.h"

namespace tq6b50 {

using namespace pages;

constexpr int kTimerCtrl = 0, kTimerPeriodCount = 1, kTimerDutyCount = 2, kTimerDivisor = 4;
constexpr int kTimerPeriod = 1, kTimerDuty = 2, kTimerClock = 4;
constexpr int kTimerExtClockBit = 14, kTimerStartLowBit = 8, kTimerMatchIrqBit = 5, kTimerCaptureIrqBit = 4;

// "Timer mode" and "ECn edge".
void AddTimerModeItems(PageBuilder& page, std::uint32_t ctrl);
// "Initial output", "Capture polarity", "Match INT." and "Capture INT.".
void AddTimerOutputItems(PageBuilder& page, std::uint32_t ctrl);
// The groups "Data A reg." and "Data B reg." with the period and duty.
void AddTimerTimeGroups(PageBuilder& page);
// The divisor item with its text and help, and the greyed "Freq. (MHz)" after it.
void AddTimerDivisorItems(PageBuilder& page, const char* name, const std::string& text, const char* help);
// The edits of the items above.
extern const std::span<const EditRow> kTimerEdits;
// The period and duty, or "-" while an external clock counts.
void RefreshTimerTimes(PropertyGrid* grid, const RegImage& block);
// The divisor (word 4) into item `divisorItem` of "Prescaler reg." and the timer clock
// (value[4]) into the item after it.
void RefreshTimerPrescaler(PropertyGrid* grid, const RegImage& block, int divisorItem);
// An internal clock that could not realise a time (marked negative by the fit).
bool TimerTimesWrong(const RegImage& block);

}  // namespace tq6b50
