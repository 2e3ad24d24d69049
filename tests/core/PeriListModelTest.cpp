// The peripheral list: definition strings turned into entries, look-up and the enable toggle.
#include <gtest/gtest.h>

#include "CDev_Parent.h"
#include "TestSupport.h"

namespace {

// A 16-pin package with ports A, B and C, analog inputs AN0, AN1 and AN5, and a UART.
class PeriListModel : public ::testing::Test {
protected:
    // Pins 10 to 15 stay nameless. AN2 to AN4 are absent on purpose, so that expanding "AN#" has a
    // gap to cross.
    void SetUp() override
    {
        ASSERT_TRUE(dev.SetPackage("PART", "TSSOP", 16));
        const char* names[] = {"VDD",      "PA0/TXD0/AN0", "PA1/RXD0/AN1", "PB0/AN5", "PC3", "VSS",
                               "PB1/SCL0", "PB2/SDA0",     "nRESET",       "",        "",    "",
                               "",         "",             "",             "AVREF"};
        for (int n = 1; n <= 16; ++n)
            dev.Pin(n)->names = names[n - 1];
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const auto& e : dev.peris)
            out.push_back(e.name);
        return out;
    }

    HeadlessContext ctx;
    CDev_Parent dev;
};

using Pins = std::vector<std::string>;

// Blanks, commas and colons separate the words, and runs of them count as one. The first word
// names the entry and the rest are its pin functions, each cut to 15 characters. A word ending in
// "#" is replaced by the numbered names the package carries: "AN#" gives AN0, AN1 and AN5, while
// "T#" gives nothing, as no pin has a T followed by a number.
TEST_F(PeriListModel, DefinitionGivesNameAndPinFunctions)
{
    struct Case {
        const char* definition;
        const char* name;
        Pins pins;
    };
    const std::vector<Case> cases = {
        {"UART0 TXD0 RXD0", "UART0", {"TXD0", "RXD0"}},
        {"UART0,TXD0:RXD0", "UART0", {"TXD0", "RXD0"}},
        {"  UART0   TXD0 ,RXD0", "UART0", {"TXD0", "RXD0"}},
        {"ADC AN# AVREF", "ADC", {"AN0", "AN1", "AN5", "AVREF"}},
        {"AN# AN#", "AN#", {"AN0", "AN1", "AN5"}},                  // "#" only expands pin functions
        {"I2C0 SCL0 SDA0 SMBA0", "I2C0", {"SCL0", "SDA0", "SMBA0"}},  // names no pin carries stay
        {"TIMER AbcdefghijklmnopqrsT T#", "TIMER", {"Abcdefghijklmno"}},
        {"AbcdefghijklmnopqrsT", "Abcdefghijklmno", {}},
        {"GPIO-B PB", "GPIO-B", {"PB"}},
    };
    for (const Case& c : cases) {
        // Starts each case with an empty list, so the entry under test is at index 0.
        dev.peris.clear();
        dev.AddPeriDefinition(c.definition);
        ASSERT_EQ(dev.peris.size(), 1u) << c.definition;
        EXPECT_EQ(dev.peris[0].name, c.name) << c.definition;
        EXPECT_EQ(dev.peris[0].pins, c.pins) << c.definition;
        EXPECT_EQ(dev.peris[0].errTarget, -1);
    }
}

// "GPIO-E" and "GPIO-d" name ports without a pin here, and "GPIO-" has no letter, so they are
// dropped. Port B does exist, but the lower-case spelling does not name it. Entries that are no
// ports go in unchecked.
TEST_F(PeriListModel, PortEntryOnlyForPortsThePackageHas)
{
    for (const char* d : {"Clock XIN XOUT", "GPIO-A PA", "GPIO-E PE", "GPIO-C PC", "GPIO- PX", "gpio-b PB", "GPIO-d PD",
                          "UART0 TXD0 RXD0"})
        dev.AddPeriDefinition(d);
    // The port letter is upper case: "gpio-b" names no port.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Clock", "GPIO-A", "GPIO-C", "UART0"}));
    EXPECT_EQ(dev.peris[1].pins, Pins{"PA"});
}

TEST_F(PeriListModel, EmptyDefinitionsAddNothing)
{
    dev.AddPeriDefinition(" ,: ,");
    dev.AddPeriDefinition("");
    dev.AddPeriDefinition(nullptr);
    EXPECT_TRUE(dev.peris.empty());
    // With false the name is added as a pin function to the latest entry; with true, as used
    // further down, it starts a new entry. The result is an index, or -1 if nothing was added.
    EXPECT_EQ(dev.AddPeriItem("TXD0", false), -1);  // no entry to add it to
    EXPECT_TRUE(dev.peris.empty());
}

