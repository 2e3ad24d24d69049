// TIMER1n, TIMER2n and TIMER30 of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x): the pages with
// each family's texts, the edits with their bad inputs, the clock choice TIMER1n blocks share,
// the fits and their clocks, the time checks, values a project file holds past the choices, and
// what Init_TIMER1n, Init_TIMER2n and Init_TIMER30 write in the cases the golden files do not show.
#include <gtest/gtest.h>

#include <functional>

#include "PllKindsFixture.h"
#include "TypedItemSupport.h"

using namespace pllkinds;
using typeditem::Typed;


// ---- TIMER1n ------------------------------------------------------------------------------------

TEST(PllTimer1n, PageOfEachFamilyWithItsDivisorHelp)
{
    const std::pair<Fam, const char*> rows[] = {
        {Fam::B60, "Input divisor data(1~4096)"},
        {Fam::B65, "Input divisor data(1~4096"},
        {Fam::B70, "Input divisor data"},
    };
    for (const auto& [family, help] : rows) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Select(*dev, ctx.grid, "TIMER13");
        EXPECT_EQ(TopLevelNames(ctx.grid),
                  (std::vector<std::string>{"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}));
        EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Clock source")),
                  (std::vector<std::string>{"MCCR1/divisor", "PCLK/divisor", "Ext.(ECn)"}));
        EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Timer mode")),
                  (std::vector<std::string>{"Timer/Counter", "Capture", "PPG 1 shot", "PPG repeat"}));
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Initial output"), "High");
        const Property* divisor = ctx.grid.findItem("Prescaler reg.", "divisor");
        ASSERT_NE(divisor, nullptr);
        EXPECT_EQ(divisor->description(), help);
        EXPECT_EQ(divisor->valueText(), "0");
        const Property* freq = ctx.grid.findItem("Prescaler reg.", "Freq. (MHz)");
        ASSERT_NE(freq, nullptr);
        EXPECT_FALSE(freq->enabled());
        EXPECT_EQ(freq->valueText(), "Stop") << "no divisor yet: no clock";
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "Error");
    }
}

// "MCCR1/divisor" and "PCLK/divisor" are one choice of every TIMER1n block of the family;
// "Ext.(ECn)" belongs to the edited instance alone. An instance left on its ECn input shows
// that input, whatever the others chose after it.
TEST(PllTimer1n, TheMccr1OrPclkChoiceIsSharedByTheFamilysTimer1nBlocks)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        PllFamily& pll = Pll(*dev);
        const std::size_t count = pll.Blocks("TIMER1").size();
        Block(*dev, "TIMER2", 1).word[6] = 0x77;
        Block(*dev, "TIMER30").word[15] = 0x77;

        Select(*dev, ctx.grid, "TIMER12");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"));
        for (std::size_t n = 0; n < count; ++n)
            EXPECT_EQ(Block(*dev, "TIMER1", static_cast<int>(n)).word[6], 1u) << n;
        EXPECT_EQ(Block(*dev, "TIMER2", 1).word[6], 0x77u);
        EXPECT_EQ(Block(*dev, "TIMER30").word[15], 0x77u);

        Select(*dev, ctx.grid, "TIMER11");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "Ext.(ECn)"));
        EXPECT_EQ(Block(*dev, "TIMER1", 1).word[6], 2u);
        EXPECT_EQ(Block(*dev, "TIMER1", 1).word[0], 1u << 14);
        EXPECT_EQ(Block(*dev, "TIMER1", 2).word[6], 1u);
        EXPECT_EQ(Block(*dev, "TIMER1", 2).word[0], 0u);

        Select(*dev, ctx.grid, "TIMER10");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "MCCR1/divisor"));
        EXPECT_EQ(Block(*dev, "TIMER1", 1).word[6], 0u) << "the shared choice reaches every block";
        Select(*dev, ctx.grid, "TIMER11");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock source"), "Ext.(ECn)");
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");

        // Back on the shared choice: the instance leaves its input.
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"));
        EXPECT_EQ(Block(*dev, "TIMER1", 1).word[0], 0u);
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock source"), "PCLK/divisor");
    }
}

