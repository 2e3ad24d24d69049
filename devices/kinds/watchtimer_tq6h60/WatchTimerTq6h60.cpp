// Watch timer of the TQ6H60x variant. Value 4 holds its clock in Hz, value 7 its interval in ms.
#include "kinds/watchtimer_tq6h60/WatchTimerTq6h60.h"

#include <cmath>
#include <cstdint>

#include "frame/FamilyFrame.h"
#include "frame/TableRows.h"
#include "frame/KindSteps.h"
#include "kinds/wdt_tq6h60/WdtTq6h60.h"

namespace {

using namespace rows;

enum WatchTimerField { kInterval = 1, kIrq = 2, kClockSelect = 3, kPriority = 4, kClockHz = 5, kData = 11,
                       kIntervalMs = 12 };

constexpr PropDesc kFields[] = {
    Group("WT Control reg."),
    Choice(kInterval, "WTINTV", kFieldChoice, {0, 4, 2}, {0, 4},
           {{"fWT/128", "WT_INTERVAL_DIV_2_7"}, {"fWT/8192", "WT_INTERVAL_DIV_2_13"}, {"fWT/16384", "WT_INTERVAL_DIV_2_14"},
            {"fWT/(16384*(DR+1))", "WT_INTERVAL_DIV_2_14_WTDR"}, {nullptr, ""}},
           "Watch Timer Interval Selection bits."),
    Choice(kIrq, "WTIEN", kFieldChoiceIrq, {0, 3, 1}, {0, 2}, {{"Disable", "WT_IRQ_NONE"}, {"Enable", "WT_IRQ_COUNT_MATCH"}},
           "Watch Timer Interrupt Enable bit."),
    Choice(kClockSelect, "Clock Select", kFieldChoice, {4, 0, 3}, {0, 6},
           {{"MCCLK", "WT_CLK_MCCLK"}, {"LSE", "WT_CLK_LSE"}, {"WDTRC", "WT_CLK_WDTRC"}},
           "Watch Timer Clock source selection"),
    Choice(kPriority, "WDT Int. Prio.", kFieldChoice, {6, 0, 3}, {0, 8},
           {{"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {nullptr, ""}}, "WDT Interrupt Priority"),
    Number(kClockHz, "WT Clock", kFieldDoubleGrey, {4, 0, 0}, {0, 0}, "%.2lf", "%lf", "Wtach Timer Clock Input frequency"),
    Group("WT Data reg."),
    Number(kData, "WTDR", kFieldInt, {2, 0, 12}, {0, 4095}, "%d", "%d", "Watch Timer Data bits. The range is 0x001 to 0xFFF."),
    Number(kIntervalMs, "WT Interval(ms)", kFieldDoubleGrey, {7, 0, 0}, {0, 0}, "%.3lf", "%lf", "WT Interval(ms)"),
    EndOfTable(),
};

constexpr CodeLine kBody[] = {
    Write("struct wt_cfg cfg;"),
    Write(""),
    ChoiceLine(kClockSelect, "cfg.clk_sel = %s;"),
    ChoiceLine(kIrq, "cfg.irq_type = %s;"),
    IntLine(kPriority, "cfg.irq_prio = %d;"),
    Write("HAL_WT_Init(&cfg, APP_WT_IRQ_Callback, NULL);"),
    Write(""),
    IntLine(kData, "HAL_WT_Start(%d);"),
    EndOfCode(),
};

// Without a clock the interval is marked wrong (negated) and left; with one it follows WTINTV.
void Derive(FamilyFrame& family, const BlockSpec& blockSpec)
{
    static constexpr double kTicks[4] = {128, 8192, 16384, 16384};
    for (RegImage& b : family.Blocks(blockSpec.id)) {
        // Word 4 is the source; source 0 is the MCCLK selector.
        const double f = watchtimer_tq6h60::WatchClockHz(family, blockSpec, b.word[4]);
        b.value[4] = f;
        double& interval = b.value[7];
        if (!(f > 0) || !std::isfinite(f)) {
            MarkWithoutClock(interval);
            continue;
        }
        const std::uint32_t select = CDev_Parent::GetFieldValue(b, kFields, kInterval);
        const double repeat = select == 3 ? CDev_Parent::GetFieldValue(b, kFields, kData) + 1.0 : 1.0;
        interval = 1000.0 / f * kTicks[select] * repeat;
    }
}

// Without a clock (the interval then marked) the settings that start it are told, blamed on
// "Clock".
bool Check(FamilyFrame& family, const BlockSpec& blockSpec)
{
    return CheckEachInstance(family, blockSpec, [&](const std::string& entry, const RegImage& b, int, int& blame) {
        const auto runs = [&] { return watchtimer_tq6h60::WatchClockHz(family, blockSpec, b.word[4]) > 0; };
        if (runs())
            return true;
        blame = family.FindPeri("Clock");
        return ClockZeroTold(family, entry, runs);
    });
}

// The Init call always names the callback, so its stub is always written: without it the
// project would not link.
void Generate(FamilyFrame& family, const RegImage& b, int)
{
    WriteInit(family, b, 0, {kFields, kBody},
              {"Init_WatchTimer", InitTail::StubAlways, "APP_WT_IRQ_Callback(uint32_t event, void *context)"});
}

}  // namespace

double watchtimer_tq6h60::WatchClockHz(const FamilyFrame& family, const BlockSpec& blockSpec, std::uint32_t source)
{
    constexpr double kLseHz = 32768.0;
    switch (source) {
    case 0: return family.BlockClockHz(blockSpec);
    case 1: return family.ClockHz({Clock::Lse}) != 0 ? kLseHz : 0.0;
    case 2: return wdt_tq6h60::WdtrcHz(family);
    default: return 0.0;
    }
}

const Kind kWatchTimerTq6h60{.fields = kFields, .check = Check, .derive = Derive, .generate = Generate};