TEST_F(PeriListModel, EntryKeepsAtMostEightyPinFunctions)
{
    std::string definition = "BIG";
    // Five more than fit: F0 to F79 are kept and F80 to F84 dropped, without losing the entry
    // itself.
    for (int i = 0; i < 85; ++i)
        definition += " F" + std::to_string(i);
    dev.AddPeriDefinition(definition.c_str());
    ASSERT_EQ(dev.peris[0].pins.size(), 80u);
    EXPECT_EQ(dev.peris[0].pins.back(), "F79");
    EXPECT_EQ(dev.AddPeriItem("F80", false), -1);
}

// "Clock" must match as a whole word, while "GPIO" is enough as a beginning; both ignore case. So
// "GPIOX" is fixed but "Clocks" and "GPI" are not. A fixed entry stays on through both toggles,
// and another one goes on and then off again.
TEST_F(PeriListModel, ClockAndPortsStartEnabledAndStayEnabled)
{
    const std::vector<std::pair<const char*, bool>> cases = {
        {"Clock", true}, {"CLOCK", true}, {"cLoCk", true}, {"GPIO-A", true}, {"gpio-c", true},
        {"GPIOX", true}, {"UART0", false}, {"Clocks", false}, {"GPI", false},
    };
    for (auto [name, fixed] : cases) {
        const int i = dev.AddPeriItem(name, true);
        ASSERT_GE(i, 0);
        EXPECT_EQ(dev.peris[i].enabled, fixed) << name;
        dev.TogglePeri(i);
        EXPECT_EQ(dev.peris[i].enabled, true) << name;
        dev.TogglePeri(i);
        EXPECT_EQ(dev.peris[i].enabled, fixed) << name;
    }
}

TEST_F(PeriListModel, ToggleOutsideTheListChangesNothing)
{
    dev.AddPeriDefinition("UART0 TXD0 RXD0");
    dev.TogglePeri(-1);
    // With one entry in the list, 1 is the first index past its end.
    dev.TogglePeri(1);
    EXPECT_FALSE(dev.peris[0].enabled);
}

// "uart0" also stands at index 3, but the earlier entry at 1 wins. "UART" is only part of a name
// and does not match.
TEST_F(PeriListModel, FindPeriIgnoresCaseAndTakesTheFirst)
{
    for (const char* d : {"Clock", "UART0 TXD0", "UART1", "uart0 RXD0"})
        dev.AddPeriDefinition(d);
    EXPECT_EQ(dev.FindPeri("uart0"), 1);
    EXPECT_EQ(dev.FindPeri("UART1"), 2);
    EXPECT_EQ(dev.FindPeri("UART"), -1);
    EXPECT_EQ(dev.FindPeri(""), -1);
}

// The base class has no peripherals or settings of its own, yet its steps report success, so
// callers can run them on a plain device without special handling.
TEST(PeriList, BaseDeviceListsNothingAndItsChecksOnlyRefreshTheList)
{
    HeadlessContext ctx;
    CDev_Parent dev;
    dev.BuildPeriList();
    EXPECT_TRUE(dev.peris.empty());
    EXPECT_TRUE(dev.LoadDeviceSettings());
    EXPECT_TRUE(dev.SaveDeviceSettings());
    EXPECT_TRUE(dev.BuildPeriGrid(&ctx.grid));
    EXPECT_TRUE(dev.RunChecks());
    EXPECT_EQ(ctx.periList.refreshes, 1);
    EXPECT_TRUE(ctx.output.lines.empty());
    App().periList = nullptr;  // no pane: nothing to refresh, still no failure
    EXPECT_TRUE(dev.RunChecks());
}

TEST(PeriList, FreshDeviceHasZeroClockSlotsAndNoFiles)
{
    CDev_Parent dev;
    for (const ClockItem& c : dev.clockItems) {
        EXPECT_EQ(c.source, 0);
        EXPECT_EQ(c.divisor, 0);
        EXPECT_EQ(c.freq, 0.0);
    }
    EXPECT_FALSE(dev.hasClockView);
    EXPECT_FALSE(dev.AnyCodeFileOpen());
    EXPECT_EQ(dev.pinCount, 0);
    // With no package set even pin 1 is out of range, which has to give -1 and not a read from the
    // empty pin list.
    EXPECT_EQ(dev.GetPinPort(1), -1);
}

} // namespace
