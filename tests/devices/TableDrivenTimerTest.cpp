// Timers of the table-driven families: the period in ms, the page's fields, the pin check and
// the Init_TIMER functions against golden files written by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TimingKindsSupport.h"

using namespace tdtest;
using namespace timingtest;
using namespace td;

namespace {

// The timer clock items at 8 MHz (first) and 4 MHz (second): the clock page's pairs in the TQ4D
// families (HSI / 4 and HSI / 8), the fifth and sixth items set by hand in CDev_TQ8D406.
void ExtClocks(TableDrivenFamily& f)
{
    if (f.isTQ8D406()) {
        // This family does not make these two items from its clock page, so the frequencies are
        // written straight into them and must survive the RecalcDerived that the caller runs
        // afterwards.
        f.clockItems[4].freq = 8e6;
        f.clockItems[5].freq = 4e6;
        return;
    }
    // Source 3 is HSI. With HSI at 32 MHz the dividers 4 and 8 give the 8 MHz and 4 MHz the cases
    // count with. The items get their frequencies at the next RecalcDerived.
    SetClock(f, kTimerAcsel, 3);
    SetClock(f, kTimerAcdiv, 4);
    SetClock(f, kTimerBcsel, 3);
    SetClock(f, kTimerBcdiv, 8);
}

// "Period(ms)" is value 11 in TQ4D25x and TQ4D35x, value 10 in TQ4D20x and CDev_TQ8D406.
double PeriodMs(TableDrivenFamily& f, int timer)
{
    const bool value11 = f.family == "TQ4D25x" || f.family == "TQ4D35x";
    // Derived value: it is up to date only after RecalcDerived or an edit on the page.
    return f.Block("TIMER", timer)->value[value11 ? 11 : 10];
}

// Raw register values that bypass the page and its ranges. That allows words the page would
// refuse, such as a period of 0xFFFFFFFF.
struct TimerWords {
    std::uint32_t cksel;  // raw CKSEL, word 0 bits 4 to 6
    bool ten;             // word 1 bit 2
    std::uint32_t prs;    // word 2
    std::uint32_t period; // word 4
};

// Replaces words 0, 1, 2 and 4 as a whole, so other fields in them, such as the clear mode in word
// 0, become 0. Nothing is recomputed here; the caller runs RecalcDerived before reading the period
// or checking.
void SetTimer(TableDrivenFamily& f, int timer, const TimerWords& w)
{
    RegImage& b = *f.Block("TIMER", timer);
    b.word[0] = w.cksel << 4;
    b.word[1] = w.ten ? 4u : 0u;
    b.word[2] = w.prs;
    b.word[4] = w.period;
}

// The output lines about a timer.
std::vector<std::string> TimerLines(const HeadlessContext& ctx)
{
    std::vector<std::string> lines;
    // Keeps lines that mention TIMER anywhere, so messages about other entries do not disturb the
    // exact comparisons in the check tests.
    for (const std::string& line : ctx.output.lines)
        if (line.find("TIMER") != std::string::npos)
            lines.push_back(line);
    return lines;
}

}  // namespace

