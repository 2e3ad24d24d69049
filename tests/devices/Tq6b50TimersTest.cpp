// TQ6B50x timers TIMER1n, TIMER2n and TIMER30: the counts fitted to the typed times, the page
// edits and refresh, the time check and the Init_ functions of each mode.
#include <gtest/gtest.h>

#include <cmath>


#include "Tq6b50Fixture.h"
#include "TypedItemSupport.h"

using namespace b50test;
using typeditem::Typed;

namespace {

// A device running on HIRC 40 MHz (PCLK 40 MHz) with `entry` enabled and selected.
std::unique_ptr<CDev_TQ6B50x> Running(HeadlessContext& ctx, const std::string& entry)
{
    // Selected after the clock runs, so the page shows what 40 MHz gives. On TIMER1n and TIMER30
    // the divisor is still 0 here, so a test that wants counts has to set one.
    auto dev = Device();
    Enable(*dev, entry);
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, entry);
    return dev;
}

}  // namespace

// ---- TIMER1n ---------------------------------------------------------------------------------

TEST(Tq6b50Timer1n, CountsFittedToTheTypedTimes)
{
    HeadlessContext ctx;
    struct Row {
        const char* period;
        const char* duty;
        std::uint32_t periodCount, dutyCount;
        const char* periodShown;
        const char* dutyShown;
        std::vector<std::string> messages;  // what the check tells of a time the counter cannot give
    };
    // With divisor 40 one count lasts 1 us, so a time in ms times 1000 is its count, rounded to
    // the nearest and held between 1 and 65535. 0.0015 ms is 1.5 counts and becomes 2, 0.00149
    // becomes 1, and 0.4 counts is raised to 1. The percentage compares the held time with the
    // typed one: (65.535 - 100) / 100 = -34.5 %.
    const Row rows[] = {
        {"1", "0.25", 1000, 250, "1.000", "0.250", {}},
        // held at the counter's end; a tie goes up
        // held at the counter's end; a tie goes up (the periodic mode writes no duty: not told)
        {"100", "0.0015", 65535, 2, "65.535", "0.002",
         {"TIMER11 : Period (ms) 100 is held to 65.535 (-34.5 %), set a larger PCLK divisor"}},
        {"0.0004", "0.00149", 1, 1, "0.001", "0.001",
         {"TIMER11 : Period (ms) 0.0004 is held to 0.001 (+150.0 %), set a smaller PCLK divisor"}},
    };
    for (const Row& r : rows) {
        auto dev = Running(ctx, "TIMER11");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", "40"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", r.period));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Data B reg.", "PWM duty (ms)", r.duty));
        const RegImage& b = *dev->Block("TIMER1", 1);
        EXPECT_EQ(b.word[1], r.periodCount) << r.period;
        EXPECT_EQ(b.word[2], r.dutyCount) << r.duty;
        // The page turns the fitted count back into a time, 65.535 for a typed 100, while the
        // message quotes the 100. The typed time is therefore kept apart from the count.
        EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), r.periodShown);
        EXPECT_EQ(Value(ctx.grid, "Data B reg.", "PWM duty (ms)"), r.dutyShown);
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "PCLK divisor"), "40");
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000");
        EXPECT_EQ(Messages(ctx), r.messages) << r.period;
    }
}

