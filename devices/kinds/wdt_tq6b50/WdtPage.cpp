// The watchdog page of the TQ6B50x variant: page, edit, refresh and the period fit.
#include "kinds/wdt_tq6b50/WdtPage.h"

#include <cmath>

#include "frame/FitRequest.h"
#include "frame/PageParts.h"

using namespace pages;

namespace wdt_tq6b50 {

namespace {

// Indexed by the divisor code in bits 0-1 of the control word, so the order must match kDivisors
// in WdtClock; the null closes the list.
constexpr const char* kDivisorTexts[] = {"4", "16", "64", "256", nullptr};

// The period as typed, kept apart from the fitted one the page shows.
constexpr RequestSlots kPeriodTyped = TypedValue(kWdtPeriod, 0);

// Group and item texts must equal those BuildWdtPage gives the grid. "Clock (MHz)" has no row
// because it is computed, not entered.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Clock source", EditAction::Whole, kWdtSource},
    {"Control reg.", "Clock divisor", EditAction::Field, kWdtCtrl, 0, 2},
    {"Control reg.", "Underflow INT.", EditAction::Flag, kWdtCtrl, kWdtUnderflowIrqBit},
    {"Control reg.", "Match INT.", EditAction::Flag, kWdtCtrl, kWdtMatchIrqBit},
    {"Control reg.", "Reset", EditAction::Flag, kWdtCtrl, kWdtResetBit},
    {"Data reg.", "Period (ms)", EditAction::Time, kPeriodTyped.request},
};

}  // namespace

bool BuildWdtPage(PropertyGrid* grid, const RegImage& b, const char* const* sources)
{
    const std::uint32_t w = b.word[kWdtCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Clock source", sources, b.word[kWdtSource], "One of clock list");
    page.Choice("Clock divisor", kDivisorTexts, Field(w, 0, 2), "One of divisor list");
    page.Number("Clock (MHz)", "Specifies clock frequency", false);
    page.TwoState("Underflow INT.", kPairDisableEnable, Bit(w, kWdtUnderflowIrqBit));
    page.TwoState("Match INT.", kPairDisableEnable, Bit(w, kWdtMatchIrqBit));
    page.TwoState("Reset", kPairDisableEnable, Bit(w, kWdtResetBit));
    page.Group("Data reg.");
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    return true;
}

void ApplyWdtEdit(RegImage& b, const PageEdit& e) { ApplyEditRows(kEdits, b, e); }

void RefreshWdtPage(PropertyGrid* grid, const RegImage& b)
{
    // The number is the item's place in its group, from 0 in BuildWdtPage's order: 2 is "Clock
    // (MHz)", after source and divisor.
    SetGroupItem(grid, "Control reg.", 2, TimeText(b.value[kWdtClock] / 1000000.0));
    SetGroupItem(grid, "Data reg.", 0, TimeText(b.value[kWdtPeriod]));
}

double WdtClock(const RegImage& b, double sourceHz)
{
    static constexpr double kDivisors[4] = {4, 16, 64, 256};
    return sourceHz / kDivisors[Field(b.word[kWdtCtrl], 0, 2)];
}

double WdtTick(const ItemPlace& p) { return TickMs(p.block->value[kWdtClock]); }

void FitWdtPeriod(RegImage& b, double clockHz)
{
    // Stored ahead of the fit, and even when 0, because RefreshWdtPage and WdtTick read the clock
    // from here.
    b.value[kWdtClock] = clockHz;
    FitFromRequest(b, kPeriodTyped, [&] {
        double& t = b.value[kWdtPeriod];
        // Must come before the division by clockHz; the counter word then keeps its former value.
        if (KeptWithoutClock(clockHz, t))
            return;
        const double tick = 1000.0 / clockHz;
        // At 625 Hz a tick is 1.6 ms, so 1000 ms gives 625 counts, a counter word of 624 and a
        // period of 1000 ms again. fabs drops the sign of a period kept negated.
        const std::uint32_t count = NearestCount(std::fabs(t), tick, 2, 16777216.0);
        b.word[kWdtCounter] = count - 1;
        t = count * tick;
    });
}

}  // namespace wdt_tq6b50