// The period in ms is (period word + 1) * prescaler word / clock in Hz * 1000. In the first case
// 32 MHz / 4 / 32 gives 250 kHz, and 10000 counts of that take 40 ms. The prescaler word divides
// as it stands, without an added 1.
TEST(TableDrivenTimer, PeriodFromMclkOrTheExternalClockItem)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        int timer;
        TimerWords words;
        double ms;
        const char* what;
    };
    // The external clock cases sit on both sides of the point where the second item takes over:
    // TIMER5 in TQ4D35x and TQ4D25x, TIMER4 in TQ4D20x and CDev_TQ8D406. With prescaler 8 and 1000
    // counts, 8 MHz gives 1 ms and 4 MHz gives 2 ms, so a timer on the wrong item is off by a
    // factor of two.
    const Case cases[] = {
        {"TQ8D40x", 0, {1, true, 32, 9999}, 40.0, "PCLK/4: 10000 counts of 8 MHz / 32"},
        {"TQ4D35x", 2, {0, true, 1, 31999}, 2.0, "PCLK/2"},
        {"TQ4D25x", 9, {2, true, 2, 999}, 1.0, "PCLK/16"},
        {"TQ4D20x", 3, {3, true, 5, 49}, 0.5, "PCLK/64"},
        {"TQ4D35x", 0, {6, true, 32, 999}, 1.0, "a raw CKSEL of 6 counts MCLK itself"},
        {"TQ4D35x", 4, {4, true, 8, 999}, 1.0, "TIMER4 counts the TIMER0~4 item"},
        {"TQ4D35x", 5, {4, true, 8, 999}, 2.0, "TIMER5 counts the TIMER5~9 item"},
        {"TQ4D25x", 4, {4, true, 8, 999}, 1.0, "TIMER4 counts the TIMER0~4 item"},
        {"TQ4D25x", 9, {4, true, 8, 999}, 2.0, "TIMER9 counts the TIMER5~9 item"},
        {"TQ4D20x", 3, {4, true, 8, 999}, 1.0, "TIMER3 counts the TIMER0~3 item"},
        {"TQ4D20x", 4, {4, true, 8, 999}, 2.0, "TIMER4 counts the TIMER4~7 item"},
        {"TQ8D40x", 3, {4, true, 8, 999}, 1.0, "TIMER3 counts the fifth item"},
        {"TQ8D40x", 7, {4, true, 8, 999}, 2.0, "TIMER7 counts the sixth item"},
        {"TQ4D35x", 1, {0, true, 0, 999}, 0.0, "prescaler word 0: no time"},
        {"TQ4D35x", 1, {0, true, 32, 0xFFFFFFFFu}, 0.0, "the period word read as signed: -1 + 1 counts"},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        // The clocks and the timer words have to be in place before RecalcDerived, which computes
        // the period from them.
        Mclk32MHz(f);
        ExtClocks(f);
        SetTimer(f, c.timer, c.words);
        dev->RecalcDerived();
        // The result comes from floating-point division, so it is compared within a small
        // tolerance and not for equality.
        EXPECT_NEAR(PeriodMs(f, c.timer), c.ms, 1e-9) << c.family << " TIMER" << c.timer << ": " << c.what;
    }
}

// A timer that is disabled or counts its pin has a clock of 0 Hz. Dividing a positive count by it
// gives infinity, while a prescaler word of 0 turns the division into 0 / 0, which is not a
// number. An enabled timer with prescaler 0 gives 0.0 instead, as the test above shows.
TEST(TableDrivenTimer, WithoutAClockThePeriodIsInfiniteOrNotANumber)
{
    HeadlessContext ctx;
    struct Case {
        TimerWords words;
        bool infinite;  // else not a number
        const char* shown;
        const char* what;
    };
    const Case cases[] = {
        {{0, false, 32, 9999}, true, "inf", "timer disabled"},
        {{5, true, 32, 9999}, true, "inf", "counted from the TnIO pin"},
        {{0, false, 0, 9999}, false, "nan", "disabled with a prescaler word of 0, as in a new project"},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice("TQ4D25x");
        TableDrivenFamily& f = Family(*dev);
        Mclk32MHz(f);
        SetTimer(f, 6, c.words);
        dev->RecalcDerived();
        const double ms = PeriodMs(f, 6);
        // Only positive infinity passes. Together with the next check this makes each case exactly
        // one of the two results, so a finite period fails both ways.
        EXPECT_EQ(std::isinf(ms) && ms > 0, c.infinite) << c.what;
        EXPECT_EQ(std::isnan(ms), !c.infinite) << c.what;
        // Uses a three-decimal format like the page's period. The expected text has no sign,
        // although printf may write "-nan" for a value whose sign bit is set.
        EXPECT_EQ(CDev_Parent::FormatValue("%.3lf", false, nullptr, ms), c.shown) << c.what;
    }
}

