// TZ timers: the conversion of times to counts, the recalculation with its clocks and a divisor
// still at 0, the page of each class with its edits and refresh, the check and the generated
// lines that follow stored codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "TimingKindsSupport.h"
#include "TzKindsFixture.h"
#include "kinds/timer_tz/TimerTz.h"

using namespace tzkinds;

namespace {

constexpr int kTimeIndexes[] = {3, 4, 5, 8, 9};

}  // namespace

TEST(TzTimers, TimeToCountTakesTheNearestCountATieGoingUp)
{
    struct Row {
        const char* what;
        double hz;
        double ms;
        std::uint32_t count;  // bits 0-15 of the word
        double realised;
    };
    const Row rows[] = {
        {"PCLK/2 at 40 MHz: 1 ms", 20e6, 1.0, 0x4E20, 1.0},
        {"10 ms is held to 65535 ticks", 20e6, 10.0, 65535, 3.27675},
        {"0.00001 ms becomes 2 ticks", 20e6, 0.00001, 2, 0.0001},
        {"a tie goes up", 1000, 2.5, 3, 3.0},
        {"below the half goes down", 1000, 2.4, 2, 2.0},
        {"a time never entered becomes 2 ticks", 1000, 0.0, 2, 2.0},
        {"a time made negative without a clock is restored", 1000, -7.0, 7, 7.0},
        {"a time that is no number counts as 0", 1000, std::numeric_limits<double>::quiet_NaN(), 2, 2.0},
    };
    for (const Row& r : rows) {
        RegImage b{};
        b.word[4] = 0xABCD0000;
        b.value[4] = r.ms;
        timer_tz::TimeToCount(b, 4, r.hz);
        EXPECT_EQ(b.word[4], 0xABCD0000 | r.count) << r.what;
        EXPECT_DOUBLE_EQ(b.value[4], r.realised) << r.what;
    }
}

TEST(TzTimers, WithoutAClockATimeIsKeptNegatedAndItsCountStays)
{
    struct Row {
        double hz;
        double ms;
        double kept;
    };
    const Row rows[] = {
        {0.0, 5.0, -5.0},
        {0.0, -5.0, -5.0},
        {-20e6, 5.0, -5.0},
        {std::numeric_limits<double>::infinity(), 5.0, -5.0},
        {std::numeric_limits<double>::quiet_NaN(), 5.0, -5.0},
        {1e-320, 5.0, -5.0},  // a tick that is no number
    };
    for (const Row& r : rows) {
        RegImage b{};
        b.word[3] = 0x1234;
        b.value[3] = r.ms;
        timer_tz::TimeToCount(b, 3, r.hz);
        EXPECT_EQ(b.word[3], 0x1234u) << r.hz;
        EXPECT_DOUBLE_EQ(b.value[3], r.kept) << r.hz;
    }
    // A zero time with a zero clock comes out negative, so the check reports it; a clock that
    // comes back fits it to the least count.
    RegImage b{};
    timer_tz::TimeToCount(b, 5, 0.0);
    EXPECT_LT(b.value[5], 0.0);
    EXPECT_EQ(b.word[5], 0u);
    timer_tz::TimeToCount(b, 5, 1000);
    EXPECT_EQ(b.word[5], 2u);
    EXPECT_DOUBLE_EQ(b.value[5], 2.0);
}

TEST(TzTimers, TimerClockNameOfEveryCode)
{
    const char* names[] = {"PCLK_2", "PCLK_4", "PCLK_16", "PCLK_64", "EXT", "Error", "TnC", "Error"};
    for (std::uint32_t code = 0; code < 8; ++code) {
        RegImage b{};
        b.word[0] = 0xFFFFFF8F | code << 4;
        EXPECT_STREQ(timer_tz::TimerClockName(b), names[code]) << code;
    }
}