// Typed returns the refusal text, empty when the edit was taken, and a refused row repeats the
// words of the row above it. The device has no clock and the timer is not enabled: storing edits
// needs neither.
TEST(Tq6b50Timer1n, EditsOfEachItem)
{
    HeadlessContext ctx;
    auto dev = Device();
    Select(*dev, ctx.grid, "TIMER10");
    const RegImage& b = *dev->Block("TIMER1", 0);
    // A text the item does not take whole is refused with what it takes, and changes nothing.
    const std::string divisor = "PCLK divisor takes a whole number from 1 to 4096.";
    const std::string period = "Period (ms) takes a number above 0 up to 1000000000000.";
    struct Row {
        const char* group;
        const char* item;
        const char* value;
        std::string refusal;
        std::uint32_t word0, word4;
    };
    // Word 0 grows row by row: mode code 3 in bits 12-13, then bits 11, 8, 7, 5 and 4, until
    // Initial output and Match INT. clear theirs and 0x39B0 falls to 0x3890. As a divisor, 1e3 is
    // a whole number and is taken as 1000, while 12.9 is refused rather than cut to 12. The
    // refused periods must leave the 2 ms in place, which the lines after the loop rely on.
    const Row rows[] = {
        {"Prescaler reg.", "PCLK divisor", "5000", divisor, 0, 0},
        {"Prescaler reg.", "PCLK divisor", "0", divisor, 0, 0},
        {"Prescaler reg.", "PCLK divisor", "1e3", "", 0, 1000},
        {"Prescaler reg.", "PCLK divisor", "1.5", divisor, 0, 1000},
        {"Prescaler reg.", "PCLK divisor", "12.9", divisor, 0, 1000},
        {"Prescaler reg.", "PCLK divisor", "7", "", 0, 7},
        {"Prescaler reg.", "PCLK divisor", "-3", divisor, 0, 7},
        {"Prescaler reg.", "PCLK divisor", "many", divisor, 0, 7},
        {"Control reg.", "Timer mode", "PPG repeat", "", 0x3000, 7},
        {"Control reg.", "ECn edge", "Rising", "", 0x3800, 7},
        {"Control reg.", "Initial output", "Low", "", 0x3900, 7},
        {"Control reg.", "Capture polarity", "Both", "", 0x3980, 7},
        {"Control reg.", "Match INT.", "Enable", "", 0x39A0, 7},
        {"Control reg.", "Capture INT.", "Enable", "", 0x39B0, 7},
        {"Control reg.", "Initial output", "High", "", 0x38B0, 7},
        {"Control reg.", "Match INT.", "Disable", "", 0x3890, 7},
        {"Data A reg.", "Period (ms)", "2", "", 0x3890, 7},
        {"Data A reg.", "Period (ms)", "0", period, 0x3890, 7},
        {"Data A reg.", "Period (ms)", "-1", period, 0x3890, 7},
        {"Data A reg.", "Period (ms)", "soon", period, 0x3890, 7},
        {"Control reg.", "Clock source", "Ext.(ECn)", "", 0x7890, 7},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Typed(*dev, ctx.grid, r.group, r.item, r.value), r.refusal) << r.item << " " << r.value;
        EXPECT_EQ(b.word[0], r.word0) << r.item << " " << r.value;
        EXPECT_EQ(b.word[4], r.word4) << r.item << " " << r.value;
    }
    // The period typed without a clock is the one fitted once PCLK / 7 counts it.
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");
    // Two texts stand for a time that cannot be shown: a dash while an external clock counts, and
    // Error when PCLK is chosen but does not run.
    ASSERT_EQ(Typed(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"), "");
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "Error");
    RunOnHirc(*dev);
    // Selected again so that the page shows the clock just started. 40 MHz / 7 = 5.714 MHz makes 2
    // ms 11428.57 counts, and the nearest whole count still shows as 2.000.
    Select(*dev, ctx.grid, "TIMER10");
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "2.000");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "5.714");
}

// An external clock has no known frequency to fit a time to, so the page shows a dash, but the
// count 1000 and the typed time stay stored. Switching back must bring 1.000 without typing it
// again, and the check has nothing to report in between.
TEST(Tq6b50Timer1n, ExternalClockKeepsTheTimeAside)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "TIMER10");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", "40"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "1"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "Ext.(ECn)"));
    const RegImage& b = *dev->Block("TIMER1", 0);
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, "Data B reg.", "PWM duty (ms)"), "-");
    EXPECT_EQ(b.word[1], 1000u);
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    EXPECT_NE(GeneratedFunction(*dev, "Init_TIMER10").find("\tTIMER1n_Config.CkSel = TIMER1n_ECn;\n"), std::string::npos);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK/divisor"));
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "1.000");
}

