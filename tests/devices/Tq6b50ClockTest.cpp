// TQ6B50x clock tree: the computation of every frequency, the Clock page and its edits, and
// the clock check with its messages and blames.
#include <gtest/gtest.h>

#include "Tq6b50Fixture.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

struct ClockCase {
    const char* name;
    // Each pair is a field id and its stored code, not a divisor: HCLKDIV 4 is MCLK/1 and 0 is
    // MCLK/16, while PCLKDIV and CLKODIV count powers of two, 3 being 1/8. Fields not listed keep
    // their defaults.
    std::vector<std::pair<int, std::uint32_t>> fields;
    double xtalMhz;
    // These are in Hz, although the crystal above is in MHz.
    double mclk, hclk, pclk;
    std::vector<std::pair<const char*, const char*>> page;  // Clock page item, shown value
};

}  // namespace

TEST(Tq6b50Clock, FrequenciesFromTheSettings)
{
    HeadlessContext ctx;
    // The CLKO of PCLK row runs through the whole chain: HIRCSEL 3 gives 40 MHz / 8 = 5 MHz,
    // PCLKDIV 3 gives 625 kHz, and CLKODIV 7 divides by 128 to about 4883 Hz, shown as 0.005 MHz.
    // A clock without a running source, or CLKO left disabled, shows Error and not 0.
    const ClockCase cases[] = {
        {"HIRC 20 MHz, PCLK = HCLK/2",
         {{kHircen, 1}, {kHircsel, 1}, {kMclksel, 0}, {kHclkdiv, 4}, {kPclkdiv, 1}},
         8.0, 20e6, 20e6, 10e6,
         {{"HCLK(MHz)", "20.000"}, {"PCLK(MHz)", "10.000"}, {"CLKO(MHz)", "Error"}}},
        {"XMOSC 12 MHz, HCLK = MCLK/16",
         {{kXmoscen, 1}, {kMclksel, 1}, {kHclkdiv, 0}},
         12.0, 12e6, 0.75e6, 0.75e6,
         {{"HCLK(MHz)", "0.750"}}},
        {"XMOSC selected but disabled",
         {{kMclksel, 1}, {kHclkdiv, 4}},
         8.0, 0, 0, 0,
         {{"HCLK(MHz)", "Error"}, {"PCLK(MHz)", "Error"}, {"SysTickIn(MHz)", "Error"}}},
        {"SysTick divides MCLK, not HCLK",
         {{kHircen, 1}, {kHclkdiv, 0}, {kSystdiv, 1}},
         8.0, 40e6, 2.5e6, 2.5e6,
         {{"SysTickIn(MHz)", "20.000"}, {"HCLK(MHz)", "2.500"}}},
        {"watch-timer and LCD clock MCLK/64",
         {{kHircen, 1}, {kWldiv, 0}},
         8.0, 40e6, 2.5e6, 2.5e6,
         {{"WT/LCDCLK(kHz)", "625.000"}}},
        {"CLKO from HIRC divided by 4",
         {{kHircen, 1}, {kHclkdiv, 4}, {kClkoen, 1}, {kClkos, 2}, {kClkodiv, 2}},
         8.0, 40e6, 40e6, 40e6,
         {{"CLKO(MHz)", "10.000"}}},
        {"CLKO of PCLK divided by 128",
         {{kHircen, 1}, {kHircsel, 3}, {kHclkdiv, 4}, {kPclkdiv, 3}, {kClkoen, 1}, {kClkos, 4}, {kClkodiv, 7}},
         8.0, 5e6, 5e6, 625e3,
         {{"CLKO(MHz)", "0.005"}, {"PCLK(MHz)", "0.625"}}},
        {"WDTRC as MCLK",
         {{kWdtrcen, 1}, {kMclksel, 3}, {kHclkdiv, 4}},
         8.0, 40000, 40000, 40000,
         {{"HCLK(MHz)", "0.040"}}},
        {"XSOSC as MCLK, HCLKDIV held at MCLK/1",
         {{kXsoscen, 1}, {kMclksel, 2}, {kHclkdiv, 7}},
         8.0, 32768, 32768, 32768,
         {{"HCLKDIV", "MCLK/1"}}},
    };
    // Each row needs its own device, or the settings of one would leak into the next. They must
    // all be in before Select, as clocks and page are read right after it.
    for (const ClockCase& c : cases) {
        auto dev = Device();
        for (const auto& [id, value] : c.fields)
            SetClock(*dev, id, value);
        dev->SetClockDouble(kXtal, c.xtalMhz);
        Select(*dev, ctx.grid, "Clock");
        EXPECT_DOUBLE_EQ(dev->MclkHz(), c.mclk) << c.name;
        EXPECT_DOUBLE_EQ(dev->HclkHz(), c.hclk) << c.name;
        EXPECT_DOUBLE_EQ(dev->PclkHz(), c.pclk) << c.name;
        // Items are looked up by name alone, without their group.
        for (const auto& [item, shown] : c.page)
            EXPECT_EQ(ctx.grid.findItem(item) ? ctx.grid.findItem(item)->valueText() : "<missing>", shown)
                << c.name << ": " << item;
    }
}