// The recalculation takes MCLK / 2, 4, 16, 64 or the timer clock item, divided by the divisor.
TEST(TzTimers, RecalculationFromEachClockSource)
{
    struct Row {
        const char* source;
        const char* divisor;
        const char* period;
        std::uint32_t count;
        const char* shown;
        const char* held = "";  // what the check tells of a period the counter cannot give
    };
    const Row rows[] = {
        {"PCLK/2", "1", "1", 20000, "1.000"},
        // Each named setting, made alone, brings it nearer: a slower clock source first, the
        // nearest; the divisor at 1 is never told to be smaller, nor at 64 larger.
        {"PCLK/2", "1", "10", 65535, "3.277",
         "TIMER1 : Period (ms) 10 is held to 3.277 (-67.2 %), set Clock source PCLK/16 or a larger divisor(1~64)"},
        {"PCLK/64", "64", "20000", 65535, "6710.784",
         "TIMER1 : Period (ms) 20000 is held to 6710.784 (-66.4 %), set Clock source T-EXT.0"},
        // 0.0001 ms: zero with three decimals, not "Error"; nothing on the page or the Clock page
        // alone counts faster than MCLK / 2 undivided, the timer clock item on MCLK does.
        {"PCLK/2", "1", "0.00001", 2, "0.000",
         "TIMER1 : Period (ms) 0.00001 is held to 0.0001 (+900.0 %), set Clock source T-EXT.0 with Timer clock (MCCR3) "
         "Clock input MCLK"},
        {"PCLK/4", "10", "1", 1000, "1.000"},
        {"PCLK/16", "1", "1", 2500, "1.000"},
        {"PCLK/64", "5", "2", 250, "2.000"},
        {"T-EXT.0", "4", "1", 100, "1.000"},  // the timer item: LSI 400 kHz
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, k4472, "TIMER1", 40e6);
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Clock source", r.source));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~64)", r.divisor));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "General A reg.", "Period (ms)", r.period));
        EXPECT_EQ(BlockOf(*dev, "TIMER", 1).word[3], r.count) << r.source << " " << r.period;
        EXPECT_EQ(Value(ctx.grid, "General A reg.", "Period (ms)"), r.shown) << r.source << " " << r.period;
        // The other times, never entered, are 2 ticks.
        EXPECT_EQ(BlockOf(*dev, "TIMER", 1).word[9], 2u);
        EXPECT_EQ(KindMessages(*dev, ctx), *r.held ? std::vector<std::string>{r.held} : std::vector<std::string>{})
            << r.source << " " << r.period;
    }
}

// A new project's blocks hold divisor 0: with a running input every time is 0 ("Error") and the
// counts stay; the generated prescaler would read "0 - 1", which the check tells, blaming the
// timer itself, and notes. Without an input the times are kept as without a clock.
TEST(TzTimers, ADivisorStillAtZero)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k6136, "TIMER0");
    RegImage& b = BlockOf(*dev, "TIMER", 0);
    EXPECT_EQ(b.word[2], 0u);
    for (int i : kTimeIndexes) {
        EXPECT_EQ(b.value[i], 0.0) << i;
        EXPECT_EQ(b.word[i], 0u) << i;
    }
    EXPECT_EQ(Value(ctx.grid, "General A reg.", "Period (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, "General B reg.", "OneShot stop (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "divisor(1~64)"), "0");
    EXPECT_EQ(KindMessages(*dev, ctx),
              (std::vector<std::string>{"TIMER0 : divisor(1~64) 0 gives no clock, set divisor(1~64)"}));
    EXPECT_EQ(BlameOf(*dev, "TIMER0"), dev->FindPeri("TIMER0"));
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"TIMER0"});

    // A time from a project file, a negative divisor from a damaged one.
    b.value[3] = 4.0;
    b.word[3] = 0x77;
    b.word[2] = static_cast<std::uint32_t>(-3);
    dev->RecalcDerived();
    EXPECT_EQ(b.value[3], 0.0);
    EXPECT_EQ(b.word[3], 0x77u);
    EXPECT_EQ(KindMessages(*dev, ctx),
              (std::vector<std::string>{"TIMER0 : divisor(1~64) -3 gives no clock, set divisor(1~64)"}));
    EXPECT_EQ(BlameOf(*dev, "TIMER0"), dev->FindPeri("TIMER0"));

    // The timer item stopped: no input, the times are marked and reported, blaming "Clock" once a
    // divisor divides.
    Tz(*dev).oscEnables = 0;
    b.word[0] = 4 << 4;  // T-EXT.0
    dev->RecalcDerived();
    for (int i : kTimeIndexes)
        EXPECT_LT(b.value[i], 0.0) << i;
    b.word[2] = 1;
    dev->RecalcDerived();
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"TIMER0 : Time setting is wrong"}));
    EXPECT_EQ(BlameOf(*dev, "TIMER0"), dev->FindPeri("Clock"));
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"TIMER0"});
}