// A 1 MHz timer clock, from PCLK or from the selector: a tick of 0.001 ms, a tie rounded up, a
// period longer than 65535 ticks cut there.
TEST(PllTimer1n, PeriodsFittedToTheTimerClock)
{
    struct Case {
        Fam family;
        const char* source;
        int selectorDivisor;  // selector 1 from MCLK
        const char* divisor;
        const char* period;
        std::uint32_t count;
        const char* shown;
    };
    const Case cases[] = {
        {Fam::B60, "PCLK/divisor", 1, "32", "0.0015", 2, "0.002"},
        {Fam::B60, "PCLK/divisor", 1, "32", "100", 65535, "65.535"},
        {Fam::B65, "MCCR1/divisor", 4, "8", "1", 1000, "1.000"},
        {Fam::B70, "PCLK/divisor", 1, "32", "0.0004", 1, "0.001"},
        {Fam::B70, "MCCR1/divisor", 16, "2", "2.5", 2500, "2.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.family)) + " " + c.source + " " + c.period);
        HeadlessContext ctx;
        auto dev = Sample(c.family);
        Mclk(Pll(*dev), 32);
        SelectorFromMclk(Pll(*dev), 1, c.selectorDivisor);
        Select(*dev, ctx.grid, "TIMER13");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", c.source));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor", c.divisor));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", c.period));
        EXPECT_EQ(Block(*dev, "TIMER1", 3).word[1], c.count);
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), c.shown);
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "divisor"), c.divisor);
    }
}

// A text the period, the duty or the divisor does not take whole is refused with what it takes
// and changes nothing; the choices set their bits.
TEST(PllTimer1n, EditsKeepWhatTheyCannotTake)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        Select(*dev, ctx.grid, "TIMER12");
        ASSERT_EQ(Typed(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"), "");
        ASSERT_EQ(Typed(*dev, ctx.grid, "Prescaler reg.", "divisor", "32"), "");
        ASSERT_EQ(Typed(*dev, ctx.grid, "Data A reg.", "Period (ms)", "5"), "");
        ASSERT_EQ(Typed(*dev, ctx.grid, "Data B reg.", "PWM duty (ms)", "0.25"), "");
        for (const char* text : {"abc", "0", "-2", "5ms"}) {
            EXPECT_EQ(Typed(*dev, ctx.grid, "Data A reg.", "Period (ms)", text), "Period (ms) takes a number above 0 up to 1000000000000.")
                << text;
            EXPECT_EQ(Typed(*dev, ctx.grid, "Data B reg.", "PWM duty (ms)", text),
                      "PWM duty (ms) takes a number above 0 up to 1000000000000.")
                << text;
        }
        for (const char* text : {"0", "-12", "5000", "x", "2.5"})
            EXPECT_EQ(Typed(*dev, ctx.grid, "Prescaler reg.", "divisor", text),
                      "divisor takes a whole number from 1 to 4096.")
                << text;
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "5.000");
        EXPECT_EQ(Value(ctx.grid, "Data B reg.", "PWM duty (ms)"), "0.250");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "divisor"), "32");
        EXPECT_EQ(Block(*dev, "TIMER1", 2).word[4], 32u);
    }
    for (Fam family : kFamilies)
        ExpectEdits(family, "TIMER12", "TIMER1", 2,
                    {
                        {"Control reg.", "Initial output", "Low", 0, 0, 0, 1u << 8},
                        {"Control reg.", "Initial output", "High", 0, 0, 0x1F0, 0xF0},
                        {"Control reg.", "Capture polarity", "Both", 0, 0, 0xC0, 0x80},
                        {"Control reg.", "Timer mode", "PPG repeat", 0, 0, 0, 3u << 12},
                        {"Control reg.", "ECn edge", "Rising", 0, 0, 0, 1u << 11},
                        {"Control reg.", "Match INT.", "Enable", 0, 0, 0, 1u << 5},
                        {"Control reg.", "Capture INT.", "Disable", 0, 0, 0x30, 0x20},
                    });
}

