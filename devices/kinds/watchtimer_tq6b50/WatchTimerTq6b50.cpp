// Watch timer of the TQ6B50x variant. Block: word 0 bit 3 interrupt enable, bits 4-5 the
// interval (128, 8192, 16384 or 16384 × (data + 1) clocks); word 2 the 12-bit data; word 4
// the clock source (MCLK/64 .. MCLK/1024, XSOSC, WDTRC); value[2] the interval in ms, value[4]
// the watch-timer clock in Hz.
#include "kinds/watchtimer_tq6b50/WatchTimerTq6b50.h"

#include <algorithm>

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/watchtimer_tq6b50/WatchTimerPage.h"

using namespace pages;
using namespace watchtimer_tq6b50;

namespace {

constexpr int kCtrl = kWtCtrl, kData = kWtData, kSource = kWtSource;
constexpr int kInterval = kWtInterval;
constexpr int kIrqBit = kWtIrqBit;
constexpr std::uint32_t kSourceXsosc = 5, kSourceWdtrc = 6;

constexpr const char* kSources[] = {"MCLK/64", "MCLK/128", "MCLK/256", "MCLK/512", "MCLK/1024", "XSOSC", "WDTRC",
                                    nullptr};

// A stored source past the list (a hand-edited file) is WDTRC on the page, in the interval and
// in the generated selection alike.
std::uint32_t Source(const RegImage& b) { return std::min(b.word[kSource], kSourceWdtrc); }

using Page = WatchTimerPageSteps<kSources, Source>;

// XSOSC and WDTRC count at their fixed rates, whatever the family's oscillator settings.
double WatchClock(std::uint32_t source, double mclk)
{
    if (source < kSourceXsosc)
        return mclk / static_cast<double>(64u << source);
    return source == kSourceXsosc ? 32768.0 : 40000.0;
}

// The interval follows the settings; without a clock it is not computed.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    const double mclk = family.BlockClockHz(blockSpec);
    for (RegImage& b : family.Blocks(blockSpec.id))
        DeriveWatchInterval(b, WatchClock(Source(b), mclk));
}

// No interval: the generated comment would read "Error".
bool TimeWrong(const RegImage& b) { return !Computed(b.value[kInterval]); }

// TQ6W90x's text ends with a line end of its own, which leaves an empty line after it.
#define WT_HANDLER                                      \
    "void WT_Handler(void)\n"                           \
    "{\n"                                               \
    "\tint32_t status;\n"                               \
    "\n"                                                \
    "\tstatus = HAL_WT_GetStatus();\n"                  \
    "\tif( status & 0x02 )     // Match Interrupt\n"    \
    "\t{\n"                                             \
    "\t\t//TO DO: Add your code from here.\n"           \
    "\n"                                                \
    "\t\tHAL_WT_ClearStatus();\n"                       \
    "\t}\n"                                             \
    "}"
constexpr const char* kHandler = WT_HANDLER;
constexpr const char* kHandlerLineEnd = WT_HANDLER "\n";
#undef WT_HANDLER

// Where the generators of the two families differ.
struct Variant {
    const char* dataMultiplied;  // division text of the fourth interval
    bool spaced;                 // empty lines after the clock selection, inside the interrupt lines and before the start
    const char* handler;         // kHandler, or kHandlerLineEnd
};
constexpr Variant kTq6b50{"WT_DIV_2_14_MUL_WT_DR", false, kHandler};
constexpr Variant kTq6e55{"WT_DIV_2_14_MUL_DR", true, kHandler};
constexpr Variant kTq6w90{"WT_DIV_2_14_MUL_WT_DR", false, kHandlerLineEnd};

const char* ClockText(std::uint32_t source)
{
    if (source < kSourceXsosc)
        return "WTCLK_DividedMCLK";
    return source == kSourceXsosc ? "WTCLK_XSOSC" : "WTCLK_WDTRC";
}

void GenerateVariant(FamilyFrame& family, const RegImage& b, const Variant& v)
{
    const std::uint32_t source = Source(b);
    const bool irq = Bit(b.word[kCtrl], kIrqBit);
    const char* divisions[4] = {"WT_DIV_2_7", "WT_DIV_2_13", "WT_DIV_2_14", v.dataMultiplied};
    family.BeginInitFunction("Init_WatchTimer");
    WriteIntervalComment(family, b.value[kInterval]);
    family.WritePeriLine("WT_CFG_Type wtCfg;");
    family.WritePeriLine("");
    if (source < kSourceXsosc) {
        family.WritePeriLine("// Divide MCLK");
        family.WritePeriLine("SCUCG->SCDIVR1 &= ~SCUCG_SCDIVR1_WLDIV_Msk;");
        family.WritePeriLine("SCUCG->SCDIVR1 |= %d << SCUCG_SCDIVR1_WLDIV_Pos;", static_cast<std::int32_t>(source));
        family.WritePeriLine("");
    }
    family.WritePeriLine("HAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WTCLKE, PPxCLKE_Enable);");
    family.WritePeriLine("HAL_SCU_Peripheral_ClockSelection(PPCLKSR_WTCLK, %s);", ClockText(source));
    if (v.spaced)
        family.WritePeriLine("");
    family.WritePeriLine("wtCfg.wtClkDiv = %s;", divisions[Field(b.word[kCtrl], 4, 2)]);
    family.WritePeriLine("wtCfg.wtTmrConst = 0x%03X;", b.word[kData]);
    family.WritePeriLine("HAL_WT_Init(&wtCfg);");
    if (irq) {
        family.WritePeriLine("");
        family.WritePeriLine("HAL_WT_ConfigInterrupt(ENABLE);");
        if (v.spaced)
            family.WritePeriLine("");
        WriteNvicLines(family, "WT", 3);
    }
    if (v.spaced)
        family.WritePeriLine("");
    family.WritePeriLine("HAL_WT_Start(ENABLE);");
    family.EndInitFunction("");
    if (!irq)
        return;
    family.WriteHandlerTemplate(v.handler, 0);
}

void GenerateTq6b50(FamilyFrame& family, const RegImage& b, int) { GenerateVariant(family, b, kTq6b50); }
void GenerateTq6e55(FamilyFrame& family, const RegImage& b, int) { GenerateVariant(family, b, kTq6e55); }
void GenerateTq6w90(FamilyFrame& family, const RegImage& b, int) { GenerateVariant(family, b, kTq6w90); }

constexpr Kind MakeWatchTimer(void (*generate)(FamilyFrame&, const RegImage&, int))
{
    return Kind{.items = kWatchTimerItems, .build = Page::Build, .change = Page::Change, .refresh = Page::Refresh,
                .check = CheckTimes<TimeWrong>, .derive = Derive, .generate = generate};
}

}  // namespace

const Kind kWatchTimerTq6b50 = MakeWatchTimer(GenerateTq6b50);
const Kind kWatchTimerTq6e55 = MakeWatchTimer(GenerateTq6e55);
const Kind kWatchTimerTq6w90 = MakeWatchTimer(GenerateTq6w90);
