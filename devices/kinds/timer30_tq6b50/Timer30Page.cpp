// The TIMER30 page of the TQ6B50x variant: page, edit, refresh, fit, time check and the
// output-control value.
#include "kinds/timer30_tq6b50/Timer30Page.h"

#include <span>
#include <string>

#include "TextUtil.h"
#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "frame/PageParts.h"
#include "frame/TimerFit.h"
#include "kinds/shared_tq6b50/TimerParts.h"

using namespace pages;

namespace timer30_tq6b50 {

namespace {

// Shows a TIMER30 register image as a property page, takes edits back into it, fits the typed
// times to counts and writes the register lines. Tables drive most of it: the flag tables serve
// both the page and its edits. A typed time is kept as a request apart from its fitted value, so
// FitTimer30 can fit it anew when the clock changes; RefreshTimer30Page then shows the fitted
// values and Timer30TimesWrong tests them. Choosing the clock source also sets the external-clock
// bit, which decides whether times are shown at all.
constexpr int kDutyA = 2, kDutyB = 3, kDutyC = 4;
// Position of the EC30 input among the three clock choices; lower values are internal clocks.
constexpr int kSourceEc30 = 2;

// The six typed times with the width and the offset (in ticks) of their counts, in fit order;
// the requests are kept apart from the fitted times (frame/FitRequest.h).
struct TypedTime {
    // Pairs the value index where the fitted time is shown with the one where the typed request is
    // kept.
    RequestSlots slots;
    // Bits available to the count: 10 bits hold at most 1023, 14 bits 16383 and 16 bits 65535.
    int width;
    int offset;
};
// The second argument of TypedValue must match the one kTimer30Items in the header gives the same
// time. If they part, the page stores a request in one slot and the fit reads another.
constexpr TypedTime kTimes[] = {
    {TypedValue(kPeriod, 0), 16, 0}, {TypedValue(kDutyA, 1), 16, 0}, {TypedValue(kDutyB, 2), 16, 0},
    {TypedValue(kDutyC, 3), 16, 0},  {TypedValue(kDelay, 4), 10, 1}, {TypedValue(kTriggerTime, 5), 14, 2},
};
// Lets kEdits name a time by its shown index and still store into the request slot. The delay,
// shown at 9, is found in the fifth row and gives value index 36.
constexpr int RequestOfTime(int shown)
{
    for (const TypedTime& t : kTimes)
        if (t.slots.shown == shown)
            return t.slots.request;
    // Reached only for an index that has no row in kTimes; the six times used in kEdits all have
    // one.
    return -1;
}

// The field is two bits wide, so it can also hold 3, which has no text here.
constexpr const char* kModes[] = {"Interval", "Capture", "Back to back", nullptr};
constexpr const char* kEdges[] = {"Falling", "Rising", nullptr};
constexpr const char* kOutputModes[] = {"6 CH. mode", "A CH. mode", nullptr};
constexpr const char* kDelayPositions[] = {"front of A, befind of B", "Behind of A, front of B", nullptr};
constexpr const char* kCaptureEdges[] = {"Falling", "Rising", "Both", nullptr};
// The three-bit field counts from zero: 0 is every match and 3 shows "4 match", so the eight texts
// cover the whole range.
constexpr const char* kIntPeriods[] = {"every match", "2 match", "3 match", "4 match",
                                       "5 match",     "6 match", "7 match", " 8 match", nullptr};

// The two-state items of one bit, in page order.
constexpr EditRow kOutputItems[] = {
    {"Output control reg.", "B) Initial output", EditAction::Flag, kOutput, 15},
    {"Output control reg.", "A) Initial output", EditAction::Flag, kOutput, 14},
    {"Output control reg.", "AB) disabled output", EditAction::Flag, kOutput, 6},
    {"Output control reg.", "BB) disabled output", EditAction::Flag, kOutput, 5},
    {"Output control reg.", "CB) disabled output", EditAction::Flag, kOutput, 4},
    {"Output control reg.", "AA) disabled output", EditAction::Flag, kOutput, 2},
    {"Output control reg.", "BA) disabled output", EditAction::Flag, kOutput, 1},
    {"Output control reg.", "CA) disabled output", EditAction::Flag, kOutput, 0},
};
// Each row serves twice: AddFlagItems shows its bit and ApplyEditRows takes the edit of it, so the
// display and the edit cannot drift to different bits.
constexpr EditRow kIrqItems[] = {
    {"Interrupt reg.", "Hi-Z INT.", EditAction::Flag, kIrq, 6},
    {"Interrupt reg.", "Capture INT.", EditAction::Flag, kIrq, 5},
    {"Interrupt reg.", "Bottom INT.", EditAction::Flag, kIrq, 4},
    {"Interrupt reg.", "Period INT.", EditAction::Flag, kIrq, 3},
    {"Interrupt reg.", "A-CH. INT.", EditAction::Flag, kIrq, 2},
    {"Interrupt reg.", "B-CH. INT.", EditAction::Flag, kIrq, 1},
    {"Interrupt reg.", "C-CH. INT.", EditAction::Flag, kIrq, 0},
};
// Bits 4 to 0 stand for the same events as in kIrqItems; the Hi-Z and capture interrupts have no
// trigger counterpart.
constexpr EditRow kTriggerItems[] = {
    {"Trigger control reg.", "Bottom TRG.", EditAction::Flag, kTrigger, 4},
    {"Trigger control reg.", "Period TRG.", EditAction::Flag, kTrigger, 3},
    {"Trigger control reg.", "A-CH. TRG.", EditAction::Flag, kTrigger, 2},
    {"Trigger control reg.", "B-CH. TRG.", EditAction::Flag, kTrigger, 1},
    {"Trigger control reg.", "C-CH. TRG.", EditAction::Flag, kTrigger, 0},
};

// Does not use the group name in the rows, so the caller must open the group with that same title
// first. The pair selects the two state texts: low and high for the outputs, disable and enable
// for the rest.
void AddFlagItems(PageBuilder& page, std::span<const EditRow> rows, const RegImage& b, int pair)
{
    for (const EditRow& row : rows)
        page.TwoState(row.item, pair, Bit(b.word[row.word], row.shift));
}

// What the number after the action means depends on the action: Field, Flag, Whole and Divisor
// rows name a word of the block, Time rows a request slot. Group and item texts must equal those
// BuildTimer30Page puts on the page, since an edit is told by them.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Timer mode", EditAction::Field, kCtrl, 12, 2},
    {"Control reg.", "ECn edge", EditAction::Field, kCtrl, 11, 1},
    {"Control reg.", "Output mode", EditAction::Field, kCtrl, 10, 1},
    {"Control reg.", "Insert delay", EditAction::Flag, kCtrl, 9},
    {"Control reg.", "Delay position", EditAction::Flag, kCtrl, 8},
    {"Control reg.", "Capture polarity", EditAction::Field, kCtrl, 6, 2},
    {"Control reg.", "INT. period", EditAction::Field, kCtrl, 1, 3},
    {"Period/Duty reg.", "Period (ms)", EditAction::Time, RequestOfTime(kPeriod)},
    {"Period/Duty reg.", "A duty (ms)", EditAction::Time, RequestOfTime(kDutyA)},
    {"Period/Duty reg.", "B duty (ms)", EditAction::Time, RequestOfTime(kDutyB)},
    {"Period/Duty reg.", "C duty (ms)", EditAction::Time, RequestOfTime(kDutyC)},
    {"Prescaler reg.", "Clock source", EditAction::Whole, kSource},
    {"Prescaler reg.", "divisor(1~4096)", EditAction::Divisor, kDivisor},
    {"Output delay reg.", "Delay (ms)", EditAction::Time, RequestOfTime(kDelay)},
    {"Trigger Generator reg.", "Trigger (ms)", EditAction::Time, RequestOfTime(kTriggerTime)},
};

// The output-enable bit of each PWM output whose port pin has that function selected.
struct PwmOutput {
    const char* portPin;
    const char* function;
    int bit;
};
// The B-side outputs sit on the odd port pins with bits 13 to 11, the A-side outputs on the even
// ones with bits 10 to 8.
constexpr PwmOutput kPwmOutputs[] = {
    {"PE1", "PWM30AB", 13}, {"PE3", "PWM30BB", 12}, {"PE5", "PWM30CB", 11},
    {"PE0", "PWM30AA", 10}, {"PE2", "PWM30BA", 9},  {"PE4", "PWM30CA", 8},
};

// The registers in the order they are written, with the word each one takes.
struct RegisterLine {
    // Holds exactly one conversion: %d for the divisor, %08X for the other words.
    // WriteTimer30Registers picks the argument type to suit.
    const char* format;
    int word;
};
// OUTCR is left out because its value is not the plain word: it needs the key and pin enables from
// Timer30OutputControl.
constexpr RegisterLine kRegisterLines[] = {
    {"TIMER30->CR = 0x%08X;", kCtrl},        {"TIMER30->PDR = 0x%08X;", 1},
    {"TIMER30->ADR = 0x%08X;", 2},           {"TIMER30->BDR = 0x%08X;", 3},
    {"TIMER30->CDR = 0x%08X;", 4},           {"TIMER30->PREDR = %d - 1;", kDivisor},
    {"TIMER30->DLY = 0x%08X;", kDelayCount}, {"TIMER30->ADTCR = 0x%08X;", kTrigger},
    {"TIMER30->ADTDR = 0x%08X;", kTriggerCount},
};

}  // namespace

