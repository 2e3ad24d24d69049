// TQ8B80x timers: the page with its edits and refresh, the count fit with its tick limits and
// tie rule, the clock of each source (the external clock by timer group, the pin), the reset
// timer's prescaler 0, and the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TQ8B80xKindsSupport.h"
#include "kinds/timer_tq8b80/TimerTq8b80.h"
#include "frame/KindSteps.h"

using namespace tq8b80test;
using namespace timer_tq8b80;

namespace {

void EnableEntry(CDev_Parent& dev, const std::string& entry)
{
    dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].enabled = true;
}

std::uint32_t SourceCode(const RegImage& timer) { return (timer.word[kCtrl] >> 4) & 7u; }

}  // namespace

// A reset timer (prescaler 0) in TQ8B80x and TQ8B85x alike; the sixth clock choice names the
// timer's own pin.
TEST(TQ8B80xTimers, PageShowsItsGroupsAndItems)
{
    for (const char* part : {"TQ8B807", "TQ8B859"}) {
        SCOPED_TRACE(part);
        Session s(part);
        ASSERT_TRUE(s.Select("TIMER7"));
        EXPECT_EQ(PageLines(s.ctx.grid), (std::vector<std::string>{
                                             "Control reg.",
                                             "  Match0 INT. = Disable",
                                             "  Match1 INT. = Disable",
                                             "  Overflow INT. = Disable",
                                             "  Initial output = Low",
                                             "  Clock source = TCLK/2",
                                             "  Clear capture at = Rising edge",
                                             "  Timer mode = Periodic",
                                             "Prescaler reg.",
                                             "  divisor(1~1024) = 0",
                                             "General A reg.",
                                             "  Period (ms) = Error",
                                             "General B reg.",
                                             "  PWM duty (ms) = Error",
                                         }));
        EXPECT_EQ(s.ctx.grid.findItem("Clock source")->options(),
                  (std::vector<std::string>{"TCLK/2", "TCLK/4", "TCLK/16", "TCLK/64", "EXT.(PMUPCSR)", "T7C"}));
        EXPECT_EQ(s.ctx.grid.findItem("Timer mode")->description(), "Select Timer operating mode");
        EXPECT_EQ(s.ctx.grid.findItem("divisor(1~1024)")->description(), "Specifies Prescaler");
    }
}

TEST(TQ8B80xTimers, FitTimerCount)
{
    struct Case {
        const char* what;
        double f;
        double t;
        std::uint32_t wordBefore;
        std::uint32_t word;
        double time;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"1 ms at 1 MHz: 1000 ticks", 1e6, 1.0, 0, 999, 1.0},
        {"bits 16-31 stay", 1e6, 1.0, 0xABCD0000u, 0xABCD03E7u, 1.0},
        {"below two ticks", 1e6, 0.0015, 0, 1, 0.002},
        {"above 65536 ticks", 1e6, 100.0, 0, 0xFFFF, 65.536},
        {"halfway takes the larger count", 1000, 10.5, 0, 10, 11.0},
        {"just below halfway", 1000, 10.25, 0, 9, 10.0},
        {"a marked time is fitted by its magnitude", 1000, -5.0, 0, 4, 5.0},
        {"no clock marks the time and leaves the word", 0, 3.0, 0x1234, 0x1234, -3.0},
        {"a marked time stays marked", 0, -3.0, 0x1234, 0x1234, -3.0},
        {"a clock that is no number", std::nan(""), 3.0, 0x1234, 0x1234, -3.0},
        {"a time that is no number without a clock: marked", 0, std::nan(""), 0x1234, 0x1234, kNoClockMark},
        {"a time that is no number gets two ticks", 1000, std::nan(""), 0, 1, 2.0},
        {"prescaler 0: count 1 and no time", inf, 3.0, 0xABCD1234u, 0xABCD0000u, 0.0},
        {"a clock whose tick has no finite length", 1e-310, 3.0, 0x1234, 0x1234, -3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage b{};
        b.word[kPeriod] = c.wordBefore;
        b.value[kPeriod] = c.t;
        FitTimerCount(b, kPeriod, c.f);
        EXPECT_EQ(b.word[kPeriod], c.word);
        EXPECT_DOUBLE_EQ(b.value[kPeriod], c.time);
    }
}

