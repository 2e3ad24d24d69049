// Watchdog of the TQ8B80x variant: page, edit, refresh, the period fit, the check and init_WDT.
#include "kinds/wdt_tq8b80/WdtTq8b80.h"

#include "frame/FamilyFrame.h"
#include "kinds/shared_tq8b80/CounterParts.h"
#include "kinds/shared_tq8b80/Tq8b80Steps.h"

namespace {

using namespace pages;
using namespace shared_tq8b80;

// Holds one watchdog's settings in a RegImage that the page builder, the edit handler, the fit and
// the generator share: switches and clock choice as bits of the control word, the load value in a
// word of its own, the period in a value slot. An edit changes that image, the fit and check go
// over the blocks with kWdtClock, and GenInitWdt turns the result into C lines. The clock and
// period parts come from the shared counter steps, so kWdtClock must describe the same bits the
// generator reads.
constexpr CounterClock kWdtClock{3, 0, 4, 65536.0};
constexpr int kCounterEnableBit = 5, kResetBit = 6, kIrqBit = 7;
constexpr int kPairNoYes = 1;
constexpr const char* kLoadGroup = "Load reg.";

// The help text of "Period (ms)" is the one the page has always shown.
bool BuildWdtGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t c = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.TwoState("Enable INT.", kPairNoYes, Bit(c, kIrqBit));
    page.TwoState("Enable Reset", kPairNoYes, Bit(c, kResetBit));
    page.TwoState("Enable Counter", kPairNoYes, Bit(c, kCounterEnableBit));
    AddClockItems(page, c, kWdtClock, "Select Watch-dog timer clock source");
    AddPeriodGroup(page, kLoadGroup, "Specifies MPWM period (ms)");
    return true;
}

// Only the plain switches are rows here; clock and period edits fall through to the shared steps.
// Group and item texts must match those BuildWdtGrid shows, or an edit finds no row.
constexpr EditRow kEdits[] = {
    {"Control reg.", "Enable INT.", EditAction::Flag, kCtrl, kIrqBit},
    {"Control reg.", "Enable Reset", EditAction::Flag, kCtrl, kResetBit},
    {"Control reg.", "Enable Counter", EditAction::Flag, kCtrl, kCounterEnableBit},
};

bool OnWdtPropChanged(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    // The steps are tried in turn and stop at the first that takes the edit; the period step comes
    // last, so its result is not needed.
    if (!ApplyEditRows(kEdits, b, e) && !ApplyClockEdit(b, e, kWdtClock))
        ApplyPeriodEdit(b, e, kLoadGroup);
    return true;
}

bool RefreshWdtGrid(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    RefreshPeriod(grid, b, kLoadGroup);
    return true;
}

void FitWdtPeriods(FamilyFrame& family, const BlockSpec& blockSpec) { FitCounterPeriods(family, blockSpec, kWdtClock); }
bool CheckWdt(FamilyFrame& family, const BlockSpec& blockSpec) { return CheckCounterPeriod(family, blockSpec, kWdtClock); }

constexpr ItemSpec kItems[] = {PeriodItem<kWdtClock>(kLoadGroup)};

// "Enable Counter" reaches no line.
void GenInitWdt(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t c = b.word[kCtrl];
    const bool irq = Bit(c, kIrqBit);
    family.BeginInitFunction("init_WDT");
    WriteIntervalComment(family, b.value[kPeriod]);
    family.WritePeriLine("WDT_CFG_Type wdt_config;");
    // The same flag decides this declaration, the NVIC lines and the handler, so the three appear
    // together.
    if (irq)
        family.WritePeriLine("NVIC_IntrConfig nvic_config;");
    family.WritePeriLine("");
    // Clearing must come before the assignments below, which it would otherwise wipe out.
    family.WritePeriLine("memset((void*)&wdt_config, 0, sizeof(wdt_config));");
    family.WritePeriLine("WDT_UpdateTimeOut(0x%08X);", b.word[kCount]);
    family.WritePeriLine("wdt_config.wdtInterruptEn = %s;", irq ? "WDT_INTR_ENABLE" : "WDT_INTR_DISABLE");
    family.WritePeriLine("wdt_config.wdtResetEn = %s;", Bit(c, kResetBit) ? "WDT_RST_ENABLE" : "WDT_RST_DISABLE");
    family.WritePeriLine("wdt_config.wdtClkSel = %s;",
                         Bit(c, kWdtClock.sourceBit) ? "WDT_CLK_PMUPCSR" : "WDT_CLK_PCLK");
    // The three-bit divisor code goes out as stored, 0 to 7, not the divisor it selects.
    family.WritePeriLine("wdt_config.wdtPrescaler = %d;", Field(c, kWdtClock.divisorShift, 3));
    family.WritePeriLine("WDT_Configure(wdt_config);");
    if (irq) {
        family.WritePeriLine("");
        shared_tq8b80::WriteNvicConfig(family, "WDT_IRQn", "WDT");
    }
    family.WritePeriLine("WDT_Start(WDT_START);");
    family.EndInitFunction(irq ? "WDT_Handler(void)" : "");
}

}  // namespace

const Kind kWdtTq8b80{.items = kItems, .build = BuildWdtGrid, .change = OnWdtPropChanged, .refresh = RefreshWdtGrid,
                      .check = CheckWdt, .derive = FitWdtPeriods, .generate = GenInitWdt};
