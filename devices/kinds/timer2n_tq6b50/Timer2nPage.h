// The TIMER2n page of the TQ6B50x variant as the PLL families take it too: the page with the
// choices each family names, its edit and refresh, and the 32-bit fit of both instances from
// the clock each family gives them. Block: word 0 control (the TIMER1n layout of
// shared_tq6b50/TimerParts.h, and bits 9-10 TIMER20's capture source), words 1 and 2 the counts,
// word 4 the divisor, word 6 the clock source choice; value[1], value[2] the times in ms,
// value[4] the timer clock in Hz.
#pragma once

#include <functional>
#include <span>

#include "frame/Kind.h"
#include "kinds/shared_tq6b50/TimerParts.h"

class FamilyFrame;
class PropertyGrid;

namespace timer2n_tq6b50 {

constexpr int kTimer2nSource = 6;

// The choices of TIMER20's "Clock source" and "Capture source" (TIMER21 has "PCLK", "EC21" and
// no capture source). A list ending in an empty text shows a stored value past its choices empty.
struct Timer2nPageTexts {
    const char* const* sources20;
    const char* const* captureSources;
};

bool BuildTimer2nPage(const Timer2nPageTexts& texts, PropertyGrid* grid, const RegImage& block, int instance);
// The clock source also sets the external-clock bit: EC20 is TIMER20's third choice, EC21
// TIMER21's second.
void ApplyTimer2nEdit(RegImage& block, const PageEdit& edit, int instance);
void RefreshTimer2nPage(PropertyGrid* grid, const RegImage& block);
// The page's steps in the form of a Kind record, with the family's choices.
template <const Timer2nPageTexts& Texts>
struct Timer2nPageSteps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& block, int n)
    {
        return BuildTimer2nPage(Texts, grid, block, n);
    }
    static bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int n)
    {
        ApplyTimer2nEdit(block, edit, n);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
    {
        RefreshTimer2nPage(grid, block);
        return true;
    }
};

// What the page's items take: the divisor, and the period and the duty in the modes whose code
// writes them (bits of tq6b50::CountsInModes).
template <unsigned PeriodModes, unsigned DutyModes>
inline constexpr ItemSpec kTimer2nItems[] = {
    tq6b50::TimerModeSpec(),
    tq6b50::TimerDivisorSpec("divisor(1~4096)", tq6b50::kTimerDivisor),
    tq6b50::TimerPeriodSpec<tq6b50::TimerSlots{}, PeriodModes>(),
    tq6b50::TimerDutySpec<tq6b50::TimerSlots{}, DutyModes>(),
};

// For every instance n: no clock on its external input, else `source`(n, block) over the
// divisor (none without a divisor) into value[4]; then the period and duty fitted to 32 bits.
void DeriveTimer2n(std::span<RegImage> blocks, const std::function<double(int n, const RegImage& block)>& source);

}  // namespace timer2n_tq6b50
