// WDT of the TQ6H60x variant. Value 2 holds the requested time in ms, value 8 the interval it
// gives in whole ticks of the divided WDT clock.
#include "kinds/wdt_tq6h60/WdtTq6h60.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"

namespace {

using namespace rows;

enum WdtField { kClockSource = 1, kDivider = 2, kMode = 3, kPriority = 4, kInterrupt = 5, kCount = 11, kWindow = 12 };

constexpr PropDesc kFields[] = {
    Group("WDT Control reg."),
    Choice(kClockSource, "Clock Source", kFieldChoice, {0, 3, 1}, {0, 2},
           {{"WDTRC", "WDT_CLK_SRC_WDTRC"}, {"EXT(MCCR1)", "WDT_CLK_SRC_MCCLK"}}, "WDTCLKIN clock source selection"),
    Choice(kDivider, "CLKDIV", kFieldChoice, {0, 0, 2}, {0, 8},
           {{"fWDT/4", "WDT_CLK_DIV_4"}, {"fWDT/16", "WDT_CLK_DIV_16"}, {"fWDT/64", "WDT_CLK_DIV_64"},
            {"fWDT/256", "WDT_CLK_DIV_256"}},
           "Watch-dog Timer Clock Divider bits, The clock which is selected by SCU_PPCLKSR[0]."),
    Choice(kMode, "MODE", kFieldChoiceIrq, {0, 2, 1}, {0, 2}, {{"RESET", "WDT_MODE_RESET"}, {"Interrupt", "WDT_MODE_IRQ"}},
           "WDT Mode"),
    Number(kPriority, "WDT Int. Prio.", kFieldInt, {7, 0, 3}, {0, 4}, "%d", "%d", "WDT Interrupt Priority"),
    Choice(kInterrupt, "Interrupt", kFieldHidden, {0, 2, 1}, {0, 2}, {{"%d", nullptr}, {"%d", nullptr}}, "Interrupt"),
    Group("WDT Load reg."),
    Number(kCount, "WDTDR", kFieldInt, {2, 0, 24}, {0, 16777216}, "%ld", "%ld",
           "Watch-dog Timer Data bits. The range is 0x000000 to 0xFFFFFF."),
    Number(kWindow, "WDTWINDR", kFieldInt, {4, 0, 24}, {0, 16777216}, "%ld", "%ld",
           "Watch-dog Timer Window Data bits. The range is 0x000000 to 0xFFFFFF."),
    // Shares id 12 with WDTWINDR; the code table's id 12 reaches WDTWINDR, the first.
    Number(kWindow, "WDT Interval(ms)", kFieldDoubleGrey, {8, 0, 0}, {0, 0}, "%.3lf", "%lf", "WDT Interval(ms)"),
    EndOfTable(),
};

// The start call follows in both modes: a watchdog in RESET mode that is never started would
// never reset anything.
constexpr CodeLine kBody[] = {
    Write("struct wdt_cfg cfg;"),
    Write(""),
    ChoiceLine(kClockSource, "cfg.clk_src = %s;"),
    ChoiceLine(kDivider, "cfg.clk_div = %s;"),
    ChoiceLine(kMode, "cfg.mode = %s;"),
    IntLine(kWindow, "cfg.window_count = %d;"),
    IntLine(kPriority, "cfg.irq_prio = %d;"),
    Open(kInterrupt, 0, 0, "HAL_WDT_Init(&cfg, NULL, NULL);"),
    Open(kInterrupt, 1, 1, "HAL_WDT_Init(&cfg, APP_WDT_IRQ_Callback, NULL);"),
    Close(),
    Write(""),
    IntLine(kCount, "HAL_WDT_Start(%d);"),
    EndOfCode(),
};

constexpr double kDividers[4] = {4, 16, 64, 256};
constexpr std::uint32_t kExternalSource = 1u << 3;

// The divided WDT clock: the WDTRC (running with LSI) unless word 6 or the page's "Clock Source"
// picks the external clock, the blocks' own.
double CountClock(const FamilyFrame& family, const BlockSpec& blockSpec, const RegImage& b)
{
    const bool external = b.word[6] != 0 || (b.word[0] & kExternalSource) != 0;
    const double f = external ? family.BlockClockHz(blockSpec) : wdt_tq6h60::WdtrcHz(family);
    return f / kDividers[b.word[0] & 3u];
}

// Without a clock a requested time is marked wrong (negated) and no interval is shown; with
// one, the mark goes (a project saved without a clock keeps it) and the time is fitted to 2 to
// 2^24 ticks, the nearest tick, ties upward.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        double& requested = b.value[2];
        if (!std::isfinite(requested))
            requested = 0.0;
        const double f = CountClock(family, blockSpec, b);
        if (!(f > 0) || !std::isfinite(f)) {
            MarkWithoutClock(requested);
            b.value[8] = 0.0;
            continue;
        }
        if (requested < 0)
            requested = requested == kNoClockMark ? 0.0 : -requested;
        const double tick = 1000.0 / f;
        const double y = std::min(tick * 16777216.0, std::max(2 * tick, std::fabs(requested)));
        const auto h = static_cast<std::uint32_t>(y / tick);
        const std::uint32_t count = (y - tick * h >= tick * (h + 1.0) - y) ? h + 1 : h;
        b.value[8] = tick * count;
    }
}

// Without a clock (the request then kept marked) the settings that start it are told, blamed on
// "Clock".
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        const auto runs = [&] { return CountClock(family, blockSpec, b) > 0; };
        if (runs())
            return true;
        blame = family.FindPeri("Clock");
        return ClockZeroTold(family, entry, runs);
    });
}

// The callback stub is written in both modes.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    WriteInit(family, b, 0, {kFields, kBody},
              {"Init_WDT", InitTail::StubAlways, "APP_WDT_IRQ_Callback(unsigned long *stacked_regs, void *context)"});
}

}  // namespace

double wdt_tq6h60::WdtrcHz(const FamilyFrame& family)
{
    constexpr double kWdtrcHz = 31250.0;
    return family.ClockHz({Clock::Lsi}) != 0 ? kWdtrcHz : 0.0;
}

const Kind kWdtTq6h60{.fields = kFields, .check = Check, .derive = Derive, .generate = Generate};
