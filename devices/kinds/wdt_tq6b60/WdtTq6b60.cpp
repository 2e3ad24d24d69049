// Watchdog of the PLL families: the records on the TQ6B50x-variant page and their Init_WDT.
#include "kinds/wdt_tq6b60/WdtTq6b60.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/wdt_tq6b50/WdtPage.h"
#include "kinds/wdt_tq6h60/WdtTq6h60.h"

using namespace pages;
using namespace wdt_tq6b50;

namespace {

// The place in the list is the value held in word 6, so "WDTRC" must stay first: Derive takes 0 as
// the WDTRC. The null ends the list.
constexpr const char* kSources[] = {"WDTRC", "MCCR3", nullptr};

using Page = WdtPageSteps<kSources>;

// Without a clock the period is kept, negated; with one it is the nearest whole count of ticks.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // Both candidate clocks are read once, since they belong to the family; each block then picks
    // one by its own source word. FitWdtPeriod also handles a clock of 0, so no test is needed
    // here.
    const double selector = family.BlockClockHz(blockSpec);
    const double wdtrc = wdt_tq6h60::WdtrcHz(family);
    for (RegImage& b : family.Blocks(blockSpec.id))
        FitWdtPeriod(b, WdtClock(b, b.word[kWdtSource] != 0 ? selector : wdtrc));
}

// A time kept negated, or no clock to count it with, is wrong.
bool TimeWrong(const RegImage& b) { return b.value[kWdtPeriod] < 0 || !(b.value[kWdtClock] > 0); }

// What the families' Init_WDT differ in: the lines that name the driver, and the interrupt
// configuration (one line per enabled interrupt, or one line always naming both).
struct WdtCode {
    // A format with one %s for the clock source name. The reset and divider formats likewise take
    // one name each, while data and windowData take the counter constant as a number.
    const char* clock;
    const char* reset;
    // Indexed by the reset bit: the name for off comes first, the one for on second.
    const char* resetNames[2];
    const char* divider;
    // Indexed by the divisor code, so the order is 4, 16, 64, 256 as in WdtClock.
    const char* dividerNames[4];
    const char* data;
    const char* windowData;
    const char* init;
    const char* underflow;          // nullptr: `both`
    const char* match;
    const char* both;               // "%s, %s": the match and the underflow names
    // Indexed by the interrupt's enable bit, off first; read only when `both` is set, so the other
    // records leave these two arrays empty.
    const char* matchNames[2];
    const char* underflowNames[2];
    const char* start;
    const char* handler;
};

// The record is a template argument, so each family gets a plain function that fits the generate
// step of Kind, with its texts bound at compile time.
template <const WdtCode& C>
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const std::uint32_t w = b.word[kWdtCtrl];
    const bool underflow = Bit(w, kWdtUnderflowIrqBit), match = Bit(w, kWdtMatchIrqBit);
    family.BeginInitFunction("Init_WDT");
    // The comment shows the fitted period, not the one typed, so it agrees with the counter
    // constant written below.
    WriteIntervalComment(family, b.value[kWdtPeriod]);
    family.WritePeriLine("WDT_CFG_Type wdtCfg;");
    family.WritePeriLine("");
    family.WritePeriLine(C.clock, Bit(b.word[kWdtSource], 0) ? "WDTCLK_MCCR3" : "WDTCLK_WDTRC");
    family.WritePeriLine("");
    family.WritePeriLine(C.reset, C.resetNames[Bit(w, kWdtResetBit)]);
    family.WritePeriLine(C.divider, C.dividerNames[Field(w, 0, 2)]);
    // The counter word already holds count - 1 and goes out unchanged: 625 ticks are written as
    // 0x000270. Six hex digits cover the whole 24-bit range.
    family.WritePeriLine(C.data, b.word[kWdtCounter]);
    // The window gets the same constant as the counter; the page has no separate item for it.
    family.WritePeriLine(C.windowData, b.word[kWdtCounter]);
    // Texts without an argument go through "%s", so a percent sign in them would be written as it
    // stands.
    family.WritePeriLine("%s", C.init);
    family.WritePeriLine("");
    // The single call names both interrupts even when both are off. With only underflow on,
    // TQ6B65x gets WDT_INTCFG_WINMI_DISABLE, WDT_INTCFG_UNFI_ENABLE, the match name first.
    if (C.both) {
        family.WritePeriLine(C.both, C.matchNames[match], C.underflowNames[underflow]);
    } else {
        if (underflow)
            family.WritePeriLine("%s", C.underflow);
        if (match)
            family.WritePeriLine("%s", C.match);
    }
    // The NVIC lines and the handler after the function hang on the same condition; keep the two
    // tests alike, or the code would enable an interrupt without writing its handler.
    if (underflow || match)
        pages::WriteNvicLines(family, "WDT", 3, false);
    // The start call comes last, after the configuration and the interrupt set-up.
    family.WritePeriLine("%s", C.start);
    family.EndInitFunction("");
    if (underflow || match)
        family.WriteHandlerTemplate(C.handler, 0);
}

// The handler of TQ6B60x and TQ6B70x: the match and the window flags by number.
#define WDT_HANDLER(prefix)                                                                                 \
    "void WDT_IRQHandler(void)\n{\n\tint32_t status;\n\t\n\tstatus = " prefix "GetStatus();\n"                \
    "\tif ( status & 0x01 )     // Match Interrupt\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"        \
    "\t\t" prefix "ClearStatus( 1 );\n\t}\n\tif ( status & 0x02 )     // Window Interrupt\n\t{\n"              \
    "\t\t//TO DO: Add your code from here.\n\t\t\n\t\t" prefix "ClearStatus( 2 );\n\t\t" prefix                \
    "ReloadTimeCounter();\n\t}\n}\n"

