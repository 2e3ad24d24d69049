// What TIMER1n and TIMER2n of the TQ6B50x variant share.
#include "kinds/shared_tq6b50/TimerParts.h"

#include "CDev_Parent.h"
#include "frame/FitRequest.h"
#include "frame/KindSteps.h"
#include "frame/TimerFit.h"

namespace tq6b50 {

namespace {

// Builds, refreshes, checks and fits the settings of timers that share one control-word layout.
// The page items and the edit rows name the same items and bits, so a change to one has to be made
// in the other. A typed time goes to a request slot, FitTimerTimes turns it into a value and a
// count, and the refresh functions and CheckTimerClock read that result. While the external-clock
// bit is set, the times are shown as "-" and not checked.
constexpr const char* kModes[] = {"Timer/Counter", "Capture", "PPG 1 shot", "PPG repeat", nullptr};
constexpr const char* kEdges[] = {"Falling", "Rising", nullptr};
constexpr const char* kCaptureEdges[] = {"Falling", "Rising", "Both", nullptr};

// The two times are stored as requests, not over the shown values, so each fit starts from what
// was typed and not from an already rounded result.
constexpr EditRow kRows[] = {
    {"Control reg.", "Timer mode", EditAction::Field, kTimerCtrl, 12, 2},
    {"Control reg.", "ECn edge", EditAction::Field, kTimerCtrl, 11, 1},
    {"Control reg.", "Initial output", EditAction::LowFlag, kTimerCtrl, kTimerStartLowBit},
    {"Control reg.", "Capture polarity", EditAction::Field, kTimerCtrl, 6, 2},
    {"Control reg.", "Match INT.", EditAction::Flag, kTimerCtrl, kTimerMatchIrqBit},
    {"Control reg.", "Capture INT.", EditAction::Flag, kTimerCtrl, kTimerCaptureIrqBit},
    {"Data A reg.", "Period (ms)", EditAction::Time, kTimerPeriodRequest},
    {"Data B reg.", "PWM duty (ms)", EditAction::Time, kTimerDutyRequest},
};

}  // namespace

const std::span<const EditRow> kTimerEdits = kRows;

void AddTimerModeItems(PageBuilder& page, std::uint32_t ctrl)
{
    // The two-bit field indexes kModes directly: a control word of 0x2000 gives 2, "PPG 1 shot".
    page.Choice("Timer mode", kModes, Field(ctrl, 12, 2), "Select Timer operating mode");
    page.Choice("ECn edge", kEdges, Field(ctrl, 11, 1), "Select Ext.(ECn) edge");
}

void AddTimerOutputItems(PageBuilder& page, std::uint32_t ctrl)
{
    // Inverted because the bit means start low: bit 8 set shows the low state, bit 8 clear the
    // high one.
    page.TwoState("Initial output", kPairLowHigh, !Bit(ctrl, kTimerStartLowBit));
    AddTimerCaptureItems(page, ctrl);
}

void AddTimerCaptureItems(PageBuilder& page, std::uint32_t ctrl)
{
    page.Choice("Capture polarity", kCaptureEdges, Field(ctrl, 6, 2), "Select Ext.(ECn) edge");
    page.TwoState("Match INT.", kPairDisableEnable, Bit(ctrl, kTimerMatchIrqBit));
    page.TwoState("Capture INT.", kPairDisableEnable, Bit(ctrl, kTimerCaptureIrqBit));
}

void AddTimerTimeGroups(PageBuilder& page)
{
    page.Group("Data A reg.");
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    page.Group("Data B reg.");
    page.Number("PWM duty (ms)", "Specifies PWM duty (ms)");
}

void AddTimerDivisorItems(PageBuilder& page, const char* name, const std::string& text, const char* help)
{
    page.Text(name, text, help);
    // Must directly follow the divisor item, because RefreshTimerPage fills the two by position,
    // as items first and first + 1.
    page.Number("Freq. (MHz)", "Selected PCLK/divisor frequency", false);
}

void RefreshTimerTimes(PropertyGrid* grid, const RegImage& b, const TimerSlots& s)
{
    const bool external = Bit(b.word[kTimerCtrl], kTimerExtClockBit);
    SetGroupItem(grid, "Data A reg.", 0, external ? "-" : TimeText(b.value[s.period]));
    SetGroupItem(grid, "Data B reg.", 0, external ? "-" : TimeText(b.value[s.duty]));
}

void RefreshTimerPage(PropertyGrid* grid, const RegImage& b, int divisorWord, int first, const TimerSlots& s)
{
    RefreshTimerTimes(grid, b, s);
    // Shown as a signed number, the way PrescaledClock reads it: a word of 0xFFFFFFFF appears as
    // -1.
    SetGroupItem(grid, "Prescaler reg.", first,
                 CDev_Parent::FormatLine("%d", static_cast<std::int32_t>(b.word[divisorWord])));
    SetGroupItem(grid, "Prescaler reg.", first + 1, FreqText(b.value[s.clock]));
}

bool TimerTimesWrong(const RegImage& b) { return TimerSlotsWrong(b, {}); }

bool TimerSlotsWrong(const RegImage& b, const TimerSlots& s)
{
    // The clock slot is tested along with both times. With an external clock the marks are
    // ignored, since the internal clock they were fitted to is not the one counted.
    return !Bit(b.word[kTimerCtrl], kTimerExtClockBit) && AnyTimeMarked(b, {s.period, s.duty, s.clock});
}

bool CheckTimerClock(FamilyFrame& family, const BlockSpec& blockSpec, int divisorWord, const TimerSlots& s,
                     CountedClock counted)
{
    // Returning true passes the instance. The tests run from cause to effect: a timer that does
    // not use the clock, then an unset divisor, then a stopped clock, and only then a time that
    // could not be fitted.
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int n, int& blame) {
        if (Bit(b.word[kTimerCtrl], kTimerExtClockBit))
            return true;
        // A divisor that divides nothing is told by the frame, from its declaration.
        if (DivisorUnset(b.word[divisorWord]))
            return true;
        // The clock it counts, when it does not run, is told with the settings that start it: a
        // selector by its own name.
        const ClockRef clock = counted ? counted(blockSpec, n, b) : blockSpec.clock;
        const std::string name = clock.name == Clock::Selector ? family.ClockSetting(clock) : "PCLK";
        // Asked before the times, because a stopped clock also leaves them marked negative and the
        // log would then blame the time setting instead of the clock.
        if (!ClockRuns(family, clock, entry, name.empty() ? "PCLK" : name.c_str(), "Clock", blame))
            return false;
        if (TimerSlotsWrong(b, s))
            return TimeSettingWrong(family, entry, blame);
        return true;
    });
}

bool CountsItsClock(const ItemPlace& place) { return !Bit(place.block->word[kTimerCtrl], kTimerExtClockBit); }

double PrescaledClock(double clock, std::uint32_t divisorWord)
{
    // The signed reading makes 0 and words from 0x80000000 up give no clock, where an unsigned
    // division would yield a tiny but running frequency.
    const auto divisor = static_cast<std::int32_t>(divisorWord);
    return divisor < 1 ? 0.0 : DividedClock(clock, static_cast<std::uint32_t>(divisor));
}

void FitTimerTimes(RegImage& b, int width, const TimerSlots& s, double clock)
{
    const int shown[] = {s.period, s.duty};
    // k is also the request number, 0 for the period and 1 for the duty, so this order has to
    // match kTimerPeriodRequest and kTimerDutyRequest.
    for (int k = 0; k < 2; ++k) {
        const int i = shown[k];
        FitFromRequest(b, TypedValue(i, k), [&] {
            if (!KeptWithoutClock(clock, b.value[i]))
                FitTimerPeriod(b, width, i, 0, clock);
        });
    }
}

}  // namespace tq6b50
