// TQ6B50x watchdog, watch timer and wake-up timer: the fitted or computed times, the page
// edits and refresh, the time check and the Init_ functions with their handlers.
#include <gtest/gtest.h>

#include "Tq6b50Fixture.h"
#include "TypedItemSupport.h"

using namespace b50test;
using typeditem::Typed;

// ---- Watchdog --------------------------------------------------------------------------------

TEST(Tq6b50Wdt, PeriodFittedToTheCounter)
{
    HeadlessContext ctx;
    // The counter is the number of ticks less one, and the other expected values are the texts on
    // the page. The period shown comes from the ticks that fit, so it can differ from the one
    // typed.
    struct Row {
        const char* source;
        const char* divisor;
        const char* period;
        std::uint32_t counter;
        const char* shown;
        const char* clock;
    };
    // PCLK is 40 MHz. Row one: 40 MHz / 4 is 10 MHz, 1000 ms is 10000000 ticks, stored as 9999999.
    // Row two: 1000 / 6.4 is 156.25, so 156 ticks, which last 998.4 ms. Row three would need
    // 50000000 ticks and is held to the 24-bit limit of 16777216, or 1677.722 ms. Row four is a
    // quarter of a tick at 2.5 MHz; the two ticks it gets last 0.0008 ms, shown as 0.001.
    const Row rows[] = {
        {"PCLK", "4", "1000", 9999999, "1000.000", "10.000"},
        {"WDTRC", "256", "1000", 155, "998.400", "0.000"},  // 156.25 Hz, tick 6.4 ms
        {"PCLK", "4", "5000", 16777215, "1677.722", "10.000"},
        {"PCLK", "16", "0.0001", 1, "0.001", "2.500"},  // at least two ticks
    };
    // A new device for each row, so that no typed period or divisor carries over from the row
    // before.
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "WDT");
        RunOnHirc(*dev);
        Select(*dev, ctx.grid, "WDT");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", r.source));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock divisor", r.divisor));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Period (ms)", r.period));
        EXPECT_EQ(dev->Block("WDT", 0)->word[2], r.counter) << r.period;
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), r.shown) << r.period;
        // The 156.25 Hz of the WDTRC row is 0.00015625 MHz, which three decimals show as 0.000;
        // that is a running clock, unlike the "Error" shown without one.
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), r.clock) << r.period;
    }
}

