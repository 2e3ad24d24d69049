// TQ6N families: the clock on the TQ6B50x clock kind: the clock page of each class, the
// computation and the clocks the kinds ask for, the clock check, SystemClock_Config against
// golden files written by hand, and damaged settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tq6b50Fixture.h"
#include "Tq6nFixture.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6b50clock;
using b50test::Blame;
using b50test::GeneratedFile;
using b50test::Messages;

namespace {

// An edit of an item of the clock page, wherever its group is.
struct ClockEdit {
    const char* item;
    const char* value;
};

// Selects the clock page and applies the edits in order, finding each item's group from the item
// itself. The function returns nothing because ASSERT needs that, and a failed ASSERT leaves just
// this function: the test that called it carries on with the edits made so far.
void EditClock(CDev_Parent& dev, PropertyGrid& grid, const std::vector<ClockEdit>& edits)
{
    Select(dev, grid, "Clock");
    for (const ClockEdit& e : edits) {
        const Property* item = grid.findItem(e.item);
        ASSERT_NE(item, nullptr) << e.item;
        // A true result does not mean that the value was taken. The crystal test below passes
        // refused texts through here and relies on the edit still returning true.
        ASSERT_TRUE(Edit(dev, grid, item->parentName(), e.item, e.value)) << e.item;
    }
}

// The names of a group's items in page order. A group that does not exist gives an empty list, so
// a comparison with the expected names fails plainly and no null pointer is followed.
std::vector<std::string> ItemNames(const PropertyGrid& grid, const std::string& group)
{
    std::vector<std::string> names;
    if (const Property* g = grid.findTopLevel(group))
        for (int i = 0; i < g->subItemCount(); ++i)
            names.push_back(g->subItem(i)->name());
    return names;
}

std::string Shown(const PropertyGrid& grid, const std::string& item)
{
    const Property* p = grid.findItem(item);
    return p ? p->valueText() : "<missing>";
}

// SystemClock.c of a project of the sample device of `family` with the clock page edited,
// generated into `dir`.
std::string SystemClockFile(const char* family, const std::vector<ClockEdit>& edits, const TempDir& dir)
{
    // Grid and device last only for this call. The generated file outlives them because the caller
    // owns the directory, which must stay in scope for as long as the file is read.
    HeadlessContext ctx;
    auto dev = SampleOf(family);
    EditClock(*dev, ctx.grid, edits);
    // EXPECT and not ASSERT, since the function returns a value and ASSERT compiles only in
    // functions that return nothing.
    EXPECT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    // What comes back is the location of the file and not its contents; the callers read it or
    // hand it on to the golden comparison.
    return GeneratedFile(dir, "SystemClock.c");
}

// HIRC on at its full rate as MCLK, HCLK and PCLK undivided: the worked example of
// SystemClock_Config.
const std::vector<ClockEdit> kOnHirc = {{"HIRCEN", "Enable"}, {"HCLKDIV", "MCLK/1"}};

}  // namespace

// ---- The page --------------------------------------------------------------------------------