// Walks a new timer through the edits in the order a user might make them. The period must follow
// each one without a new Select: "nan" first, "inf" once the prescaler is set, and a time once TEN
// is on.
TEST(TableDrivenTimer, PageShowsThePeriodAfterEachEdit)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ8D40x");
    // Sets the main clock before the page is built, so that the periods shown are based on 32 MHz.
    Mclk32MHz(Family(*dev));
    Select(*dev, ctx.grid, "TIMER0");
    EXPECT_EQ(Value(ctx.grid, "General reg.", "Period(ms)"), "nan");  // disabled, prescaler word 0
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer CR1 reg.", "CKSEL", "PCLK/4"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "PRS", "32"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "General reg.", "Period(clock)", "9999"));
    EXPECT_EQ(Value(ctx.grid, "General reg.", "Period(ms)"), "inf");  // still disabled
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer CR2 reg.", "TEN", "Enable"));
    // 32 MHz / 4 / 32 is 250 kHz, and the entry 9999 means 10000 counts, which makes 40 ms.
    EXPECT_EQ(Value(ctx.grid, "General reg.", "Period(ms)"), "40.000");
    EXPECT_EQ(Value(ctx.grid, "Timer CR1 reg.", "CKSEL"), "PCLK/4");
}

TEST(TableDrivenTimer, PageFieldsStoreTheirWordsWithinTheirRanges)
{
    HeadlessContext ctx;
    // Each row gives the family, the entry, the edit, then the block, its index, the word and the
    // value expected there. The same item can live in different words: "IRQ Priority" is word 12
    // in TQ4D35x but word 11 in TQ4D20x. The EXT0 source and prescaler share word 10, with the
    // source starting at bit 8, so PLL is stored as 5 << 8.
    const StoredWord cases[] = {
        // TQ4D 16-bit fields stop at 65534; an entry outside a range is refused, and the field
        // keeps its value (a new project's 0).
        {"TQ4D35x", "TIMER1", {"General reg.", "Period(clock)", "65535"}, "TIMER", 1, 4, 0},
        {"TQ4D35x", "TIMER1", {"General reg.", "Period(clock)", "65534"}, "TIMER", 1, 4, 65534},
        {"TQ8D40x", "TIMER1", {"General reg.", "Period(clock)", "65535"}, "TIMER", 1, 4, 65535},
        {"TQ8D40x", "TIMER1", {"Trigger point reg.", "TRGPNT", "65535"}, "TIMER", 1, 8, 65535},
        {"TQ4D35x", "TIMER1", {"Prescaler reg.", "PRS", "0"}, "TIMER", 1, 2, 0},
        {"TQ4D35x", "TIMER1", {"Prescaler reg.", "PRS", "1024"}, "TIMER", 1, 2, 1024},
        {"TQ4D35x", "TIMER1", {"Interrupt enable", "IRQ Priority", "9"}, "TIMER", 1, 12, 9},
        {"TQ4D20x", "TIMER1", {"Interrupt enable", "IRQ Priority", "9"}, "TIMER", 1, 11, 9},
        {"TQ4D25x", "TIMER1", {"Timer sync configuration reg.", "T3SYNCB", "Enable"}, "TIMER", 1, 9, 1u << 23},
        {"TQ4D35x", "TIMER1", {"Timer CR1 reg.", "EXT0 Clock prescaler", "200"}, "TIMER", 1, 10, 200},
        {"TQ4D35x", "TIMER1", {"Timer CR1 reg.", "EXT0 Clock source", "PLL"}, "TIMER", 1, 10, 5u << 8},
        {"TQ8D40x", "TIMER1", {"Interrupt enable", "Intr. Priority", "Level-7"}, "TIMER", 1, 11, 7},
        {"TQ8D40x", "TIMER1", {"Interrupt enable", "PWM event", "Both Duty and Period"}, "TIMER", 1, 7, 3},
    };
    ExpectStoredWords(ctx.grid, cases);
}

