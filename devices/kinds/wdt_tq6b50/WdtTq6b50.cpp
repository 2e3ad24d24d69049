// Watchdog of the TQ6B50x variant. Block: word 0 bits 0-1 the divisor code (4, 16, 64, 256),
// bit 2 underflow and bit 3 match interrupt, bit 10 reset; word 2 the counter constant
// (count - 1); word 6 the clock source (0 WDTRC, 1 PCLK); value[2] the period in ms, value[6]
// the watchdog clock in Hz. The TQ6N families count WDTRC at their own fixed rate and write
// Init_WDT without the empty lines around the interrupt set-up.
#include "kinds/wdt_tq6b50/WdtTq6b50.h"

#include <cmath>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"

using namespace pages;

namespace {

constexpr int kCtrl = 0, kCounter = 2, kSource = 6;
constexpr int kPeriod = 2, kClock = 6;
constexpr int kUnderflowIrqBit = 2, kMatchIrqBit = 3, kResetBit = 10;
constexpr double kDivisors[4] = {4, 16, 64, 256};

// Where the families differ.
struct Variant {
    double wdtrcHz;  // the watchdog oscillator at its fixed rate, whatever the family's WDTRC setting
    bool spaced;     // an empty line before the NVIC lines and before the start call
    bool handlerLineEnd;  // the handler text ends with a line end: an empty line follows it
};
constexpr Variant kTq6b50{40000.0, true, false};
constexpr Variant kTq6n{32000.0, false, true};
constexpr Variant kTq6w90{40000.0, false, true};

constexpr const char* kSources[] = {"WDTRC", "PCLK", nullptr};
constexpr const char* kDivisorTexts[] = {"4", "16", "64", "256", nullptr};

bool Build(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl];
    PageBuilder page(grid);
    page.Group("Control reg.");
    page.Choice("Clock source", kSources, b.word[kSource], "One of clock list");
    page.Choice("Clock divisor", kDivisorTexts, Field(w, 0, 2), "One of divisor list");
    page.Number("Clock (MHz)", "Specifies clock frequency", false);
    page.TwoState("Underflow INT.", kPairDisableEnable, Bit(w, kUnderflowIrqBit));
    page.TwoState("Match INT.", kPairDisableEnable, Bit(w, kMatchIrqBit));
    page.TwoState("Reset", kPairDisableEnable, Bit(w, kResetBit));
    page.Group("Data reg.");
    page.Number("Period (ms)", "Specifies Timer period (ms)");
    return true;
}

constexpr EditRow kEdits[] = {
    {"Control reg.", "Clock source", EditAction::Whole, kSource},
    {"Control reg.", "Clock divisor", EditAction::Field, kCtrl, 0, 2},
    {"Control reg.", "Underflow INT.", EditAction::Flag, kCtrl, kUnderflowIrqBit},
    {"Control reg.", "Match INT.", EditAction::Flag, kCtrl, kMatchIrqBit},
    {"Control reg.", "Reset", EditAction::Flag, kCtrl, kResetBit},
    {"Data reg.", "Period (ms)", EditAction::Time, kPeriod},
};

bool Change(FamilyFrame&, RegImage& b, const PageEdit& e, int)
{
    ApplyEditRows(kEdits, b, e);
    return true;
}

bool Refresh(FamilyFrame&, PropertyGrid* grid, RegImage& b, int)
{
    SetGroupItem(grid, "Control reg.", 2, TimeText(b.value[kClock] / 1000000.0));
    SetGroupItem(grid, "Data reg.", 0, TimeText(b.value[kPeriod]));
    return true;
}

template <const Variant& V>
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        const double source = b.word[kSource] == 0 ? V.wdtrcHz : pclk;
        const double f = source / kDivisors[Field(b.word[kCtrl], 0, 2)];
        b.value[kClock] = f;
        double& t = b.value[kPeriod];
        if (KeptWithoutClock(f, t))
            continue;
        const double tick = 1000.0 / f;
        const std::uint32_t count = NearestCount(std::fabs(t), tick, 2, 16777216.0);
        b.word[kCounter] = count - 1;
        t = count * tick;
    }
}

