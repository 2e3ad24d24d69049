// Watch timer of the PLL families: the records on the TQ6B50x-variant page and their
// Init_WatchTimer.
#include "kinds/watchtimer_tq6b60/WatchTimerTq6b60.h"

#include "frame/FamilyFrame.h"
#include "frame/PageParts.h"
#include "kinds/shared_tq6b60/PllCode.h"
#include "kinds/watchtimer_tq6b50/WatchTimerPage.h"
#include "kinds/watchtimer_tq6h60/WatchTimerTq6h60.h"

using namespace pages;
using namespace watchtimer_tq6b50;
using pll_code::NameOf;
using watchtimer_tq6h60::WatchClockHz;

namespace {

// Three records share one page, derivation and time check and differ only in a table of driver
// lines. Edits change the block's words, Derive turns the chosen source into a clock and an
// interval, and Generate fills the table's lines from the same words. The order of the sources is
// a contract: the stored number indexes this list and kClockNames and selects the case in
// WatchClockHz.
constexpr const char* kSources[] = {"MCCR3", "XSOSC", "WDTRC", nullptr};
// A source past the list shows, and is written, as the first.
constexpr const char* kClockNames[] = {"WTCLK_MCCR3", "WTCLK_SOSC", "WTCLK_WDTRC"};

using Page = WatchTimerPageSteps<kSources>;

void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    // The clock is looked up for each block, since each stores its own source. A source that
    // yields 0 Hz leaves the interval negated, which TimeWrong then reports.
    for (RegImage& wt : family.Blocks(blockSpec.id))
        DeriveWatchInterval(wt, WatchClockHz(family, blockSpec, wt.word[kWtSource]));
}

// A time kept negated, or no clock to count it with, is wrong.
bool TimeWrong(const RegImage& wt) { return wt.value[kWtInterval] < 0 || !(wt.value[kWtClock] > 0); }

// The lines of the families' Init_WatchTimer that name the driver.
struct WatchTimerCode {
    // A format whose one %s takes the name from kClockNames; divider likewise takes one from
    // dividerNames.
    const char* clock;
    const char* divider;
    // Indexed by the two-bit interval field, so the order must follow the page's choices: field 1
    // is fWT/8192, and 8192 is 2 to the 13th.
    const char* dividerNames[4];
    // A format with one hexadecimal number; data 255 is written as 0x0FF.
    const char* data;
    // This line, interrupt and start are complete texts printed through "%s", so they take no
    // argument.
    const char* init;
    const char* interrupt;
    const char* start;
    const char* handler;
};

// The table is a template argument because a record's generate function has a fixed signature with
// no room for it; each table thus gets a function of its own.
template <const WatchTimerCode& C>
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    const bool irq = Bit(b.word[kWtCtrl], kWtIrqBit);
    family.BeginInitFunction("Init_WatchTimer");
    WriteIntervalComment(family, b.value[kWtInterval]);
    family.WritePeriLine("WT_CFG_Type wtCfg;");
    family.WritePeriLine("");
    family.WritePeriLine(C.clock, NameOf(kClockNames, b.word[kWtSource]));
    family.WritePeriLine(C.divider, C.dividerNames[Field(b.word[kWtCtrl], 4, 2)]);
    family.WritePeriLine(C.data, b.word[kWtData]);
    family.WritePeriLine("%s", C.init);
    if (irq) {
        family.WritePeriLine("");
        family.WritePeriLine("%s", C.interrupt);
        pages::WriteNvicLines(family, "WT", 3, false);
    }
    // The start is written last, once the timer and any interrupt are configured.
    family.WritePeriLine("%s", C.start);
    family.EndInitFunction("");
    if (irq)
        family.WriteHandlerTemplate(C.handler, 0);
}

// The handler: the match flag read and cleared; `blank` the text of its two empty lines.
#define WT_HANDLER(prefix, blank, blank2)                                                                    \
    "void WT_IRQHandler(void)\n{\n\tint32_t status;\n" blank "\n\tstatus = " prefix "GetStatus();\n"            \
    "\tif( status & 0x02 )     // Match Interrupt\n\t{\n\t\t//TO DO: Add your code from here.\n" blank2 "\n"   \
    "\t\t" prefix "ClearStatus();\n\t}\n}\n"

constexpr WatchTimerCode kCodeTq6b60{
    .clock = "HAL_SCU_WT_ClockConfig(%s);",
    .divider = "wtCfg.wtClkDiv = %s;",
    .dividerNames = {"WT_DIV_2_7", "WT_DIV_2_13", "WT_DIV_2_14", "WT_DIV_2_14_MUL_WTDR"},
    .data = "wtCfg.wtTmrConst = 0x%03X;",
    .init = "HAL_WT_Init(wtCfg);",
    .interrupt = "HAL_WT_ConfigInterrupt(ENABLE);",
    .start = "HAL_WT_Start(ENABLE);",
    .handler = WT_HANDLER("HAL_WT_", "", ""),
};

// This driver names the fields ClockDivider and MatchData, takes the configuration by address and
// starts without an argument. The tabs given to the handler stay on its two blank lines.
constexpr WatchTimerCode kCodeTq6b65{
    .clock = "HAL_SCU_WT_ClockConfig(%s);",
    .divider = "wtCfg.ClockDivider = %s;",
    .dividerNames = {"WT_DIVIDER_2_7", "WT_DIVIDER_2_13", "WT_DIVIDER_2_14", "WT_DIVIDER_2_14_MUL_WTDR"},
    .data = "wtCfg.MatchData = 0x%03X;",
    .init = "HAL_WT_Init(&wtCfg);",
    .interrupt = "HAL_WT_ConfigInterrupt(ENABLE);",
    .start = "HAL_WT_Start();",
    .handler = WT_HANDLER("HAL_WT_", "\t", "\t\t"),
};

// The calls here have no HAL_ prefix, and WT_Init takes the struct itself, not its address.
constexpr WatchTimerCode kCodeTq6b70{
    .clock = "SCU_SetWtClk(%s);",
    .divider = "wtCfg.wtClkDiv = %s;",
    .dividerNames = {"WT_DIV_2_7", "WT_DIV_2_13", "WT_DIV_2_14", "WT_DIV_2_14_MUL_WTDR"},
    .data = "wtCfg.wtTmrConst = 0x%03X;",
    .init = "WT_Init(wtCfg);",
    .interrupt = "WT_IntConfig(ENABLE);",
    .start = "WT_Start(ENABLE);",
    .handler = WT_HANDLER("WT_", "\t", "\t\t"),
};

#undef WT_HANDLER

// The reference parameter needs an object with static storage, which the namespace-level tables
// are.
template <const WatchTimerCode& C>
constexpr Kind MakeWatchTimer()
{
    return Kind{.items = kWatchTimerItems, .build = Page::Build, .change = Page::Change, .refresh = Page::Refresh,
                .check = CheckTimes<TimeWrong>, .derive = Derive, .generate = Generate<C>};
}

}  // namespace

// The header's extern declaration gives these const records external linkage; without it they
// would be local to this source file.
const Kind kWatchTimerTq6b60 = MakeWatchTimer<kCodeTq6b60>();
const Kind kWatchTimerTq6b65 = MakeWatchTimer<kCodeTq6b65>();
const Kind kWatchTimerTq6b70 = MakeWatchTimer<kCodeTq6b70>();
