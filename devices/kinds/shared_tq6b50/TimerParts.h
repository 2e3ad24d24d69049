// What TIMER1n and TIMER2n of the TQ6B50x variant share, and the TQ6N timers with them: the
// layout of their control word (bit 14 external clock, 12-13 mode, 11 ECn edge, 8 start low,
// 6-7 capture edge, 5 match and 4 capture interrupt), their period and duty (value[1],
// value[2], fitted to counts in the words of the same numbers) and clock (value[4]), and the
// page items, edits, refresh, fit and time check that read them. TIMER4n of the TQ6N families
// keeps its times and clock elsewhere (TimerSlots).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "frame/FitRequest.h"
#include "frame/PageParts.h"

namespace tq6b50 {

using namespace pages;

constexpr int kTimerCtrl = 0, kTimerPeriodCount = 1, kTimerDutyCount = 2, kTimerDivisor = 4;
constexpr int kTimerPeriod = 1, kTimerDuty = 2, kTimerClock = 4;
// The period and duty as typed, kept apart from the fitted ones the page shows (frame/FitRequest.h).
constexpr int kTimerPeriodRequest = TypedValue(kTimerPeriod, 0).request;
constexpr int kTimerDutyRequest = TypedValue(kTimerDuty, 1).request;
constexpr int kTimerExtClockBit = 14, kTimerStartLowBit = 8, kTimerMatchIrqBit = 5, kTimerCaptureIrqBit = 4;

// "Timer mode" and "ECn edge".
void AddTimerModeItems(PageBuilder& page, std::uint32_t ctrl);
// "Initial output", "Capture polarity", "Match INT." and "Capture INT.".
void AddTimerOutputItems(PageBuilder& page, std::uint32_t ctrl);
// "Capture polarity", "Match INT." and "Capture INT.".
void AddTimerCaptureItems(PageBuilder& page, std::uint32_t ctrl);
// The groups "Data A reg." and "Data B reg." with the period and duty.
void AddTimerTimeGroups(PageBuilder& page);
// The divisor item with its text and help, and the greyed "Freq. (MHz)" after it.
void AddTimerDivisorItems(PageBuilder& page, const char* name, const std::string& text, const char* help);
// The edits of the items above.
extern const std::span<const EditRow> kTimerEdits;
// Where a timer keeps its period, its duty (value and count of the same number) and its clock.
struct TimerSlots {
    int period = kTimerPeriod;
    int duty = kTimerDuty;
    int clock = kTimerClock;
};

// The period and duty, or "-" while an external clock counts.
void RefreshTimerTimes(PropertyGrid* grid, const RegImage& block, const TimerSlots& slots = {});
// The times, then in items `first` and `first + 1` of "Prescaler reg." the divisor word
// (signed) and the clock in MHz ("Stop" without one).
void RefreshTimerPage(PropertyGrid* grid, const RegImage& block, int divisorWord, int first = 0,
                      const TimerSlots& slots = {});
// An internal clock that could not realise a time (marked negative by the fit).
bool TimerTimesWrong(const RegImage& block);
bool TimerSlotsWrong(const RegImage& block, const TimerSlots& slots);
// The check of a timer whose internal clock (external-clock bit clear) is divided by the word
// `divisorWord`: a divisor below 1 blames the timer itself, else a time the clock could not
// realise (TimerSlotsWrong) blames "Clock"; each logs "Time setting is wrong" and notes the timer.
bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec, int divisorWord, const TimerSlots& slots);
template <int DivisorWord, TimerSlots Slots = TimerSlots{}>
bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckTimerClock(family, blockSpec, DivisorWord, Slots);
}
// A timer's divisor: its word, its page item and its largest value.
struct TimerDivisor {
    int word;
    const char* item;
    int largest;
};
// The period and duty of an internal clock, typed below one tick or past the counter's end,
// with the divisor or the bound clock that moves them.
void HeldTimerTimes(FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& block, const TimerDivisor& divisor,
                    const TimerSlots& slots, HeldValues& out);
template <const TimerDivisor& D, TimerSlots Slots = TimerSlots{}>
void HeldTimerTimes(FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& block, int, HeldValues& out)
{
    HeldTimerTimes(family, blockSpec, block, D, Slots, out);
}
// `clock` divided by the divisor word taken as a signed number; 0 (no clock) for a divisor
// below 1, as in a block never edited.
double PrescaledClock(double clock, std::uint32_t divisorWord);
// The period and duty fitted from their requests to `width`-bit counts of `clock`; without a
// clock they are kept negated and the counts stay.
void FitTimerTimes(RegImage& block, int width, const TimerSlots& slots, double clock);

}  // namespace tq6b50
