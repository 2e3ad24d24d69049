// TQ6N watchdog and TQ6W90x watch and wake-up timers: the times fitted to or computed from the
// clocks (the class's own WDTRC rate), kept negated while a clock is stopped, the checks, the
// edits, stored values past the lists, the Init_ functions against golden files written by
// hand, and the same counts as on TQ6B50x for the same clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tq6nKindsSupport.h"

using namespace tq6nkinds;

// ---- Watchdog --------------------------------------------------------------------------------

TEST(Tq6nWdt, InitFunctionsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        // WDTRC 32 kHz / 4: 1000 ms is 8000 counts.
        auto dev = SampleOf("TQ6N50x");
        Enable(*dev, "WDT");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                              {{"Control reg.", "Reset", "Enable"},
                               {"Control reg.", "Match INT.", "Enable"},
                               {"Data reg.", "Period (ms)", "1000"}}));
        EXPECT_EQ(BlockOf(*dev, "WDT", 0).word[2], 7999u);
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WDT", "Init_WDT_TQ6N50x_set.c"));
    }
    {
        // A new project: WDTRC 40 kHz / 4, the shortest period of two counts.
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WDT");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WDT", "Init_WDT_TQ6W90x_new.c"));
    }
    {
        // WDTRC 40 kHz / 256, tick 6.4 ms: the longest period of 2^24 counts.
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WDT");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                              {{"Control reg.", "Clock divisor", "256"},
                               {"Control reg.", "Underflow INT.", "Enable"},
                               {"Control reg.", "Match INT.", "Enable"},
                               {"Data reg.", "Period (ms)", "200000000"}}));
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "0.000");  // 156.25 Hz
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WDT", "Init_WDT_TQ6W90x_set.c"));
    }
}

TEST(Tq6nWdt, PeriodFittedToTheCounterOfEachClass)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* divisor;
        const char* period;
        std::uint32_t constant;
        double achieved;
        double clockHz;
    };
    const Case cases[] = {
        {"TQ6N60x", "4", nullptr, 1, 0.25, 8000.0},      // the defaults: tick 0.125 ms
        {"TQ6N65x", "4", "0.1875", 1, 0.25, 8000.0},     // raised to two counts
        {"TQ6N50x", "4", "0.3125", 2, 0.375, 8000.0},    // 2.5 counts: a tie takes three
        {"TQ6N50x", "4", "1000", 7999, 1000.0, 8000.0},
        {"TQ6W90x", "4", nullptr, 1, 0.2, 10000.0},
        {"TQ6W90x", "256", "200000000", 16777215, 107374182.4, 156.25},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT", {{"Control reg.", "Clock divisor", c.divisor}})) << c.family;
        if (c.period) {
            ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Period (ms)", c.period));
        }
        const RegImage& wdt = BlockOf(*dev, "WDT", 0);
        EXPECT_EQ(wdt.word[2], c.constant) << c.family << " " << (c.period ? c.period : "default");
        EXPECT_DOUBLE_EQ(wdt.value[2], c.achieved) << c.family;
        EXPECT_DOUBLE_EQ(wdt.value[6], c.clockHz) << c.family;
    }
}

// PCLK stopped: the period is kept negated and reported against the clock; back on WDTRC the
// period is fitted again from its magnitude.
TEST(Tq6nWdt, AStoppedPclkKeepsThePeriodNegated)
{
    HeadlessContext ctx;
    for (const char* family : kFamilies) {
        auto dev = SampleOf(family);
        Enable(*dev, "WDT");
        RunOnHirc(*dev);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                              {{"Control reg.", "Clock source", "PCLK"}, {"Data reg.", "Period (ms)", "12"}}));
        EXPECT_DOUBLE_EQ(BlockOf(*dev, "WDT", 0).value[2], 12.0) << family;
        StopClock(*dev);
        Select(*dev, ctx.grid, "WDT");
        EXPECT_DOUBLE_EQ(BlockOf(*dev, "WDT", 0).value[2], -12.0) << family;
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error") << family;
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "Error") << family;
        EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz",
                                                           "WDT : Time setting is wrong"}))
            << family;
        EXPECT_EQ(Blame(*dev, "WDT"), dev->FindPeri("Clock")) << family;
        EXPECT_NE(GeneratedFunction(*dev, "Init_WDT").find("// Interval Error(ms)"), std::string::npos) << family;

        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "WDTRC"));
        EXPECT_DOUBLE_EQ(BlockOf(*dev, "WDT", 0).value[2], 12.0) << family;
        EXPECT_EQ(Blame(*dev, "WDT"), -1) << family;
    }
}

// ---- Watch timer ---------------------------------------------------------------------------------

