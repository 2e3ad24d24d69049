// TQ6N watchdog and TQ6W90x watch and wake-up timers: the times fitted to or computed from the
// clocks (the class's own WDTRC rate), kept while a clock is stopped, the checks, the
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
        // The peripheral is enabled before its function is generated and compared. The fitting
        // test further down edits the page without this step, since it reads only the stored block
        // and the grid.
        Enable(*dev, "WDT");
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                              {{"Control reg.", "Reset", "Enable"},
                               {"Control reg.", "Match INT.", "Enable"},
                               {"Data reg.", "Period (ms)", "1000"}}));
        // The register image holds the count less one, so 8000 counts of 0.125 ms are stored as
        // 7999.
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
        // 200000000 ms would need 31250000 counts of 6.4 ms, more than the 16777216 a 24-bit
        // counter can hold, so the period is cut to the limit rather than refused.
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                              {{"Control reg.", "Clock divisor", "256"},
                               {"Control reg.", "Underflow INT.", "Enable"},
                               {"Control reg.", "Match INT.", "Enable"},
                               {"Data reg.", "Period (ms)", "200000000"}}));
        // The grid shows MHz with three decimals, so a clock of 0.00015625 MHz reads as zero
        // although it is running. A stopped clock reads "Error" instead.
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "0.000");  // 156.25 Hz
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WDT", "Init_WDT_TQ6W90x_set.c"));
    }
}

// Each row sets the divisor first, then types a period if it has one, and checks three results of
// the same fit: the stored constant (counts less one), the period really achieved, and the clock
// as shown. The period shown is recomputed from the whole number of counts, so it can differ from
// the one typed: 0.3125 ms on a 0.125 ms tick becomes three counts, constant 2, shown as 0.375.
TEST(Tq6nWdt, PeriodFittedToTheCounterOfEachClass)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* divisor;
        const char* period;
        std::uint32_t constant;
        const char* achieved;
        const char* clockMhz;
    };
    // The 2.5 count row also fixes the direction of rounding: rounding a tie to the even number
    // would give two counts and 0.250. On TQ6W90x the divisor 4 leaves 10 kHz, so the minimum of
    // two counts is 0.200 ms there against 0.250 ms at 8 kHz.
    const Case cases[] = {
        {"TQ6N60x", "4", nullptr, 1, "0.250", "0.008"},      // the defaults: tick 0.125 ms
        {"TQ6N65x", "4", "0.1875", 1, "0.250", "0.008"},     // raised to two counts
        {"TQ6N50x", "4", "0.3125", 2, "0.375", "0.008"},     // 2.5 counts: a tie takes three
        {"TQ6N50x", "4", "1000", 7999, "1000.000", "0.008"},
        {"TQ6W90x", "4", nullptr, 1, "0.200", "0.010"},
        {"TQ6W90x", "256", "200000000", 16777215, "107374182.400", "0.000"},  // 156.25 Hz, tick 6.4 ms
    };
    for (const Case& c : cases) {
        // A new device for each row, so that a null period really meets the default and not the
        // value typed by the row before.
        auto dev = SampleOf(c.family);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT", {{"Control reg.", "Clock divisor", c.divisor}})) << c.family;
        if (c.period) {
            ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Period (ms)", c.period));
        }
        const RegImage& wdt = BlockOf(*dev, "WDT", 0);
        EXPECT_EQ(wdt.word[2], c.constant) << c.family << " " << (c.period ? c.period : "default");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), c.achieved) << c.family;
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), c.clockMhz) << c.family;
    }
}