// This driver takes the configuration struct by value in its init call and has one interrupt call
// per source, so `both` stays null.
constexpr WdtCode kCodeTq6b60{
    .clock = "HAL_SCU_WDT_ClockConfig(%s);",
    .reset = "wdtCfg.wdtResetEn = %s;", .resetNames = {"DISABLE", "ENABLE"},
    .divider = "wdtCfg.wdtClkDiv = %s;", .dividerNames = {"WDT_DIV_4", "WDT_DIV_16", "WDT_DIV_64", "WDT_DIV_256"},
    .data = "wdtCfg.wdtTmrConst = 0x%06X;", .windowData = "wdtCfg.wdtWTmrConst = 0x%06X;",
    .init = "HAL_WDT_Init(wdtCfg);",
    .underflow = "HAL_WDT_ConfigInterrupt(WDT_INTCFG_UNFIEN, ENABLE);",
    .match = "HAL_WDT_ConfigInterrupt(WDT_INTCFG_WINMIEN, ENABLE);",
    .both = nullptr, .matchNames = {}, .underflowNames = {},
    .start = "HAL_WDT_Start(ENABLE);",
    .handler = WDT_HANDLER("HAL_WDT_"),
};

// Here init takes the struct's address, start has no argument, and one call sets both interrupts.
// That is why `underflow` and `match` are null: Generate does not read them once `both` is set.
constexpr WdtCode kCodeTq6b65{
    .clock = "HAL_SCU_WDT_ClockConfig(%s);",
    .reset = "wdtCfg.EnableReset = %s;", .resetNames = {"FALSE", "TRUE"},
    .divider = "wdtCfg.ClockDivider = %s;",
    .dividerNames = {"WDT_DIVIDER_4", "WDT_DIVIDER_16", "WDT_DIVIDER_64", "WDT_DIVIDER_256"},
    .data = "wdtCfg.Data = 0x%06X;", .windowData = "wdtCfg.WindowData = 0x%06X;",
    .init = "HAL_WDT_Init(&wdtCfg);",
    .underflow = nullptr, .match = nullptr,
    .both = "HAL_WDT_ConfigureInterrupt(%s, %s);",
    .matchNames = {"WDT_INTCFG_WINMI_DISABLE", "WDT_INTCFG_WINMI_ENABLE"},
    .underflowNames = {"WDT_INTCFG_UNFI_DISABLE", "WDT_INTCFG_UNFI_ENABLE"},
    .start = "HAL_WDT_Start();",
    .handler = "void WDT_IRQHandler(void)\n{\n\tint32_t status;\n\t\n\tstatus = HAL_WDT_GetStatus();\n"
               "\tif( status & WDT_STATUS_UNDERFLOW_INT )     // Match Interrupt\n\t{\n"
               "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tHAL_WDT_ClearStatus( WDT_STATUS_UNDERFLOW_INT );\n\t}\n"
               "\tif( status & WDT_STATUS_WINDOW_MATCH_INT )     // Window Interrupt\n\t{\n"
               "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tHAL_WDT_ClearStatus( WDT_STATUS_WINDOW_MATCH_INT );\n\t}\n"
               "}\n",
};

// Same struct members and constants as kCodeTq6b60, but the driver functions carry no HAL_ prefix,
// so the shared handler text is built with "WDT_".
constexpr WdtCode kCodeTq6b70{
    .clock = "SCU_SetWdtClk(%s);",
    .reset = "wdtCfg.wdtResetEn = %s;", .resetNames = {"DISABLE", "ENABLE"},
    .divider = "wdtCfg.wdtClkDiv = %s;", .dividerNames = {"WDT_DIV_4", "WDT_DIV_16", "WDT_DIV_64", "WDT_DIV_256"},
    .data = "wdtCfg.wdtTmrConst = 0x%06X;", .windowData = "wdtCfg.wdtWTmrConst = 0x%06X;",
    .init = "WDT_Init(wdtCfg);",
    .underflow = "WDT_IntConfig(WDT_INTCFG_UNFIEN, ENABLE);",
    .match = "WDT_IntConfig(WDT_INTCFG_WINMIEN, ENABLE);",
    .both = nullptr, .matchNames = {}, .underflowNames = {},
    .start = "WDT_Start(ENABLE);",
    .handler = WDT_HANDLER("WDT_"),
};

#undef WDT_HANDLER

template <const WdtCode& C>
constexpr Kind MakeWdt()
{
    // Only the generate step depends on the family; page, items, check and fit are common, so a
    // change to any of them reaches all three records.
    return Kind{.items = kWdtItems, .build = Page::Build, .change = Page::Change, .refresh = Page::Refresh,
                .check = CheckTimes<TimeWrong>, .derive = Derive, .generate = Generate<C>};
}

}  // namespace

// The header's extern declarations give these const objects external linkage; without them each
// would be local to this source file.
const Kind kWdtTq6b60 = MakeWdt<kCodeTq6b60>();
const Kind kWdtTq6b65 = MakeWdt<kCodeTq6b65>();
const Kind kWdtTq6b70 = MakeWdt<kCodeTq6b70>();