// T-EXT.0 with the timer item at 0 Hz: the times are kept negated and reported once; a frequency
// restores and converts them.
TEST(TzTimers, ATimerItemThatStopsAndRunsAgain)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k4472, "TIMER1");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Clock source", "T-EXT.0"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~64)", "1"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "General A reg.", "Period (ms)", "5"));
    const RegImage& b = BlockOf(*dev, "TIMER", 1);
    EXPECT_EQ(b.word[3], 2000u);  // 400 kHz

    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer clock (MCCR3)", "Clock input", "HSI"));  // HSI is off
    EXPECT_DOUBLE_EQ(b.value[3], -5.0);
    EXPECT_LT(b.value[8], 0.0);  // never typed: marked without a clock
    EXPECT_GT(b.value[8], -0.005);
    EXPECT_EQ(b.word[3], 2000u);
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"TIMER1 : Time setting is wrong"}));
    EXPECT_EQ(BlameOf(*dev, "TIMER1"), dev->FindPeri("Clock"));
    Select(*dev, ctx.grid, "TIMER1");
    EXPECT_EQ(Value(ctx.grid, "General A reg.", "Period (ms)"), "Error");

    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer clock (MCCR3)", "Clock input", "MCLK"));  // 400 kHz again
    EXPECT_DOUBLE_EQ(b.value[3], 5.0);
    EXPECT_EQ(b.word[3], 2000u);
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
    EXPECT_EQ(BlameOf(*dev, "TIMER1"), -1);
}

TEST(TzTimers, PagesOfTheThreeClasses)
{
    HeadlessContext ctx;
    auto tz73 = Selected(ctx, k6136, "TIMER8");
    EXPECT_EQ(PageLines(ctx.grid), (std::vector<std::string>{
                                       "Control #1 reg.",
                                       "  ADC trigger source = Disable",
                                       "  Initial output value = Low",
                                       "  Clock source = PCLK/2",
                                       "  Clear capture at = Rising edge",
                                       "  Timer mode = Periodic",
                                       "Prescaler reg.",
                                       "  divisor(1~64) = 0",
                                       "General A reg.",
                                       "  Period (ms) = Error",
                                       "  PWM duty (ms) = Error",
                                       "  OneShot delay (ms) = Error",
                                       "General B reg.",
                                       "  PWM interval (ms) = Error",
                                       "  OneShot stop (ms) = Error",
                                       "Interrupt reg.",
                                       "  Q. Err INT. = Disable",
                                       "  Q. Dir INT. = Disable",
                                       "  Q. Rev INT. = Disable",
                                       "  GRA match INT. = Disable",
                                       "  GRB match INT. = Disable",
                                       "  Overflow INT. = Disable",
                                   }));
    const Property* source = ctx.grid.findItem("Control #1 reg.", "Clock source");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->options(),
              (std::vector<std::string>{"PCLK/2", "PCLK/4", "PCLK/16", "PCLK/64", "T-EXT.0", "T8C"}));
    EXPECT_EQ(source->description(), "Select Timer clock source");
    EXPECT_EQ(ctx.grid.findItem("Prescaler reg.", "divisor(1~64)")->description(), "Specifies Prescaler");
    EXPECT_EQ(ctx.grid.findItem("General B reg.", "OneShot stop (ms)")->description(), "Specifies One shot stop (ms)");
    EXPECT_EQ(ctx.grid.findItem("Interrupt reg.", "Q. Err INT.")->description(), "One of : Disable or Enable");

    // The timer pin clocks it: every time shows "-".
    for (const Sample& sample : {k2072, k4472}) {
        auto dev = Selected(ctx, sample, "TIMER3", 40e6);
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Clock source", "T3IO"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Output", "Negated"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~64)", "3"));
        EXPECT_EQ(PageLines(ctx.grid), (std::vector<std::string>{
                                           "Control #1 reg.",
                                           "  Sync. Start = Single counter mode",
                                           "  Sync. Clear = Single counter mode",
                                           "  Update GRA, GRB = Next period",
                                           "  Output = Negated",
                                           "  ADC trigger source = Disable",
                                           "  Initial output value = Low",
                                           "  Clock source = T3IO",
                                           "  Clear capture at = Rising edge",
                                           "  Timer mode = Periodic",
                                           "Prescaler reg.",
                                           "  divisor(1~64) = 3",
                                           "General A reg.",
                                           "  Period (ms) = -",
                                           "  PWM duty (ms) = -",
                                           "  OneShot delay (ms) = -",
                                           "General B reg.",
                                           "  PWM interval (ms) = -",
                                           "  OneShot stop (ms) = -",
                                           "Interrupt reg.",
                                           "  GRA match INT. = Disable",
                                           "  GRB match INT. = Disable",
                                           "  Overflow INT. = Disable",
                                       }))
            << sample.family;
        EXPECT_EQ(ctx.grid.findItem("Control #1 reg.", "Sync. Clear")->description(), "One of: Single or Sync.");
        EXPECT_EQ(BlockOf(*dev, "TIMER", 3).word[0], (6u << 4) | (1u << 12));
    }
}

