// Watchdog of the TQ6B50x variant. Block: word 0 bits 0-1 the divisor code (4, 16, 64, 256),
// bit 2 underflow and bit 3 match interrupt, bit 10 reset; word 2 the counter constant
// (count - 1); word 6 the clock source (0 WDTRC, 1 PCLK); value[2] the period in ms, value[6]
// the watchdog clock in Hz. The TQ6N families count WDTRC at their own fixed rate and write
// Init_WDT without the empty lines around the interrupt set-up.
#include "kinds/wdt_tq6b50/WdtTq6b50.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/wdt_tq6b50/WdtPage.h"

using namespace pages;
using namespace wdt_tq6b50;

namespace {

constexpr int kCtrl = kWdtCtrl, kCounter = kWdtCounter, kSource = kWdtSource;
constexpr int kPeriod = kWdtPeriod;
constexpr int kUnderflowIrqBit = kWdtUnderflowIrqBit, kMatchIrqBit = kWdtMatchIrqBit, kResetBit = kWdtResetBit;

// Where the families differ.
struct Variant {
    double wdtrcHz;       // the watchdog oscillator at its fixed rate, whatever the family's WDTRC setting
    bool spaced;          // an empty line before the NVIC lines and before the start call
    const char* handler;  // kHandler, or kHandlerLineEnd
};

constexpr const char* kSources[] = {"WDTRC", "PCLK", nullptr};

using Page = WdtPageSteps<kSources>;

template <const Variant& V>
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double pclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        FitWdtPeriod(b, WdtClock(b, b.word[kSource] == 0 ? V.wdtrcHz : pclk));
}

// A period kept negated or not fitted for want of a clock: the generated comment would read "Error".
bool TimeWrong(const RegImage& b) { return !Computed(b.value[kPeriod]); }

// TQ6N's and TQ6W90x's text ends with a line end of its own, which leaves an empty line after it.
#define WDT_HANDLER                                       \
    "void WDT_Handler(void)\n"                            \
    "{\n"                                                 \
    "\tint32_t status;\n"                                 \
    "\t\n"                                                \
    "\tstatus = HAL_WDT_GetStatus();\n"                   \
    "\tif ( status & 0x01 )     // Match Interrupt\n"     \
    "\t{\n"                                               \
    "\t\t//TO DO: Add your code from here.\n"             \
    "\t\t\n"                                              \
    "\t\tHAL_WDT_ClearStatus( 1 );\n"                     \
    "\t}\n"                                               \
    "\tif ( status & 0x02 )     // Window Interrupt\n"    \
    "\t{\n"                                               \
    "\t\t//TO DO: Add your code from here.\n"             \
    "\t\t\n"                                              \
    "\t\tHAL_WDT_ClearStatus( 2 );\n"                     \
    "\t\tHAL_WDT_ReloadTimeCounter();\n"                  \
    "\t}\n"                                               \
    "}"
constexpr const char* kHandler = WDT_HANDLER;
constexpr const char* kHandlerLineEnd = WDT_HANDLER "\n";
#undef WDT_HANDLER

constexpr Variant kTq6b50{40000.0, true, kHandler};
constexpr Variant kTq6n{32000.0, false, kHandlerLineEnd};
constexpr Variant kTq6w90{40000.0, false, kHandlerLineEnd};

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
    family.WriteHandlerTemplate(V.handler, 0);
}

template <const Variant& V>
constexpr Kind MakeWdt()
{
    return Kind{.items = kWdtItems, .build = Page::Build, .change = Page::Change, .refresh = Page::Refresh,
                .check = CheckTimes<TimeWrong>, .derive = Derive<V>, .generate = Generate<V>};
}

}  // namespace

const Kind kWdtTq6b50 = MakeWdt<kTq6b50>();
const Kind kWdtTq6n = MakeWdt<kTq6n>();
const Kind kWdtTq6w90 = MakeWdt<kTq6w90>();