TEST(Tq6b50Clock, PageEditsTheClockBlock)
{
    HeadlessContext ctx;
    auto dev = Device();
    Select(*dev, ctx.grid, "Clock");
    // The edits build on one another: XMOSC is enabled, chosen as MCLK and set to 12.5 MHz, and
    // MCLK/2 then leads to the 6.250 shown for HCLK.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "XMOSCEN", "Enable"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "MCLKSEL", "XMOSC"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "XTAL(MHz)", "12.5"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "HCLKDIV", "MCLK/2"));
    EXPECT_EQ(dev->ClockBlock().value[6], 12.5);
    EXPECT_DOUBLE_EQ(dev->MclkHz(), 12.5e6);
    EXPECT_EQ(dev->current.xmosc, 12.5e6);
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "XTAL(MHz)"), "12.500");
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "HCLK(MHz)"), "6.250");
    // The item takes the range its help states (4 ~ 16MHz); a text outside it or that is no
    // number keeps the value.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "XTAL(MHz)", "16"));
    // 16 itself is accepted, so the limit belongs to the range. It is also the value the refused
    // texts must leave in place.
    EXPECT_EQ(dev->ClockBlock().value[6], 16.0);
    // Edit returns true for a refused text too, so the stored value has to tell whether it was
    // taken. 12.5.1 starts like a valid number: reading just its front would store 12.5.
    for (const char* text : {"30", "3.9", "fast", "12.5.1"}) {
        ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "XTAL(MHz)", text));
        EXPECT_EQ(dev->ClockBlock().value[6], 16.0) << text;
    }
    EXPECT_TRUE(ctx.grid.findItem("External Oscillator", "HCLK(MHz)")->enabled() == false);
}

namespace {

struct CheckCase {
    const char* name;
    std::vector<std::pair<int, std::uint32_t>> fields;
    std::vector<const char*> pins;  // functions selected
    std::vector<std::string> messages;
    const char* blamed;  // entry the "Clock" entry blames, nullptr: none
};

}  // namespace

TEST(Tq6b50Clock, CheckMessagesAndBlame)
{
    HeadlessContext ctx;
    // A missing oscillator pin blames the port entry that could supply it. If MCLK is 0 Hz as
    // well, all messages are still given but the blame moves to Clock, as with XMOSC on while
    // MCLKSEL stays at HIRC. Pins of the other oscillator do not count: XIN does nothing for
    // XSOSC.
    const CheckCase cases[] = {
        {"XMOSC without its pins", {{kHircen, 1}, {kXmoscen, 1}}, {},
         {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port"}, "GPIO-F"},
        {"and no system clock", {{kXmoscen, 1}}, {},
         {"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port",
          "Clock : System clock frequency is 0Hz, set MCLKSEL XMOSC or HIRCEN Enable"},
         "Clock"},
        {"XMOSC with its pins", {{kHircen, 1}, {kXmoscen, 1}}, {"XIN", "XOUT"}, {}, nullptr},
        {"XSOSC with SXIN only", {{kHircen, 1}, {kXsoscen, 1}}, {"SXIN"}, {"Clock : Select SXOUT(PF3) port"}, "GPIO-F"},
        {"XSOSC without pins", {{kHircen, 1}, {kXsoscen, 1}}, {"XIN"},
         {"Clock : Select SXIN(PF2) port", "Clock : Select SXOUT(PF3) port"}, "GPIO-F"},
        {"fresh device", {}, {}, {"Clock : System clock frequency is 0Hz, set HIRCEN Enable"}, "Clock"},
    };
    for (const CheckCase& c : cases) {
        auto dev = Device();
        for (const auto& [id, value] : c.fields)
            SetClock(*dev, id, value);
        for (const char* f : c.pins)
            UsePin(*dev, f);
        Select(*dev, ctx.grid, "Clock");
        EXPECT_EQ(Messages(ctx), c.messages) << c.name;
        // A blame is a position in the device's entry list, hence the lookup by name; -1 stands
        // for none.
        EXPECT_EQ(Blame(*dev, "Clock"), c.blamed ? dev->FindPeri(c.blamed) : -1) << c.name;
    }
}

TEST(Tq6b50Clock, CheckWithoutPortFBlamesNoEntry)
{
    HeadlessContext ctx;
    CDev_TQ6B50x dev;
    // None of these four pins belongs to port F, so there is no GPIO-F entry to point at. The
    // messages must come all the same.
    ASSERT_TRUE(tdtest::SetPackagePins(dev, {"PA0/SDA1", "PA1/SCL1", "VDD", "VSS"}));
    SetClock(dev, kHircen, 1);
    SetClock(dev, kXmoscen, 1);
    dev.RecalcDerived();
    dev.RunChecks();
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : Select XIN(PF1) port", "Clock : Select XOUT(PF0) port"}));
    EXPECT_EQ(Blame(dev, "Clock"), -1);
}