// Codes only a project file holds: 5 shows as T-EXT.0, 7 as the timer pin.
TEST(TzTimers, StoredCodesFiveAndSeven)
{
    HeadlessContext ctx;
    auto dev = SampleTz(k4472);
    Enable(*dev, "TIMER2");
    BlockOf(*dev, "TIMER", 2).word[0] = 5 << 4;
    Select(*dev, ctx.grid, "TIMER2");
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Clock source"), "T-EXT.0");
    BlockOf(*dev, "TIMER", 2).word[0] = 7 << 4;
    Select(*dev, ctx.grid, "TIMER2");
    EXPECT_EQ(Value(ctx.grid, "Control #1 reg.", "Clock source"), "T2IO");
    EXPECT_EQ(Value(ctx.grid, "General A reg.", "Period (ms)"), "-");
}

TEST(TzTimers, EditsOfEachItem)
{
    // From a block with divisor 7 and control 0.
    const EditedWord rows[] = {
        // Outside 1 to 64, with a fraction or no decimal number: refused, the divisor kept.
        {"Prescaler reg.", "divisor(1~64)", "0", 2, 7},
        {"Prescaler reg.", "divisor(1~64)", "-5", 2, 7},
        {"Prescaler reg.", "divisor(1~64)", "100", 2, 7},
        {"Prescaler reg.", "divisor(1~64)", "3.7", 2, 7},
        {"Prescaler reg.", "divisor(1~64)", "0x1F", 2, 7},
        {"Prescaler reg.", "divisor(1~64)", "12", 2, 12},
        {"Prescaler reg.", "divisor(1~64)", "64", 2, 64},
        {"Prescaler reg.", "divisor(1~64)", "5.0", 2, 5},
        {"Prescaler reg.", "divisor(1~64)", "many", 2, 7},
        {"Prescaler reg.", "divisor(1~64)", "", 2, 7},
        {"Control #1 reg.", "Clock source", "T1IO", 0, 6 << 4},
        {"Control #1 reg.", "Clock source", "T-EXT.0", 0, 4 << 4},
        {"Control #1 reg.", "Clear capture at", "None", 0, 3 << 2},
        {"Control #1 reg.", "Timer mode", "One shot", 0, 2},
        {"Control #1 reg.", "ADC trigger source", "Enable", 0, 1 << 8},
        {"Control #1 reg.", "Initial output value", "High", 0, 1 << 7},
        {"Control #1 reg.", "Sync. Start", "Sync. counter start mode", 0, 1 << 15},
        {"Control #1 reg.", "Sync. Clear", "Sync. counter start mode", 0, 1 << 14},
        {"Control #1 reg.", "Update GRA, GRB", "Current period", 0, 1 << 13},
        {"Control #1 reg.", "Output", "Negated", 0, 1 << 12},
        {"Interrupt reg.", "GRA match INT.", "Enable", 13, 1 << 2},
        {"Interrupt reg.", "GRB match INT.", "Enable", 13, 1 << 1},
        {"Interrupt reg.", "Overflow INT.", "Enable", 13, 1 << 0},
    };
    for (const EditedWord& r : rows) {
        HeadlessContext ctx;
        auto dev = Selected(ctx, k2072, "TIMER1", 40e6);
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~64)", "7"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(BlockOf(*dev, "TIMER", 1).word[r.word], r.stored) << r.item << " " << r.value;
    }
}