bool TimeWrong(const RegImage& b) { return b.value[kPeriod] < 0; }

constexpr const char* kHandler =
    "void WDT_Handler(void)\n"
    "{\n"
    "\tint32_t status;\n"
    "\t\n"
    "\tstatus = HAL_WDT_GetStatus();\n"
    "\tif ( status & 0x01 )     // Match Interrupt\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_WDT_ClearStatus( 1 );\n"
    "\t}\n"
    "\tif ( status & 0x02 )     // Window Interrupt\n"
    "\t{\n"
    "\t\t//TO DO: Add your code from here.\n"
    "\t\t\n"
    "\t\tHAL_WDT_ClearStatus( 2 );\n"
    "\t\tHAL_WDT_ReloadTimeCounter();\n"
    "\t}\n"
    "}";

constexpr const char* kDivisorNames[4] = {"WDT_DIV_4", "WDT_DIV_16", "WDT_DIV_64", "WDT_DIV_256"};

template <const Variant& V>
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t w = b.word[kCtrl];
    const bool underflow = Bit(w, kUnderflowIrqBit), match = Bit(w, kMatchIrqBit);
    family.BeginInitFunction("Init_WDT");
    WriteIntervalComment(family, b.value[kPeriod]);
    family.WritePeriLine("WDT_CFG_Type wdtCfg;");
    family.WritePeriLine("");
    family.WritePeriLine("HAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WDTCLKE, PPxCLKE_Enable);");
    family.WritePeriLine("HAL_SCU_Peripheral_ClockSelection(PPCLKSR_WDTCLK, %s);",
                         Bit(b.word[kSource], 0) ? "WDTCLK_PCLK" : "WDTCLK_WDTRC");
    family.WritePeriLine("");
    family.WritePeriLine("wdtCfg.wdtResetEn = %s;", Bit(w, kResetBit) ? "ENABLE" : "DISABLE");
    family.WritePeriLine("wdtCfg.wdtClkDiv = %s;", kDivisorNames[Field(w, 0, 2)]);
    family.WritePeriLine("wdtCfg.wdtTmrConst = 0x%06X;", b.word[kCounter]);
    family.WritePeriLine("wdtCfg.wdtWTmrConst = 0x%06X;", b.word[kCounter]);
    family.WritePeriLine("HAL_WDT_Init(&wdtCfg);");
    family.WritePeriLine("");
    if (underflow)
        family.WritePeriLine("HAL_WDT_ConfigInterrupt(WDT_INTCFG_UNFIEN, ENABLE);");
    if (match)
        family.WritePeriLine("HAL_WDT_ConfigInterrupt(WDT_INTCFG_WINMIEN, ENABLE);");
    if (underflow || match) {
        if (V.spaced)
            family.WritePeriLine("");
        WriteNvicLines(family, "WDT", 3);
    }
    if (V.spaced)
        family.WritePeriLine("");
    family.WritePeriLine("HAL_WDT_Start(ENABLE);");
    family.EndInitFunction("");
    if (!(underflow || match))
        return;
    family.WriteHandlerTemplate(kHandler, 0);
    if (V.handlerLineEnd)
        family.PutPeriText("\n");
}

template <const Variant& V>
constexpr Kind MakeWdt()
{
    return CodeBuiltKind({Build, Change, Refresh, CheckTimes<TimeWrong>, Derive<V>, Generate<V>});
}

}  // namespace

const Kind kWdtTq6b50 = MakeWdt<kTq6b50>();
const Kind kWdtTq6n = MakeWdt<kTq6n>();
const Kind kWdtTq6w90 = MakeWdt<kTq6w90>();