// The clock stays off for the first half, so the settings and the typed period have to survive
// until RunOnHirc makes a fit possible.
TEST(Tq6b50Wdt, EditsCheckAndFunction)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "WDT");
    Select(*dev, ctx.grid, "WDT");
    // The first element names std::pair because the type of the list is deduced from it; with bare
    // braces alone the loop would not compile.
    for (const auto& [item, value] : {std::pair{"Underflow INT.", "Enable"}, {"Match INT.", "Enable"}, {"Reset", "Enable"},
                                      {"Clock source", "PCLK"}, {"Clock divisor", "64"}})
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", item, value)) << item;
    const RegImage& b = *dev->Block("WDT", 0);
    // Read from the register image and not from the page, so an edit that changed only the grid
    // would fail here.
    EXPECT_EQ(b.word[0], 0x40Eu);
    EXPECT_EQ(b.word[6], 1u);
    // Typed returns the message of a refusal, so an empty string means the value was taken, here
    // even with PCLK at 0 Hz.
    ASSERT_EQ(Typed(*dev, ctx.grid, "Data reg.", "Period (ms)", "12"), "");
    // Zero lies outside the range, and a number with text after it is refused whole, not read up
    // to the unit. The 12 typed before must outlast all four refusals, which the 12.000 shown
    // further down proves.
    for (const char* text : {"-4", "twelve", "0", "12ms"})
        EXPECT_EQ(Typed(*dev, ctx.grid, "Data reg.", "Period (ms)", text), "Period (ms) takes a number above 0 up to 1000000000000.") << text;
    // No PCLK: the period is kept and reported against the clock.
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock (MHz)"), "Error");
    // The whole list is compared, so the order counts too: the clock's own message first, then
    // that of the block which depends on it.
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "WDT : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    // The fault is put down to the clock and not to the watchdog, since the clock is where the
    // user has to mend it.
    EXPECT_EQ(Blame(*dev, "WDT"), dev->FindPeri("Clock"));

    RunOnHirc(*dev, 1);  // PCLK 20 MHz, / 64
    // The clock was changed behind the page, so the entry is selected again before the grid is
    // read.
    Select(*dev, ctx.grid, "WDT");
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "12.000");
    // 20 MHz / 64 is 312.5 kHz, so 12 ms is 3750 ticks, stored as 3749 or 0xEA5; the window
    // constant takes the same value. The text is compared in full, so the order of the calls and
    // the blank lines count as well.
    EXPECT_EQ(GeneratedFunction(*dev, "Init_WDT"),
              "void Init_WDT(void)\n{\n"
              "\t// Interval 12.000(ms)\n"
              "\tWDT_CFG_Type wdtCfg;\n\t\n"
              "\tHAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WDTCLKE, PPxCLKE_Enable);\n"
              "\tHAL_SCU_Peripheral_ClockSelection(PPCLKSR_WDTCLK, WDTCLK_PCLK);\n\t\n"
              "\twdtCfg.wdtResetEn = ENABLE;\n"
              "\twdtCfg.wdtClkDiv = WDT_DIV_64;\n"
              "\twdtCfg.wdtTmrConst = 0x000EA5;\n"
              "\twdtCfg.wdtWTmrConst = 0x000EA5;\n"
              "\tHAL_WDT_Init(&wdtCfg);\n\t\n"
              "\tHAL_WDT_ConfigInterrupt(WDT_INTCFG_UNFIEN, ENABLE);\n"
              "\tHAL_WDT_ConfigInterrupt(WDT_INTCFG_WINMIEN, ENABLE);\n\t\n"
              "\tNVIC_SetPriority(WDT_IRQn, 3);\n\tNVIC_EnableIRQ(WDT_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_WDT);\n"
              "\t\n\tHAL_WDT_Start(ENABLE);\n}\n\n"
              "void WDT_Handler(void)\n{\n\tint32_t status;\n\t\n\tstatus = HAL_WDT_GetStatus();\n"
              "\tif ( status & 0x01 )     // Match Interrupt\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
              "\t\tHAL_WDT_ClearStatus( 1 );\n\t}\n"
              "\tif ( status & 0x02 )     // Window Interrupt\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
              "\t\tHAL_WDT_ClearStatus( 2 );\n\t\tHAL_WDT_ReloadTimeCounter();\n\t}\n}\n");
}

TEST(Tq6b50Wdt, FunctionWithoutInterrupts)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "WDT");
    // No clock is set up here, yet the WDTRC gives a time: 40 kHz / 4 is 10 kHz, and two ticks of
    // 0.1 ms make the 0.200 in the comment line.
    const std::string init = GeneratedFunction(*dev, "Init_WDT");  // WDTRC / 4, never typed: two ticks
    EXPECT_NE(init.find("\t// Interval 0.200(ms)\n"), std::string::npos) << init;
    // With both interrupts off, nothing but blank lines may stand between the init call and the
    // start; the handler has to go as well.
    EXPECT_NE(init.find("\tHAL_WDT_Init(&wdtCfg);\n\t\n\t\n\tHAL_WDT_Start(ENABLE);\n}\n\n"), std::string::npos) << init;
    EXPECT_EQ(init.find("Handler"), std::string::npos);
}

// ---- Watch timer -----------------------------------------------------------------------------

