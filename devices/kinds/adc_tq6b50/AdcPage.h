// The ADC page of the TQ6B50x variant as every family that shares it runs it, with its divisor
// held to the family's largest: the page, its edit and refresh, the ADC clock (the blocks' clock
// divided) and the zero-clock check. Block: word 0 bits 11-13 the trigger source, bit 5 the
// interrupt enable; word 2 the divisor minus 1; value[2] the ADC clock in Hz.
#pragma once

#include <cstdint>

#include "frame/Kind.h"

namespace adc_tq6b50 {

constexpr int kCtrl = 0, kPrescaler = 2;
constexpr int kClock = 2;
constexpr int kIrqBit = 5, kTriggerShift = 11;

// The trigger choice; a stored value past the first `triggers` of the five choices ("ADST",
// "Timer10 A-Match" to "Timer12 A-Match", "Timer30") counts as the first.
std::uint32_t Trigger(const RegImage& block, std::uint32_t triggers = 5);
// The divisor 1 .. maxDivisor; a larger stored one counts as the largest.
std::uint32_t Divisor(const RegImage& block, std::uint32_t maxDivisor);

// The page offers the first `triggers` trigger choices.
bool BuildAdcPage(PropertyGrid* grid, const RegImage& block, std::uint32_t triggers);
// A divisor below 1, or a text that is not a number, keeps the old one.
void ApplyAdcEdit(RegImage& block, const PageEdit& edit, std::uint32_t maxDivisor);
bool RefreshAdcPage(PropertyGrid* grid, const RegImage& block, std::uint32_t maxDivisor);
void DeriveAdcClocks(FamilyFrame& family, const BlockSpec& blockSpec, std::uint32_t maxDivisor);
// "%s : PCLK frequency is 0Hz" blaming the entry while the blocks' clock is stopped.
bool CheckAdcClock(FamilyFrame& family, const BlockSpec& blockSpec);
// The same test on `pclkHz`, for an ADC whose blocks are bound to a clock of their own.
bool CheckAdcClock(FamilyFrame& family, const BlockSpec& blockSpec, double pclkHz);

// The kind with this page, the divisor held to MaxDivisor, the first Triggers trigger choices,
// and a generator of its own.
template <std::uint32_t MaxDivisor, std::uint32_t Triggers>
struct AdcParts {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return BuildAdcPage(grid, b, Triggers); }
    static bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
    {
        ApplyAdcEdit(b, e, MaxDivisor);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int) { return RefreshAdcPage(grid, b, MaxDivisor); }
    static void Derive(FamilyFrame& family, const BlockSpec& blockSpec) { DeriveAdcClocks(family, blockSpec, MaxDivisor); }
};
template <std::uint32_t MaxDivisor, std::uint32_t Triggers = 5>
constexpr Kind AdcKind(void (*generate)(FamilyFrame&, const RegImage&, int))
{
    using P = AdcParts<MaxDivisor, Triggers>;
    Kind k{};
    k.build = P::Build;
    k.change = P::Change;
    k.refresh = P::Refresh;
    k.check = CheckAdcClock;
    k.derive = P::Derive;
    k.generate = generate;
    return k;
}

}  // namespace adc_tq6b50
