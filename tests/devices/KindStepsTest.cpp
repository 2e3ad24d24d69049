// The steps every group's kinds share: the fractional baud divisor with the worked examples of
// four groups and its edge handling, the nearest-rate divider, and one UART body counting the
// clock each family binds to its blocks; the stopped-clock check; the message of a value the
// generated code cannot carry, its blame and the note the generation reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PllFixture.h"
#include "Tq6b50Fixture.h"
#include "frame/KindSteps.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FractionalBaudDivisor, WorkedExamplesAndEdges)
{
    struct Case {
        const char* what;
        double clockHz;  // already divided by 32 (or 16)
        double rate;
        std::uint32_t whole, fraction;
        double achieved;
    };
    const Case cases[] = {
        {"TQ6B50x: PCLK 40 MHz, 9600", 1250000, 9600, 130, 53, 1250000 / 130.20703125},
        {"TQ6H60x: MCLK 32 MHz, 9600", 1000000, 9600, 104, 42, 1000000 / 104.1640625},
        {"table-driven: UART clock 32 MHz, 115200", 1000000, 115200, 8, 174, 1000000 / 8.6796875},
        {"TZ: MCLK 72 MHz, 115200 exactly", 2250000, 115200, 19, 136, 115200},
        {"TZ70: UART clock 8 MHz / 16, 9600", 500000, 9600, 52, 21, 500000 / 52.08203125},
        {"a rate above the clock divides by 1", 1250000, 2000000, 1, 0, 1250000},
        {"a rate of 0 takes the largest divisor, all of it", 1250000, 0, 65535, 255, 1250000 / 65535.99609375},
        {"a rate below the slowest takes the largest", 1000000, 1, 65535, 255, 1000000 / 65535.99609375},
        {"a huge clock is held to the largest divisor", 1e300, 9600, 65535, 255, 1e300 / 65535.99609375},
        {"no clock", 0, 9600, 0, 0, 0},
        {"a negative clock", -1e6, 9600, 0, 0, 0},
        {"a clock that is not a number", kNaN, 9600, 0, 0, 0},
        {"an infinite clock", kInf, 9600, 0, 0, 0},
        {"a rate that is not a number", 1e6, kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FractionalDivisor d = FractionalBaudDivisor(c.clockHz, c.rate);
        EXPECT_EQ(d.whole, c.whole);
        EXPECT_EQ(d.fraction, c.fraction);
        EXPECT_DOUBLE_EQ(d.achieved, c.achieved);
    }
}

TEST(NearestRateDivider, NearestRateTiesToTheSlowerDivider)
{
    struct Case {
        const char* what;
        double clock, rate;
        std::uint32_t min, max, divider;
    };
    const Case cases[] = {
        {"exact", 32e6, 1e6, 3, 65536, 32},
        {"nearer the faster", 32e6, 1.06e6, 3, 65536, 30},  // 1.0667 MHz against 1.0323 MHz
        {"a tie goes to the larger divider", 12e6, 2.7e6, 3, 256, 5},  // 3 MHz and 2.4 MHz, 0.3 MHz off each
        {"above the fastest", 32e6, 100e6, 3, 65536, 3},
        {"below the slowest", 32e6, 1, 3, 65536, 65536},
        {"no clock", 0, 1e6, 3, 65536, 0},
        {"a clock that is not a number", kNaN, 1e6, 3, 65536, 0},
        {"a rate that is not a number", 32e6, kNaN, 3, 65536, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NearestRateDivider(c.clock, c.rate, c.min, c.max), c.divider);
    }
}

// The TQ6B50x UART counts PCLK, the TQ6B60x UART, the same body, MCLK.
TEST(UartKind, CountsTheClockItsFamilyBindsToTheBlocks)
{
    HeadlessContext ctx;
    auto b50 = b50test::Device();
    b50test::RunOnHirc(*b50, 1);  // MCLK 40 MHz, PCLK 20 MHz
    ASSERT_DOUBLE_EQ(b50->MclkHz(), 40e6);
    ASSERT_DOUBLE_EQ(b50->PclkHz(), 20e6);
    const RegImage& b50Uart = *b50->Block("UART", 0);
    EXPECT_EQ(b50Uart.word[7] & 0xFFFF, 65u);
    EXPECT_EQ(b50Uart.word[8] & 0xFF, 26u);
    EXPECT_DOUBLE_EQ(b50Uart.value[11], 625000 / 65.1015625);

    auto b60 = plltest::SmallDevice();
    PllFamily& pll = plltest::Pll(*b60);
    pll.oscEnable |= plltest::kHsiOn;
    pll.pllInSel = 0;
    pll.mclkSel = 6;  // MCLK from the PLL input: HSI, 32 MHz
    b60->RecalcDerived();
    ASSERT_DOUBLE_EQ(pll.mclkHz, 32e6);
    const RegImage& b60Uart = plltest::Block(*b60, "UART");
    EXPECT_EQ(b60Uart.word[7] & 0xFFFF, 104u);
    EXPECT_EQ(b60Uart.word[8] & 0xFF, 42u);
    EXPECT_DOUBLE_EQ(b60Uart.value[11], 1e6 / 104.1640625);
}

TEST(ClockRuns, LogsTheStoppedClockWithWhatStartsItAndBlamesTheNamedEntry)
{
    struct Case {
        const char* what;
        bool lsiOn;
        const char* blamed;
        const char* line;  // nullptr: it runs
    };
    // MCLK from the LSI of a new project: turned off, "LSI" on the Clock page starts it again.
    const Case cases[] = {
        {"running", true, "UART0", nullptr},
        {"stopped, the entry itself blamed", false, "UART0", "    UART0 : PCLK frequency is 0Hz, set LSI(500KHz) Use"},
        {"stopped, the clock page blamed", false, "Clock", "    UART0 : PCLK frequency is 0Hz, set LSI(500KHz) Use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = plltest::SmallDevice();
        PllFamily& f = plltest::Pll(*dev);
        f.oscEnable = c.lsiOn ? f.oscEnable | PllFamily::kLsiOn : f.oscEnable & ~PllFamily::kLsiOn;
        f.RecalcDerived();
        ctx.output.lines.clear();
        int blame = -7;
        EXPECT_EQ(ClockRuns(f, {Clock::Mclk}, "UART0", "PCLK", c.blamed, blame), c.line == nullptr);
        if (!c.line) {
            EXPECT_EQ(blame, -7);
            EXPECT_TRUE(ctx.output.lines.empty());
        } else {
            EXPECT_EQ(blame, f.FindPeri(c.blamed));
            EXPECT_GE(blame, 0);
            EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{"Message count is 1", c.line}));
            EXPECT_FALSE(f.ClockHz({Clock::Mclk}) > 0) << "the settings tried are put back";
        }
    }
}

