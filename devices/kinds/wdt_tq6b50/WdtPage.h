// The watchdog page of the TQ6B50x variant as the PLL families take it too: the page with the
// clock choices each family names, its edit and refresh, and the fit of the period to the
// 24-bit counter. Block: word 0 bits 0-1 the divisor code (4, 16, 64, 256), bit 2 underflow and
// bit 3 match interrupt, bit 10 reset; word 2 the counter constant (count - 1); word 6 the clock
// source; value[2] the period in ms, value[6] the watchdog clock in Hz.
#pragma once

#include "frame/FitRequest.h"
#include "frame/Kind.h"

class FamilyFrame;
class PropertyGrid;

namespace wdt_tq6b50 {

constexpr int kWdtCtrl = 0, kWdtCounter = 2, kWdtSource = 6;
constexpr int kWdtPeriod = 2, kWdtClock = 6;
constexpr int kWdtUnderflowIrqBit = 2, kWdtMatchIrqBit = 3, kWdtResetBit = 10;

// `sources`: the two "Clock source" choices.
bool BuildWdtPage(PropertyGrid* grid, const RegImage& block, const char* const* sources);
void ApplyWdtEdit(RegImage& block, const PageEdit& edit);
void RefreshWdtPage(PropertyGrid* grid, const RegImage& block);
// The page's steps in the form of a Kind record, with the family's clock choices.
template <const char* const* Sources>
struct WdtPageSteps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& block, int) { return BuildWdtPage(grid, block, Sources); }
    static bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int)
    {
        ApplyWdtEdit(block, edit);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
    {
        RefreshWdtPage(grid, block);
        return true;
    }
};

// The source clock over the divisor of the block's code: the watchdog clock.
double WdtClock(const RegImage& block, double sourceHz);
// The watchdog clock into value[6]; the period fitted from its request (frame/FitRequest.h) to
// 2 to 2^24 ticks of it (a tie up), or, without a clock, kept negated.
void FitWdtPeriod(RegImage& block, double clockHz);
// One tick of the watchdog clock: how far the fitted period moves at the next count.
double WdtTick(const ItemPlace& place);
// What the page's items take: the period, fitted from its request in value[32].
inline constexpr ItemSpec kWdtItems[] = {
    {.group = "Data reg.", .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
     .request = TypedValue(kWdtPeriod, 0), .codeValue = kWdtPeriod, .step = WdtTick},
};

}  // namespace wdt_tq6b50