// Two causes stop the same timer and must be told apart: a divisor of 0 blames the timer itself
// and notes it as NotComputable, while a PCLK of 0 blames Clock.
TEST(Tq6b50Timer1n, TimeWithoutAClockIsReported)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "TIMER12");
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "TIMER12");
    // A divisor never edited gives no clock instead of a division by zero: told with the
    // divisor to set and what it takes, blaming the timer.
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
    // The 1 ms is kept although nothing can count it yet; setting the divisor to 40 below fits it
    // without typing it again and clears the blame.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "1"));
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Messages(ctx),
              std::vector<std::string>{"TIMER12 : PCLK divisor 0 gives no clock, set PCLK divisor (1 to 4096)"});
    EXPECT_EQ(Blame(*dev, "TIMER12"), dev->FindPeri("TIMER12"));
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"TIMER12"});

    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", "40"));
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "1.000");
    EXPECT_EQ(Blame(*dev, "TIMER12"), -1);

    // The divisor stays at 40, so PCLK is now the one thing missing.
    SetClock(*dev, tq6b50clock::kHircen, 0);
    Select(*dev, ctx.grid, "TIMER12");
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                       "TIMER12 : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "TIMER12"), dev->FindPeri("Clock"));
}

// A negative divisor a damaged project file holds divides nothing either: no clock, told with
// the divisor to set, on TIMER1n, TIMER2n and TIMER30 alike.
TEST(Tq6b50Timers, ANegativeDivisorFromAFileGivesNoClock)
{
    HeadlessContext ctx;
    struct Row {
        const char* entry;
        const char* blocks;
        int instance, word;
        const char* told;
    };
    // The divisor sits in word 4 on TIMER1n and TIMER2n but in word 6 on TIMER30, and the last
    // digit of the timer's number is the block instance. The messages differ because TIMER2n and
    // TIMER30 carry the range in the item's name, while TIMER1n adds it at the end.
    const Row rows[] = {
        {"TIMER13", "TIMER1", 3, 4, "TIMER13 : PCLK divisor -2 gives no clock, set PCLK divisor (1 to 4096)"},
        {"TIMER21", "TIMER2", 1, 4, "TIMER21 : divisor(1~4096) -2 gives no clock, set divisor(1~4096)"},
        {"TIMER30_PWM", "TIMER30", 0, 6,
         "TIMER30_PWM : divisor(1~4096) -2 gives no clock, set divisor(1~4096)"},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, r.entry);
        RunOnHirc(*dev);
        // Stored as 0xFFFFFFFE, which read as unsigned would be a huge but usable divisor, so the
        // word has to be read as signed. It is written directly, as the page refuses negative
        // text, and before Select, so that page and messages are made from it.
        dev->Block(r.blocks, r.instance)->word[r.word] = static_cast<std::uint32_t>(-2);
        Select(*dev, ctx.grid, r.entry);
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop") << r.entry;
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{r.told});
        EXPECT_EQ(Blame(*dev, r.entry), dev->FindPeri(r.entry));
    }
}