TEST(Tq6b50WatchTimer, IntervalFromClockAndChoice)
{
    HeadlessContext ctx;
    struct Row {
        const char* source;
        const char* interval;
        const char* data;
        const char* shown;
    };
    // MCLK / 64 is 625 kHz, so 128 clocks take 0.2048 ms. With 0FF as data the last interval is
    // 16384 * 256 clocks, or 6710.886 ms. XSOSC counts as 32768 Hz, so 16384 clocks take 500 ms,
    // and WDTRC as 40 kHz, so 128 clocks take 3.2 ms.
    const Row rows[] = {
        {"MCLK/64", "fWT/128", "0", "0.205"},
        {"MCLK/64", "fWT/8192", "0", "13.107"},
        {"MCLK/64", "fWT/16384", "0", "26.214"},
        {"MCLK/64", "fWT/(16384*(DR+1))", "0FF", "6710.886"},
        {"MCLK/1024", "fWT/128", "0", "3.277"},
        {"XSOSC", "fWT/16384", "0", "500.000"},  // the fixed rates, also while the oscillators are off
        {"WDTRC", "fWT/128", "0", "3.200"},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "WatchTimer");
        RunOnHirc(*dev);
        Select(*dev, ctx.grid, "WatchTimer");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock", "Clock source", r.source));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Data", r.data));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Interval", r.interval));
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), r.shown) << r.source << " " << r.interval;
        // A source with a rate must not raise a message, and that includes XSOSC and WDTRC.
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    }
}

TEST(Tq6b50WatchTimer, DataTakesTwelveBitsAndNoClockIsSafe)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "WatchTimer");
    Select(*dev, ctx.grid, "WatchTimer");
    // The period follows from the clock, the interval and the data, so the item is for reading
    // only.
    EXPECT_FALSE(ctx.grid.findItem("Control reg.", "Period (ms)")->enabled());
    // The data is a hexadecimal number of twelve bits, with "0x" or without; more is refused.
    const RegImage& b = *dev->Block("WatchTimer", 0);
    ASSERT_EQ(Typed(*dev, ctx.grid, "Data reg.", "Data", "0x234"), "");
    EXPECT_EQ(b.word[2], 0x234u);
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Data"), "0x234");
    ASSERT_EQ(Typed(*dev, ctx.grid, "Data reg.", "Data", "fff"), "");
    EXPECT_EQ(b.word[2], 0xFFFu);
    // "1234" has only valid digits but is above FFF, and "0x" is a prefix with no digit after it.
    for (const char* text : {"1234", "zz", "-1", "0x"})
        EXPECT_EQ(Typed(*dev, ctx.grid, "Data reg.", "Data", text), "Data takes a hexadecimal number from 0 to FFF.")
            << text;
    // A refusal leaves the last accepted value in the register.
    EXPECT_EQ(b.word[2], 0xFFFu);
    // MCLK 0 Hz with an interval never computed: nothing divides by zero; it is told.
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "WatchTimer : MCLK frequency is 0Hz, set HIRCEN Enable"}));

    RunOnHirc(*dev);
    // The page is not selected again here, so the checks are run directly before asking for the
    // blame; -1 means that no entry is at fault.
    dev->RunChecks();
    EXPECT_EQ(Blame(*dev, "WatchTimer"), -1);
    // The clock goes off again after an interval could be computed, so a period left over from the
    // running clock would show up here in place of "Error".
    SetClock(*dev, tq6b50clock::kHircen, 0);
    Select(*dev, ctx.grid, "WatchTimer");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "WatchTimer : MCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "WatchTimer"), dev->FindPeri("Clock"));
}