TEST(Tq6nClock, ThePageOfEachClass)
{
    HeadlessContext ctx;
    const std::vector<std::string> common = {"MCLKSEL", "HIRCEN", "HIRCSEL", "XMOSCEN", "XTAL(MHz)", "XSOSCEN",
                                             "WDTRCEN", "HCLKDIV", "HCLK(MHz)", "PCLKDIV", "PCLK(MHz)"};
    std::vector<std::string> w90 = common;
    // Position 4 puts the crystal range between XMOSCEN and XTAL(MHz). The expected lists are
    // compared in order, so adding an item to the common list ahead of this point means moving the
    // index too.
    w90.insert(w90.begin() + 4, "XMFRNG");
    // What differs between the classes: the oscillator items, the HIRC rates, and the units named
    // in two help texts. The expectations that the classes share stand in the loop.
    struct Case {
        const char* family;
        std::vector<std::string> oscillatorItems;
        std::vector<std::string> hircTexts;
        const char* clkoHelp;
        const char* sysTickHelp;
    };
    const Case cases[] = {
        {"TQ6N50x", common, {"32MHz HIRC", "16MHz HIRC", "8MHz HIRC", "4MHz HIRC"}, "Clock output(MHz)",
         "SysTick ClockK(MHz)"},
        {"TQ6N60x", common, {"32MHz HIRC", "16MHz HIRC", "8MHz HIRC", "4MHz HIRC"}, "Clock output(MHz)",
         "SysTick ClockK(MHz)"},
        {"TQ6N65x", common, {"32MHz HIRC", "16MHz HIRC", "8MHz HIRC", "4MHz HIRC"}, "Clock output(MHz)",
         "SysTick ClockK(MHz)"},
        {"TQ6W90x", w90, {"40MHz HIRC", "20MHz HIRC", "10MHz HIRC", "5MHz HIRC"}, "Clock output(Hz)",
         "SysTick ClockK(kHz)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        auto dev = SampleOf(c.family);
        ASSERT_NE(dev, nullptr);
        Select(*dev, ctx.grid, "Clock");
        EXPECT_EQ(TopLevelNames(ctx.grid),
                  (std::vector<std::string>{"External Oscillator", "Clock out", "Clock Monitoring", "WT & LCDD"}));
        EXPECT_EQ(ItemNames(ctx.grid, "External Oscillator"), c.oscillatorItems);
        EXPECT_EQ(ItemNames(ctx.grid, "Clock out"),
                  (std::vector<std::string>{"CLKOEN", "POLSEL", "CLKOS", "CLKODIV", "CLKO(MHz)"}));
        EXPECT_EQ(ItemNames(ctx.grid, "WT & LCDD"),
                  (std::vector<std::string>{"WLDIV", "WT/LCDCLK(kHz)", "SYSTDIV", "SysTickIn(MHz)"}));
        EXPECT_EQ(ctx.grid.findItem("HIRCSEL")->options(), c.hircTexts);
        EXPECT_EQ(ctx.grid.findItem("CLKO(MHz)")->description(), c.clkoHelp);
        EXPECT_EQ(ctx.grid.findItem("SysTickIn(MHz)")->description(), c.sysTickHelp);
        // The eight choices halve the clock from step to step and end at 1/128, the text the
        // damaged block further down is held to.
        EXPECT_EQ(ctx.grid.findItem("CLKODIV")->optionCount(), 8);
        // A new project: every oscillator off, so every computed item shows "Error" and the
        // check reports the stopped system clock.
        for (const char* item : {"HCLK(MHz)", "PCLK(MHz)", "CLKO(MHz)", "WT/LCDCLK(kHz)", "SysTickIn(MHz)"})
            EXPECT_EQ(Shown(ctx.grid, item), "Error") << item;
        // The crystal's frequency is a setting and not a result, so it shows its default even
        // while the crystal is off.
        EXPECT_EQ(Shown(ctx.grid, "XTAL(MHz)"), "8.000");
        // HIRC is selected as the source but not switched on, which is why the message below
        // advises setting HIRCEN.
        EXPECT_EQ(Shown(ctx.grid, "MCLKSEL"), "HIRC");
        EXPECT_EQ(Messages(ctx), std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable"});
        EXPECT_EQ(Blame(*dev, "Clock"), dev->FindPeri("Clock"));
    }
}

// The crystal takes the 4 ~ 16MHz its help states, the whole text or nothing; a refused text
// leaves it, with the message that names the range.
TEST(Tq6nClock, TheCrystalItemTakesItsStatedRange)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    // A value inside the range that is not the default comes first, so that the refused texts have
    // something recognisable to leave untouched.
    EditClock(*dev, ctx.grid, {{"XTAL(MHz)", "12.5"}});
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtal), 12.5);
    // The texts fail for different reasons: 20.5, -8 and 1e305 are numbers outside the range,
    // "twelve" is no number, and "12MHz" starts with a good number but goes on after it. Reading
    // just the leading digits of the last one would wrongly store 12.
    for (const char* text : {"20.5", "-8", "1e305", "twelve", "12MHz"}) {
        EditClock(*dev, ctx.grid, {{"XTAL(MHz)", text}});
        EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtal), 12.5) << text;
    }
    EXPECT_EQ(Shown(ctx.grid, "XTAL(MHz)"), "12.500");
    // The message is asked for separately, because EditClock does not hand back why a text was
    // refused.
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("XTAL(MHz)"), "20.5"), "XTAL(MHz) takes a number from 4 to 16MHz.");
}