// The whole text is compared, so it must end right after the function when no interrupt is enabled
// and go on with exactly one handler when one is.
TEST(Tq6b50Timer1n, InitFunctionOfEachMode)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::uint32_t word0;
        std::string body;  // the lines after the clock, prescaler and A-data lines
        std::string tail;  // from the counter clear on
    };
    const std::string irqTail = "\tTIMER1n_ClrCnt(TIMER13);\n\tHAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER13, ENABLE);\n}\n\n"
                                "void TIMER13_Handler(void)\n{\n\tTIMER1n_Type *p = (TIMER1n_Type*)TIMER13;\n"
                                "\tint32_t    status;\n\t\n\tstatus = T1nMaInt_GetFg(p);\n\tif (status == 1)\n\t{\n"
                                "\t\t//TO DO: Add your code from here.\n\t\t\n\t\tT1nMaInt_ClrFg(p);\n\t}\n}\n";
    // Word 0 holds the mode in bits 12-13, the start level in bit 8, the capture edge in bits 6-7,
    // the match interrupt in bit 5 and the capture interrupt in bit 4. 0x10D0 is thus capture mode
    // with edge code 3, for which the falling edge is written. Among these rows just the one shot
    // writes the duty, as BDR.
    const Row rows[] = {
        {"periodic", 0x0000,
         "\tTIMER1n_Config.StartLevel = TIMER1n_START_HIGH;\n"
         "\tHAL_TIMER1n_Init((TIMER1n_Type *)TIMER13, TIMER1n_PERIODIC_MODE, &TIMER1n_Config);\n",
         "\tTIMER1n_ClrCnt(TIMER13);\n\tHAL_TIMER1n_Cmd((TIMER1n_Type *)TIMER13, ENABLE);\n}\n\n"},
        {"capture on a held edge, capture interrupt only", 0x10D0,
         "\tTIMER1n_Config.ClrMode = TIMER1n_FALLING_EGDE;\n"
         "\tHAL_TIMER1n_Init((TIMER1n_Type *)TIMER13, TIMER1n_CAPTURE_MODE, &TIMER1n_Config);\n"
         "\tT1nCapInt_ClrFg(TIMER13);\n"
         "\t\n\tHAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_CIE, ENABLE);\n"
         "\tNVIC_SetPriority(TIMER13_IRQn, 3);\n\tNVIC_EnableIRQ(TIMER13_IRQn);\n"
         "\tHAL_INT_EInt_MaskDisable(MSK_TIMER13);\n",
         irqTail},
        {"one shot starting low, both interrupts", 0x2130,
         "\tTIMER1n_Config.BDR = 250;\n\tTIMER1n_Config.StartLevel = TIMER1n_START_LOW;\n"
         "\tHAL_TIMER1n_Init((TIMER1n_Type *)TIMER13, TIMER1n_ONESHOT_MODE, &TIMER1n_Config);\n"
         "\t\n\tHAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_MIE, ENABLE);\n"
         "\tHAL_TIMER1n_ConfigInterrupt((TIMER1n_Type *)TIMER13, TIMER1n_INTCFG_CIE, ENABLE);\n"
         "\tNVIC_SetPriority(TIMER13_IRQn, 3);\n\tNVIC_EnableIRQ(TIMER13_IRQn);\n"
         "\tHAL_INT_EInt_MaskDisable(MSK_TIMER13);\n",
         irqTail},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "TIMER13");
        RunOnHirc(*dev);
        RegImage& b = *dev->Block("TIMER1", 3);
        b.word[0] = r.word0;
        b.word[4] = 40;
        // The times go straight into the image after the clock was started, so nothing has fitted
        // them yet. ADR = 1000 and BDR = 250 in the text show that generating the function fits
        // them first.
        b.value[1] = 1.0;
        b.value[2] = 0.25;
        // The shift also keeps the external clock bit 14, so this choice suits rows on PCLK. A row
        // in mode 3, or a periodic or capture row on an external clock, would fall through to
        // ONESHOTCFG and needs a case of its own.
        const char* type = (r.word0 >> 12) == 0 ? "PERIODICCFG" : (r.word0 >> 12) == 1 ? "CAPTURECFG" : "ONESHOTCFG";
        const std::string expected = std::string("void Init_TIMER13(void)\n{\n\tTIMER1n_") + type +
                                     "_Type TIMER1n_Config;\n\t\n"
                                     "\tmemset((void*)&TIMER1n_Config, 0, sizeof(TIMER1n_Config));\n"
                                     "\tTIMER1n_Config.CkSel = TIMER1n_PCLK;\n\tTIMER1n_Config.Prescaler = 40 - 1;\n"
                                     "\tTIMER1n_Config.ADR = 1000;\n" + r.body + r.tail;
        EXPECT_EQ(GeneratedFunction(*dev, "Init_TIMER13"), expected) << r.name;
    }
}

// ---- TIMER2n ---------------------------------------------------------------------------------