// Number rows are added without a value and RefreshTimer30Page fills them by their position in the
// group. Adding or moving a row within such a group therefore means changing the indices there
// too.
bool BuildTimer30Page(PropertyGrid* grid, const RegImage& b, const char* const* sources)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Timer mode", kModes, Field(w, 12, 2), "Select Timer operating mode");
    page.Choice("ECn edge", kEdges, Field(w, 11, 1), "Select Ext.(ECn) edge");
    page.Choice("Output mode", kOutputModes, Field(w, 10, 1), "Select Ext.(ECn) edge");
    page.TwoState("Insert delay", kPairDisableEnable, Bit(w, 9));
    page.Choice("Delay position", kDelayPositions, Field(w, 8, 1), "Select delay time position");
    page.Choice("Capture polarity", kCaptureEdges, Field(w, 6, 2), "Select Ext.(ECn) edge");
    page.Choice("INT. period", kIntPeriods, Field(w, 1, 3), "Select INT. period of match count");
    page.Group("Period/Duty reg.");
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    page.Number("A duty (ms)", "Specifies PWM A duty (ms)");
    page.Number("B duty (ms)", "Specifies PWM B duty (ms)");
    page.Number("C duty (ms)", "Specifies PWM C duty (ms)");
    page.Group("Prescaler reg.");
    page.Choice("Clock source", sources, Field(b.word[kSource], 0, 2), "Select Timer clock source");
    // The clock source is row 0 of this group, so the rows added here take 1 and 2, where the
    // refresh writes the divisor and the resulting clock.
    tq6b50::AddTimerDivisorItems(page, "divisor(1~4096)", Sprintf("%d", static_cast<std::int32_t>(b.word[kDivisor])),
                                 "Specifies Prescaler");
    page.Group("Output control reg.");
    AddFlagItems(page, kOutputItems, b, kPairLowHigh);
    page.Group("Output delay reg.");
    page.Number("Delay (ms)", "Specifies output delay (ms)");
    page.Group("Interrupt reg.");
    AddFlagItems(page, kIrqItems, b, kPairDisableEnable);
    page.Group("Trigger control reg.");
    AddFlagItems(page, kTriggerItems, b, kPairDisableEnable);
    page.Group("Trigger Generator reg.");
    page.Number("Trigger (ms)", "Specifies trigger generator (ms)");
    return true;
}