// What the generated code can carry as a number: a finite value above 0; anything else it writes
// as the page shows it.
TEST(Computed, OnlyAFiniteValueAboveZero)
{
    const std::pair<double, bool> cases[] = {{1.0, true}, {1e-300, true}, {0.0, false}, {-0.0, false},
                                             {-1.0, false}, {kNaN, false}, {kInf, false}, {-kInf, false}};
    for (const auto& [value, computed] : cases)
        EXPECT_EQ(Computed(value), computed) << value;
}

// A divisor word read as a signed number: 0 (a timer never edited) and what a damaged file makes
// negative divide nothing.
// Without a clock a time is kept for the check to see: negated, and one never typed (0) or no
// number as the mark just below 0 that a later fit holds to its least; a clock leaves it.
TEST(KeptWithoutClock, EveryTimeWithoutAClockIsMarkedBelowZero)
{
    struct Case {
        double hz, time;
        bool kept;
        double after;
    };
    const Case cases[] = {
        {0, 2.5, true, -2.5},         {0, -2.5, true, -2.5},       {0, 0.0, true, kNoClockMark},
        {0, kNaN, true, kNoClockMark}, {0, kInf, true, kNoClockMark}, {-1e6, 0.0, true, kNoClockMark},
        {kNaN, 1.0, true, -1.0},      {kInf, 1.0, true, -1.0},     {1e6, 0.0, false, 0.0},
        {1e6, 2.5, false, 2.5},
    };
    for (const Case& c : cases) {
        double time = c.time;
        EXPECT_EQ(KeptWithoutClock(c.hz, time), c.kept) << c.hz << " " << c.time;
        EXPECT_EQ(time, c.after) << c.hz << " " << c.time;
        EXPECT_TRUE(!c.kept || time < 0) << c.hz << " " << c.time;
    }
    EXPECT_LT(-kNoClockMark, 1e-6);  // below any tick a fit holds a time to
}