TEST(Tq6b50Timer2n, ClockSourcesAndCounts)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "TIMER20");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~4096)", "1"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "1000"));
    const RegImage& b = *dev->Block("TIMER2", 0);
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Clock source"), "XSOSC");
    EXPECT_EQ(b.word[1], 32768u);  // the sub-oscillator's fixed 32768 Hz, also while XSOSC is off
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "1000.000");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "0.033");

    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "PCLK"));
    // 100 s at 40 MHz is 4000000000 counts, too many for a signed 32-bit number but within the
    // 4294967295 of an unsigned word, so the count must not pass through a signed int on its way.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "100000"));
    EXPECT_EQ(b.word[1], 4000000000u);
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "100000.000");

    // One choice on the page sets two places: code 2 in word 6 and the external clock bit 14 in
    // word 0. They have to move together, which is why the switch back to PCLK must clear bit 14.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "EC20"));
    EXPECT_EQ(b.word[6], 2u);
    EXPECT_TRUE(b.word[0] & (1u << 14));
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    // With an external clock CkSel says so, yet TCLK_SEL is still written, with PCLK as its value.
    const std::string init = GeneratedFunction(*dev, "Init_TIMER20");
    EXPECT_NE(init.find("\tTIMER2n_Config.CkSel = TIMER2n_EXTERNAL_CLK;\n"), std::string::npos);
    EXPECT_NE(init.find("\tTIMER2n_Config.TCLK_SEL = TIMER2n_PCLK_CLK;\n"), std::string::npos);

    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "PCLK"));
    EXPECT_FALSE(b.word[0] & (1u << 14));
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "100000.000");
}

// TIMER21 has no sub-oscillator choice, so the codes shift: EC21 is its second choice and is
// stored as 1, while EC20 on TIMER20 is stored as 2. Code that reads word 6 has to know which
// timer it belongs to.
TEST(Tq6b50Timer2n, SecondTimerHasNoSubOscillatorOrCaptureSource)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "TIMER21");
    EXPECT_EQ(ctx.grid.findItem("Control reg.", "Capture source"), nullptr);
    Property* source = ctx.grid.findItem("Prescaler reg.", "Clock source");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->options(), (std::vector<std::string>{"PCLK", "EC21"}));
    // 40 MHz / 4 for 1 ms gives 10000 counts; 32768 Hz / 4 would give about 8.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~4096)", "4"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Data A reg.", "Period (ms)", "1"));
    EXPECT_EQ(dev->Block("TIMER2", 1)->word[1], 10000u);  // PCLK, not the sub-oscillator
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "EC21"));
    EXPECT_EQ(dev->Block("TIMER2", 1)->word[6], 1u);
    EXPECT_EQ(Value(ctx.grid, "Data A reg.", "Period (ms)"), "-");
    const std::string init = GeneratedFunction(*dev, "Init_TIMER21");
    // Neither field may appear for TIMER21, as it lacks the choices they are written from.
    EXPECT_EQ(init.find("TCLK_SEL"), std::string::npos);
    EXPECT_EQ(init.find("CAPCkSel"), std::string::npos);
}