void ApplyTimer30Edit(RegImage& b, const PageEdit& e)
{
    // The flag tables are tried first, and an edit one of them takes ends here because it touches
    // nothing else.
    if (ApplyEditRows(kOutputItems, b, e) || ApplyEditRows(kIrqItems, b, e) || ApplyEditRows(kTriggerItems, b, e))
        return;
    ApplyEditRows(kEdits, b, e);
    // The source word has just been stored; the external-clock bit in the control word has to
    // follow it. Choice 2 (EC30) sets bit 14, choices 0 and 1 clear it. Without this the generated
    // CR value and the page would go on using the previous kind of clock.
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "Clock source"))
        SetField(b.word[kCtrl], kExtClockBit, 1, e.choice >= kSourceEc30);
}

void RefreshTimer30Page(PropertyGrid* grid, const RegImage& b)
{
    const bool external = Bit(b.word[kCtrl], kExtClockBit);
    // On an external clock the tick length is unknown, so a dash replaces each time while the
    // stored values stay untouched.
    auto time = [&](int index) { return external ? std::string("-") : TimeText(b.value[index]); };
    // Rows 0 to 3 are the period and the A, B and C duty, which lie side by side in value[1] to
    // value[4].
    for (int i = 0; i < 4; ++i)
        SetGroupItem(grid, "Period/Duty reg.", i, time(kPeriod + i));
    SetGroupItem(grid, "Prescaler reg.", 1, Sprintf("%d", static_cast<std::int32_t>(b.word[kDivisor])));
    SetGroupItem(grid, "Prescaler reg.", 2, FreqText(b.value[kClock]));
    SetGroupItem(grid, "Output delay reg.", 0, time(kDelay));
    SetGroupItem(grid, "Trigger Generator reg.", 0, time(kTriggerTime));
}

