// The watch-timer page of the TQ6B50x variant as the PLL families take it too: the page with
// the clock choices each family names, its edit and refresh, and the interval from the clock.
// Block: word 0 bit 3 interrupt enable, bits 4-5 the interval (128, 8192, 16384 or
// 16384 x (data + 1) clocks); word 2 the 12-bit data; word 4 the clock source; value[2] the
// interval in ms, value[4] the watch-timer clock in Hz.
#pragma once

#include <cstdint>

#include "frame/Kind.h"

class FamilyFrame;
class PropertyGrid;

namespace watchtimer_tq6b50 {

constexpr int kWtCtrl = 0, kWtData = 2, kWtSource = 4;
constexpr int kWtInterval = 2, kWtClock = 4;
constexpr int kWtIrqBit = 3;

// The clock source as stored in word 4.
inline std::uint32_t StoredWatchSource(const RegImage& block) { return block.word[kWtSource]; }

// `sources`: the "Clock source" choices; `source`: the one shown (a value past them shows the first).
bool BuildWatchTimerPage(PropertyGrid* grid, const RegImage& block, const char* const* sources, std::uint32_t source);
void ApplyWatchTimerEdit(RegImage& block, const PageEdit& edit);
void RefreshWatchTimerPage(PropertyGrid* grid, const RegImage& block);
// The page's steps in the form of a Kind record, with the family's clock choices and the source
// it shows for a block.
template <const char* const* Sources, std::uint32_t (*SourceOf)(const RegImage&) = StoredWatchSource>
struct WatchTimerPageSteps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
    {
        return BuildWatchTimerPage(grid, block, Sources, SourceOf(block));
    }
    static bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int)
    {
        ApplyWatchTimerEdit(block, edit);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
    {
        RefreshWatchTimerPage(grid, block);
        return true;
    }
};

// What the page's items take: the 12-bit data. The period is what the interval gives, shown.
inline constexpr ItemSpec kWatchTimerItems[] = {{.group = "Data reg.", .item = "Data", .takes = HexUpTo(0xFFF)}};

// The clock into value[4] and the interval it gives into value[2]; without a clock the
// interval is kept negated.
void DeriveWatchInterval(RegImage& block, double clockHz);

}  // namespace watchtimer_tq6b50
