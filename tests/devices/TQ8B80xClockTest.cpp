// TQ8B80x: the clock tree computed from the clock block, the clock page, the guards against
// absurd or damaged values, and the clock check's messages and blames.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "TQ8B80xFixture.h"

using namespace tq8b80test;
using namespace tq8b80;

namespace {

using Settings = std::vector<std::pair<int, std::uint32_t>>;

void Apply(CDev_TQ8B80x& dev, const Settings& settings)
{
    for (const auto& [id, value] : settings)
        SetClock(dev, id, value);
}

}  // namespace

TEST(TQ8B80xClock, TreeFromTheClockBlock)
{
    struct Case {
        const char* what;
        Settings settings;
        double pllOutMHz;
        double pllIn, mclk, hclk, pclk, clkoMHz;
    };
    const Case cases[] = {
        {"new project: MCLK from the ring oscillator", {}, 32, 16e6, 1e6, 1e6, 1e6, 0},
        {"the PLL drives MCLK even while PLLEN is off", {{kMclksel, 2}, {kPllen, 0}}, 32, 16e6, 32e6, 32e6, 32e6, 0},
        {"ROSC/2 runs at the ring oscillator's own frequency", {{kRoscen, 2}}, 32, 16e6, 1e6, 1e6, 1e6, 0},
        {"sub oscillator", {{kMclksel, 1}}, 32, 16e6, 32000, 32000, 32000, 0},
        {"PLL bypass from a stopped 10 MHz crystal",
         {{kMainXtal, 2}, {kMxoscen, 0}, {kPllInput, 1}, {kMclksel, 3}}, 32, 0, 0, 0, 0, 0},
        {"PLL bypass from the 4 MHz crystal", {{kMainXtal, 0}, {kPllInput, 1}, {kMclksel, 3}}, 32, 4e6, 4e6, 4e6,
         4e6, 0},
        {"bus dividers", {{kMclksel, 2}, {kHclkdiv, 2}, {kPclkdiv, 1}}, 48, 16e6, 48e6, 12e6, 6e6, 0},
        {"clock output 1/6 of a 24 MHz MCLK", {{kMclksel, 2}, {kClkoen, 1}, {kClkosel, 1}, {kClkodiv, 3}}, 24, 16e6,
         24e6, 24e6, 24e6, 4.0},
        {"clock output of the PLL undivided", {{kClkoen, 1}, {kClkosel, 0}, {kClkodiv, 0}}, 32, 16e6, 1e6, 1e6, 1e6,
         32.0},
        {"clock output off keeps its divider but gives 0", {{kClkoen, 0}, {kClkodiv, 5}}, 32, 16e6, 1e6, 1e6, 1e6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleDevice();
        Apply(*dev, c.settings);
        CDev_Parent::SetFieldDouble(dev->ClockBlock(), kClockFields, kPllOutMHz, c.pllOutMHz);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(dev->pllInHz, c.pllIn);
        EXPECT_DOUBLE_EQ(dev->pllOutHz, c.pllOutMHz * 1e6);
        EXPECT_DOUBLE_EQ(dev->mclkHz, c.mclk);
        EXPECT_DOUBLE_EQ(dev->hclkHz, c.hclk);
        EXPECT_DOUBLE_EQ(dev->pclkHz, c.pclk);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kClkoMHz), c.clkoMHz);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kPllInMHz), c.pllIn / 1e6);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kMclkMHz), c.mclk / 1e6);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kHclkMHz), c.hclk / 1e6);
        EXPECT_DOUBLE_EQ(dev->ClockValue(kPclkMHz), c.pclk / 1e6);
    }
}

TEST(TQ8B80xClock, OscillatorOutputsFollowTheirEnables)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    dev->RecalcDerived();
    EXPECT_EQ(dev->roscHz, 1e6);
    EXPECT_EQ(dev->iosc16Hz, 16e6);
    EXPECT_EQ(dev->sxoscHz, 32000.0);
    EXPECT_EQ(dev->xtalHz, 8e6);
    Apply(*dev, {{kRoscen, 0}, {kIosc16en, 0}, {kSxoscen, 0}, {kMainXtal, 2}, {kMxoscen, 0}});
    dev->RecalcDerived();
    EXPECT_EQ(dev->roscHz, 0.0);
    EXPECT_EQ(dev->iosc16Hz, 0.0);
    EXPECT_EQ(dev->sxoscHz, 0.0);
    EXPECT_EQ(dev->xtalHz, 0.0);
    EXPECT_EQ(dev->xtalNominalHz, 10e6);
    EXPECT_EQ(dev->pllInHz, 0.0);
}