// PCLK stopped: the period is kept and reported against the clock; back on WDTRC the period
// typed is fitted again.
TEST(Tq6nWdt, AStoppedPclkKeepsThePeriod)
{
    HeadlessContext ctx;
    // The order matters here: the clock must be running while 12 ms is typed, so that there is a
    // fitted period to keep once it stops.
    for (const char* family : kFamilies) {
        auto dev = SampleOf(family);
        Enable(*dev, "WDT");
        RunOnHirc(*dev);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WDT",
                              {{"Control reg.", "Clock source", "PCLK"}, {"Data reg.", "Period (ms)", "12"}}));
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "12.000") << family;
        StopClock(*dev);
        // Stopping the clock is done outside the page, so the page is selected again before the
        // grid and the messages are read.
        Select(*dev, ctx.grid, "WDT");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error") << family;
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "Error") << family;
        // The whole list is compared, so both the order and the absence of further messages count:
        // first the Clock's own message, then the one of the peripheral that depends on it.
        EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                           "WDT : PCLK frequency is 0Hz, set HIRCEN Enable"}))
            << family;
        // The fault is traced to the Clock peripheral, not to the watchdog that reports it.
        // Further down, -1 stands for nobody to blame.
        EXPECT_EQ(Blame(*dev, "WDT"), dev->FindPeri("Clock")) << family;
        EXPECT_NE(GeneratedFunction(*dev, "Init_WDT").find("// Interval Error(ms)"), std::string::npos) << family;

        // The system clock is still stopped at this point, and WDTRC does not depend on it. The 12
        // ms come back without being typed again, and they fit exactly at either rate: 96 counts
        // at 8 kHz or 120 at 10 kHz.
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "WDTRC"));
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "12.000") << family;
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
        // Data is typed in hexadecimal without a prefix: 3FF is 1023, so this interval divides the
        // watch timer clock by 16384 * 1024.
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
    // 625 kHz: 1.6 us a count.
    const std::pair<const char*, const char*> intervals[] = {
        {"fWT/128", "0.205"}, {"fWT/8192", "13.107"}, {"fWT/16384", "26.214"}, {"fWT/(16384*(DR+1))", "26843.546"}};
    // Data enters only the last interval: 16384 * 1024 counts of 1.6 us are 26843.5456 ms. The
    // other three are fixed counts, such as 128 * 1.6 us = 0.2048 ms, shown as 0.205.
    for (const auto& [interval, ms] : intervals) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Interval", interval));
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), ms) << interval;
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
        const char* interval;  // 128 counts of the clock: 625 kHz, 156.25 kHz, 39.0625 kHz, 32768 Hz, 40 kHz
    };
    // The interval column is 128 divided by the clock: 128 / 39.0625 kHz = 3.2768 ms and 128 /
    // 32768 Hz = 3.90625 ms, each rounded to three decimals. Source 9 must give the same results
    // as 6 in every column.
    const Case cases[] = {
        {0, "MCLK/64", "|= 0 <<", "WTCLK_DividedMCLK", "0.205"},
        {2, "MCLK/256", "|= 2 <<", "WTCLK_DividedMCLK", "0.819"},
        {4, "MCLK/1024", "|= 4 <<", "WTCLK_DividedMCLK", "3.277"},
        {5, "XSOSC", nullptr, "WTCLK_XSOSC", "3.906"},
        {6, "WDTRC", nullptr, "WTCLK_WDTRC", "3.200"},
        {9, "WDTRC", nullptr, "WTCLK_WDTRC", "3.200"},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WatchTimer");
        RunOnHirc(*dev);
        // The source index is written straight into the stored block, because a value past the
        // list cannot be chosen on the page. This comes before the selection, so the page is
        // filled from it.
        BlockOf(*dev, "WatchTimer", 0).word[4] = c.source;
        Select(*dev, ctx.grid, "WatchTimer");
        EXPECT_EQ(Value(ctx.grid, "Clock", "Clock source"), c.shown) << c.source;
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), c.interval) << c.source;
        const std::string init = GeneratedFunction(*dev, "Init_WatchTimer");
        // The closing bracket and semicolon are part of the search, so a longer name starting with
        // the same text would not match.
        EXPECT_NE(init.find(std::string("(PPCLKSR_WTCLK, ") + c.selection + ");"), std::string::npos) << c.source;
        if (c.divider) {
            EXPECT_NE(init.find(c.divider), std::string::npos) << c.source;
        } else {
            // The comment above the divider lines serves as their marker: if it is absent, the
            // function must not contain them.
            EXPECT_EQ(init.find("// Divide MCLK"), std::string::npos) << c.source;
        }
    }
}