// A divisor of 0 (a timer never edited) gives no clock: the page shows "Error" and "Stop", the
// divisor is told with what to set, blaming the timer itself and noting it as not computable,
// and Init_TIMER1n still writes the stored divisor.
TEST(PllTimer1n, NoDivisorIsNoClock)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        Enable(*dev, "TIMER10");
        Select(*dev, ctx.grid, "TIMER10");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "5"));
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "Error");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{"TIMER10 : divisor 0 gives no clock, set divisor (1 to 4096)"});
        EXPECT_EQ(BlameOf(*dev, "TIMER10"), dev->FindPeri("TIMER10"));
        EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"TIMER10"});
        const std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER10");
        EXPECT_TRUE(HasLineStarting(lines, "\t")) << "written";
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("= 0 - 1;") != std::string::npos; }));

        // A divisor brings the clock and the period typed.
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor", "32"));
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "5.000");
        EXPECT_TRUE(Messages(ctx).empty());
        EXPECT_EQ(BlameOf(*dev, "TIMER10"), -1);
        EXPECT_TRUE(dev->Noted(CDev_Parent::NoteReason::NotComputable).empty());
    }
}

// On its ECn input an instance is not fitted and not checked, and its page shows "-". TQ6B60x
// and TQ6B65x keep the last timer clock it had; TQ6B70x shows none.
TEST(PllTimer1n, AnInstanceOnItsEcnInput)
{
    const std::pair<Fam, const char*> rows[] = {{Fam::B60, "1.000"}, {Fam::B65, "1.000"}, {Fam::B70, "Stop"}};
    for (const auto& [family, freq] : rows) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        Enable(*dev, "TIMER11");
        Select(*dev, ctx.grid, "TIMER11");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor", "32"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "Ext.(ECn)"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "5"));
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");
        EXPECT_EQ(Value(ctx.grid, "Data B reg.", "PWM duty (ms)"), "-");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), freq);
        EXPECT_TRUE(Messages(ctx).empty());
        EXPECT_EQ(BlameOf(*dev, "TIMER11"), -1);
        const std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER11");
        EXPECT_FALSE(HasLineStarting(lines, "\tHAL_SCU_Timer1n_ClockConfig("));
        EXPECT_FALSE(HasLineStarting(lines, "\tSCU_SetTimer1nClk("));
        const char* select = family == Fam::B60   ? "\tTIMER1n_Config.CkSel = TIMER1n_ECn;"
                             : family == Fam::B65 ? "\tTIMER1n_Config.ExtClock = ENABLE;"
                                                  : "\tT1n_Config.CkSel = TIMER1n_ECn;";
        EXPECT_TRUE(Has(lines, select));
    }
}

// Values a project file may hold that the page cannot set: a capture polarity of 3 shows and is
// written as falling; a clock source past the three choices shows, counts and is written as the
// selector.
TEST(PllTimer1n, StoredValuesPastTheChoicesAreTheFirst)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        SelectorFromMclk(Pll(*dev), 1, 8);
        Enable(*dev, "TIMER12");
        RegImage& t = Block(*dev, "TIMER1", 2);
        t.word[0] = 1u << 12 | 3u << 6;
        t.word[4] = 4;
        t.word[6] = 7;
        Select(*dev, ctx.grid, "TIMER12");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Capture polarity"), "Falling");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Clock source"), "MCCR1/divisor");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000") << "32 MHz / 8 / 4";
        const std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER12");
        const char* edge = family == Fam::B60   ? "\tTIMER1n_Config.ClrMode = TIMER1n_FALLING_EGDE;"
                           : family == Fam::B65 ? "\tTIMER1n_Config.CapturePolarity = TIMER1n_CAPTURE_POLARITY_FALLING;"
                                                : "\tT1n_Config.ClrMode = TIMER1n_FALLING_EGDE;";
        EXPECT_TRUE(Has(lines, edge));
        const char* clock = family == Fam::B60   ? "\tHAL_SCU_Timer1n_ClockConfig(TIMER1nCLK_MCCR1);"
                            : family == Fam::B65 ? "\tHAL_SCU_Timer1n_ClockConfig(T1NCLK_MCCR1);"
                                                 : "\tSCU_SetTimer1nClk(T1NCLK_MCCR1);";
        EXPECT_TRUE(Has(lines, clock));
    }
}