// A crystal no page takes (a file written by hand or damaged) runs no clock: nothing counts a
// negative or an infinite frequency.
TEST(Tq6nClock, ACrystalOutsideEveryFrequencyRunsNoClock)
{
    // The negative crystal would give a negative frequency. The other overflows: 1e305 MHz is
    // 1e311 Hz, more than a double can hold, so the product becomes infinite.
    const std::pair<const char*, double> cases[] = {{"TQ6W90x", -8}, {"TQ6N50x", 1e305}};
    for (const auto& [family, mhz] : cases) {
        SCOPED_TRACE(family);
        HeadlessContext ctx;
        auto dev = SampleOf(family);
        // XMOSC is made the system clock and switched on, so the crystal's value is the one thing
        // left that can stop MCLK.
        EditClock(*dev, ctx.grid, {{"XMOSCEN", "Enable"}, {"MCLKSEL", "XMOSC"}, {"HCLKDIV", "MCLK/1"}});
        // The page would refuse both values, so they are stored directly, as reading a damaged
        // file would leave them. Select then builds the page and the messages from the stored
        // value.
        Frame(*dev).SetClockDouble(kXtal, mhz);
        Select(*dev, ctx.grid, "Clock");
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Mclk}), 0);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Pclk}), 0);
        EXPECT_EQ(Shown(ctx.grid, "HCLK(MHz)"), "Error");
        const std::vector<std::string> m = Messages(ctx);
        // The message is searched for instead of comparing the whole list, since the crystal's
        // pins are not selected here and are reported too. It must match to its end: the crystal
        // is already on and selected, so no advice follows the 0Hz.
        EXPECT_NE(std::find(m.begin(), m.end(), "Clock : System clock frequency is 0Hz"), m.end());
    }
}

// ---- The computation ---------------------------------------------------------------------------