// PCLK 32 MHz, prescaler 16 and "TCLK/2" count 1 MHz: a 1 ms period is 1000 ticks.
TEST(TQ8B80xTimers, WorkedExampleThroughThePage)
{
    Session s;
    Clocks32MHz(*s.dev);
    ASSERT_TRUE(s.Configure("TIMER4", {{"Prescaler reg.", "divisor(1~1024)", "16"},
                                       {"General A reg.", "Period (ms)", "1"},
                                       {"General B reg.", "PWM duty (ms)", "0.0004"}}));
    const RegImage& t = *s.dev->Block("TIMER", 4);
    EXPECT_EQ(t.word[kGeneralA], 999u);
    EXPECT_EQ(t.word[kGeneralB], 1u);  // raised to two ticks
    EXPECT_DOUBLE_EQ(t.value[kTclk], 2e6);
    EXPECT_EQ(s.Value("General A reg.", "Period (ms)"), "1.000");
    EXPECT_EQ(s.Value("General B reg.", "PWM duty (ms)"), "0.002");
    EXPECT_EQ(s.Value("Prescaler reg.", "divisor(1~1024)"), "16");
}

TEST(TQ8B80xTimers, EditsOfThePage)
{
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        std::uint32_t ctrl;       // word 0 after the edit
        std::uint32_t prescaler;  // word 4 after the edit
    };
    const Case cases[] = {
        {"Control reg.", "Match0 INT.", "Enable", 0x100, 0},
        {"Control reg.", "Match1 INT.", "Enable", 0x200, 0},
        {"Control reg.", "Overflow INT.", "Enable", 0x400, 0},
        {"Control reg.", "Initial output", "High", 0x80, 0},
        {"Control reg.", "Clock source", "TCLK/64", 0x30, 0},
        {"Control reg.", "Clock source", "EXT.(PMUPCSR)", 0x40, 0},
        {"Control reg.", "Clock source", "T2C", 0x60, 0},  // the sixth choice stores code 6
        {"Control reg.", "Clear capture at", "Falling edge", 0x8, 0},
        {"Control reg.", "Timer mode", "Capture", 0x3, 0},
        {"Prescaler reg.", "divisor(1~1024)", "1024", 0, 1024},
        {"Prescaler reg.", "divisor(1~1024)", "1", 0, 1},
        {"Prescaler reg.", "divisor(1~1024)", "16.0", 0, 16},
        {"Prescaler reg.", "divisor(1~1024)", "1e3", 0, 1000},
        // Refused whole: the reset prescaler 0 stays.
        {"Prescaler reg.", "divisor(1~1024)", "5000", 0, 0},
        {"Prescaler reg.", "divisor(1~1024)", "0", 0, 0},
        {"Prescaler reg.", "divisor(1~1024)", "-3", 0, 0},
        {"Prescaler reg.", "divisor(1~1024)", "1.5", 0, 0},
        {"Prescaler reg.", "divisor(1~1024)", "12abc", 0, 0},
        {"Prescaler reg.", "divisor(1~1024)", "some", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        ASSERT_TRUE(s.Configure("TIMER2", {{c.group, c.item, c.value}}));
        EXPECT_EQ(s.dev->Block("TIMER", 2)->word[kCtrl], c.ctrl);
        EXPECT_EQ(s.dev->Block("TIMER", 2)->word[kPrescaler], c.prescaler);
    }
    // An item is found only under its own group.
    RegImage t{};
    EXPECT_TRUE(kTimerTq8b80.change(*Session().dev, t, PageEdit{"General A reg.", "Match0 INT.", "Enable", 1}, 2));
    EXPECT_EQ(t.word[kCtrl], 0u);
}

// Times requested and negative ones are kept apart: a period entry of 0 or below, or no number,
// changes nothing.
TEST(TQ8B80xTimers, OnlyPositiveTimesAreTaken)
{
    Session s;
    Clocks32MHz(*s.dev);
    ASSERT_TRUE(s.Configure("TIMER1", {{"Prescaler reg.", "divisor(1~1024)", "16"}, {"General A reg.", "Period (ms)", "2"}}));
    for (const char* value : {"0", "-1", "soon"}) {
        ASSERT_TRUE(s.Edit("General A reg.", "Period (ms)", value));
        EXPECT_EQ(s.Value("General A reg.", "Period (ms)"), "2.000") << value;
    }
}