TEST(PllTimer1n, InterruptLinesAndHandlerOnlyWithAnInterrupt)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "TIMER10");
        std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER10");
        EXPECT_FALSE(HasLineStarting(lines, "\tNVIC_"));
        EXPECT_FALSE(Has(lines, "void TIMER10_IRQHandler(void)"));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\t"), 1) << "only the line after the declaration";

        Block(*dev, "TIMER1").word[0] = 1u << 4;
        const GeneratedFiles files = Generate(*dev);
        lines = FunctionLines(files.peri, "Init_TIMER10");
        EXPECT_TRUE(Has(lines, "\tNVIC_SetPriority(TIMER10_IRQn, 3);"));
        EXPECT_TRUE(Has(lines, "\tNVIC_EnableIRQ(TIMER10_IRQn);"));
        EXPECT_TRUE(Has(lines, "void TIMER10_IRQHandler(void)"));
        EXPECT_NE(files.header.find("void TIMER10_IRQHandler(void);\n"), std::string::npos);
    }
}

// ---- TIMER2n ------------------------------------------------------------------------------------

TEST(PllTimer2n, PagesOfBothInstances)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Select(*dev, ctx.grid, "TIMER20");
        EXPECT_EQ(Options(ctx.grid.findItem("Control reg.", "Capture source")),
                  (std::vector<std::string>{"T20CAP", "XSOSC", "WDTRC"}));
        EXPECT_EQ(Options(ctx.grid.findItem("Prescaler reg.", "Clock source")),
                  (std::vector<std::string>{"MCCR2", "PCLK", "EC20"}));
        EXPECT_EQ(ctx.grid.findItem("Prescaler reg.", "divisor(1~4096)")->description(), "Specifies Prescaler");
        Select(*dev, ctx.grid, "TIMER21");
        EXPECT_EQ(ctx.grid.findItem("Control reg.", "Capture source"), nullptr);
        EXPECT_EQ(Options(ctx.grid.findItem("Prescaler reg.", "Clock source")), (std::vector<std::string>{"PCLK", "EC21"}));
    }
}

// TIMER20 counts the "Timer2n (MCCR2)" selector or PCLK; TIMER21 PCLK even with the selector set.
// 32-bit counts: 10 s at 1 MHz is 10 000 000 ticks.
TEST(PllTimer2n, ClocksAndThirtyTwoBitCounts)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        SelectorFromMclk(Pll(*dev), 2, 4);
        for (int n = 0; n < 2; ++n) {
            Block(*dev, "TIMER2", n).word[4] = 8;
            Block(*dev, "TIMER2", n).value[1] = 10000;
        }
        Select(*dev, ctx.grid, "TIMER21");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "4.000") << "PCLK / 8";
        Select(*dev, ctx.grid, "TIMER20");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000") << "MCCR2: 8 MHz / 8";
        EXPECT_EQ(Block(*dev, "TIMER2", 0).word[1], 10000000u);
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "10000.000");

        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "PCLK"));
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "4.000");
        EXPECT_EQ(Block(*dev, "TIMER2", 0).word[0] & (1u << 14), 0u);
    }
}

TEST(PllTimer2n, ExternalInputsAreNotCheckedAndShowDashes)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "TIMER21");
        Select(*dev, ctx.grid, "TIMER21");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "EC21"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "5"));
        EXPECT_EQ(Block(*dev, "TIMER2", 1).word[0], 1u << 14);
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
        EXPECT_TRUE(Messages(ctx).empty());
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "PCLK"));
        EXPECT_EQ(Block(*dev, "TIMER2", 1).word[0], 0u);
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{
                                     "TIMER21 : divisor(1~4096) 0 gives no clock, set divisor(1~4096)"})
            << "no divisor";
        EXPECT_EQ(BlameOf(*dev, "TIMER21"), dev->FindPeri("TIMER21"));

        Select(*dev, ctx.grid, "TIMER20");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "EC20"));
        EXPECT_EQ(Block(*dev, "TIMER2", 0).word[0], 1u << 14);
        EXPECT_EQ(Block(*dev, "TIMER2", 0).word[6], 2u);
    }
}