// No oscillator is started here, as the sub-oscillator's 32768 Hz counts regardless: 1000 ms gives
// ADR 32768 and 250 ms gives BDR 8192.
TEST(Tq6b50Timer2n, InitFunctionOfEachMode)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::uint32_t word0;
        std::string lines;  // from the prescaler line to the end of the function
    };
    const std::string head = "void Init_TIMER20(void)\n{\n";
    const std::string end = "\tHAL_TIMER2n_ClearCounter((TIMER2n_Type *)TIMER20);\n"
                            "\tHAL_TIMER2n_Cmd((TIMER2n_Type *)TIMER20, ENABLE);\n}\n\n";
    // 0x1000 | (2 << 9) is capture mode with capture source code 2, the WDTRC clock; capture
    // writes no ADR or BDR although both times are set. 0x3100 is PWM with the start level bit 8,
    // and 0x2020 is one shot with the match interrupt bit 5. That one interrupt is enough to bring
    // the handler, which tests the match and the capture flag alike.
    const Row rows[] = {
        {"capture of the WDTRC clock", 0x1000 | (2u << 9),
         "\tTIMER2n_Config.ClrMode = TIMER2n_FALLING_EGDE;\n\tTIMER2n_Config.CAPCkSel = TIMER2n_CAP_WDTRC_CLK;\n"
         "\tTIMER2n_Config.TCLK_SEL = TIMER2n_XSOSC_CLK;\n"
         "\tHAL_TIMER2n_ClearStatus((TIMER2n_Type *)TIMER20, TIMER2n_CR_CAPTURE_FLAG);\n"
         "\tHAL_TIMER2n_Init((TIMER2n_Type *)TIMER20, TIMER2n_CAPTURE_MODE, &TIMER2n_Config);\n" + end},
        {"PWM starting low", 0x3100,
         "\tTIMER2n_Config.ADR = 32768;\n\tTIMER2n_Config.BDR = 8192;\n"
         "\tTIMER2n_Config.StartLevel = TIMER2n_START_LOW;\n\tTIMER2n_Config.TCLK_SEL = TIMER2n_XSOSC_CLK;\n"
         "\tHAL_TIMER2n_Init((TIMER2n_Type *)TIMER20, TIMER2n_PWM_MODE, &TIMER2n_Config);\n" + end},
        {"one shot with the match interrupt", 0x2020,
         "\tTIMER2n_Config.ADR = 32768;\n\tTIMER2n_Config.BDR = 8192;\n"
         "\tTIMER2n_Config.StartLevel = TIMER2n_START_HIGH;\n\tTIMER2n_Config.TCLK_SEL = TIMER2n_XSOSC_CLK;\n"
         "\tHAL_TIMER2n_Init((TIMER2n_Type *)TIMER20, TIMER2n_ONESHOT_MODE, &TIMER2n_Config);\n"
         "\t\n\tHAL_TIMER2n_ConfigInterrupt((TIMER2n_Type *)TIMER20, TIMER2n_CR_MATCH_INTR, ENABLE);\n"
         "\tNVIC_SetPriority(TIMER20_IRQn, 7);\n\tNVIC_EnableIRQ(TIMER20_IRQn);\n"
         "\tHAL_INT_EInt_MaskDisable(MSK_TIMER20);\n" + end +
         "void TIMER20_Handler(void)\n{\n"
         "\tTIMER2n_Type *p = (TIMER2n_Type*)TIMER20;\tuint32_t status = HAL_TIMER2n_GetStatus(p);\n\t\n"
         "\tif (status & TIMER2n_CR_MATCH_FLAG)\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
         "\t\tHAL_TIMER2n_ClearStatus(p, TIMER2n_CR_MATCH_FLAG);\n\t}\n"
         "\tif (status & TIMER2n_CR_CAPTURE_FLAG)\n\t{\n\t\t//TO DO: Add your code from here.\n\t\t\n"
         "\t\tHAL_TIMER2n_ClearStatus(p, TIMER2n_CR_CAPTURE_FLAG);\n\t}\n}\n"},
    };
    for (const Row& r : rows) {
        auto dev = Device();
        Enable(*dev, "TIMER20");
        RegImage& b = *dev->Block("TIMER2", 0);
        b.word[0] = r.word0;
        b.word[4] = 1;
        b.value[1] = 1000.0;
        b.value[2] = 250.0;
        // Covers modes 1, 2 and 3 with an internal clock. A periodic row, or one with the external
        // clock bit 14 set, would need a case of its own.
        const char* type = (r.word0 >> 12) == 1 ? "CAPTURECFG" : (r.word0 >> 12) == 3 ? "PWMCFG" : "ONESHOTCFG";
        const std::string expected = head + "\tTIMER2n_" + type + "_Type TIMER2n_Config;\n\t\n" +
                                     "\tmemset((void*)&TIMER2n_Config, 0, sizeof(TIMER2n_Config));\n"
                                     "\tTIMER2n_Config.CkSel = TIMER2n_INTERNAL_CLK;\n"
                                     "\tTIMER2n_Config.Prescaler = 1 - 1;\n" + r.lines;
        EXPECT_EQ(GeneratedFunction(*dev, "Init_TIMER20"), expected) << r.name;
    }
}