// A time is stored only when it reads as a number above 0; the quadrature items only where the
// page has them; an item is applied only under its own group.
TEST(TzTimers, EditsThatChangeNothing)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k4472, "TIMER0", 40e6);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~64)", "1"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "General A reg.", "Period (ms)", "2"));
    RegImage& b = BlockOf(*dev, "TIMER", 0);
    const RegImage before = b;
    for (const char* text : {"0", "-1", "ms", "", "inf", "nan"})
        ASSERT_TRUE(Edit(*dev, ctx.grid, "General A reg.", "Period (ms)", text));
    EXPECT_DOUBLE_EQ(b.value[3], 2.0);
    EXPECT_EQ(b.word[3], 40000u);

    const Kind& kind = *Tz(*dev).SpecOf("TIMER")->kind;
    kind.change(Tz(*dev), b, {"Interrupt reg.", "Q. Err INT.", "Enable", 1}, 0);
    kind.change(Tz(*dev), b, {"General B reg.", "Period (ms)", "9", 0}, 0);
    kind.change(Tz(*dev), b, {"Interrupt reg.", "divisor(1~64)", "9", 0}, 0);
    kind.change(Tz(*dev), b, {"Control #1 reg.", "Clock source", "", 6}, 0);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0);

    // TZ73D6136 has the quadrature items and no sync items.
    auto tz73 = SampleTz(k6136);
    RegImage& t = BlockOf(*tz73, "TIMER", 0);
    const Kind& kind73 = *Tz(*tz73).SpecOf("TIMER")->kind;
    kind73.change(Tz(*tz73), t, {"interrupt REG.", "q. dir int.", "Enable", 1}, 0);
    kind73.change(Tz(*tz73), t, {"Control #1 reg.", "Sync. Start", "", 1}, 0);
    EXPECT_EQ(t.word[13], 1u << 5);
    EXPECT_EQ(t.word[0], 0u);
}

TEST(TzTimers, ChecksOfPinsAndTimes)
{
    struct Row {
        const char* what;
        Sample sample;
        const char* entry;
        std::uint32_t source;
        std::vector<int> pins;  // pins that select the timer pin
        std::vector<std::string> messages;
        const char* blamed;     // nullptr: none
    };
    const Row rows[] = {
        {"a pin clock without its pin", k6136, "TIMER1", 6, {}, {"TIMER1 : T1C is not selected"}, "TIMER1"},
        {"code 7 is the pin too", k4472, "TIMER1", 7, {}, {"TIMER1 : T1IO is not selected"}, "TIMER1"},
        {"a pin clock with its pin", k4472, "TIMER1", 6, {34}, {}, nullptr},
        {"TZ73D6136: a pin chosen but not used", k6136, "TIMER0", 0, {45},
         {"TIMER0 : T0C is selected, but it will not be used"}, "TIMER0"},
        {"TZ73D2072: no such message", k2072, "TIMER0", 0, {9}, {}, nullptr},
        {"TZ73D6136: a pin clock on two pins", k6136, "TIMER0", 6, {45, 69},
         {"TIMER0 : T0C is selected more than 1 pin"}, "TIMER0"},
        {"TZ73D6136: TIMER8 on two pins is not tested", k6136, "TIMER8", 6, {52, 73}, {}, nullptr},
        {"TZ73D2072: TIMER8 on two pins", k2072, "TIMER8", 6, {31, 39},
         {"TIMER8 : T8IO is selected more than 1 pin"}, "TIMER8"},
        {"TZ73D6136: unused and on two pins", k6136, "TIMER0", 1, {45, 69},
         {"TIMER0 : T0C is selected, but it will not be used", "TIMER0 : T0C is selected more than 1 pin"},
         "TIMER0"},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        auto dev = SampleTz(r.sample);
        // A second T8C pin for the row that needs one: the package of the sample has only PC11.
        if (r.sample.family == k6136.family)
            dev->Pin(73)->names = "PD14/AD2SOC/T8C";
        MclkFromXin(*dev, 8e6);
        Enable(*dev, r.entry);
        const int n = dev->FindPeri(r.entry) - dev->FindPeri("TIMER0");
        RegImage& b = BlockOf(*dev, "TIMER", n);
        b.word[0] = r.source << 4;
        b.word[2] = 1;
        const std::string pin = r.sample.family == k6136.family ? std::string(r.entry).replace(0, 5, "T") + "C"
                                                                 : std::string(r.entry).replace(0, 5, "T") + "IO";
        for (int p : r.pins)
            ASSERT_TRUE(dev->SelectPinFunc(p, pin)) << r.what << " pin " << p;
        dev->RecalcDerived();
        EXPECT_EQ(KindMessages(*dev, ctx), r.messages) << r.what;
        EXPECT_EQ(BlameOf(*dev, r.entry), r.blamed ? dev->FindPeri(r.blamed) : -1) << r.what;
    }
}