// The capture source is TIMER20's; choosing it leaves "Initial output". A capture source of 3 from
// a project file shows no choice on TQ6B60x and TQ6B65x and the first on TQ6B70x, and is written as
// the first everywhere.
TEST(PllTimer2n, CaptureSource)
{
    struct Row {
        Fam family;
        const char* xsosc;     // the line XSOSC writes in capture mode
        const char* external;  // the line of a stored 3
        const char* shownFor3;
    };
    const Row rows[] = {
        {Fam::B60, "\tTIMER2n_Config.CAPCkSel = TIMER2n_CAP_SOSC_CLK;", "\tTIMER2n_Config.CAPCkSel = TIMER2n_CAP_EXTERNAL_CLK;", ""},
        {Fam::B65, "\tTIMER2n_Config.CaptureSignal = TIMER2n_CAPTURE_SIGNAL_LSE;",
         "\tTIMER2n_Config.CaptureSignal = TIMER2n_CAPTURE_SIGNAL_EXTERNAL;", ""},
        {Fam::B70, "\tT2n_Config.CAPCkSel = TIMER2n_CAP_SOSC_CLK;", "\tT2n_Config.CAPCkSel = TIMER2n_CAP_EXTERNAL_CLK;",
         "T20CAP"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(NameOf(r.family));
        HeadlessContext ctx;
        auto dev = Sample(r.family);
        Enable(*dev, "TIMER20");
        RegImage& t = Block(*dev, "TIMER2");
        t.word[0] = 1u << 12 | 1u << 8;
        Select(*dev, ctx.grid, "TIMER20");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Capture source", "XSOSC"));
        EXPECT_EQ(t.word[0], 1u << 12 | 1u << 9 | 1u << 8);
        EXPECT_TRUE(Has(FunctionLines(*dev, "Init_TIMER20"), r.xsosc));

        t.word[0] |= 3u << 9;
        Select(*dev, ctx.grid, "TIMER20");
        EXPECT_EQ(Value(ctx.grid, "Control reg.", "Capture source"), r.shownFor3);
        EXPECT_TRUE(Has(FunctionLines(*dev, "Init_TIMER20"), r.external));
    }
}

// A clock source of 3 from a project file is TIMER20's first choice: shown, counted and written.
TEST(PllTimer2n, AStoredClockSourcePastTheChoicesIsTheSelector)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        SelectorFromMclk(Pll(*dev), 2, 4);
        Enable(*dev, "TIMER20");
        RegImage& t = Block(*dev, "TIMER2");
        t.word[6] = 3;
        t.word[4] = 8;
        Select(*dev, ctx.grid, "TIMER20");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Clock source"), "MCCR2");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000");
        const std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER20");
        if (family == Fam::B60) {
            EXPECT_TRUE(Has(lines, "\tHAL_SCU_Timer20_ClockConfig(TIMER20CLK_MCCR2);"));
        } else if (family == Fam::B70) {
            EXPECT_TRUE(Has(lines, "\tSCU_SetTimer20Clk(T20CLK_MCCR2);"));
        }
    }
}

// Counts of 2^31 and more are written unsigned.
TEST(PllTimer2n, LargeCountsAreWrittenUnsigned)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B65);
    Mclk(Pll(*dev), 32);
    Enable(*dev, "TIMER21");
    RegImage& t = Block(*dev, "TIMER2", 1);
    t.word[4] = 32;
    t.value[1] = 3000000000.0 / 1000.0;  // 3e9 ticks of 1 µs
    const std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER21");
    EXPECT_TRUE(Has(lines, "\tTIMER2n_Config.AData = 3000000000;")) << ::testing::PrintToString(lines);
}

