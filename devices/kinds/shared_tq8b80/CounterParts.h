// The counter parts the free-run timer and the watchdog of the TQ8B80x variant share: the
// clock of word 2 (source bit, 3-bit divisor code), the period fit to word 0, the page items of
// the clock and the period with the period's declaration, and the check of the period's mark.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "frame/Kind.h"
#include "frame/PageParts.h"

namespace shared_tq8b80 {

constexpr int kCount = 0, kCtrl = 2;  // words
constexpr int kPeriod = 0;            // value 0, ms
// The period as typed, kept apart from the fitted one the page shows.
inline constexpr RequestSlots kPeriodTyped = TypedValue(kPeriod, 0);

// Where a counter of this variant keeps its clock in word 2, and how far it counts.
struct CounterClock {
    int sourceBit;     // set: the external clock record `external`, clear: the block's clock
    int divisorShift;  // 3-bit code: divide by 1, 4, 8, 16, 32, 64, 128, 256
    int external;
    double maxTicks;
};

// The clock that counts: the block's clock or the external one, divided by the code's divisor;
// 0 when it is not a positive finite frequency.
double CounterClockHz(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& block,
                      const CounterClock& clock);
// Fits value 0 (ms) to 2 .. clock.maxTicks ticks of `hz`, the nearest count (a tie takes the
// larger); word 0 takes the count minus 1 and value 0 the period it gives. Without a clock the
// period is kept negated and word 0 left alone.
void FitCounterPeriod(RegImage& block, double hz, const CounterClock& clock);
// Every block's period fitted from its request (frame/FitRequest.h), which "Period (ms)" edits.
void FitCounterPeriods(FamilyFrame& family, const BlockSpec& blockSpec, const CounterClock& clock);

// The page items "Clock source" (help `sourceHelp`) and "Clock divisor", their edits under
// "Control reg.", and the period group with "Period (ms)" (help `periodHelp`) and its refresh.
void AddClockItems(pages::PageBuilder& page, std::uint32_t ctrl, const CounterClock& clock, const char* sourceHelp);
bool ApplyClockEdit(RegImage& block, const PageEdit& edit, const CounterClock& clock);
void AddPeriodGroup(pages::PageBuilder& page, const char* group, const char* periodHelp);
bool ApplyPeriodEdit(RegImage& block, const PageEdit& edit, const char* group);
void RefreshPeriod(PropertyGrid* grid, const RegImage& block, const char* group);

// "Time setting is wrong" (blaming "Clock") while the period is marked or, for want of a clock,
// not fitted.
bool CheckCounterPeriod(FamilyFrame& family, const BlockSpec& blockSpec, const CounterClock& clock);

// The tick of the counter's clock in ms, the step of its nearest fit (0 without a clock).
template <const CounterClock& C>
double CounterTick(const ItemPlace& p)
{
    return TickMs(CounterClockHz(p.family, *p.blocks, *p.block, C));
}
// "Period (ms)" of `group`: a time above 0, asked in its request, fitted to ticks of the clock.
template <const CounterClock& C>
constexpr ItemSpec PeriodItem(const char* group)
{
    return {.group = group, .item = "Period (ms)", .takes = NumberAbove(0), .quantity = Quantity::Time,
            .request = kPeriodTyped, .codeValue = kPeriod, .step = CounterTick<C>};
}

}  // namespace shared_tq8b80