TEST(Tq6w90WatchTimer, InitFunctionsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WatchTimer");
        RunOnHirc(*dev);  // MCLK 40 MHz
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WatchTimer",
                              {{"Control reg.", "Interrupt", "Enable"},
                               {"Control reg.", "Interval", "fWT/(16384*(DR+1))"},
                               {"Data reg.", "Data", "3FF"}}));
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WatchTimer", "Init_WatchTimer_TQ6W90x_set.c"));
    }
    {
        // A new project: no MCLK, the interval "Error".
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WatchTimer");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WatchTimer", "Init_WatchTimer_TQ6W90x_new.c"));
    }
}

TEST(Tq6w90WatchTimer, IntervalsOfMclkDividedBy64)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    RunOnHirc(*dev);
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WatchTimer", {{"Data reg.", "Data", "3FF"}}));
    const std::pair<const char*, double> intervals[] = {
        {"fWT/128", 0.2048}, {"fWT/8192", 13.1072}, {"fWT/16384", 26.2144}, {"fWT/(16384*(DR+1))", 26843.5456}};
    for (const auto& [interval, ms] : intervals) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Interval", interval));
        EXPECT_NEAR(BlockOf(*dev, "WatchTimer", 0).value[2], ms, 1e-9) << interval;
        EXPECT_DOUBLE_EQ(BlockOf(*dev, "WatchTimer", 0).value[4], 625000.0);
    }
}

// MCLK/64 to MCLK/1024 write the divider with 0 to 4; XSOSC and WDTRC none, and a stored source
// past the seven is WDTRC on the page, in the interval and in the function.
TEST(Tq6w90WatchTimer, ClockSourcesAndTheirLines)
{
    HeadlessContext ctx;
    struct Case {
        std::uint32_t source;
        const char* shown;
        const char* divider;  // nullptr: no divider lines
        const char* selection;
        double clockHz;
    };
    const Case cases[] = {
        {0, "MCLK/64", "|= 0 <<", "WTCLK_DividedMCLK", 625000.0},
        {2, "MCLK/256", "|= 2 <<", "WTCLK_DividedMCLK", 156250.0},
        {4, "MCLK/1024", "|= 4 <<", "WTCLK_DividedMCLK", 39062.5},
        {5, "XSOSC", nullptr, "WTCLK_XSOSC", 32768.0},
        {6, "WDTRC", nullptr, "WTCLK_WDTRC", 40000.0},
        {9, "WDTRC", nullptr, "WTCLK_WDTRC", 40000.0},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WatchTimer");
        RunOnHirc(*dev);
        BlockOf(*dev, "WatchTimer", 0).word[4] = c.source;
        Select(*dev, ctx.grid, "WatchTimer");
        EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), c.shown) << c.source;
        EXPECT_DOUBLE_EQ(BlockOf(*dev, "WatchTimer", 0).value[4], c.clockHz) << c.source;
        const std::string init = GeneratedFunction(*dev, "Init_WatchTimer");
        EXPECT_NE(init.find(std::string("(PPCLKSR_WTCLK, ") + c.selection + ");"), std::string::npos) << c.source;
        if (c.divider) {
            EXPECT_NE(init.find(c.divider), std::string::npos) << c.source;
        } else {
            EXPECT_EQ(init.find("// Divide MCLK"), std::string::npos) << c.source;
        }
    }
}

TEST(Tq6w90WatchTimer, EditsOfThePage)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WatchTimer",
                          {{"Data reg.", "Data", "1FFF"}, {"Clock", "Clock source", "WDTRC"},
                           {"Control reg.", "Interrupt", "Enable"}}));
    EXPECT_EQ(BlockOf(*dev, "WatchTimer", 0).word[2], 0xFFFu);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Data", "xyz"));
    EXPECT_EQ(BlockOf(*dev, "WatchTimer", 0).word[2], 0xFFFu);
    Select(*dev, ctx.grid, "WatchTimer");
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Data"), "0xFFF");
    EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), "WDTRC");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Interrupt"), "Enable");
}

TEST(Tq6w90WatchTimer, AStoppedMclkIsReported)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Enable(*dev, "WatchTimer");
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "WatchTimer");
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    StopClock(*dev);
    Select(*dev, ctx.grid, "WatchTimer");
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "WatchTimer", 0).value[2], -0.2048);
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz",
                                                       "WatchTimer : Time setting is wrong"}));
    EXPECT_EQ(Blame(*dev, "WatchTimer"), dev->FindPeri("Clock"));
}

// ---- Wake-up timer -------------------------------------------------------------------------------