// TQ6B60x writes TIMER20's clock line whatever its source, in capture mode after the clearing
// and before the capture source; TIMER21 has neither line.
TEST(PllTimer2n, Tq6b60ClockAndCaptureSourceLines)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B60);
    Enable(*dev, "TIMER20");
    Enable(*dev, "TIMER21");
    Block(*dev, "TIMER2", 0).word[6] = 2;
    Block(*dev, "TIMER2", 0).word[0] = 1u << 14 | 1u << 12;
    Block(*dev, "TIMER2", 1).word[0] = 1u << 12;
    const GeneratedFiles files = Generate(*dev);
    const std::vector<std::string> t20 = FunctionLines(files.peri, "Init_TIMER20");
    const auto clock = std::find(t20.begin(), t20.end(), "\tHAL_SCU_Timer20_ClockConfig(TIMER20CLK_PCLK);");
    ASSERT_NE(clock, t20.end());
    EXPECT_EQ(*(clock - 1), "\tmemset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));");
    EXPECT_EQ(*(clock + 1), "\tTIMER2n_Config.CAPCkSel = TIMER2n_CAP_EXTERNAL_CLK;");
    EXPECT_EQ(*(clock + 2), "\tTIMER2n_Config.CkSel = TIMER2n_EC2n;");
    const std::vector<std::string> t21 = FunctionLines(files.peri, "Init_TIMER21");
    EXPECT_FALSE(HasLineStarting(t21, "\tHAL_SCU_Timer20_ClockConfig("));
    EXPECT_FALSE(HasLineStarting(t21, "\tTIMER2n_Config.CAPCkSel"));
    EXPECT_TRUE(Has(t21, "\tHAL_TIMER2n_ClearCaptureInterrupt(TIMER21);"));
}

// ---- TIMER30 ------------------------------------------------------------------------------------

// At 1 MHz a delay of one tick is raised to two (count 1) and a trigger of 1 ms is 998 counts.
TEST(PllTimer30, DelayAndTriggerFits)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Mclk(Pll(*dev), 32);
        Select(*dev, ctx.grid, "TIMER30_PWM");
        EXPECT_EQ(Options(ctx.grid.findItem("Prescaler reg.", "Clock source")),
                  (std::vector<std::string>{"MCCR2", "PCLK", "EC30"}));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "PCLK"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~4096)", "32"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Output delay reg.", "Delay (ms)", "0.001"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Trigger Generator reg.", "Trigger (ms)", "1"));
        const RegImage& t = Block(*dev, "TIMER30");
        EXPECT_EQ(t.word[9], 1u);
        EXPECT_EQ(Value(ctx.grid, "Output delay reg.", "Delay (ms)"), "0.002");
        EXPECT_EQ(t.word[14], 998u);
        EXPECT_EQ(Value(ctx.grid, "Trigger Generator reg.", "Trigger (ms)"), "1.000");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000");
    }
}

// The time check tests the period and the duties, not the delay or the trigger (a period never
// set, shown as "Error", is told after the checks with the setting that computes it, without a
// blame), and passes a timer on EC30 by; a source of 3 from a project file counts and is checked
// as MCCR2 (here on the sub-oscillator, which a sample project leaves stopped). A divisor of 0 on
// an internal clock divides nothing: told with the divisor to set, the timer blaming itself,
// whatever its times.
TEST(PllTimer30, TimeCheck)
{
    const std::string wrong = "TIMER30_PWM : Time setting is wrong";
    const std::string divisor = "TIMER30_PWM : divisor(1~4096) 0 gives no clock, set divisor(1~4096)";
    const std::string periodUnset = "TIMER30_PWM : Period (ms) is Error, it cannot be computed: set Clock source PCLK";
    struct Case {
        const char* what;
        std::function<void(RegImage&)> set;
        std::vector<std::string> told;
        const char* blamed;  // nullptr: none
    };
    const Case cases[] = {
        {"a duty without a clock", [](RegImage& t) { t.word[6] = 1; t.value[3] = 1; }, {wrong}, "Clock"},
        {"a delay and a trigger only", [](RegImage& t) { t.word[6] = 1; t.value[9] = t.value[14] = 1; },
         {"TIMER30_PWM : Period (ms) is Error, it cannot be computed: set Clock source PCLK"}, nullptr},
        // Every cause at once: the divisor, and the period never set.
        {"no divisor, a duty", [](RegImage& t) { t.value[3] = 1; }, {divisor, periodUnset}, "TIMER30_PWM"},
        {"no divisor, no time", [](RegImage&) {}, {divisor, periodUnset}, "TIMER30_PWM"},
        {"on EC30", [](RegImage& t) { t.word[15] = 2; t.word[0] = 1u << 14; t.value[1] = 1; }, {}, nullptr},
        {"source 3: MCCR2", [](RegImage& t) { t.word[6] = 1; t.word[15] = 3; t.value[1] = 1; }, {wrong}, "Clock"},
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + " " + c.what);
            HeadlessContext ctx;
            auto dev = Sample(family);
            Pll(*dev).mccrSrc[kTimer30Selector] = 1;
            Enable(*dev, "TIMER30_PWM");
            c.set(Block(*dev, "TIMER30"));
            dev->RecalcDerived();
            dev->RunChecks();
            EXPECT_EQ(Messages(ctx), c.told);
            EXPECT_EQ(BlameOf(*dev, "TIMER30_PWM"), c.blamed ? dev->FindPeri(c.blamed) : -1);
            EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable),
                      c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{"TIMER30_PWM"});
        }
    }
}