// Codes 4 and 5 count the external clock of the timer's group, undivided; 6 and 7 the pin, whose
// times show "-" and are not checked.
TEST(TQ8B80xTimers, ClockSources)
{
    struct Case {
        std::uint32_t code;
        const char* shown;
        const char* period;
    };
    const Case cases[] = {
        {0, "TCLK/2", "0.300"},  // 32 MHz / 16 / 2: 0.3 ms is 300 ticks
        {3, "TCLK/64", "0.288"},  // 31250 Hz: 9 ticks of 0.032 ms
        {4, "EXT.(PMUPCSR)", "2.000"},  // 1 kHz: two ticks at least
        {5, "EXT.(PMUPCSR)", "2.000"},
        {6, "T0C", "-"},
        {7, "T0C", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Session s;
        s.dev->extClock[0].freq = 1000;
        Clocks32MHz(*s.dev);
        RegImage& t = *s.dev->Block("TIMER", 0);
        t.word[kCtrl] = c.code << 4;
        t.word[kPrescaler] = 16;
        t.value[kPeriod] = 0.3;
        t.value[kDuty] = 0.3;
        ASSERT_TRUE(s.Select("TIMER0"));
        EXPECT_EQ(s.Value("Control reg.", "Clock source"), c.shown);
        EXPECT_EQ(s.Value("General A reg.", "Period (ms)"), c.period);
        EXPECT_EQ(s.Value("General B reg.", "PWM duty (ms)"), c.period);
    }
}

// Record '0' serves TIMER0-1, '1' TIMER2-5, '2' TIMER6-9; only the frequency counts.
TEST(TQ8B80xTimers, ExternalClockByGroup)
{
    Session s;
    s.dev->extClock[0] = {99, 7, 1000.0};
    s.dev->extClock[1].freq = 2000.0;
    s.dev->extClock[2].freq = 4000.0;
    for (RegImage& t : s.dev->Blocks("TIMER")) {
        t.word[kCtrl] = 4u << 4;
        t.value[kPeriod] = 0.1;
    }
    s.dev->RecalcDerived();
    const double expected[] = {2.0, 2.0, 1.0, 1.0, 1.0, 1.0, 0.5, 0.5, 0.5, 0.5};
    for (int n = 0; n < 10; ++n)
        EXPECT_DOUBLE_EQ(s.dev->Block("TIMER", n)->value[kPeriod], expected[n]) << n;
}

// An external clock record of 0 Hz, below 0 or no finite number leaves the times marked, and
// the check reports them against "Clock"; a good one again fits the kept request.
TEST(TQ8B80xTimers, DamagedExternalClockMarksTheTimes)
{
    const double bad[] = {0.0, -1000.0, std::nan(""), std::numeric_limits<double>::infinity()};
    for (double hz : bad) {
        SCOPED_TRACE(hz);
        Session s;
        EnableEntry(*s.dev, "TIMER6");
        SetClock(*s.dev, tq8b80::kMxoscen, 0);
        SetClock(*s.dev, tq8b80::kSxoscen, 0);
        s.dev->extClock[2].freq = hz;
        RegImage& t = *s.dev->Block("TIMER", 6);
        t.word[kCtrl] = 4u << 4;
        t.value[kDuty] = 3.0;
        ASSERT_TRUE(s.Select("TIMER6"));
        EXPECT_EQ(t.value[kDuty], -3.0);
        EXPECT_EQ(s.Value("General B reg.", "PWM duty (ms)"), "Error");
        EXPECT_EQ(s.Messages(), std::vector<std::string>{"TIMER6 : Time setting is wrong"});
        EXPECT_EQ(s.Blame("TIMER6"), s.dev->FindPeri("Clock"));

        s.dev->extClock[2].freq = 1000.0;
        s.dev->RecalcDerived();
        EXPECT_EQ(t.value[kDuty], 3.0);
    }
}

// A reset timer has prescaler 0: count 1 (register 0), time 0 shown "Error" and the generated
// prescaler line "0 - 1"; the checks tell it with the divisor to set and its range, blaming the
// timer, and note the timer as not computable. The first prescaler entry ends it.
TEST(TQ8B80xTimers, PrescalerZeroOfAResetTimer)
{
    Session s;
    TempDir dir;
    EnableEntry(*s.dev, "TIMER5");
    SetClock(*s.dev, tq8b80::kMxoscen, 0);
    SetClock(*s.dev, tq8b80::kSxoscen, 0);
    ASSERT_TRUE(s.Configure("TIMER5", {{"General A reg.", "Period (ms)", "1"}}));
    const RegImage& t = *s.dev->Block("TIMER", 5);
    EXPECT_EQ(t.word[kGeneralA], 0u);
    EXPECT_EQ(t.value[kPeriod], 0.0);
    EXPECT_EQ(t.value[kTclk], 0.0);
    EXPECT_EQ(s.Value("General A reg.", "Period (ms)"), "Error");
    EXPECT_EQ(s.Messages(),
              std::vector<std::string>{"TIMER5 : divisor(1~1024) 0 gives no clock, set divisor(1~1024)"});
    EXPECT_EQ(s.Blame("TIMER5"), s.dev->FindPeri("TIMER5"));
    EXPECT_EQ(s.dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"TIMER5"});
    const KindsOutput out = GenerateKinds(*s.dev, dir);
    EXPECT_NE(out.peri.find("\ttimer_type->PRS = 0 - 1;\n\ttimer_type->GRA = 0x00000000;\n"), std::string::npos);

    ASSERT_TRUE(s.Edit("Prescaler reg.", "divisor(1~1024)", "1"));
    // The typed 1 ms outlives the prescaler 0: 500 ticks of 500 kHz.
    EXPECT_EQ(s.Value("General A reg.", "Period (ms)"), "1.000");
    EXPECT_EQ(t.word[kGeneralA], 499u);
    EXPECT_EQ(s.Messages(), std::vector<std::string>{});
    EXPECT_TRUE(s.dev->Noted(CDev_Parent::NoteReason::NotComputable).empty());
}