// CKSEL and CLRMOD share word 0, so an edit of one must mask out its own bits and leave the rest.
// CKSEL is edited before and after CLRMOD to test this in both directions.
TEST(TableDrivenTimer, ClearModeAndClockSourceKeepTheirOwnBits)
{
    HeadlessContext ctx;
    for (const char* family : {"TQ4D35x", "TQ8D40x"}) {
        auto dev = SmallDevice(family);
        Select(*dev, ctx.grid, "TIMER0");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer CR1 reg.", "CKSEL", "PCLK/4"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer CR1 reg.", "CLRMOD", "Both-edge clear mode"));
        EXPECT_EQ(Value(ctx.grid, "Timer CR1 reg.", "CKSEL"), "PCLK/4") << family;
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer CR1 reg.", "CKSEL", "PCLK/64"));
        EXPECT_EQ(Value(ctx.grid, "Timer CR1 reg.", "CLRMOD"), "Both-edge clear mode") << family;
        // PCLK/4 stores 1 << 4 = 16, the clear mode adds 2 << 2 = 8, and PCLK/64 then replaces the
        // 16 by 3 << 4 = 48, which leaves 56. Had the old clock bits been merged instead of
        // replaced, the value would not show it here, since 1 | 3 is also 3.
        EXPECT_EQ(Family(*dev).Block("TIMER", 0)->word[0], (3u << 4) | (2u << 2)) << family;
    }
}

TEST(TableDrivenTimer, EachVariantShowsItsOwnRows)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* group;
        const char* item;
        bool shown;
    };
    // Rows that must be missing matter as much as those that must be there: a row shown in the
    // wrong family would edit a word that this family uses differently or not at all.
    const Case cases[] = {
        {"TQ4D35x", "Timer CR1 reg.", "EXT0 Clock source", true},
        {"TQ4D25x", "Timer CR1 reg.", "EXT0 Clock prescaler", true},
        {"TQ4D20x", "Timer CR1 reg.", "EXT0 Clock source", false},
        {"TQ4D20x", "Timer sync configuration reg.", "T7SYNCB", true},
        {"TQ4D20x", "Timer CR1 reg.", "IOSEL", true},
        {"TQ8D40x", "Timer CR1 reg.", "IOSEL", false},
        {"TQ8D40x", "Timer sync configuration reg.", "SYNCDLY", false},
        {"TQ8D40x", "Interrupt enable", "MAIE", false},
        {"TQ8D40x", "Interrupt enable", "PWM event", true},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        Select(*dev, ctx.grid, "TIMER0");
        // The lookup takes the group as well as the item, so a row of the same name in another
        // group does not count.
        EXPECT_EQ(ctx.grid.findItem(c.group, c.item) != nullptr, c.shown) << c.family << " " << c.item;
    }
}

// Uses the sample device because its package offers T2IO on two pins, 8 and 41. The enabled flag
// is the tick of the entry in the list and is separate from TEN, which stays 0 here.
TEST(TableDrivenTimer, CheckReportsATimerPinOnTwoPins)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        std::vector<int> t2ioPins;  // pins of the sample package given "T2IO"
        std::uint32_t cksel;
        bool enabled;
        std::vector<std::string> messages;
        bool blamesItself;
    };
    // The sample's TIMER2 is not started (TEN), so that its period, which the page shows as "nan",
    // is no time the code needs: only its pins are told.
    const Case cases[] = {
        {"no pin", {}, 0, true, {}, false},
        {"one pin", {8}, 0, true, {}, false},
        {"two pins", {8, 41}, 0, true, {"    TIMER2 : T2IO is selected more than 1 pin"}, true},
        {"two pins, timer not ticked", {8, 41}, 0, false, {}, false},
        {"no pin with a raw CKSEL of 6", {}, 6, true, {"    TIMER2 : T2IO is not selected"}, true},
    };
    for (const Case& c : cases) {
        auto dev = SampleDevice("dev_TQ8D40x", "TQ8D40x");
        ASSERT_NE(dev, nullptr);
        for (int pin : c.t2ioPins)
            ASSERT_TRUE(dev->SelectPinFunc(pin, "T2IO")) << pin;
        // Writes the clock selection alone. Word 1 is left at 0, so the timer counts as not
        // started and the messages about a missing clock stay out of the way.
        Family(*dev).Block("TIMER", 2)->word[0] = c.cksel << 4;
        const int entry = dev->FindPeri("TIMER2");
        dev->peris[static_cast<std::size_t>(entry)].enabled = c.enabled;
        // 99 is a marker that the check would not set itself. It shows whether RunChecks touched
        // the entry: a ticked one is reset to -1 or blamed, an unticked one keeps the 99.
        dev->peris[static_cast<std::size_t>(entry)].errTarget = 99;
        dev->RecalcDerived();
        dev->RunChecks();
        // The cases share one context, so the comparison also requires that the lines of the case
        // before are gone by now.
        EXPECT_EQ(TimerLines(ctx), c.messages) << c.what;
        // For the ticked timer on two pins the target is the index of TIMER2 itself, for a ticked
        // one without a finding it is -1, and for the unticked one it is the untouched 99.
        const int expectedBlame = c.blamesItself ? entry : (c.enabled ? -1 : 99);
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].errTarget, expectedBlame) << c.what;
    }
}

