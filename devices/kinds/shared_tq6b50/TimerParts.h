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
#include "frame/ItemSpec.h"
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
// `divisorWord`: a time the clock could not realise (TimerSlotsWrong) logs "Time setting is
// wrong", blames "Clock" and notes the timer. A divisor below 1 is its declaration's
// (TimerDivisorSpec), which the frame tells.
// The clock it tests is the one the instance counts: the family's binding, or where the
// instance's own settings choose another, `counted`'s.
using CountedClock = ClockRef (*)(const BlockSpec& blockSpec, int instance, const RegImage& block);
bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec, int divisorWord, const TimerSlots& slots,
                     CountedClock counted = nullptr);
template <int DivisorWord, TimerSlots Slots = TimerSlots{}, CountedClock Counted = nullptr>
bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckTimerClock(family, blockSpec, DivisorWord, Slots, Counted);
}
// ---- What the items take ----------------------------------------------------------------------

// Whether the timer counts its internal clock (the external-clock bit clear).
bool CountsItsClock(const ItemPlace& place);
// Whether it counts its internal clock in one of the modes of `Modes` (bit k: mode k of word 0
// bits 12-13), the modes whose code writes a time.
template <unsigned Modes>
bool CountsInModes(const ItemPlace& place)
{
    return CountsItsClock(place) && ((Modes >> Field(place.block->word[kTimerCtrl], 12, 2)) & 1u) != 0;
}
// One tick of the clock in value[Slots.clock]: how far a fitted time moves at the next count.
template <TimerSlots Slots>
double TimerTick(const ItemPlace& place)
{
    return TickMs(place.block->value[Slots.clock]);
}
// "Timer mode": what the entry is, never a way to give a time.
constexpr ItemSpec TimerModeSpec() { return {.item = "Timer mode", .mode = true}; }
// The divisor item `item` of "Prescaler reg.", the whole word `word`, 1 to `largest`, while the
// internal clock counts.
constexpr ItemSpec TimerDivisorSpec(const char* item, int word, double largest = 4096)
{
    return {.group = "Prescaler reg.", .item = item, .takes = WholeFrom(1, largest), .quantity = Quantity::Divisor,
            .askedWord = word, .inForce = CountsItsClock};
}
// The period and the duty of AddTimerTimeGroups, fitted from their requests (FitTimerTimes),
// in force in the modes whose code writes them.
template <TimerSlots Slots, unsigned Modes>
constexpr ItemSpec TimerPeriodSpec()
{
    return {.group = "Data A reg.", .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
            .request = TypedValue(Slots.period, 0), .codeValue = Slots.period, .step = TimerTick<Slots>,
            .inForce = CountsInModes<Modes>};
}
template <TimerSlots Slots, unsigned Modes>
constexpr ItemSpec TimerDutySpec()
{
    return {.group = "Data B reg.", .item = "PWM duty (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
            .request = TypedValue(Slots.duty, 1), .codeValue = Slots.duty, .step = TimerTick<Slots>,
            .inForce = CountsInModes<Modes>};
}
// The modes as bits of CountsInModes: every mode, and the modes by number (0 periodic, 1
// capture, 2 one-shot, 3 PWM).
inline constexpr unsigned kAllTimerModes = 0b1111, kPulseModes = 0b1100, kModesButCapture = 0b1101;

// `clock` divided by the divisor word taken as a signed number; 0 (no clock) for a divisor
// below 1, as in a block never edited.
double PrescaledClock(double clock, std::uint32_t divisorWord);
// The period and duty fitted from their requests to `width`-bit counts of `clock`; without a
// clock they are kept negated and the counts stay.
void FitTimerTimes(RegImage& block, int width, const TimerSlots& slots, double clock);

}  // namespace tq6b50