// The output-enable bit of a PWM output whose port pin has that function selected; a pin that
// carries "PE0" with another function adds nothing.
TEST(PllTimer30, OutputControlValue)
{
    struct Row {
        Fam family;
        int pe0;
        const char* other;  // another function of PE0's pin
    };
    const Row rows[] = {{Fam::B60, 12, nullptr}, {Fam::B65, 16, "COM0"}, {Fam::B70, 16, "ICOM0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(NameOf(r.family));
        HeadlessContext ctx;
        auto dev = Sample(r.family);
        Enable(*dev, "TIMER30_PWM");
        Block(*dev, "TIMER30").word[8] = 1u << 15 | 1u << 2;
        if (r.other) {
            ASSERT_TRUE(dev->SelectPinFunc(r.pe0, r.other));
            EXPECT_TRUE(Has(FunctionLines(*dev, "Init_TIMER30"), "\tTIMER30->OUTCR = 0x76A18004;"));
        }
        ASSERT_TRUE(dev->SelectPinFunc(r.pe0, "PWM30AA"));
        EXPECT_TRUE(Has(FunctionLines(*dev, "Init_TIMER30"), "\tTIMER30->OUTCR = 0x76A18404;"));
    }
}

// The interrupt register decides the INTCR and NVIC lines and the handler; no priority line is
// written for TIMER30. The register form clears PPCLKSR's bit for MCCR2 and EC30.
TEST(PllTimer30, InterruptAndClockSelectionLines)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        auto dev = Sample(family);
        Enable(*dev, "TIMER30_PWM");
        RegImage& t = Block(*dev, "TIMER30");
        std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER30");
        EXPECT_FALSE(HasLineStarting(lines, "\tTIMER30->INTCR"));
        EXPECT_FALSE(HasLineStarting(lines, "\tNVIC_"));
        EXPECT_FALSE(Has(lines, "void TIMER30_IRQHandler(void)"));
        for (std::uint32_t source : {0u, 2u}) {
            t.word[15] = source;
            EXPECT_TRUE(Has(FunctionLines(*dev, "Init_TIMER30"), "\tSCU->PPCLKSR &= ~(1 << 17);")) << source;
        }
        t.word[15] = 1;
        t.word[10] = 1u << 6;
        lines = FunctionLines(*dev, "Init_TIMER30");
        EXPECT_TRUE(Has(lines, "\tSCU->PPCLKSR |= (1 << 17);"));
        EXPECT_TRUE(Has(lines, "\tTIMER30->INTCR = 0x00000040;"));
        EXPECT_TRUE(Has(lines, "\tNVIC_EnableIRQ(TIMER30_IRQn);"));
        EXPECT_FALSE(HasLineStarting(lines, "\tNVIC_SetPriority"));
        EXPECT_TRUE(Has(lines, "void TIMER30_IRQHandler(void)"));
    }
}