// ---- TIMER30 ---------------------------------------------------------------------------------

TEST(Tq6b50Timer30, CountsOfPeriodDutiesDelayAndTrigger)
{
    HeadlessContext ctx;
    struct Row {
        const char* delay;
        const char* trigger;
        std::uint32_t dly, adtdr;
        const char* delayShown;
        const char* triggerShown;
    };
    // At 1 MHz the delay lasts one count more than its register holds and the trigger two more. So
    // 0.01 ms, 10 counts, stores 9, and 0.1 ms, 100 counts, stores 98. Both registers are held to
    // at least 1, which makes 0.002 and 0.003 ms the shortest times, and to at most 1023 and
    // 16383, which makes 1.024 and 16.385 ms the longest.
    const Row rows[] = {
        {"0.01", "0.1", 9, 98, "0.010", "0.100"},
        {"0.0005", "0.001", 1, 1, "0.002", "0.003"},
        {"5", "100", 1023, 16383, "1.024", "16.385"},
    };
    for (const Row& r : rows) {
        auto dev = Running(ctx, "TIMER30_PWM");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~4096)", "40"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Period/Duty reg.", "Period (ms)", "1"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Period/Duty reg.", "A duty (ms)", "0.5"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Output delay reg.", "Delay (ms)", r.delay));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Trigger Generator reg.", "Trigger (ms)", r.trigger));
        const RegImage& b = *dev->Block("TIMER30", 0);
        EXPECT_EQ(b.word[1], 1000u);
        EXPECT_EQ(b.word[2], 500u);
        EXPECT_EQ(b.word[9], r.dly) << r.delay;
        EXPECT_EQ(b.word[14], r.adtdr) << r.trigger;
        EXPECT_EQ(Value(ctx.grid, "Output delay reg.", "Delay (ms)"), r.delayShown);
        EXPECT_EQ(Value(ctx.grid, "Trigger Generator reg.", "Trigger (ms)"), r.triggerShown);
        EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "1.000");
    }
}

TEST(Tq6b50Timer30, EditsOfTheBitItems)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "TIMER30_PWM");
    const RegImage& b = *dev->Block("TIMER30", 0);
    struct Row {
        const char* group;
        const char* item;
        const char* value;
        int word;
        std::uint32_t expected;
    };
    // A word collects its bits over the rows that name it. The blank before 8 in the first row
    // belongs to the text of the choice, and eight matches are stored as 7, the number less one,
    // from bit 1 up. In word 8, setting B back to Low must clear bit 15 and leave bit 0 of CA
    // alone.
    const Row rows[] = {
        {"Control reg.", "INT. period", " 8 match", 0, 7u << 1},
        {"Control reg.", "Output mode", "A CH. mode", 0, (7u << 1) | (1u << 10)},
        {"Control reg.", "Delay position", "Behind of A, front of B", 0, (7u << 1) | (1u << 10) | (1u << 8)},
        {"Output control reg.", "B) Initial output", "High", 8, 1u << 15},
        {"Output control reg.", "CA) disabled output", "High", 8, (1u << 15) | 1u},
        {"Output control reg.", "B) Initial output", "Low", 8, 1u},
        {"Interrupt reg.", "Hi-Z INT.", "Enable", 10, 1u << 6},
        {"Interrupt reg.", "C-CH. INT.", "Enable", 10, (1u << 6) | 1u},
        {"Trigger control reg.", "Bottom TRG.", "Enable", 13, 1u << 4},
        {"Trigger control reg.", "A-CH. TRG.", "Enable", 13, (1u << 4) | (1u << 2)},
        {"Prescaler reg.", "Clock source", "PCLK", 15, 1},
        {"Prescaler reg.", "divisor(1~4096)", "4096", 6, 4096},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(b.word[r.word], r.expected) << r.item << " " << r.value;
    }
    // A divisor past its range, or one with a fraction, is refused and keeps the last one.
    for (const char* text : {"9999", "2.5", "0"}) {
        // A 9999 held at the limit would store 4096 as well, so it is the refusal text that tells
        // refusing from holding.
        EXPECT_EQ(Typed(*dev, ctx.grid, "Prescaler reg.", "divisor(1~4096)", text),
                  "divisor(1~4096) takes a whole number from 1 to 4096.")
            << text;
        EXPECT_EQ(b.word[6], 4096u) << text;
    }
}

