// Watchdog and free-run timer of the table-driven families: the watchdog interval, the pages'
// fields, the checks and the Init_WDT and Init_FRT functions against golden files written by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "TimingKindsSupport.h"
#include "table_driven/ClockTables.h"

using namespace tdtest;
using namespace timingtest;
using namespace td;

namespace {

// The WDT clock item: 4 MHz (WDTCSEL HSI, WDTCDIV 8) in the TQ4D families, 1 kHz set by hand in
// CDev_TQ8D406, whose clock computation leaves its items alone.
void WdtItem(TableDrivenFamily& f)
{
    // The clock item is written directly here and the function returns before the SetClock calls.
    // The interval tests therefore count on 1000 Hz staying in item 1 through RecalcDerived.
    if (f.isTQ8D406()) {
        f.clockItems[1].freq = 1000;
        return;
    }
    SetClock(f, kWdtcsel, 3);
    SetClock(f, kWdtcdiv, 8);
}

}  // namespace

// The interval in ms is load times prescaler divided by the selected clock. Each case writes the
// block's words directly instead of editing the page, so the formula is tested apart from the
// grid.
TEST(TableDrivenWdt, IntervalFromTheLoadValueAndTheWatchdogClock)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::uint32_t word2;  // prescaler bits 0-2, "EXT(MCCR1)" bit 3
        std::uint32_t load;
        const char* shown;
        const char* what;
    };
    // With MCLK at 32 MHz, 32000 counts at MCLK / 4 take 32000 * 4 / 32 MHz = 4 ms, and 125 * 256
    // / 32 MHz gives 1 ms. With bit 3 set the 4 MHz item counts instead: 1000 * 256 / 4 MHz = 64
    // ms. Five undivided counts at 1 kHz take 5 ms. A load of 0 has no interval and must read
    // "Error", not "0.000".
    const Case cases[] = {
        {"TQ4D35x", 1, 32000, "4.000", "MCLK / 4"},
        {"TQ8D40x", 1, 32000, "4.000", "MCLK / 4"},
        {"TQ4D20x", 7, 125, "1.000", "MCLK / 256"},
        {"TQ4D25x", 8 | 7, 1000, "64.000", "the WDT item / 256"},
        {"TQ8D40x", 8, 5, "5.000", "5 counts of the second clock item, 1 kHz"},
        {"TQ4D35x", 1, 0, "Error", "load 0"},
    };
    // A new device for each case keeps the clock settings and words of one family out of the next.
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        Mclk32MHz(f);
        WdtItem(f);
        RegImage& wdt = *f.Block("WDT", 0);
        wdt.word[2] = c.word2;
        wdt.word[0] = c.load;
        // The words were set behind the page's back, so value[3] holds the new interval only after
        // this call.
        dev->RecalcDerived();
        // The result is compared as formatted text, because that is where load 0 becomes "Error"
        // and where the three decimals are fixed.
        EXPECT_EQ(CDev_Parent::FormatValue("%.3lf", false, nullptr, wdt.value[3]), c.shown) << c.family << ": " << c.what;
    }
}

// A missing clock and a missing load are kept apart: the first shows "inf", the second "Error".
// The load is entered first, so the infinity can only come from the clock.
TEST(TableDrivenWdt, WithoutAClockTheIntervalIsInfinite)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    Select(*dev, ctx.grid, "WDT");
    // 32000 counts at 500 kHz take 64 ms, which shows that the interval was finite before the
    // source is switched.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT Load reg.", "WDTLR", "32000"));
    EXPECT_EQ(Value(ctx.grid, "WDT Load reg.", "WDT Interval(ms)"), "64.000");  // the LSI's 500 kHz
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT Control reg.", "Clock Source", "EXT(MCCR1)"));
    EXPECT_TRUE(std::isinf(Family(*dev).Block("WDT", 0)->value[3]));  // WDTCDIV 0: no WDT clock
    EXPECT_EQ(Value(ctx.grid, "WDT Load reg.", "WDT Interval(ms)"), "inf");
}