TEST(TQ8B80xTimers, CheckOfPinAndTimes)
{
    struct Case {
        const char* what;
        std::uint32_t code;
        std::uint32_t prescaler;
        int pins;          // pins selecting T3C (the small package has two)
        double period;     // value 2 before the check
        std::vector<std::string> messages;
        const char* blame;  // nullptr: none
    };
    const Case cases[] = {
        {"pin clock without its pin", 6, 1, 0, 1.0, {"TIMER3 : T3C is not selected"}, "TIMER3"},
        {"pin clock with its pin", 7, 1, 1, -1.0, {}, nullptr},  // a pin clock's times are not looked at
        {"pin on two pins, any clock", 0, 1, 2, 1.0, {"TIMER3 : T3C is selected more than 1 pin"}, "TIMER3"},
        {"pin clock on two pins", 6, 1, 2, 1.0, {"TIMER3 : T3C is selected more than 1 pin"}, "TIMER3"},
        {"a marked time", 1, 1, 0, -1.0, {"TIMER3 : Time setting is wrong"}, "Clock"},
        {"two pins and a marked time", 1, 1, 2, -1.0,
         {"TIMER3 : T3C is selected more than 1 pin", "TIMER3 : Time setting is wrong"}, "Clock"},
        {"nothing wrong", 2, 1, 0, 1.0, {}, nullptr},
        // The prescaler divides TCLK only: 0 there divides nothing, whatever the times; the frame
        // tells it from the page's declaration (PrescalerZeroOfAResetTimer), not the kind's check.
        {"TCLK/16 with prescaler 0", 2, 0, 0, 1.0, {}, nullptr},
        {"prescaler 0 and a marked time", 0, 0, 0, -1.0, {}, nullptr},
        {"the external clock with prescaler 0", 4, 0, 0, 1.0, {}, nullptr},
        {"the pin clock with prescaler 0", 7, 0, 1, 1.0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = TwicePinsDevice({"TIMER3"});
        MakeCurrentDevice(*dev);
        for (int pin = 3; pin < 3 + c.pins; ++pin)
            ASSERT_TRUE(dev->SelectPinFunc(pin, "T3C"));
        RegImage& t = *dev->Block("TIMER", 3);
        t.word[kCtrl] = c.code << 4;
        t.word[kPrescaler] = c.prescaler;
        t.value[kPeriod] = c.period;
        EXPECT_EQ(kTimerTq8b80.check(*dev, *dev->SpecOf("TIMER")), c.messages.empty());
        EXPECT_EQ(CheckMessages(ctx), c.messages);
        EXPECT_EQ(BlameOf(*dev, "TIMER3"), c.blame ? dev->FindPeri(c.blame) : -1);
        const bool noted = std::find(c.messages.begin(), c.messages.end(), "TIMER3 : Time setting is wrong") !=
                           c.messages.end();
        EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), noted ? std::vector<std::string>{"TIMER3"} : std::vector<std::string>{});
    }
}

// A disabled timer is not checked and keeps its blame.
TEST(TQ8B80xTimers, DisabledTimerIsSkipped)
{
    HeadlessContext ctx;
    auto dev = TwicePinsDevice({});
    MakeCurrentDevice(*dev);
    dev->Block("TIMER", 3)->word[kCtrl] = 6u << 4;
    dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER3"))].errTarget = 5;
    dev->RunChecks();
    EXPECT_EQ(CheckMessages(ctx), std::vector<std::string>{});
    EXPECT_EQ(BlameOf(*dev, "TIMER3"), 5);
    EXPECT_EQ(SourceCode(*dev->Block("TIMER", 3)), 6u);
}