TEST(Tq6w90WakeupTimer, InitFunctionsMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        // HCLK 40 MHz, the default 0.15 ms: 187.5 counts, the tie taking 188.
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WakeupTimer");
        RunOnHirc(*dev);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WakeupTimer", {{"Control reg.", "Interrupt", "Enable"}}));
        EXPECT_EQ(BlockOf(*dev, "WakeupTimer", 0).word[1], 187u);
        EXPECT_DOUBLE_EQ(BlockOf(*dev, "WakeupTimer", 0).value[1], 0.1504);
        Select(*dev, ctx.grid, "WakeupTimer");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Interrupt"), "Enable");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WakeupTimer", "Init_WakeupTimer_TQ6W90x_irq.c"));
    }
    {
        // 100 ms is held to 65536 counts.
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WakeupTimer");
        RunOnHirc(*dev);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WakeupTimer", {{"Data reg.", "Period (ms)", "100"}}));
        EXPECT_EQ(BlockOf(*dev, "WakeupTimer", 0).word[1], 65535u);
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "52.429");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WakeupTimer", "Init_WakeupTimer_TQ6W90x_long.c"));
    }
}

// HCLK stopped: the period is kept negated with the check's message, and fitted again when
// HCLK returns.
TEST(Tq6w90WakeupTimer, AStoppedHclkKeepsThePeriodNegated)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Enable(*dev, "WakeupTimer");
    RunOnHirc(*dev);
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WakeupTimer", {{"Data reg.", "Period (ms)", "10"}}));
    EXPECT_EQ(BlockOf(*dev, "WakeupTimer", 0).word[1], 12499u);
    StopClock(*dev);
    Select(*dev, ctx.grid, "WakeupTimer");
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "WakeupTimer", 0).value[1], -10.0);
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz",
                                                       "WakeupTimer : Time setting is wrong"}));
    EXPECT_EQ(Blame(*dev, "WakeupTimer"), dev->FindPeri("Clock"));
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "WakeupTimer");
    EXPECT_DOUBLE_EQ(BlockOf(*dev, "WakeupTimer", 0).value[1], 10.0);
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
}

// ---- The same kinds on TQ6B50x and TQ6W90x -------------------------------------------------------

// With HIRC at 40 MHz as MCLK, HCLK and PCLK on both, the same settings give the same counts
// and times.
TEST(Tq6w90TimingKinds, CountAsOnTq6b50ForTheSameClock)
{
    HeadlessContext ctx;
    struct Setting {
        const char* entry;
        std::vector<ItemEdit> edits;
        int word;
        int value;
    };
    const Setting settings[] = {
        {"WDT", {{"Control reg.", "Clock source", "PCLK"}, {"Data reg.", "Period (ms)", "1000"}}, 2, 2},
        {"WDT", {{"Control reg.", "Clock divisor", "256"}, {"Data reg.", "Period (ms)", "1000"}}, 2, 2},
        {"WDT", {{"Control reg.", "Clock divisor", "16"}, {"Data reg.", "Period (ms)", "0.3"}}, 2, 2},
        {"WatchTimer", {{"Clock", "Clock source", "MCLK/512"}, {"Control reg.", "Interval", "fWT/8192"}}, 4, 2},
        {"WatchTimer", {{"Clock", "Clock source", "XSOSC"}, {"Control reg.", "Interval", "fWT/16384"}}, 4, 2},
        {"WakeupTimer", {{"Data reg.", "Period (ms)", "10"}}, 1, 1},
        {"WakeupTimer", {{"Data reg.", "Period (ms)", "0.01"}}, 1, 1},
    };
    for (const Setting& s : settings) {
        auto b50 = b50test::Device();
        b50test::RunOnHirc(*b50);
        auto w90 = SampleOf("TQ6W90x");
        RunOnHirc(*w90);
        RegImage results[2];
        CDev_Parent* devices[2] = {b50.get(), w90.get()};
        for (int d = 0; d < 2; ++d) {
            Select(*devices[d], ctx.grid, s.entry);
            for (const ItemEdit& e : s.edits)
                ASSERT_TRUE(Edit(*devices[d], ctx.grid, e.group, e.item, e.value)) << s.entry << " " << e.item;
            results[d] = d == 0 ? *b50->Block(s.entry, 0) : BlockOf(*w90, s.entry, 0);
        }
        EXPECT_EQ(results[0].word[s.word], results[1].word[s.word]) << s.entry << " " << s.edits.back().value;
        EXPECT_EQ(results[0].value[s.value], results[1].value[s.value]) << s.entry << " " << s.edits.back().value;
        EXPECT_GT(results[1].value[s.value], 0.0) << s.entry;
    }
}
