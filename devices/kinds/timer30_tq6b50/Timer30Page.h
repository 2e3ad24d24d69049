// The TIMER30 page of the TQ6B50x variant as the PLL families take it too: the page with the
// clock choices each family names, its edit and refresh, the fit of the period, the three duties,
// the dead time and the ADC trigger, the time check and the output-control value with the
// output enables of the PWM pins in use. Block: word 0 control (bit 14 external clock, 12-13
// mode, 11 ECn edge, 10 output mode, 9 delay insertion, 8 delay position, 6-7 capture edge,
// 4-5 reload time, 1-3 interrupt interval), words 1 to 4 the period and the A, B and C duty
// counts, word 6 the divisor, word 8 output control, word 9 the delay count, word 10 interrupt
// enables, word 13 ADC trigger enables, word 14 the trigger count, word 15 the clock source;
// value[1] to value[4] the period and duties, value[9] the delay and value[14] the trigger in
// ms, value[6] the timer clock in Hz.
#pragma once

#include <cstdint>

#include "frame/FitRequest.h"
#include "frame/Kind.h"

class FamilyFrame;
class PropertyGrid;

namespace timer30_tq6b50 {

constexpr int kCtrl = 0, kPeriodCount = 1, kDivisor = 6, kOutput = 8, kDelayCount = 9, kIrq = 10, kTrigger = 13,
              kTriggerCount = 14, kSource = 15;
constexpr int kPeriod = 1, kClock = 6, kDelay = 9, kTriggerTime = 14;
constexpr int kExtClockBit = 14;

// `sources`: the three "Clock source" choices (the first for source 0, "PCLK", the EC30 input).
bool BuildTimer30Page(PropertyGrid* grid, const RegImage& block, const char* const* sources);
void ApplyTimer30Edit(RegImage& block, const PageEdit& edit);
void RefreshTimer30Page(PropertyGrid* grid, const RegImage& block);
// The page's steps in the form of a Kind record, with the family's clock choices.
template <const char* const* Sources>
struct Timer30PageSteps {
    static bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& block, int) { return BuildTimer30Page(grid, block, Sources); }
    static bool Change(FamilyFrame&, RegImage& block, const PageEdit& edit, int)
    {
        ApplyTimer30Edit(block, edit);
        return true;
    }
    static bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& block, int)
    {
        RefreshTimer30Page(grid, block);
        return true;
    }
};

// The timer clock `clockHz` into value[6], then the period and duties (16 bits), the delay
// (10 bits, one tick on) and the trigger (14 bits, two ticks on) fitted to it.
void FitTimer30(RegImage& block, double clockHz);
// A period or duty the internal clock could not give, while the clock source (word 15) is below
// EC30 and a divisor divides it (a divisor below 1 is told by the frame, from kTimer30Items);
// the delay and trigger are not checked.
bool Timer30TimesWrong(const RegImage& block);
// Whether the timer counts an internal clock (the external-clock bit clear), and one tick of it.
bool Timer30CountsItsClock(const ItemPlace& place);
double Timer30Tick(const ItemPlace& place);
// What the page's items take: the divisor, and the six times fitted from their requests while
// an internal clock counts (the requests in value[32] to value[37], in the order of the page).
constexpr ItemSpec Timer30TimeSpec(const char* group, const char* item, int shown, int k)
{
    return {.group = group, .item = item, .takes = NumberAbove(0), .quantity = Quantity::Time,
            .request = TypedValue(shown, k), .codeValue = shown, .step = Timer30Tick,
            .inForce = Timer30CountsItsClock};
}
inline constexpr ItemSpec kTimer30Items[] = {
    {.group = "Prescaler reg.", .item = "divisor(1~4096)", .takes = WholeFrom(1, 4096), .quantity = Quantity::Divisor,
     .askedWord = kDivisor, .inForce = Timer30CountsItsClock},
    Timer30TimeSpec("Period/Duty reg.", "Period (ms)", kPeriod, 0),
    Timer30TimeSpec("Period/Duty reg.", "A duty (ms)", 2, 1),
    Timer30TimeSpec("Period/Duty reg.", "B duty (ms)", 3, 2),
    Timer30TimeSpec("Period/Duty reg.", "C duty (ms)", 4, 3),
    Timer30TimeSpec("Output delay reg.", "Delay (ms)", kDelay, 4),
    Timer30TimeSpec("Trigger Generator reg.", "Trigger (ms)", kTriggerTime, 5),
};
// Written into bits 31-16 of OUTCR with every value, as the register requires to accept it.
inline constexpr std::uint32_t kOutcrWriteKey = 0x76A1;
// Word 8 with kOutcrWriteKey in bits 31-16 and the output-enable bit of each PWM output selected
// on the first pin carrying its port pin ("PWM30AB" on "PE1" sets bit 13).
std::uint32_t Timer30OutputControl(const FamilyFrame& family, const RegImage& block);

// The register lines from "TIMER30->CR" to "TIMER30->ADTDR", each with its word.
void WriteTimer30Registers(FamilyFrame& family, const RegImage& block);

}  // namespace timer30_tq6b50