TEST(Tq6b50Timer30, ExternalClockAndTheCheck)
{
    HeadlessContext ctx;
    auto dev = Running(ctx, "TIMER30_PWM");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "PCLK"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Period/Duty reg.", "C duty (ms)", "0.5"));
    // The divisor was never set: no clock, told with the divisor to set; the timer blames itself.
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{
                                 "TIMER30_PWM : divisor(1~4096) 0 gives no clock, set divisor(1~4096)"});
    EXPECT_EQ(Blame(*dev, "TIMER30_PWM"), dev->FindPeri("TIMER30_PWM"));
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"TIMER30_PWM"});
    // An external clock is not judged by the divisor, so this choice must end the complaint:
    // message, blame and note all go although the divisor is still 0.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "Clock source", "EC30"));
    const RegImage& b = *dev->Block("TIMER30", 0);
    EXPECT_EQ(b.word[15], 2u);
    EXPECT_TRUE(b.word[0] & (1u << 14));
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "Freq. (MHz)"), "Stop");
    EXPECT_EQ(Value(ctx.grid, "Period/Duty reg.", "C duty (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, "Trigger Generator reg.", "Trigger (ms)"), "-");
    EXPECT_EQ(Messages(ctx), std::vector<std::string>{});
    EXPECT_EQ(Blame(*dev, "TIMER30_PWM"), -1);
    EXPECT_TRUE(dev->Noted(CDev_Parent::NoteReason::NotComputable).empty());
    const std::string init = GeneratedFunction(*dev, "Init_TIMER30");
    // A peripheral clock, MCLK, is selected even while EC30 counts. CR holds bit 14 alone, the
    // external clock bit, as no other control item was edited.
    EXPECT_NE(init.find("\tHAL_SCU_Peripheral_ClockSelection(PPCLKSR_T30CLK, T30CLK_MCLK);\n"), std::string::npos);
    EXPECT_NE(init.find("\tTIMER30->CR = 0x00004000;\n"), std::string::npos);
}

TEST(Tq6b50Timer30, OutputEnablesAndTheFunctionWithoutInterrupts)
{
    HeadlessContext ctx;
    auto dev = Device();
    Enable(*dev, "TIMER30_PWM");
    UsePin(*dev, "PWM30AB");
    UsePin(*dev, "PWM30AA");
    UsePin(*dev, "PE2");  // its port function: no output enable
    UsePin(*dev, "PWM30CB");
    // 0x45 becomes the low byte of OUTCR. The byte above it, 0x2C, has three bits set, 10, 11 and
    // 13, one for each of the three PWM pins in use; PE2 adds none.
    dev->Block("TIMER30", 0)->word[8] = 0x45;
    dev->Block("TIMER30", 0)->word[6] = 1;
    const std::string init = GeneratedFunction(*dev, "Init_TIMER30");
    EXPECT_NE(init.find("\tTIMER30->OUTCR = 0x76A12C45;\n"), std::string::npos) << init;
    EXPECT_NE(init.find("\tTIMER30->PREDR = 1 - 1;\n"), std::string::npos);
    const std::string end = "\tHAL_TIMER3n_Start((TIMER3n_Type *)TIMER30, TIMER3n_ENABLE);\n}\n\n";
    // No interrupt bit is set, so the text ends with the function and no handler follows. The text
    // must be at least as long as end, because the unsigned subtraction would otherwise wrap and
    // make substr throw.
    EXPECT_EQ(init.substr(init.size() - end.size()), end);
    EXPECT_EQ(init.find("INTCR"), std::string::npos);
}