// A started timer whose counter gets no clock is told with what to set: its own prescaler of 0
// with its range (the frame, from the page's declaration), the Clock page's divider of its
// "EXT0(MCCR3)" item, the choice of its page where the family makes no such item, the Clock
// page's settings that start MCLK; a timer not started, or counted from its pin, is quiet.
TEST(TableDrivenTimer, CheckTellsAStartedTimerWithoutAClockWithWhatStartsIt)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        const char* family;
        TimerWords words;
        bool mclkOff;
        std::vector<std::string> messages;
        // Name of the entry whose page holds the setting to change. It can differ from the timer:
        // a stopped MCLK or a zero divider is blamed on "Clock".
        const char* blame;  // nullptr: none
    };
    // Apart from the stopped case, MCLK keeps the 0.5 MHz of a new project, which is enough for a
    // running timer. The zero divider needs no setup either, because the later clock items of a
    // new project have divisor 0.
    const Case cases[] = {
        {"prescaler 0", "TQ4D35x", {0, true, 0, 99}, false, {"    TIMER1 : PRS 0 gives no clock, set PRS (1 to 1024)"},
         "TIMER1"},
        {"prescaler 0, not started", "TQ4D35x", {0, false, 0, 99}, false, {}, nullptr},
        {"prescaler 0, counted from its pin", "TQ4D35x", {5, true, 0, 99}, false, {}, nullptr},
        {"MCLK stopped", "TQ4D35x", {0, true, 4, 99}, true,
         {"    TIMER1 : its clock is 0Hz, set LSICON Enable or MCLKSEL HSI"}, "Clock"},
        {"EXT0(MCCR3) on a clock item divided by 0", "TQ4D35x", {4, true, 4, 99}, false,
         {"    TIMER1 : its clock is 0Hz, set TIMER04CDIV (1 to 254)"}, "Clock"},
        {"EXT0(MCCR3), which CDev_TQ8D406 does not make", "TQ8D40x", {4, true, 4, 99}, false,
         {"    TIMER1 : its clock is 0Hz, set CKSEL PCLK/2"}, "TIMER1"},
        {"running", "TQ8D40x", {1, true, 4, 99}, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        if (c.mclkOff) {
            // MCLKSEL 0 selects LSI, so switching LSI off as well leaves MCLK without a source.
            // Either step alone would not be sure to stop it.
            SetClock(f, kLsicon, 0);
            SetClock(f, kMclksel, 0);
        }
        SetTimer(f, 1, c.words);
        Enable(*dev, "TIMER1");
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(TimerLines(ctx), c.messages) << c.what;
        // errTarget is an index into the peripheral list, so the expected name is looked up on the
        // same device; the position of an entry depends on the family.
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].errTarget,
                  c.blame ? dev->FindPeri(c.blame) : -1)
            << c.what;
    }
}

// ---- Generation -------------------------------------------------------------------------------