// Times are examined only while the clock is not the pin: a timer on the timer clock item while it
// is stopped is told once, blaming "Clock"; counted from its pin it is not.
TEST(TzTimers, TheTimeCheck)
{
    HeadlessContext ctx;
    auto dev = Selected(ctx, k4472, "TIMER2", 40e6);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "divisor(1~64)", "1"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Timer mode", "PWM"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "General A reg.", "PWM duty (ms)", "1"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Clock source", "T-EXT.0"));
    // The timer clock item from SubOSC, which is off.
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer clock (MCCR3)", "Clock input", "SubOSC"));
    EXPECT_EQ(KindMessages(*dev, ctx), (std::vector<std::string>{"TIMER2 : Time setting is wrong"}));
    EXPECT_EQ(BlameOf(*dev, "TIMER2"), dev->FindPeri("Clock"));
    Select(*dev, ctx.grid, "TIMER2");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Clock source", "T2IO"));
    ASSERT_TRUE(dev->SelectPinFunc(35, "T2IO"));
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
    EXPECT_EQ(BlameOf(*dev, "TIMER2"), -1);
    // A disabled timer is not checked.
    dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER2"))].enabled = false;
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control #1 reg.", "Clock source", "T-EXT.0"));
    EXPECT_TRUE(KindMessages(*dev, ctx).empty());
}

// The CkSel line follows the stored code; only the interrupts a class offers count.
TEST(TzTimers, GeneratedLinesOfStoredCodes)
{
    struct Row {
        Sample sample;
        std::uint32_t ctrl;
        std::uint32_t irq;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    const Row rows[] = {
        {k6136, 5 << 4, 0, {"\tT_cfg.CkSel = Error;\n"}, {"IRQHandler"}},
        {k6136, 6 << 4, 0, {"\tT_cfg.CkSel = TnC;\n"}, {}},
        {k4472, 7 << 4 | 3, 0,
         {"\tT_cfg.CkSel = Error;\n", "\tT_cfg.ClrMode = RISING_EGDE;\n", "\tTIMER_ClearCounter(T1);\n"},
         {"StartLevel"}},
        {k2072, 0, 1 << 6 | 1 << 4, {"\tHAL_TIMER_Cmd(T1, ENABLE);\t// timer start\n}\n\n"},
         {"QERRIE", "QRIE", "NVIC", "IRQHandler"}},
        {k6136, 0, 1 << 5 | 1 << 4 | 1 << 0,
         {"\tTIMER_IntConfig(T1, TIMER_INTCFG_QDIRCHIE, ENABLE);\n\tTIMER_IntConfig(T1, TIMER_INTCFG_QRIE, ENABLE);\n"
          "\tTIMER_IntConfig(T1, TIMER_INTCFG_OVIE, ENABLE);\n",
          "void TIMER1_IRQHandler(void)\n"},
         {}},
    };
    for (const Row& r : rows) {
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTz(r.sample);
        Enable(*dev, "TIMER1");
        BlockOf(*dev, "TIMER", 1).word[0] = r.ctrl;
        BlockOf(*dev, "TIMER", 1).word[13] = r.irq;
        ASSERT_TRUE(timingtest::GenerateInto(*dev, dir));
        const std::string peri = ReadFileBytes(timingtest::Generated(dir, "Peri.c"));
        for (const char* text : r.present)
            EXPECT_NE(peri.find(text), std::string::npos) << text << "\n" << peri;
        for (const char* text : r.absent)
            EXPECT_EQ(peri.find(text, peri.find("Init_TIMER1")), std::string::npos) << text << "\n" << peri;
    }
}