// A field's bits beyond its list are held to the last entry, never used as an index.
TEST(TQ8B80xClock, StoredValuesBeyondTheListsAreHeld)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    RegImage& b = dev->ClockBlock();
    b.word[11] = 3;                        // "Main XTAL(MHz)": three entries
    b.word[3] = (3u << 8) | (1u << 10) | 2;  // HCLKDIV 3 of three entries, PCLK/2, MCLK from the PLL
    b.word[4] = (1u << 4) | (1u << 5) | 15;  // clock output of MCLK / 30
    dev->RecalcDerived();
    EXPECT_EQ(dev->xtalNominalHz, 10e6);
    EXPECT_DOUBLE_EQ(dev->hclkHz, 8e6);
    EXPECT_DOUBLE_EQ(dev->pclkHz, 4e6);
    EXPECT_DOUBLE_EQ(dev->ClockValue(kClkoMHz), 32.0 / 30.0);
}

// A loaded PLL output that is not a frequency the PLL makes gives no clock, so the peripherals
// see 0 Hz (and report it) rather than a negative, infinite or absurd clock, and the output is
// told with the range the item takes. Each clock that stops is told with the settings that start
// it, tried on the page: the PLL's output a whole MHz next to the one the page shows, where there
// is one in the range (none for 0, a negative output, one far beyond the range or no number), and
// MCLK from another clock.
TEST(TQ8B80xClock, AbsurdPllOutputsGiveNoClock)
{
    const struct {
        double mhz;
        const char* shown;
        const char* startsPll;  // "": nothing does
    } cases[] = {{-5.0, "-5", ""},
                 {1e15, "1e+15", ""},
                 {std::numeric_limits<double>::quiet_NaN(), "nan", ""},
                 {std::numeric_limits<double>::infinity(), "inf", ""},
                 {0.0, "0", ""},
                 {100.6, "100.6", "a slower PLL Out(MHz)"},
                 {48.4, "48.4", "a faster PLL Out(MHz)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Session s;
        SetClock(*s.dev, kMclksel, 2);
        SetClock(*s.dev, kMxoscen, 0);
        SetClock(*s.dev, kSxoscen, 0);
        CDev_Parent::SetFieldDouble(s.dev->ClockBlock(), kClockFields, kPllOutMHz, c.mhz);
        ASSERT_TRUE(s.Select("Clock"));
        EXPECT_EQ(s.dev->pllOutHz, 0.0);
        EXPECT_EQ(s.dev->mclkHz, 0.0);
        const std::string pll = *c.startsPll ? std::string(", set ") + c.startsPll : std::string();
        const std::string mclk = *c.startsPll ? pll + " or MCLKSEL ROSC" : std::string(", set MCLKSEL ROSC");
        EXPECT_EQ(s.Messages(),
                  (std::vector<std::string>{"Clock : PLL clock output frequency is 0Hz" + pll,
                                            "Clock : PLL Out(MHz) " + std::string(c.shown) +
                                                " is no PLL output, set PLL Out(MHz) (8 to 100)",
                                            "Clock : MCLK frequency is 0Hz" + mclk,
                                            "Clock : HCLK frequency is 0Hz" + mclk,
                                            "Clock : PCLK frequency is 0Hz" + mclk}));
        EXPECT_EQ(s.Value("BUS Clock Settings", "MCLK(MHz)"), "Error");
        EXPECT_EQ(s.dev->Noted(CDev_Parent::NoteReason::NotComputable), std::vector<std::string>{"Clock"});
    }
}

// "PLL Out(MHz)" takes a whole MHz of the PLL's range, and nothing else: a clock beyond what the
// PLL makes is never run at. The value stays what it was.
TEST(TQ8B80xClock, ThePllOutputTakesAWholeMHzOfThePllsRange)
{
    Session s;
    ASSERT_TRUE(s.Configure("Clock", {{"BUS Clock Settings", "MCLKSEL", "PLL"}, {"PLL Control", "PLL Out(MHz)", "48"}}));
    Property* item = s.ctx.grid.findItem("PLL Control", "PLL Out(MHz)");
    ASSERT_NE(item, nullptr);
    const std::string refusal = "PLL Out(MHz) takes a whole number from 8 to 100MHz.";
    for (const char* text : {"1000000000", "101", "7", "0", "-48", "48.4", "1.5", "48MHz", "0x30"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(EditRefusal(*item, text), refusal);
        s.Edit("PLL Control", "PLL Out(MHz)", text);
        EXPECT_EQ(s.dev->pllOutHz, 48e6);
        EXPECT_EQ(s.dev->ClockValue(kPllOutMHz), 48.0);
        item = s.ctx.grid.findItem("PLL Control", "PLL Out(MHz)");
    }
    for (const auto& [text, mhz] : {std::pair{"8", 8.0}, {"100", 100.0}, {"1e2", 100.0}, {" 72 ", 72.0}, {"96.0", 96.0}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(EditRefusal(*item, text), "");
        s.Edit("PLL Control", "PLL Out(MHz)", text);
        EXPECT_EQ(s.dev->pllOutHz, mhz * 1e6);
        item = s.ctx.grid.findItem("PLL Control", "PLL Out(MHz)");
    }
}

TEST(TQ8B80xClock, ClockPageEditsAndShowsTheBlock)
{
    Session s;
    ASSERT_TRUE(s.Configure("Clock", {{"BUS Clock Settings", "MCLKSEL", "PLL"},
                                      {"PLL Control", "PLL Out(MHz)", "100"},
                                      {"BUS Clock Settings", "PCLKDIV", "HCLK/2"},
                                      {"Clock out", "CLKOEN", "Enable"},
                                      {"Clock out", "CLKODIV", "1/4"}}));
    EXPECT_EQ(s.dev->mclkHz, 100e6);
    EXPECT_EQ(s.Value("PLL Control", "PLL Out(MHz)"), "100");
    EXPECT_EQ(s.Value("PLL Control", "PLL In(MHz)"), "16.000");
    EXPECT_EQ(s.Value("BUS Clock Settings", "HCLK(MHz)"), "100.000");
    EXPECT_EQ(s.Value("BUS Clock Settings", "PCLK(MHz)"), "50.000");
    EXPECT_EQ(s.Value("Clock out", "CLKO(MHz)"), "25.000");
    EXPECT_EQ(s.Value("Clock source control", "Main XTAL(MHz)"), "8MHz");
    // "MXOSCEN" has three values and two texts: a stored 2 shows no text.
    SetClock(*s.dev, kMxoscen, 2);
    ASSERT_TRUE(s.Select("Clock"));
    EXPECT_EQ(s.Value("Clock source control", "MXOSCEN"), "");
    EXPECT_EQ(s.dev->xtalHz, 8e6);
}

TEST(TQ8B80xClock, CheckReportsCrystalPinsAndZeroClocks)
{
    struct Case {
        const char* what;
        Settings settings;
        std::vector<std::pair<const char*, int>> pins;  // function selected, attribute bits
        std::vector<std::string> messages;
        const char* blamed;  // nullptr: none
    };
    const Case cases[] = {
        {"a new project chose no crystal pin", {}, {},
         {"Clock : Select XTALI(PC15) port", "Clock : Select XTALO(PC14) port", "Clock : Select SXIN(PE8) port",
          "Clock : Select SXOUT(PE9) port"},
         "GPIO-E"},
        {"main crystal without its pins", {{kSxoscen, 0}}, {},
         {"Clock : Select XTALI(PC15) port", "Clock : Select XTALO(PC14) port"}, "GPIO-C"},
        {"XTALI chosen but not analog", {{kSxoscen, 0}}, {{"XTALI", 1 << 2}, {"XTALO", 1 << 3}},
         {"Clock : Set XTALI(PC15) as Analog port"}, "GPIO-C"},
        {"sub crystal pins not analog", {{kMxoscen, 0}}, {{"SXIN", 0}, {"SXOUT", 1 << 0}},
         {"Clock : Set SXIN(PE8) as Analog port", "Clock : Set SXOUT(PE9) as Analog port"}, "GPIO-E"},
        {"every crystal pin analog", {}, {{"XTALI", 8}, {"XTALO", 8}, {"SXIN", 8}, {"SXOUT", 8}}, {}, nullptr},
        // A clock that stops is told with the settings that start it, tried on the Clock page:
        // the ring oscillator on, or the first MCLK source that runs.
        {"zero MCLK from a stopped ring oscillator", {{kMxoscen, 0}, {kSxoscen, 0}, {kRoscen, 0}}, {},
         {"Clock : MCLK frequency is 0Hz, set ROSCEN ROSC/1 or MCLKSEL PLL",
          "Clock : HCLK frequency is 0Hz, set ROSCEN ROSC/1 or MCLKSEL PLL",
          "Clock : PCLK frequency is 0Hz, set ROSCEN ROSC/1 or MCLKSEL PLL"},
         "Clock"},
        {"zero MCLK from the PLL bypassed on a stopped 16 MHz oscillator: the crystal runs",
         {{kSxoscen, 0}, {kMclksel, 3}, {kIosc16en, 0}}, {{"XTALI", 8}, {"XTALO", 8}},
         {"Clock : MCLK frequency is 0Hz, set IOSC16EN Enable or PLL Input XTAL or MCLKSEL ROSC",
          "Clock : HCLK frequency is 0Hz, set IOSC16EN Enable or PLL Input XTAL or MCLKSEL ROSC",
          "Clock : PCLK frequency is 0Hz, set IOSC16EN Enable or PLL Input XTAL or MCLKSEL ROSC"},
         "Clock"},
        {"a crystal pin and a zero clock: the clock is blamed last", {{kSxoscen, 0}, {kRoscen, 0}},
         {{"XTALI", 1 << 2}, {"XTALO", 8}},
         {"Clock : Set XTALI(PC15) as Analog port", "Clock : MCLK frequency is 0Hz, set ROSCEN ROSC/1 or MCLKSEL PLL",
          "Clock : HCLK frequency is 0Hz, set ROSCEN ROSC/1 or MCLKSEL PLL",
          "Clock : PCLK frequency is 0Hz, set ROSCEN ROSC/1 or MCLKSEL PLL"},
         "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        Apply(*s.dev, c.settings);
        for (const auto& [function, attr] : c.pins)
            tdtest::UsePin(*s.dev, function, attr);
        s.dev->RecalcDerived();
        EXPECT_TRUE(s.dev->CheckClock());
        EXPECT_EQ(s.Messages(), c.messages);
        EXPECT_EQ(s.Blame("Clock"), c.blamed ? s.dev->FindPeri(c.blamed) : -1);
    }
}

// With PLLEN on, SystemClock_Config names the PLL output it is set to, the whole MHz the page
// shows; an output the PLL does not make has no setting: told, blaming the clock, and noted as
// having no code. One beyond the PLL's range (8 to 100 MHz, what the page takes: a project file
// may hold another) or a fraction (one an earlier version took) is told whatever PLLEN, and no
// clock runs at it.
TEST(TQ8B80xClock, CheckTellsAPllOutputThePllDoesNotMake)
{
    const std::string kOutputs = "select 8, 12, 16, 20, 24, 32, 36, 40, 48, 50, 56, 60, 64, 72, 75, 80, 96 or 100";
    const auto noOutput = [&](const char* mhz) {
        return "Clock : PLL Out(MHz) " + std::string(mhz) + " is no PLL output, " + kOutputs;
    };
    const auto beyond = [&](const char* mhz) {
        return "Clock : PLL Out(MHz) " + std::string(mhz) + " is no PLL output, set PLL Out(MHz) (8 to 100)";
    };
    struct Case {
        const char* what;
        std::uint32_t pllen;
        double pllOutMHz;
        std::vector<std::string> messages;
        bool withoutCode;
        double pllHz;
    };
    const Case cases[] = {
        {"an output between two of the PLL's", 1, 45, {noOutput("45")}, true, 45e6},
        {"no output", 1, 0, {beyond("0")}, true, 0},
        {"beyond the highest", 1, 120, {beyond("120")}, true, 0},
        {"one of the PLL's", 1, 48, {}, false, 48e6},
        {"a fraction next to one of the PLL's", 1, 99.6, {beyond("99.6")}, true, 0},
        {"a fraction next to an output the PLL does not make", 1, 45.3, {beyond("45.3")}, true, 0},
        {"the PLL off writes no PLL line", 0, 45, {}, false, 45e6},
        {"the PLL off, a fraction no clock runs at", 0, 48.4, {beyond("48.4")}, false, 0},
        {"the PLL off, an output no clock runs at", 0, 1000000000, {beyond("1000000000")}, false, 0},
        {"below the lowest", 0, 7, {beyond("7")}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        Apply(*s.dev, {{kMxoscen, 0}, {kSxoscen, 0}, {kPllen, c.pllen}});
        CDev_Parent::SetFieldDouble(s.dev->ClockBlock(), kClockFields, kPllOutMHz, c.pllOutMHz);
        s.dev->RecalcDerived();
        s.dev->RunChecks();
        EXPECT_EQ(s.Messages(), c.messages);
        EXPECT_EQ(s.dev->pllOutHz, c.pllHz);
        EXPECT_EQ(s.dev->Noted(CDev_Parent::NoteReason::WithoutCode),
                  c.withoutCode ? std::vector<std::string>{"Clock"} : std::vector<std::string>{});
        EXPECT_EQ(s.Blame("Clock"), c.messages.empty() ? -1 : s.dev->FindPeri("Clock"));
    }
}

// The lines that tell a PLL output the PLL does not make name what "PLL Out(MHz)" takes, as its
// refusal of a text states it: the range of the line beyond the PLL's range is the refusal's, and
// the outputs a line offers are numbers the item takes, from its lowest to its highest.
TEST(TQ8B80xClock, ThePllOutputLinesNameWhatTheItemTakes)
{
    Session s;
    ASSERT_TRUE(s.Configure("Clock", {{"Clock source control", "SXOSCEN", "Disable"},
                                      {"Clock source control", "MXOSCEN", "Disable"},
                                      {"PLL Control", "PLLEN", "Enable"}}));
    const Property* item = s.ctx.grid.findItem("PLL Control", "PLL Out(MHz)");
    ASSERT_NE(item, nullptr);
    const std::string refusal = EditRefusal(*item, "x");
    const std::string from = " takes a whole number from ";
    const std::size_t at = refusal.find(from), to = refusal.find(" to ", at + from.size());
    ASSERT_NE(at, std::string::npos) << refusal;
    ASSERT_NE(to, std::string::npos) << refusal;
    const std::string low = refusal.substr(at + from.size(), to - at - from.size());
    const std::string high = refusal.substr(to + 4, refusal.find_first_not_of("0123456789", to + 4) - to - 4);

    CDev_Parent::SetFieldDouble(s.dev->ClockBlock(), kClockFields, kPllOutMHz, 120.0);
    s.dev->RunChecks();
    EXPECT_EQ(s.Messages(), std::vector<std::string>{"Clock : PLL Out(MHz) 120 is no PLL output, set PLL Out(MHz) (" +
                                                     low + " to " + high + ")"});

    ASSERT_TRUE(s.Edit("PLL Control", "PLL Out(MHz)", "45"));
    const std::vector<std::string> messages = s.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string select = "is no PLL output, select ";
    const std::size_t list = messages[0].find(select);
    ASSERT_NE(list, std::string::npos) << messages[0];
    std::vector<std::string> outputs;
    std::string rest = messages[0].substr(list + select.size());
    for (std::size_t cut; (cut = rest.find_first_of(", ")) != std::string::npos; rest = rest.substr(cut + 1))
        if (cut > 0 && rest.substr(0, cut) != "or")
            outputs.push_back(rest.substr(0, cut));
    outputs.push_back(rest);
    ASSERT_GE(outputs.size(), 2u);
    EXPECT_EQ(outputs.front(), low);
    EXPECT_EQ(outputs.back(), high);
    item = s.ctx.grid.findItem("PLL Control", "PLL Out(MHz)");
    ASSERT_NE(item, nullptr);
    for (const std::string& mhz : outputs) {
        SCOPED_TRACE(mhz);
        EXPECT_EQ(EditRefusal(*item, mhz), "");
    }
}

TEST(TQ8B80xClock, PortBlameIsNoneWithoutThePortEntry)
{
    Session s;
    SetClock(*s.dev, kMxoscen, 0);
    s.dev->RecalcDerived();
    s.dev->CheckClock();
    EXPECT_EQ(s.Blame("Clock"), s.dev->FindPeri("GPIO-E"));
    // A device without the port's entry blames nothing.
    s.dev->peris.erase(s.dev->peris.begin() + s.dev->FindPeri("GPIO-E"));
    s.ctx.output.clear();
    s.dev->CheckClock();
    EXPECT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.Blame("Clock"), -1);
}