TEST(Tq6nClock, ComputationOfEachClass)
{
    // Settings, the three clocks they must give in Hz, and the items whose shown text is checked
    // as well.
    struct Case {
        const char* what;
        const char* family;
        std::vector<ClockEdit> edits;
        double mclk, hclk, pclk;
        std::vector<std::pair<const char*, const char*>> shown;
    };
    // Rows that do not set HCLKDIV rely on the default of a new project, MCLK/16: 32 MHz gives 2
    // MHz and 40 MHz gives 2.5 MHz. In the SysTick row HCLK is 8 MHz and the choice reads
    // "HCLK/2", yet 16 MHz is expected, because the divider works on the 32 MHz MCLK. In the watch
    // timer row 32768 Hz / 64 is 512 Hz, shown as 0.512 kHz.
    const Case cases[] = {
        {"HIRC 1/2, PCLK = HCLK/2", "TQ6N50x",
         {{"HIRCEN", "Enable"}, {"HIRCSEL", "16MHz HIRC"}, {"HCLKDIV", "MCLK/1"}, {"PCLKDIV", "HCLK/2"}},
         16e6, 16e6, 8e6, {{"HCLK(MHz)", "16.000"}, {"PCLK(MHz)", "8.000"}}},
        {"the same on the 40 MHz HIRC", "TQ6W90x",
         {{"HIRCEN", "Enable"}, {"HIRCSEL", "20MHz HIRC"}, {"HCLKDIV", "MCLK/1"}, {"PCLKDIV", "HCLK/2"}},
         20e6, 20e6, 10e6, {{"HCLK(MHz)", "20.000"}, {"PCLK(MHz)", "10.000"}}},
        {"SysTick divides MCLK, not HCLK", "TQ6N60x",
         {{"HIRCEN", "Enable"}, {"HCLKDIV", "MCLK/4"}, {"SYSTDIV", "HCLK/2"}},
         32e6, 8e6, 8e6, {{"SysTickIn(MHz)", "16.000"}, {"HCLK(MHz)", "8.000"}}},
        {"XSOSC as MCLK, the watch timer at MCLK/64", "TQ6N65x",
         {{"XSOSCEN", "Enable"}, {"MCLKSEL", "XSOSC"}, {"HCLKDIV", "MCLK/1"}, {"WLDIV", "MCLK/64"}},
         32768, 32768, 32768, {{"WT/LCDCLK(kHz)", "0.512"}}},
        {"WDTRC of TQ6N60x", "TQ6N60x", {{"WDTRCEN", "Enable"}, {"MCLKSEL", "WDTRC"}, {"HCLKDIV", "MCLK/1"}},
         32000, 32000, 32000, {{"HCLK(MHz)", "0.032"}}},
        {"WDTRC of TQ6W90x", "TQ6W90x", {{"WDTRCEN", "Enable"}, {"MCLKSEL", "WDTRC"}, {"HCLKDIV", "MCLK/1"}},
         40000, 40000, 40000, {{"HCLK(MHz)", "0.040"}}},
        {"CLKO disabled whatever its source and divider", "TQ6N50x",
         {{"HIRCEN", "Enable"}, {"CLKOS", "HIRC"}, {"CLKODIV", "1/2"}}, 32e6, 2e6, 2e6, {{"CLKO(MHz)", "Error"}}},
        {"CLKO of WDTRC while WDTRC is off", "TQ6N50x",
         {{"HIRCEN", "Enable"}, {"CLKOEN", "Enable"}, {"CLKOS", "WDTRC"}}, 32e6, 2e6, 2e6, {{"CLKO(MHz)", "Error"}}},
        {"CLKO of HIRC at 1/4", "TQ6W90x",
         {{"HIRCEN", "Enable"}, {"CLKOEN", "Enable"}, {"CLKOS", "HIRC"}, {"CLKODIV", "1/4"}}, 40e6, 2.5e6, 2.5e6,
         {{"CLKO(MHz)", "10.000"}}},
        {"a 12.5 MHz crystal as MCLK", "TQ6N50x",
         {{"XTAL(MHz)", "12.5"}, {"XMOSCEN", "Enable"}, {"MCLKSEL", "XMOSC"}, {"HCLKDIV", "MCLK/1"}},
         12.5e6, 12.5e6, 12.5e6, {{"HCLK(MHz)", "12.500"}}},
        {"the crystal selected but off", "TQ6N50x",
         {{"XTAL(MHz)", "12.5"}, {"MCLKSEL", "XMOSC"}, {"HCLKDIV", "MCLK/1"}}, 0, 0, 0, {{"HCLK(MHz)", "Error"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleOf(c.family);
        ASSERT_NE(dev, nullptr);
        EditClock(*dev, ctx.grid, c.edits);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Mclk}), c.mclk);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Hclk}), c.hclk);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Pclk}), c.pclk);
        // The same clock is kept in the frame's table by place. Both ways of asking must agree, or
        // kinds using different ones would count with different clocks.
        EXPECT_DOUBLE_EQ(Frame(*dev).clockHz[kPclkFreq], c.pclk);
        for (const auto& [item, text] : c.shown)
            EXPECT_EQ(Shown(ctx.grid, item), text) << item;
        // The zero-frequency message exactly when MCLK stops.
        const std::vector<std::string> m = Messages(ctx);
        // Only the start of the message is compared, as the advice after it varies with the
        // settings.
        const auto stopped = [](const std::string& line) { return line.starts_with("Clock : System clock frequency is 0Hz"); };
        // Comparing the two truth values tests both directions: the message must be there when
        // MCLK is 0 and must be absent when it is not.
        EXPECT_EQ(std::find_if(m.begin(), m.end(), stopped) != m.end(), c.mclk == 0);
    }
}