TEST(Tq6w90WatchTimer, EditsOfThePage)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WatchTimer",
                          {{"Data reg.", "Data", "FFF"}, {"Clock", "Clock source", "WDTRC"},
                           {"Control reg.", "Interrupt", "Enable"}}));
    EXPECT_EQ(BlockOf(*dev, "WatchTimer", 0).word[2], 0xFFFu);
    for (const char* text : {"xyz", "1FFF"}) {
        // The edit call returns true even for refused text, so the refusal shows only in the
        // stored word staying at FFF. One text is not a hexadecimal number, the other is one but
        // exceeds the range.
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Data", text));  // refused: 0 to FFF
        EXPECT_EQ(BlockOf(*dev, "WatchTimer", 0).word[2], 0xFFFu) << text;
    }
    // Selecting the page again fills it from the stored block, which shows that the edits were
    // saved and not merely left in the grid.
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
    // With the clock running the list is empty, so the messages checked below can only come from
    // stopping it.
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    StopClock(*dev);
    Select(*dev, ctx.grid, "WatchTimer");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "WatchTimer : MCLK frequency is 0Hz, set HIRCEN Enable"}));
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
        // 187.5 counts in 0.15 ms means 1.25 MHz, or HCLK / 32, a tick of 0.8 us. The 188 counts
        // last 0.1504 ms, which still reads 0.150, so only the stored word reveals the rounding.
        EXPECT_EQ(BlockOf(*dev, "WakeupTimer", 0).word[1], 187u);
        Select(*dev, ctx.grid, "WakeupTimer");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "0.150");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Interrupt"), "Enable");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WakeupTimer", "Init_WakeupTimer_TQ6W90x_irq.c"));
    }
    {
        // 100 ms is held to 65536 counts.
        auto dev = SampleOf("TQ6W90x");
        Enable(*dev, "WakeupTimer");
        RunOnHirc(*dev);
        ASSERT_TRUE(EditPage(*dev, ctx.grid, "WakeupTimer", {{"Data reg.", "Period (ms)", "100"}}));
        // 100 ms would take 125000 counts of 0.8 us. The 65536 that fit the 16-bit word last
        // 52.4288 ms, and the page shows this achieved time, not the one typed.
        EXPECT_EQ(BlockOf(*dev, "WakeupTimer", 0).word[1], 65535u);
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "52.429");
        EXPECT_TRUE(FunctionMatchesGolden(*dev, "Init_WakeupTimer", "Init_WakeupTimer_TQ6W90x_long.c"));
    }
}

// HCLK stopped: the period is kept with the check's message, and fitted again when HCLK returns.
TEST(Tq6w90WakeupTimer, AStoppedHclkKeepsThePeriod)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Enable(*dev, "WakeupTimer");
    RunOnHirc(*dev);
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "WakeupTimer", {{"Data reg.", "Period (ms)", "10"}}));
    // 10 ms / 0.8 us = 12500 counts, stored less one.
    EXPECT_EQ(BlockOf(*dev, "WakeupTimer", 0).word[1], 12499u);
    StopClock(*dev);
    Select(*dev, ctx.grid, "WakeupTimer");
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "WakeupTimer : HCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "WakeupTimer"), dev->FindPeri("Clock"));
    // No edit follows the restart: selecting the page is enough to fit the kept 10 ms again and to
    // clear the messages.
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "WakeupTimer");
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "10.000");
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
}

// ---- The same kinds on TQ6B50x and TQ6W90x -------------------------------------------------------

// With HIRC at 40 MHz as MCLK, HCLK and PCLK on both, the same settings give the same counts
// and times.
TEST(Tq6w90TimingKinds, CountAsOnTq6b50ForTheSameClock)
{
    HeadlessContext ctx;
    // The last two members are indexes into the register image: which word and which computed
    // value to compare for this entry. For the watch timer the word is the clock source, not a
    // count.
    struct Setting {
        const char* entry;
        std::vector<ItemEdit> edits;
        int word;
        int value;
    };
    // The settings reach the edges of the fit too. 0.3 ms at divisor 16 is less than one 0.4 ms
    // tick and is raised to two counts, and 0.01 ms on the wake-up timer is 12.5 counts, another
    // tie.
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
            // Edits are applied in the order listed, source or divisor before period, so the
            // period is fitted to the intended clock.
            for (const ItemEdit& e : s.edits)
                ASSERT_TRUE(Edit(*devices[d], ctx.grid, e.group, e.item, e.value)) << s.entry << " " << e.item;
            // The block is copied, so the result of the first device stays available while the
            // shared grid moves on to the second.
            results[d] = d == 0 ? *b50->Block(s.entry, 0) : BlockOf(*w90, s.entry, 0);
        }
        EXPECT_EQ(results[0].word[s.word], results[1].word[s.word]) << s.entry << " " << s.edits.back().value;
        EXPECT_EQ(results[0].value[s.value], results[1].value[s.value]) << s.entry << " " << s.edits.back().value;
        // Equality alone would also hold if both devices had computed nothing, so the time must be
        // above zero as well.
        EXPECT_GT(results[1].value[s.value], 0.0) << s.entry;
    }
}
