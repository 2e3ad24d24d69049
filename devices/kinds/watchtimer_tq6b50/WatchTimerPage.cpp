// The watch-timer page of the TQ6B50x variant: page, edit, refresh and the interval.
#include "kinds/watchtimer_tq6b50/WatchTimerPage.h"

#include <algorithm>

#include "TextUtil.h"
#include "frame/PageParts.h"

using namespace pages;

namespace watchtimer_tq6b50 {

namespace {

// Shows the watch timer's settings, stores edits in the block's words and computes the interval
// from them. The refresh only formats what DeriveWatchInterval left in the block, so the
// derivation has to run first for the period to be current. The order of these choices is the
// stored field value.
constexpr const char* kIntervals[] = {"fWT/128", "fWT/8192", "fWT/16384", "fWT/(16384*(DR+1))", nullptr};

// Rows are tied to the page by group and item text, so a renamed item must be renamed here too.
constexpr EditRow kEdits[] = {
    {"Clock", "Clock source", EditAction::Whole, kWtSource},
    {"Control reg.", "Interrupt", EditAction::Flag, kWtCtrl, kWtIrqBit},
    {"Control reg.", "Interval", EditAction::Field, kWtCtrl, 4, 2},
    {"Data reg.", "Data", EditAction::Hex12, kWtData},
};

std::string DataText(const RegImage& b) { return Sprintf("0x%03X", b.word[kWtData]); }

}  // namespace

bool BuildWatchTimerPage(PropertyGrid* grid, const RegImage& b, const char* const* sources, std::uint32_t source)
{
    const std::uint32_t w = b.word[kWtCtrl];
    PageBuilder page(grid);
    page.Group("Clock");
    page.Choice("Clock source", sources, source, "One of clock list");
    page.Group("Control reg.");
    page.TwoState("Interrupt", kPairDisableEnable, Bit(w, kWtIrqBit));
    page.Choice("Interval", kIntervals, Field(w, 4, 2), "One of interval list");
    page.Number("Period (ms)", "Specifies Timer period (ms)", false);
    page.Group("Data reg.");
    page.Text("Data", DataText(b), "Input Timer data");
    return true;
}

void ApplyWatchTimerEdit(RegImage& b, const PageEdit& e) { ApplyEditRows(kEdits, b, e); }

void RefreshWatchTimerPage(PropertyGrid* grid, const RegImage& b)
{
    // Items count from 0 in the order they were built: 2 is the period, after Interrupt and
    // Interval.
    SetGroupItem(grid, "Control reg.", 2, TimeText(b.value[kWtInterval]));
    SetGroupItem(grid, "Data reg.", 0, DataText(b));
}

void DeriveWatchInterval(RegImage& b, double clockHz)
{
    static constexpr double kTicks[3] = {128, 8192, 16384};
    // Stored before the early return, so a missing clock is recorded too.
    b.value[kWtClock] = clockHz;
    double& t = b.value[kWtInterval];
    if (KeptWithoutClock(clockHz, t))
        return;
    const std::uint32_t interval = Field(b.word[kWtCtrl], 4, 2);
    // Choice 1 at 32768 Hz gives 8192 clocks, 250 ms; choice 3 with data 1 gives 2 x 16384 clocks,
    // 1000 ms. Larger stored data counts as 0xFFF.
    const double ticks = interval < 3 ? kTicks[interval] : (std::min(b.word[kWtData], 0xFFFu) + 1.0) * 16384;
    t = ticks * 1000.0 / clockHz;
}

}  // namespace watchtimer_tq6b50