// The peripheral kinds ask for the bus clocks and the oscillators as they run.
TEST(Tq6nClock, TheClocksTheKindsAskFor)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    // The crystal drives the system while HIRC runs beside it at another rate, so a kind that was
    // given the wrong source would show. The chain is 12 MHz / 2 = 6 MHz for HCLK and 6 MHz / 4 =
    // 1.5 MHz for PCLK.
    EditClock(*dev, ctx.grid,
              {{"HIRCEN", "Enable"}, {"HIRCSEL", "10MHz HIRC"}, {"XMOSCEN", "Enable"}, {"XTAL(MHz)", "12"},
               {"XSOSCEN", "Enable"}, {"MCLKSEL", "XMOSC"}, {"HCLKDIV", "MCLK/2"}, {"PCLKDIV", "HCLK/4"}});
    // The general clock names map onto this family's sources: Hsi is HIRC at the selected rate,
    // Hse the crystal, Lse the XSOSC and Lsi the WDTRC. The WDTRC is off in these settings and
    // counts as 0, as does the PLL.
    const std::pair<ClockRef, double> expected[] = {
        {{Clock::Mclk}, 12e6}, {{Clock::Hclk}, 6e6}, {{Clock::Pclk}, 1.5e6}, {{Clock::Hsi}, 10e6},
        {{Clock::Hse}, 12e6},  {{Clock::Lse}, 32768}, {{Clock::Lsi}, 0},     {{Clock::Pll}, 0},
    };
    for (const auto& [clock, hz] : expected)
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz(clock), hz) << static_cast<int>(clock.name);
    // The nominal places keep a source's rate whatever its switch or divider says, and the others
    // hold what really runs: HIRC is 40 MHz nominal but 10 MHz at the selected quarter, and WDTRC
    // is 40000 Hz nominal but 0 while off.
    const std::pair<Tq6nClock, double> places[] = {
        {kHircNominal, 40e6}, {kXmoscNominal, 12e6}, {kWdtrcNominal, 40000}, {kHircFreq, 10e6},
        {kWdtrcFreq, 0},      {kMclkFreq, 12e6},     {kHclkFreq, 6e6},
    };
    for (const auto& [place, hz] : places)
        EXPECT_DOUBLE_EQ(Frame(*dev).clockHz[place], hz) << place;
}

// One kind body, two groups: the same clock settings on TQ6B50x and TQ6N50x give each family's
// frequencies, and the TQ6B50x page keeps its own items.
TEST(Tq6nClock, TheClockKindOnTq6b50xAndTq6n50x)
{
    HeadlessContext ctx;
    // The device sits in the row itself and is owned by it. The loop below must take the rows by
    // reference, because a unique_ptr cannot be copied.
    struct Case {
        std::unique_ptr<CDev_Parent> dev;
        const char* hircsel;
        double hclk;
        bool crystalRange;
    };
    Case cases[] = {
        {b50test::Device(), "20MHz HIRC", 20e6, true},
        {SampleOf("TQ6N50x"), "16MHz HIRC", 16e6, false},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.dev->family);
        EditClock(*c.dev, ctx.grid, {{"HIRCEN", "Enable"}, {"HIRCSEL", c.hircsel}, {"HCLKDIV", "MCLK/1"}});
        // The cast reaches the frame that both groups share. Being a cast to a reference, it
        // throws for a device of another kind instead of returning null.
        EXPECT_DOUBLE_EQ(dynamic_cast<FamilyFrame&>(*c.dev).ClockHz({Clock::Hclk}), c.hclk);
        EXPECT_EQ(ctx.grid.findItem("XMFRNG") != nullptr, c.crystalRange);
        // HIRC needs no pins and keeps the system clock running, so neither of the two reasons for
        // a clock message applies.
        EXPECT_TRUE(Messages(ctx).empty());
    }
}

// ---- The check ---------------------------------------------------------------------------------