TEST(DivisorUnset, BelowOneAsASignedWord)
{
    const std::pair<std::uint32_t, bool> cases[] = {{0u, true},          {1u, false},         {4096u, false},
                                                    {0xFFFFFFFFu, true}, {0x80000000u, true}, {0x7FFFFFFFu, false}};
    for (const auto& [word, unset] : cases)
        EXPECT_EQ(DivisorUnset(word), unset) << word;
}

TEST(NotComputable, LogsTheTimeMessageBlamesAndNotesTheEntryOnce)
{
    HeadlessContext ctx;
    auto dev = plltest::SmallDevice();
    PllFamily& f = plltest::Pll(*dev);
    dev->RecalcDerived();  // its clocks run: a time not computed is the entry's time setting
    ctx.output.lines.clear();
    int blame = -1;
    EXPECT_FALSE(NotComputable(f, "TIMER10", "TIMER10", blame));
    EXPECT_EQ(blame, f.FindPeri("TIMER10"));
    EXPECT_FALSE(TimeSettingWrong(f, "UART0", blame));
    EXPECT_EQ(blame, f.FindPeri("Clock"));
    EXPECT_FALSE(NotComputable(f, "timer10", "Clock", blame)) << "a second message of an entry";
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{"Message count is 3", "    TIMER10 : Time setting is wrong",
                                                          "    UART0 : Time setting is wrong",
                                                          "    timer10 : Time setting is wrong"}));
    EXPECT_EQ(f.Noted(CDev_Parent::NoteReason::NotComputable), (std::vector<std::string>{"TIMER10", "UART0"}));

    // What an entry derives from a stopped clock cannot be computed; a rate computed at its
    // limit can. The next check run starts a new list.
    ClockRuns(f, {Clock::None}, "ADC", "PCLK", "ADC", blame);
    EXPECT_FALSE(TimeSettingMessage(f, "SPI20", "Clock", blame));
    EXPECT_EQ(blame, f.FindPeri("Clock"));
    EXPECT_EQ(ctx.output.lines.back(), "    SPI20 : Time setting is wrong");
    EXPECT_EQ(f.Noted(CDev_Parent::NoteReason::NotComputable), (std::vector<std::string>{"TIMER10", "UART0", "ADC"}));
    f.RunChecks();
    EXPECT_TRUE(f.Noted(CDev_Parent::NoteReason::NotComputable).empty());
}

// The divisor is tested first and blames the timer itself; a time the clock cannot give blames
// "Clock"; one message an instance, and only for listed and enabled instances.
TEST(CheckTimes, ADivisorThatDividesNothingComesBeforeTheTimes)
{
    struct Case {
        const char* what;
        bool enabled, unset, wrong;
        const char* blamed;  // nullptr: no message
    };
    const Case cases[] = {
        {"nothing wrong", true, false, false, nullptr},
        {"a time only", true, false, true, "Clock"},
        {"the divisor only", true, true, false, "TIMER10"},
        {"both", true, true, true, "TIMER10"},
        {"a disabled timer", false, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = plltest::SmallDevice();
        PllFamily& f = plltest::Pll(*dev);
        if (c.enabled)
            b50test::Enable(f, "TIMER10");
        dev->RecalcDerived();  // the timer's clock runs: a time it cannot give is the time setting's
        f.ClearEntryNotes();
        ctx.output.lines.clear();
        const bool passed = CheckTimes(
            f, *f.SpecOf("TIMER1"), [&](const RegImage& b) { return &b == f.Block("TIMER1", 0) && c.wrong; },
            [&](const RegImage& b) { return &b == f.Block("TIMER1", 0) && c.unset; });
        EXPECT_EQ(passed, c.blamed == nullptr);
        const std::vector<std::string> message{"Message count is 1", "    TIMER10 : Time setting is wrong"};
        EXPECT_EQ(ctx.output.lines, c.blamed ? message : std::vector<std::string>{});
        EXPECT_EQ(f.peris[static_cast<std::size_t>(f.FindPeri("TIMER10"))].errTarget,
                  c.blamed ? f.FindPeri(c.blamed) : -1);
        EXPECT_EQ(f.Noted(CDev_Parent::NoteReason::NotComputable), c.blamed ? std::vector<std::string>{"TIMER10"} : std::vector<std::string>{});
    }
}

}  // namespace