TEST(Tq6b50WatchTimer, FunctionOfEachClock)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "WatchTimer");
    RunOnHirc(*dev);
    // The words are written directly, without the page, so the generator is tested on the register
    // image alone.
    RegImage& b = *dev->Block("WatchTimer", 0);
    b.word[4] = 5;  // XSOSC
    // The 3 from bit 4 up selects fWT/(16384*(DR+1)), and bit 3 enables the interrupt. With 0x0FF
    // as data that is 16384 * 256 clocks at 32768 Hz, or 128000 ms.
    b.word[0] = (3u << 4) | (1u << 3);
    b.word[2] = 0x0FF;
    EXPECT_EQ(GeneratedFunction(*dev, "Init_WatchTimer"),
              "void Init_WatchTimer(void)\n{\n"
              "\t// Interval 128000.000(ms)\n"
              "\tWT_CFG_Type wtCfg;\n\t\n"
              "\tHAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WTCLKE, PPxCLKE_Enable);\n"
              "\tHAL_SCU_Peripheral_ClockSelection(PPCLKSR_WTCLK, WTCLK_XSOSC);\n"
              "\twtCfg.wtClkDiv = WT_DIV_2_14_MUL_WT_DR;\n"
              "\twtCfg.wtTmrConst = 0x0FF;\n"
              "\tHAL_WT_Init(&wtCfg);\n\t\n"
              "\tHAL_WT_ConfigInterrupt(ENABLE);\n"
              "\tNVIC_SetPriority(WT_IRQn, 3);\n\tNVIC_EnableIRQ(WT_IRQn);\n\tHAL_INT_EInt_MaskDisable(MSK_WT);\n"
              "\tHAL_WT_Start(ENABLE);\n}\n\n"
              "void WT_Handler(void)\n{\n\tint32_t status;\n\n\tstatus = HAL_WT_GetStatus();\n"
              "\tif( status & 0x02 )     // Match Interrupt\n\t{\n\t\t//TO DO: Add your code from here.\n\n"
              "\t\tHAL_WT_ClearStatus();\n\t}\n}\n");
    b.word[4] = 3;  // MCLK/512
    // Zero selects fWT/128, the WT_DIV_2_7 below, and turns the interrupt off.
    b.word[0] = 0;
    const std::string init = GeneratedFunction(*dev, "Init_WatchTimer");
    // One unbroken piece of text is searched for, so the MCLK divider has to be written before the
    // timer's clock is enabled and selected. The XSOSC function above has no such lines.
    EXPECT_NE(init.find("\t// Divide MCLK\n\tSCUCG->SCDIVR1 &= ~SCUCG_SCDIVR1_WLDIV_Msk;\n"
                        "\tSCUCG->SCDIVR1 |= 3 << SCUCG_SCDIVR1_WLDIV_Pos;\n\t\n"
                        "\tHAL_SCU_Peripheral_EnableClock2(PPCLKEN2_WTCLKE, PPxCLKE_Enable);\n"
                        "\tHAL_SCU_Peripheral_ClockSelection(PPCLKSR_WTCLK, WTCLK_DividedMCLK);\n"
                        "\twtCfg.wtClkDiv = WT_DIV_2_7;\n"),
              std::string::npos)
        << init;
    // The start follows the init call directly, which shows that no interrupt setup was written
    // between them.
    EXPECT_NE(init.find("\tHAL_WT_Init(&wtCfg);\n\tHAL_WT_Start(ENABLE);\n}\n\n"), std::string::npos);
}

// ---- Wake-up timer ---------------------------------------------------------------------------

TEST(Tq6b50WakeupTimer, PeriodFittedToHclkBy32)
{
    HeadlessContext ctx;
    struct Row {
        const char* period;
        std::uint32_t data;
        const char* shown;
    };
    // The data is the ticks less one: 10 ms / 0.0008 ms is 12500 ticks, stored as 12499. The
    // shortest period, 0.15 ms, is 187.5 ticks and goes up to 188, so 187 is stored and 0.1504 ms
    // shows as 0.150. 60 ms would need 75000 ticks and is held to the 65536 of a 16-bit register,
    // or 52.429 ms.
    const Row rows[] = {
        {"10", 12499, "10.000"},
        {"0.01", 187, "0.150"},  // raised to the shortest period
        {"60", 65535, "52.429"},
        {"0.15", 187, "0.150"},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "WakeupTimer");
        RunOnHirc(*dev);  // HCLK 40 MHz: 1.25 MHz, tick 0.0008 ms
        Select(*dev, ctx.grid, "WakeupTimer");
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "0.150");  // the default
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data reg.", "Period (ms)", r.period));
        EXPECT_EQ(dev->Block("WakeupTimer", 0)->word[1], r.data) << r.period;
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), r.shown) << r.period;
    }
}

