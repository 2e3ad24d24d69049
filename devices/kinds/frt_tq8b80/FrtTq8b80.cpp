// Free-run timer of the TQ8B80x variant: page, edit, refresh, the period fit, the check and
// init_FRT; the counter parts the watchdog shares.
#include "kinds/frt_tq8b80/FrtTq8b80.h"

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace frt_tq8b80 {

using namespace pages;

namespace {

constexpr std::uint32_t kDivisors[] = {1, 4, 8, 16, 32, 64, 128, 256};
constexpr const char* kDivisorTexts[] = {"1", "4", "8", "16", "32", "64", "128", "256", nullptr};
constexpr const char* kSources[] = {"PCLK", "EXT.(PMUPCSR)", nullptr};
constexpr int kModeBit = 1, kOverflowIrqBit = 2, kMatchIrqBit = 3;

void Reset(RegImage& b, int) { b.value[kPeriod] = 1.0; }

// ---- Page ----------------------------------------------------------------------------------

constexpr const char* kModes[] = {"Freerun", "Periodic", nullptr};
constexpr const char* kPeriodGroup = "Period reg.";

bool BuildFrtGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t c = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.TwoState("Match INT.", kPairDisableEnable, Bit(c, kMatchIrqBit));
    page.TwoState("Overflow INT.", kPairDisableEnable, Bit(c, kOverflowIrqBit));
    page.Choice("Counter mode", kModes, Field(c, kModeBit, 1), "Select counter mode");
    AddClockItems(page, c, kFrtClock, "Select counter clock source");
    AddPeriodGroup(page, kPeriodGroup, "Specifies FRT period (ms)");
    return true;
}

constexpr EditRow kEdits[] = {
    {"Control reg.", "Match INT.", EditAction::Flag, kCtrl, kMatchIrqBit},
    {"Control reg.", "Overflow INT.", EditAction::Flag, kCtrl, kOverflowIrqBit},
    {"Control reg.", "Counter mode", EditAction::Field, kCtrl, kModeBit, 1},
};

bool OnFrtPropChanged(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    if (!ApplyEditRows(kEdits, b, e) && !ApplyClockEdit(b, e, kFrtClock))
        ApplyPeriodEdit(b, e, kPeriodGroup);
    return true;
}

bool RefreshFrtGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    RefreshPeriod(grid, b, kPeriodGroup);
    return true;
}

void FitFrtPeriods(FamilyFrame& family, const BlockSpec& blockSpec) { FitCounterPeriods(family, blockSpec, kFrtClock); }

// ---- Generation ----------------------------------------------------------------------------

void GenInitFrt(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t c = b.word[kCtrl];
    const bool match = Bit(c, kMatchIrqBit), overflow = Bit(c, kOverflowIrqBit);
    family.BeginInitFunction("init_FRT");
    const char* clock = Bit(c, kFrtClock.sourceBit) ? "Ext.CLK" : "PCLK";
    family.WritePeriLine("// Period : %.6lfms, (%s)", b.value[kPeriod], clock);
    if (match || overflow) {
        family.WritePeriLine("uint32_t intr;");
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    }
    family.WritePeriLine("");
    family.WritePeriLine("FRT->PRD = 0x%08X;", b.word[kCount]);
    family.WritePeriLine("FRT->CON = 0x%08X;", c);
    if (!match && !overflow) {
        family.EndInitFunction("");
        return;
    }
    family.WritePeriLine("");
    family.WritePeriLine("intr = 0;");
    if (match)
        family.WritePeriLine("intr |= FRTCON_FMIE;");
    if (overflow)
        family.WritePeriLine("intr |= FRTCON_FOIE;");
    family.WritePeriLine("FRT_ConfigureInterrupt(FRT, intr, 1);");
    family.WritePeriLine("");
    shared_tq8b80::WriteNvicConfig(family, "FRT_IRQn", "FRT");
    family.EndInitFunction("FRT_Handler(void)");
}

}  // namespace

// ---- Counter parts -------------------------------------------------------------------------

double CounterClockHz(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& b,
                      const CounterClock& clock)
{
    const std::uint32_t c = b.word[kCtrl];
    const double input = Bit(c, clock.sourceBit) ? family.ClockHz({Clock::External, clock.external})
                                                  : family.BlockClockHz(blockSpec);
    return DividedClock(input, kDivisors[Field(c, clock.divisorShift, 3)]);
}

void FitCounterPeriod(RegImage& b, double hz, const CounterClock& clock)
{
    if (const auto count = shared_tq8b80::FitTicks(b.value[kPeriod], hz, 2, clock.maxTicks))
        b.word[kCount] = *count;
}

void FitCounterPeriods(FamilyFrame& family, const BlockSpec& blockSpec, const CounterClock& clock)
{
    for (RegImage& b : family.Blocks(blockSpec.id))
        FitCounterPeriod(b, CounterClockHz(family, blockSpec, b, clock), clock);
}

void AddClockItems(PageBuilder& page, std::uint32_t ctrl, const CounterClock& clock, const char* sourceHelp)
{
    page.Choice("Clock source", kSources, Field(ctrl, clock.sourceBit, 1), sourceHelp);
    page.Choice("Clock divisor", kDivisorTexts, Field(ctrl, clock.divisorShift, 3), "Specifies divisor value");
}

bool ApplyClockEdit(RegImage& b, const PageEdit& e, const CounterClock& clock)
{
    const EditRow rows[] = {
        {"Control reg.", "Clock source", EditAction::Field, kCtrl, clock.sourceBit, 1},
        {"Control reg.", "Clock divisor", EditAction::Field, kCtrl, clock.divisorShift, 3},
    };
    return ApplyEditRows(rows, b, e);
}

void AddPeriodGroup(PageBuilder& page, const char* group, const char* periodHelp)
{
    page.Group(group);
    page.Number("Period (ms)", periodHelp);
}

bool ApplyPeriodEdit(RegImage& b, const PageEdit& e, const char* group)
{
    const EditRow rows[] = {{group, "Period (ms)", EditAction::Time, kPeriod}};
    return ApplyEditRows(rows, b, e);
}

void RefreshPeriod(PropertyGrid* grid, const RegImage& b, const char* group)
{
    SetGroupItem(grid, group, 0, TimeText(b.value[kPeriod]));
}

bool CheckCounterPeriod(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return shared_tq8b80::CheckTimeMark(family, blockSpec, kPeriod);
}

}  // namespace frt_tq8b80

using namespace frt_tq8b80;

const Kind kFrtTq8b80 = CodeBuiltKind(
    {BuildFrtGrid, OnFrtPropChanged, RefreshFrtGrid, CheckCounterPeriod, FitFrtPeriods, GenInitFrt, Reset});