// TQ6B65x's configuration lines: the edge and output mode by their bits, values the page cannot
// set as the first of their names, and the divisor written whole (4096 is not 0 in twelve bits).
TEST(PllTimer30, Tq6b65ConfigurationLines)
{
    HeadlessContext ctx;
    auto dev = Sample(Fam::B65);
    Enable(*dev, "TIMER30_PWM");
    RegImage& t = Block(*dev, "TIMER30");
    t.word[0] = 1u << 11 | 3u << 12 | 3u << 6 | 3u << 4 | 7u << 1;
    t.word[6] = 4096;
    Select(*dev, ctx.grid, "TIMER30_PWM");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Timer mode"), "Interval");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Capture polarity"), "Falling");
    const std::vector<std::string> lines = FunctionLines(*dev, "Init_TIMER30");
    for (const char* line : {"\tTIMER30_Config.ExtClockEdge = TIMER3n_EXT_CLOCK_EDGE_RISING;",
                             "\tTIMER30_Config.OutputMode = TIMER3n_OUTPUT_MODE_6_CHANNEL;",
                             "\tTIMER30_Config.Mode = TIMER3n_MODE_INTERVAL;",
                             "\tTIMER30_Config.CapturePolarity = TIMER3n_CAPTURE_POLARITY_FALLING;",
                             "\tTIMER30_Config.ReloadTime = TIMER3n_DATA_RELOAD_TIME_WRITING;",
                             "\tTIMER30_Config.MatchIntInterval = TIMER3n_MATCH_INT_INTERVAL_8;",
                             "\tTIMER30_Config.PrescalerData = 4096 - 1;"})
        EXPECT_TRUE(Has(lines, line)) << line;
}

// ---- One kind on the three families' blocks ----------------------------------------------------

// The PLL timer kinds run on every family's own blocks with the clocks it binds: the same
// settings give the same counts, and the shared MCCR1/PCLK choice of one family reaches only its
// own TIMER1n blocks.
TEST(PllTimerKinds, RunOnEachFamilysBlocksAndClocks)
{
    HeadlessContext ctx;
    std::vector<std::unique_ptr<CDev_Parent>> devices;
    for (Fam family : kFamilies) {
        devices.push_back(Sample(family));
        CDev_Parent& dev = *devices.back();
        Mclk(Pll(dev), 32);
        SelectorFromMclk(Pll(dev), 1, 2);
        SelectorFromMclk(Pll(dev), 2, 4);
        SelectorFromMclk(Pll(dev), 3, 8);
        Block(dev, "TIMER1", 3).word[4] = 16;
        Block(dev, "TIMER1", 3).value[1] = 1;
        Block(dev, "TIMER2").word[4] = 8;
        Block(dev, "TIMER2").value[1] = 1;
        Block(dev, "TIMER30").word[6] = 4;
        Block(dev, "TIMER30").value[1] = 1;
    }
    for (std::size_t i = 0; i < devices.size(); ++i) {
        SCOPED_TRACE(NameOf(kFamilies[i]));
        CDev_Parent& dev = *devices[i];
        dev.RecalcDerived();
        EXPECT_EQ(Block(dev, "TIMER1", 3).word[1], 1000u) << "16 MHz / 16";
        EXPECT_EQ(Block(dev, "TIMER2").word[1], 1000u) << "8 MHz / 8";
        EXPECT_EQ(Block(dev, "TIMER30").word[1], 1000u) << "4 MHz / 4";
    }

    Select(*devices[1], ctx.grid, "TIMER16");
    ASSERT_TRUE(Edit(*devices[1], ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"));
    for (std::size_t n = 0; n < 7; ++n)
        EXPECT_EQ(Block(*devices[1], "TIMER1", static_cast<int>(n)).word[6], 1u) << n;
    for (std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        for (const RegImage& b : Pll(*devices[i]).Blocks("TIMER1"))
            EXPECT_EQ(b.word[6], 0u) << NameOf(kFamilies[i]);
        devices[i]->RecalcDerived();
        EXPECT_EQ(Block(*devices[i], "TIMER1", 3).word[1], 1000u);
    }
    devices[1]->RecalcDerived();
    EXPECT_EQ(Block(*devices[1], "TIMER1", 3).word[1], 2000u) << "PCLK 32 MHz / 16";
}
