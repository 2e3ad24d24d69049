// The TIMER2n page of the TQ6B50x variant: page, edit, refresh and fit.
#include "kinds/timer2n_tq6b50/Timer2nPage.h"

#include "TextUtil.h"
#include "kinds/shared_tq6b50/TimerParts.h"

using namespace pages;
using namespace tq6b50;

namespace timer2n_tq6b50 {

namespace {

// The position is the value stored in word 6: 0 for PCLK, 1 for EC21. The null ends the list.
constexpr const char* kSources21[] = {"PCLK", "EC21", nullptr};

// Group and item texts must match those BuildTimer2nPage gives the grid, since an edit is matched
// by them.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Capture source", EditAction::Field, kTimerCtrl, 9, 2},
    {"Prescaler reg.", "Clock source", EditAction::Whole, kTimer2nSource},
    {"Prescaler reg.", "divisor(1~4096)", EditAction::Divisor, kTimerDivisor},
};

}  // namespace

bool BuildTimer2nPage(const Timer2nPageTexts& texts, PropertyGrid* grid, const RegImage& b, int n)
{
    const std::uint32_t w = b.word[kTimerCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    AddTimerModeItems(page, w);
    // Only TIMER20 has this item; its two bits in the control word stay untouched by the page of
    // TIMER21.
    if (n == 0)
        page.Choice("Capture source", texts.captureSources, Field(w, 9, 2), "Select capture source");
    AddTimerOutputItems(page, w);
    AddTimerTimeGroups(page);
    page.Group("Prescaler reg.");
    if (n == 0)
        page.Choice("Clock source", texts.sources20, Field(b.word[kTimer2nSource], 0, 2), "Select Timer clock source");
    else
        page.Choice("Clock source", kSources21, Field(b.word[kTimer2nSource], 0, 1), "Select Timer clock source");
    AddTimerDivisorItems(page, "divisor(1~4096)", Sprintf("%d", static_cast<std::int32_t>(b.word[kTimerDivisor])),
                         "Specifies Prescaler");
    return true;
}

void ApplyTimer2nEdit(RegImage& b, const PageEdit& e, int n)
{
    // An edit taken by the shared timer rows ends here, as does one that neither table knows. Only
    // an edit stored through kEdits goes on.
    if (ApplyEditRows(kTimerEdits, b, e) || !ApplyEditRows(kEdits, b, e))
        return;
    // The choice is already in word 6; the control bit must follow it, because DeriveTimer2n looks
    // at the bit alone. Choice 1 clears the bit on TIMER20 (PCLK) but sets it on TIMER21 (EC21).
    if (EqualsNoCase(e.group, "Prescaler reg.") && EqualsNoCase(e.item, "Clock source"))
        SetField(b.word[kTimerCtrl], kTimerExtClockBit, 1, n == 0 ? e.choice >= 2 : (e.choice & 1) != 0);
}

void RefreshTimer2nPage(PropertyGrid* grid, const RegImage& b) { RefreshTimerPage(grid, b, kTimerDivisor, 1); }

void DeriveTimer2n(std::span<RegImage> blocks, const std::function<double(int n, const RegImage& block)>& source)
{
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        RegImage& b = blocks[n];
        const bool external = Bit(b.word[kTimerCtrl], kTimerExtClockBit);
        // The source is not asked while the external clock counts; the clock is then 0.
        const double f = external ? 0.0 : PrescaledClock(source(static_cast<int>(n), b), b.word[kTimerDivisor]);
        b.value[kTimerClock] = f;
        // The fit takes the divided clock in Hz, so it has to follow the division.
        FitTimerTimes(b, 32, {}, f);
    }
}

}  // namespace timer2n_tq6b50
