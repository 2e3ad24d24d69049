// Free-run timer of the TQ8B80x variant: page, edit, refresh, the period fit, the check and
// init_FRT.
#include "kinds/frt_tq8b80/FrtTq8b80.h"

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace frt_tq8b80 {

using namespace pages;
using namespace shared_tq8b80;

namespace {

// Edits a free-run timer's settings and writes its init_FRT function. The frame reaches the
// functions through the record at the end, and they share one block: the control word, the count
// word and the period value. The page is built from the control word, edits go back into the
// block, and the fit matches the period to what the counter can do with its clock. Generation
// computes nothing itself: it prints the period and writes both words as they stand, so it relies
// on the fit having been run.
constexpr int kModeBit = 1, kOverflowIrqBit = 2, kMatchIrqBit = 3;

void Reset(RegImage& b, int) { b.value[kPeriod] = 1.0; }

// ---- Page ----------------------------------------------------------------------------------

constexpr const char* kModes[] = {"Freerun", "Periodic", nullptr};
// One constant names the group for the page, the edit, the refresh and the item, because a
// differing text in one of them would break the match.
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

// Group and item texts repeat those of BuildFrtGrid; change both together. Clock and period rows
// are left out because OnFrtPropChanged passes them to the shared counter steps.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Match INT.", EditAction::Flag, kCtrl, kMatchIrqBit},
    {"Control reg.", "Overflow INT.", EditAction::Flag, kCtrl, kOverflowIrqBit},
    {"Control reg.", "Counter mode", EditAction::Field, kCtrl, kModeBit, 1},
};

bool OnFrtPropChanged(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    // Each step is tried only when the one before it returned false, so the period step sees just
    // the edits that neither the table nor the clock step took.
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
bool CheckFrt(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckCounterPeriod(family, blockSpec, kFrtClock); }

constexpr ItemSpec kItems[] = {PeriodItem<kFrtClock>(kPeriodGroup)};

// ---- Generation ----------------------------------------------------------------------------

void GenInitFrt(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t c = b.word[kCtrl];
    const bool match = Bit(c, kMatchIrqBit), overflow = Bit(c, kOverflowIrqBit);
    family.BeginInitFunction("init_FRT");
    const char* clock = Bit(c, kFrtClock.sourceBit) ? "Ext.CLK" : "PCLK";
    family.WritePeriLine("// Period : %.6lfms, (%s)", b.value[kPeriod], clock);
    // The locals are declared only when the interrupt part below uses them, so a timer without
    // interrupts gets no unused variables.
    if (match || overflow) {
        family.WritePeriLine("uint32_t intr;");
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    }
    family.WritePeriLine("");
    // The word already holds the count minus 1: 48000 ticks are written as 0x0000BB7F.
    family.WritePeriLine("FRT->PRD = 0x%08X;", b.word[kCount]);
    // The control word goes out whole, so it carries the two interrupt bits as well as the mode
    // and clock.
    family.WritePeriLine("FRT->CON = 0x%08X;", c);
    // Without an interrupt the function ends here, with an empty handler name and no NVIC lines.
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

}  // namespace frt_tq8b80

using namespace frt_tq8b80;

const Kind kFrtTq8b80{.items = kItems, .build = BuildFrtGrid, .change = OnFrtPropChanged, .refresh = RefreshFrtGrid,
                      .reset = Reset, .check = CheckFrt, .derive = FitFrtPeriods, .generate = GenInitFrt};