TEST(Tq6b50WakeupTimer, NoClockAndTheFunction)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "WakeupTimer");
    Select(*dev, ctx.grid, "WakeupTimer");
    // Nothing has been typed, so the default period is reported against the missing clock just as
    // a typed one is.
    EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "WakeupTimer : HCLK frequency is 0Hz, set HIRCEN Enable"}));
    // The interrupt can be set without a clock, as it does not depend on the period.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Interrupt", "Enable"));
    EXPECT_EQ(dev->Block("WakeupTimer", 0)->word[0], 0x80u);

    RunOnHirc(*dev);
    // The page is not selected after the clock starts, so generating must fit the default period
    // by itself: 187 is 0x00BB.
    EXPECT_EQ(GeneratedFunction(*dev, "Init_WakeupTimer"),
              "void Init_WakeupTimer(void)\n{\n"
              "\t// Interval 0.150(ms)\n"
              "\tHAL_SCU_SetWakupData(0x00BB);\n\t\n"
              "\tSCUCC_EnWutInt();\n\tNVIC_SetPriority(WUT_IRQn, 3);\n\tNVIC_EnableIRQ(WUT_IRQn);\n"
              "\tHAL_INT_EInt_MaskDisable(MSK_WUT);\n"
              "\tSCUCC_ReloadWut(); // start counter\n}\n\n"
              "void WUT_Handler(void)\n{\n\tint32_t status;\n\n\tstatus = SCUCC->WUTCR;\n"
              "\tif( status & 0x01 )     // Match Interrupt\n\t{\n\t\t//TO DO: Add your code from here.\n\n"
              "\t\tSCUCC->WUTCR |= 0x01;\n\t}\n}\n");
    // Clearing the word drops the interrupt lines together with the handler, while the data and
    // the start stay.
    dev->Block("WakeupTimer", 0)->word[0] = 0;
    const std::string init = GeneratedFunction(*dev, "Init_WakeupTimer");
    EXPECT_NE(init.find("\tHAL_SCU_SetWakupData(0x00BB);\n\tSCUCC_ReloadWut(); // start counter\n}\n\n"),
              std::string::npos);
    EXPECT_EQ(init.find("WUT_Handler"), std::string::npos);
}

// Projects saved by the version before a request kept the mark of being typed
// (fixtures/prev_wakeup.session): the wake-up period left at its default of 0.15 ms is nobody's
// typing and is not told, where the clock gives 0.154; one typed there (0.1 ms) is.
TEST(Tq6b50WakeupTimer, AnOlderProjectTellsOnlyWhatItsUserTyped)
{
    HeadlessContext ctx;
    struct Row {
        const char* fixture;
        std::vector<std::string> told;
    };
    // Both projects expect a message, and the one for the untouched period carries "(its
    // default)". The percentage is measured from the requested period: 0.1536 / 0.15 is 1.024, and
    // 0.1536 / 0.1 is 1.536.
    const Row rows[] = {
        {"prev_wakeup_default.vda",
         {"WakeupTimer : Period (ms) 0.15 (its default) is held to 0.1536 (+2.4 %), set HCLKDIV MCLK/4"}},
        {"prev_wakeup_typed.vda", {"WakeupTimer : Period (ms) 0.1 is held to 0.1536 (+53.6 %), set HCLKDIV MCLK/8"}},
    };
    for (const Row& r : rows) {
        TempDir dir;
        // LoadDeviceSettings takes no path, so the global one has to be set before it. The fixture
        // is copied to a temporary directory and loaded from there, not from its own place.
        g_strVdaPath = dir / "project.vda";
        WriteFileBytes(g_strVdaPath, ReadFileBytes(tdtest::Fixture(r.fixture)));
        auto dev = Device();
        MakeCurrentDevice(*dev);
        ASSERT_TRUE(dev->LoadDeviceSettings()) << r.fixture;
        Select(*dev, ctx.grid, "WakeupTimer");
        // The page rounds 0.1536 to three decimals, while the message gives it with four.
        EXPECT_EQ(Value(ctx.grid, "Data reg.", "Period (ms)"), "0.154") << r.fixture;
        EXPECT_EQ(Messages(ctx), r.told) << r.fixture;
    }
}