// Each row is one edit on a fresh device, followed by a look at one word of the block. The edit
// itself must succeed even where the value is out of range; what shows the refusal is the 0 left
// in the word.
TEST(TableDrivenWdtFrt, PageFieldsStoreTheirWordsWithinTheirRanges)
{
    HeadlessContext ctx;
    // A row reads family, page entry, the edit as group, field and value, then block name,
    // instance, word index and expected word. The first two rows sit on either side of the upper
    // limit: 2147483646 is stored, one more leaves 0. FRT1 maps to instance 1 of the FRT block,
    // and its "1f4" is read as hexadecimal, 500.
    const StoredWord cases[] = {
        {"TQ4D35x", "WDT", {"WDT Load reg.", "WDTLR", "2147483646"}, "WDT", 0, 0, 2147483646},
        {"TQ4D35x", "WDT", {"WDT Load reg.", "WDTLR", "2147483647"}, "WDT", 0, 0, 0},
        {"TQ4D25x", "WDT", {"WDT Control reg.", "MODE", "Interrupt"}, "WDT", 0, 2, 1u << 4},
        {"TQ8D40x", "WDT", {"WDT Control reg.", "Mode", "Interrupt on underflow"}, "WDT", 0, 2, 1u << 6},
        {"TQ8D40x", "WDT", {"WDT Control reg.", "WDBG", "Enable"}, "WDT", 0, 2, 1u << 15},
        {"TQ4D20x", "WDT", {"WDT Control reg.", "WDT Int. Prio.", "7"}, "WDT", 0, 4, 7},
        {"TQ4D25x", "FRT1", {"Match counter reg.", "MCNT", "1f4"}, "FRT", 1, 1, 500},  // hexadecimal
        {"TQ4D25x", "FRT1", {"Match counter reg.", "MCNT", "ffffffff"}, "FRT", 1, 1, 0},
        {"TQ4D35x", "FRT0", {"Control reg.", "Int Priority", "7"}, "FRT", 0, 4, 0},  // 0 to 6
        {"TQ4D35x", "FRT0", {"Match counter reg.", "Clock source", "PLL"}, "FRT", 0, 5, 4u << 8},
        {"TQ8D40x", "FRT", {"Clock selection", "Input clock", "MCLK"}, "FRT", 0, 4, 1u << 1},
        {"TQ8D40x", "FRT", {"Clock selection", "Clock division", "256"}, "FRT", 0, 5, 0},
        {"TQ8D40x", "FRT", {"Control reg.", "Intr. Priority", "Level-3"}, "FRT", 0, 6, 3},
    };
    ExpectStoredWords(ctx.grid, cases);
    // The counters show in hexadecimal; CDev_TQ8D406's input clock by the clock it selects.
    auto dev = SmallDevice("TQ4D25x");
    Select(*dev, ctx.grid, "FRT1");
    // Typed in upper case and read back in lower case, so the shown text is formatted from the
    // stored number and is not an echo of the input.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Match counter reg.", "MCNT", "1F4"));
    EXPECT_EQ(Value(ctx.grid, "Match counter reg.", "MCNT"), "1f4");
    auto tq8 = SmallDevice("TQ8D40x");
    Select(*tq8, ctx.grid, "FRT");
    const Property* input = ctx.grid.findItem("Clock selection", "Input clock");
    // Both this and the count have to be fatal checks, since the lines below dereference the
    // pointer and index the options.
    ASSERT_NE(input, nullptr);
    ASSERT_EQ(input->optionCount(), 2);
    EXPECT_EQ(input->option(0), "LSI");
    EXPECT_EQ(input->option(1), "MCLK");
}