TEST(Tq6nClock, CheckMessagesAndBlames)
{
    // The device is given as a function, so each row builds its own when its turn comes. The
    // messages are compared as a whole list and in order; the blame is named by entry, as its
    // index depends on the device.
    struct Case {
        const char* what;
        std::unique_ptr<CDev_Parent> (*device)();
        std::vector<ClockEdit> edits;
        std::vector<const char*> pins;
        std::vector<std::string> messages;
        const char* blamed;  // nullptr: no blame
    };
    // Lambdas without captures turn into the plain function pointers that the rows hold; one that
    // captured something would not.
    const auto n50 = [] { return SampleOf("TQ6N50x"); };
    const auto n65 = [] { return SampleOf("TQ6N65x"); };
    const auto w90 = [] { return SampleOf("TQ6W90x"); };
    const auto w90WithoutPortF = [] { return FixtureDevice("TQ6W90x"); };
    const std::vector<std::string> main = {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port"};
    const std::vector<std::string> sub = {"Clock : Select SXIN(PF2) port", "Clock : Select SXOUT(PF3) port"};
    // The pin messages stay and the clock's own message is added behind them. Its advice names two
    // ways out, because XMOSC is already running and would only have to be selected, while the
    // selected HIRC would have to be switched on.
    std::vector<std::string> mainAndStop = main;
    mainAndStop.push_back("Clock : System clock frequency is 0Hz, set MCLKSEL XMOSC or HIRCEN Enable");
    // The pins are reported one by one, so XIN alone leaves the XOUT message. In the XSOSC row XIN
    // is selected to show that a pin of the main crystal does not count for the other one.
    const Case cases[] = {
        // The texts name port F in every class; the blame goes to the port of the crystal pins.
        {"XMOSC without its pins, TQ6N50x", n50, {{"HIRCEN", "Enable"}, {"XMOSCEN", "Enable"}}, {}, main, "GPIO-E"},
        {"XMOSC without its pins, TQ6N65x", n65, {{"HIRCEN", "Enable"}, {"XMOSCEN", "Enable"}}, {}, main, "GPIO-E"},
        {"XMOSC without its pins, TQ6W90x", w90, {{"HIRCEN", "Enable"}, {"XMOSCEN", "Enable"}}, {}, main, "GPIO-F"},
        {"without a GPIO-F entry nothing is blamed", w90WithoutPortF, {{"HIRCEN", "Enable"}, {"XMOSCEN", "Enable"}},
         {}, main, nullptr},
        {"XMOSC with its pins", n50, {{"HIRCEN", "Enable"}, {"XMOSCEN", "Enable"}}, {"XIN", "XOUT"}, {}, nullptr},
        {"XIN only", w90, {{"HIRCEN", "Enable"}, {"XMOSCEN", "Enable"}}, {"XIN"}, {main[1]}, "GPIO-F"},
        {"XSOSC without its pins", n50, {{"HIRCEN", "Enable"}, {"XSOSCEN", "Enable"}}, {"XIN"}, sub, "GPIO-E"},
        {"XSOSC with its pins", w90, {{"HIRCEN", "Enable"}, {"XSOSCEN", "Enable"}}, {"SXIN", "SXOUT"}, {}, nullptr},
        {"and no system clock: the blame moves to Clock", n50, {{"XMOSCEN", "Enable"}}, {}, mainAndStop, "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = c.device();
        ASSERT_NE(dev, nullptr);
        // The pins are selected ahead of the clock edits, so they are in place when the last
        // edit's messages are read.
        for (const char* pin : c.pins)
            UsePin(*dev, pin);
        EditClock(*dev, ctx.grid, c.edits);
        EXPECT_EQ(Messages(ctx), c.messages);
        // A missing port entry and a check without complaint look the same here, both -1. The
        // message list compared above is what tells them apart.
        EXPECT_EQ(Blame(*dev, "Clock"), c.blamed ? dev->FindPeri(c.blamed) : -1);
    }
}

// ---- SystemClock_Config -----------------------------------------------------------------------

TEST(Tq6nClock, SystemClockConfigMatchesTheGoldenFiles)
{
    // Every source on, XMOSC as MCLK with its range, dividers, monitoring and CLKO of HCLK.
    const std::vector<ClockEdit> configured = {
        {"HIRCEN", "Enable"},    {"XMOSCEN", "Enable"},          {"XSOSCEN", "Enable"},
        {"WDTRCEN", "Enable"},   {"MCLKSEL", "XMOSC"},           {"HCLKDIV", "MCLK/2"},
        {"PCLKDIV", "HCLK/4"},   {"WLDIV", "MCLK/256"},          {"SYSTDIV", "HCLK/8"},
        {"MONEN", "Enable"},     {"MACTS", "Generate Reset"},    {"MONCS", "XMOSC"},
        {"CLKOEN", "Enable"},    {"POLSEL", "High level during disable"}, {"CLKOS", "HCLK"},
        {"CLKODIV", "1/4"},
    };
    // The common list leaves out the items whose texts differ by family: half the HIRC rate reads
    // 16MHz on one and 20MHz on the other, and the crystal range exists on TQ6W90x alone. The
    // crystal keeps its default of 8 MHz, so "<8.5MHz" is the range that fits it.
    std::vector<ClockEdit> n50 = configured;
    n50.push_back({"HIRCSEL", "16MHz HIRC"});
    std::vector<ClockEdit> w90 = configured;
    w90.push_back({"HIRCSEL", "20MHz HIRC"});
    w90.push_back({"XMFRNG", "<8.5MHz"});
    struct Case {
        const char* family;
        std::vector<ClockEdit> edits;
        const char* golden;
    };
    const Case cases[] = {
        {"TQ6N50x", kOnHirc, "SystemClock_TQ6N50x_example.c"},
        {"TQ6N50x", n50, "SystemClock_TQ6N50x_set.c"},
        {"TQ6W90x", w90, "SystemClock_TQ6W90x_set.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        // The directory is declared outside the call so that the generated file still exists while
        // it is compared.
        TempDir dir;
        EXPECT_TRUE(FileMatchesGolden(SystemClockFile(c.family, c.edits, dir), Golden(c.golden)));
    }
}

// Where the golden files fix the whole text for three sets of settings, these cases look at how
// single groups of lines come and go with their switches. The expected texts run over several
// lines, tabs and blank lines included, so they fix the spacing and the neighbouring order too.
TEST(Tq6nClock, SystemClockConfigGroups)
{
    struct Case {
        const char* what;
        const char* family;
        std::vector<ClockEdit> edits;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The source list starts with a literal 0 and each enabled source adds its term with a bar, so
    // it stays a valid expression when HIRC is missing, or when nothing is enabled at all. Lines
    // that belong to a switched-off source or group must be gone entirely, which the last list of
    // each row checks.
    const Case cases[] = {
        {"monitoring off, CLKO on: the output group after its line of two tabs", "TQ6N65x",
         {{"CLKOEN", "Enable"}},
         {"MCLKSEL_HIRC);\n\n\t\t\n\t// Clock Output Configuration\n\tHAL_SCU_CLKO_PinConfig((Pn_Type*)PC, 0);\n"
          "\tHAL_SCU_ClockOutput(CLKOS_MCLK, POLSEL_Low, CLKODIV_SelectedClock1);\n\t\t\n"},
         {"Monitoring"}},
        {"the crystals without HIRC", "TQ6N60x", {{"XMOSCEN", "Enable"}, {"XSOSCEN", "Enable"}},
         {"\tHAL_SCU_MainXtal_PinConfig();\n\tHAL_SCU_SubXtal_PinConfig();\n"
          "\tHAL_SCU_ClockSource_Enable(0 | CLKSRCR_XMOSCEN | CLKSRCR_XSOSCEN, HIRCSEL_HIRC1);\n"},
         {"HIRCEN"}},
        {"TQ6W90x: the crystal range", "TQ6W90x", {{"XMOSCEN", "Enable"}, {"XMFRNG", "<16.5MHz"}},
         {"\tHAL_SCU_MainXtal_PinConfig(XRNS_LE16p5MHz);\n"}, {"SubXtal", "CLKO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ExpectTexts(ReadFileBytes(SystemClockFile(c.family, c.edits, dir)), c.present, c.absent);
    }
}

// ---- Damaged settings --------------------------------------------------------------------------

// A clock block of a damaged project file: every field at its largest raw value and the crystal
// not a number. The held values stay within the lists, the crystal runs no clock, and the page,
// the check and SystemClock_Config read nothing past a table.
TEST(Tq6nClock, ADamagedClockBlock)
{
    for (const char* family : kFamilies) {
        SCOPED_TRACE(family);
        HeadlessContext ctx;
        auto dev = SampleOf(family);
        // A reference into the device, so the values below damage the stored block itself. Select
        // afterwards builds the page from it as if it had been loaded that way.
        RegImage& clock = BlockOf(*dev, "Clock", 0);
        for (int w = 0; w < 6; ++w)
            clock.word[w] = 0xFFFFFFFFu;
        // Comparisons with a NaN are false, so a test for being below or above the range would let
        // it through. The crystal has to be recognised as invalid in another way, and the zero
        // expected for Hse below shows that it is.
        clock.value[6] = std::numeric_limits<double>::quiet_NaN();
        Select(*dev, ctx.grid, "Clock");
        // HIRC on at 1/8, MCLK the WDTRC (held 3), HCLK undivided (held 4), PCLK / 8.
        const double wdtrc = std::string(family) == "TQ6W90x" ? 40000 : 32000;
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Mclk}), wdtrc);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Hclk}), wdtrc);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Pclk}), wdtrc / 8);
        EXPECT_DOUBLE_EQ(Frame(*dev).ClockHz({Clock::Hse}), 0.0);
        EXPECT_EQ(Shown(ctx.grid, "MCLKSEL"), "WDTRC");
        EXPECT_EQ(Shown(ctx.grid, "HCLKDIV"), "MCLK/1");
        EXPECT_EQ(Shown(ctx.grid, "CLKOS"), "PCLK");
        EXPECT_EQ(Shown(ctx.grid, "CLKODIV"), "1/128");
        EXPECT_EQ(Shown(ctx.grid, "MACTS"), "Change to WDTRC");
        EXPECT_EQ(Shown(ctx.grid, "WLDIV"), "MCLK/1024");
        // CLKO: PCLK / 128.
        EXPECT_NEAR(ClockValue(*dev, kClkoMhz), wdtrc / 8 / 128 / 1e6, 1e-12);
        TempDir dir;
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
        const std::string text = ReadFileBytes(GeneratedFile(dir, "SystemClock.c"));
        // The generated constants must name the same held choices the page showed, which proves
        // that the generator limits the raw values as well and does not index its tables with
        // them.
        for (const char* line : {"CLKODIV_SelectedClock128);", "HAL_SCU_SystemClockChange(MCLKSEL_WDTRC);",
                                 "HDIV_MCLK1, PDIV_HCLK8", "SCUCG->SCDIVR1 |= WLDIV_MCLK1024;"})
            EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

// The value is addressed by an id and not by a position. An id the class has no record for must
// change nothing, whether it belongs to another family, as the crystal range does, or to none, as
// 99 does.
TEST(Tq6nClock, SetClockDoubleStoresByIdAndIgnoresUnknownIds)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    Frame(*dev).SetClockDouble(kXtal, 12.0);
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtal), 12.0);
    // This must be a copy and not a reference, or the comparison at the end would hold the block
    // against itself and could not fail.
    const RegImage before = BlockOf(*dev, "Clock", 0);
    Frame(*dev).SetClockDouble(kXmfrng, 3.0);  // no such record on TQ6N65x
    Frame(*dev).SetClockDouble(99, 3.0);
    // The whole block is compared, so a stray write into another word or value is caught and not
    // just a change of the crystal.
    EXPECT_EQ(std::memcmp(&before, &BlockOf(*dev, "Clock", 0), sizeof(RegImage)), 0);
}