// The clock passed in must already be divided, as Timer30Tick turns the stored rate straight into
// the length of one tick. At 1 MHz a tick is 0.001 ms, so a period of 1 ms takes 1000 ticks.
void FitTimer30(RegImage& b, double f)
{
    b.value[kClock] = f;
    for (const TypedTime& t : kTimes)
        FitFromRequest(b, t.slots, [&] { FitTimerPeriod(b, t.width, t.slots.shown, t.offset, f); });
}

// A negative fitted value marks a time that could not be given. With source 1, a valid divisor and
// a B duty below zero this is true; with source 2 the same values give false, because no internal
// clock is counting.
bool Timer30TimesWrong(const RegImage& b)
{
    return b.word[kSource] < kSourceEc30 && !DivisorUnset(b.word[kDivisor]) &&
           (b.value[kPeriod] < 0 || b.value[kDutyA] < 0 || b.value[kDutyB] < 0 || b.value[kDutyC] < 0);
}

// Reads the control bit rather than the source word; ApplyTimer30Edit keeps the two in agreement.
bool Timer30CountsItsClock(const ItemPlace& p) { return !Bit(p.block->word[kCtrl], kExtClockBit); }

double Timer30Tick(const ItemPlace& p) { return TickMs(p.block->value[kClock]); }

std::uint32_t Timer30OutputControl(const FamilyFrame& family, const RegImage& b)
{
    // The key is joined by OR, so bits 31-16 of the stored word must be zero or they would corrupt
    // it. With 0x4000 stored and PWM30AB selected on PE1, the result is 0x76A16000.
    std::uint32_t value = b.word[kOutput] | (kOutcrWriteKey << 16);
    for (const PwmOutput& out : kPwmOutputs) {
        const int pin = family.FindPinByFunc(out.portPin, 0);
        // The range test comes first so that GetPinSelFunc is asked only about pins 1 to pinCount.
        // A port pin that was not found, or one with another function selected, leaves its output
        // disabled.
        if (pin >= 1 && pin <= family.pinCount && EqualsNoCase(family.GetPinSelFunc(pin), out.function))
            value |= 1u << out.bit;
    }
    return value;
}

}  // namespace timer30_tq6b50

namespace timer30_tq6b50 {

void WriteTimer30Registers(FamilyFrame& family, const RegImage& b)
{
    for (const RegisterLine& line : kRegisterLines) {
        // The divisor is printed with %d and so needs a signed argument, while the %08X lines take
        // the unsigned word. A new decimal line in the table would need the same cast.
        if (line.word == kDivisor)
            family.WritePeriLine(line.format, static_cast<std::int32_t>(b.word[line.word]));
        else
            family.WritePeriLine(line.format, b.word[line.word]);
    }
}

}  // namespace timer30_tq6b50