// Three outcomes are told apart by the messages and by errTarget: a check that passes, a check
// that reports, and a check that is skipped because its entry is not ticked.
TEST(TableDrivenWdtFrt, ChecksReportAWatchdogTimeFromAProjectFileAndTellAnUnsetLoad)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        double firstDouble;  // no page writes it
        bool enabled;
        bool reported;
        std::vector<std::string> told;  // what the page's "Error" adds, without a blame
    };
    // The sample's watchdog load is 0: its page shows the interval as "Error", told with the
    // setting after which it shows one.
    const std::string unset = "    WDT : WDT Interval(ms) is Error, it cannot be computed: set a larger WDTLR";
    // A negative time replaces the "Error" line instead of adding to it, so each ticked case
    // expects exactly one line. With the watchdog unticked, neither line may appear.
    const Case cases[] = {
        {"as the pages leave it", 0.0, true, false, {unset}},
        {"negative, from a project data file", -1.0, true, true, {"    WDT : Time setting is wrong"}},
        {"negative, watchdog not ticked", -1.0, false, false, {}},
    };
    for (const Case& c : cases) {
        auto dev = SampleDevice("dev_TQ8D40x", "TQ8D40x");
        ASSERT_NE(dev, nullptr);
        const int wdt = dev->FindPeri("WDT");
        const int frt = dev->FindPeri("FRT");
        dev->peris[static_cast<std::size_t>(wdt)].enabled = c.enabled;
        dev->peris[static_cast<std::size_t>(frt)].enabled = true;
        // 99 is a marker that the checks do not produce here. Finding it afterwards means the
        // entry was never visited, while -1 means it was checked without a report.
        dev->peris[static_cast<std::size_t>(wdt)].errTarget = 99;
        dev->peris[static_cast<std::size_t>(frt)].errTarget = 99;
        Family(*dev).Block("WDT", 0)->value[0] = c.firstDouble;
        UsePin(*dev, "WDTO");
        dev->Pin(1)->names = "WDTO";  // a second pin that uses WDTO: no report
        dev->SelectPinFunc(1, "WDTO");
        // The negative value set above has to survive this recalculation, otherwise the second
        // case would have nothing to report.
        dev->RecalcDerived();
        dev->RunChecks();
        // Only lines naming WDT or FRT are kept, so messages of other entries do not matter. No
        // case expects an FRT line, so one would fail the comparison.
        std::vector<std::string> lines;
        for (const std::string& line : ctx.output.lines)
            if (line.find("WDT") != std::string::npos || line.find("FRT") != std::string::npos)
                lines.push_back(line);
        EXPECT_EQ(lines, c.told) << c.what;
        // A reported watchdog time points to the Clock entry, not to the WDT entry itself.
        const int expected = c.reported ? dev->FindPeri("Clock") : (c.enabled ? -1 : 99);
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(wdt)].errTarget, expected) << c.what;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(frt)].errTarget, -1) << c.what;
    }
}

// ---- Generation -------------------------------------------------------------------------------

TEST(TableDrivenWdtFrt, TQ4D25xWatchdogInResetModeAndSecondFreeRunTimer)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D25x");
    // Only these two entries are ticked here, and the exact text expected from Init.c below allows
    // no other call.
    Enable(*dev, "WDT");
    Enable(*dev, "FRT1");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                         {
                             {"WDT Control reg.", "Prescaler", "WDTCLKIN/4"},
                             {"WDT Control reg.", "Clock Source", "EXT(MCCR1)"},
                             {"WDT Control reg.", "WDT Int. Prio.", "2"},
                             {"WDT Load reg.", "WDTLR", "32000"},
                         }));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "FRT1",
                         {
                             {"Control reg.", "MODE", "Match interrupt mode"},
                             {"Control reg.", "Run Mode", "Interrupt mode"},
                             {"Control reg.", "Int Priority", "3"},
                             {"Match counter reg.", "MCNT", "1f4"},
                             {"Match counter reg.", "Clock source", "PLL"},
                             {"Match counter reg.", "Clock prescaler", "7"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    // The comparison runs from Init_WDT to the end of both files, so everything generated after
    // it, such as a following Init_FRT1, is covered by the same golden files.
    ExpectInitGolden(dir, "Init_WDT", "WdtFrt_TQ4D25x.c", "WdtFrt_TQ4D25x.h");
    // The closing brace is part of the expected text, so an extra call or a changed order fails.
    EXPECT_EQ(InitCalls(dir), "\tInit_WDT();\n\tInit_FRT1();\n}\n\n");
}

TEST(TableDrivenWdtFrt, TQ8D406WatchdogAndFreeRunTimerWithTheirHandlers)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    Enable(*dev, "WDT");
    Enable(*dev, "FRT");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                         {
                             {"WDT Control reg.", "WPRS", "WDTCLKIN/4"},
                             {"WDT Control reg.", "Mode", "Interrupt on underflow"},
                             {"WDT Control reg.", "WDBG", "Enable"},
                             {"WDT Load reg.", "WDTLR", "40000"},
                             {"Interrupt", "Intr. Priority", "Level-6"},
                         }));
    // MCNT is hexadecimal: 80000000 is 2147483648, which as a 32-bit int is -2147483648. This pins
    // how the generator prints a counter with the top bit set.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "FRT",
                         {
                             {"Control reg.", "MODE", "Match interrupt mode"},
                             {"Control reg.", "Run type", "Interrupt mode"},
                             {"Control reg.", "Intr. Priority", "Level-3"},
                             {"Clock selection", "Input clock", "MCLK"},
                             {"Clock selection", "Clock division", "16"},
                             {"Match counter reg.", "MCNT", "80000000"},  // printed as a negative int
                         }));
    // Recalculates before generating, so the edits above have reached the derived values.
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_WDT", "WdtFrt_TQ8D406.c", "WdtFrt_TQ8D406.h");
    EXPECT_EQ(InitCalls(dir), "\tInit_WDT();\n\tInit_FRT();\n}\n\n");
}
