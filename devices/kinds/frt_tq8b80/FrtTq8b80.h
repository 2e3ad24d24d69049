// Free-run timer of the TQ8B80x variant (TQ8B80x, TQ8B85x): a page built in code, the period
// fitted to 2 .. 2^32 ticks of PCLK (the block's clock) or of the free-run timer's external
// clock, divided, the clock-mark check and init_FRT with its handler when an interrupt is
// enabled. The watchdog of the variant is this counter with other bits (its folder).
//
// Block: word 0 the period register (count minus 1), word 2 control (bit 1 counter mode, 2
// overflow and 3 match interrupt, 4-6 divisor code, 7 external clock); value 0 the period in ms.
#pragma once

#include <cstdint>

#include "Records.h"
#include "frame/Kind.h"
#include "frame/PageParts.h"

extern const Kind kFrtTq8b80;

namespace frt_tq8b80 {

constexpr int kCount = 0, kCtrl = 2;  // words
constexpr int kPeriod = 0;            // value 0, ms

// Where a counter of this variant keeps its clock in word 2, and how far it counts.
struct CounterClock {
    int sourceBit;     // set: the external clock record `external`, clear: the block's clock
    int divisorShift;  // 3-bit code: divide by 1, 4, 8, 16, 32, 64, 128, 256
    int external;
    double maxTicks;
};
inline constexpr CounterClock kFrtClock{7, 4, 3, 4294967296.0};

// The clock that counts: the block's clock or the external one, divided by the code's divisor;
// 0 when it is not a positive finite frequency.
double CounterClockHz(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& block,
                      const CounterClock& clock);
// Fits value 0 (ms) to 2 .. clock.maxTicks ticks of `hz`, the nearest count (a tie takes the
// larger); word 0 takes the count minus 1 and value 0 the period it gives. Without a clock the
// period is kept negated and word 0 left alone.
void FitCounterPeriod(RegImage& block, double hz, const CounterClock& clock);
void FitCounterPeriods(FamilyFrame& family, const BlockSpec& blockSpec, const CounterClock& clock);

// The page items "Clock source" (help `sourceHelp`) and "Clock divisor", their edits under
// "Control reg.", and the period group with "Period (ms)" (help `periodHelp`) and its refresh.
void AddClockItems(pages::PageBuilder& page, std::uint32_t ctrl, const CounterClock& clock, const char* sourceHelp);
bool ApplyClockEdit(RegImage& block, const PageEdit& edit, const CounterClock& clock);
void AddPeriodGroup(pages::PageBuilder& page, const char* group, const char* periodHelp);
bool ApplyPeriodEdit(RegImage& block, const PageEdit& edit, const char* group);
void RefreshPeriod(PropertyGrid* grid, const RegImage& block, const char* group);

// "Time setting is wrong" (blaming "Clock") while the period is marked.
bool CheckCounterPeriod(FamilyFrame& family, const BlockSpec& blockSpec);

}  // namespace frt_tq8b80