TEST(TableDrivenTimer, TQ4D35xPeriodicAtDefaultsAndPwmWithSynchronisedStarts)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D35x");
    Enable(*dev, "TIMER0");
    Enable(*dev, "TIMER3");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "TIMER3",
                         {
                             {"Timer CR1 reg.", "MODE", "PWM mode"},
                             {"Timer CR1 reg.", "STARTLVL", "starting output value to 'H'"},
                             {"Timer CR1 reg.", "CKSEL", "PCLK/16"},
                             {"Timer CR1 reg.", "EXT0 Clock source", "HSE"},
                             {"Timer CR1 reg.", "EXT0 Clock prescaler", "3"},
                             {"Timer CR1 reg.", "ADCTRGEN", "Enable"},
                             {"Prescaler reg.", "PRS", "8"},
                             {"General reg.", "Period(clock)", "999"},
                             {"General reg.", "Duty(clock)", "250"},
                             {"Interrupt enable", "MAIE", "Enable"},
                             {"Interrupt enable", "MBIE", "Enable"},
                             {"Interrupt enable", "IRQ Priority", "5"},
                             {"Timer sync configuration reg.", "SYNCDLY", "10"},
                             {"Timer sync configuration reg.", "SSYNC", "Enable"},
                             {"Timer sync configuration reg.", "T0SYNCB", "Enable"},
                             {"Timer sync configuration reg.", "T3SYNCB", "Enable"},
                         }));
    // Has to succeed before the comparison, which reads the files written into the temporary
    // directory.
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_TIMER0", "Timer_TQ4D35x.c", "Timer_TQ4D35x.h");
    // The calls follow the order of the list and leave out the timers in between that are not
    // enabled.
    EXPECT_EQ(InitCalls(dir), "\tInit_TIMER0();\n\tInit_TIMER3();\n}\n\n");
}

// TIMER1 gets a priority but no interrupt enable, and TIMER2 an enable but no priority. The golden
// files thus pin down how each of the two settings acts without the other.
TEST(TableDrivenTimer, TQ4D20xCaptureAndPwmWithoutClockOrInterruptCalls)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ4D20x");
    Enable(*dev, "TIMER1");
    Enable(*dev, "TIMER2");
    // PRS 1024 is the top of its range, so the largest prescaler goes through generation too.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "TIMER1",
                         {
                             {"Timer CR1 reg.", "MODE", "Capture mode"},
                             {"Timer CR1 reg.", "CLRMOD", "Both-edge clear mode"},
                             {"Timer CR1 reg.", "CKSEL", "PCLK/64"},
                             {"Prescaler reg.", "PRS", "1024"},
                             {"Interrupt enable", "IRQ Priority", "15"},
                         }));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "TIMER2",
                         {{"Timer CR1 reg.", "MODE", "PWM mode"}, {"Interrupt enable", "MBIE", "Enable"}}));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_TIMER1", "Timer_TQ4D20x.c", "Timer_TQ4D20x.h");
}

// Covers three modes in one run: TIMER0 periodic at its defaults, TIMER5 as PWM with the ADC
// trigger, and TIMER7 in capture mode.
TEST(TableDrivenTimer, TQ8D406PeriodicPwmWithAdcTriggerAndCapture)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    for (const char* entry : {"TIMER0", "TIMER5", "TIMER7"})
        Enable(*dev, entry);
    // Period 65535 is accepted here, whereas the TQ4D pages stop at 65534. EXT0(MCCR3) has no
    // clock item behind it in this family, so TIMER5 has a clock of 0 Hz, and generation is still
    // expected to return true.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "TIMER5",
                         {
                             {"Timer CR1 reg.", "MODE", "PWM mode"},
                             {"Timer CR1 reg.", "CKSEL", "EXT0(MCCR3)"},
                             {"Timer CR1 reg.", "ADCTRGEN", "Enable"},
                             {"Timer CR1 reg.", "TRGMOD", "Trigger at TRGPNT"},
                             {"Timer CR2 reg.", "TEN", "Enable"},
                             {"Prescaler reg.", "PRS", "4"},
                             {"General reg.", "Period(clock)", "65535"},
                             {"General reg.", "Duty(clock)", "100"},
                             {"Trigger point reg.", "TRGPNT", "255"},
                             {"Interrupt enable", "PWM event", "Both Duty and Period"},
                             {"Interrupt enable", "Intr. Priority", "Level-3"},
                         }));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "TIMER7",
                         {
                             {"Timer CR1 reg.", "MODE", "Capture mode"},
                             {"Timer CR1 reg.", "CLRMOD", "Falling-edge clear mode"},
                             {"Timer CR1 reg.", "STARTLVL", "starting output value to 'H'"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_TIMER0", "Timer_TQ8D406.c", "Timer_TQ8D406.h");
    // Three timers that are not neighbours are enabled, so the calls must keep the list order and
    // skip the ones between them.
    EXPECT_EQ(InitCalls(dir), "\tInit_TIMER0();\n\tInit_TIMER5();\n\tInit_TIMER7();\n}\n\n");
}
