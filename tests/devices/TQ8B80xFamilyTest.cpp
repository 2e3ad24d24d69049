// TQ8B80x and TQ8B85x: the peripheral list of each sample package, the block defaults of a new
// project, the page dispatch by entry name, the check run and the sameness of the two classes.
#include <gtest/gtest.h>

#include <cstring>

#include "FamilyFactory.h"
#include "TQ8B80xFixture.h"
#include "register_style/CDev_TQ8B85x.h"

using namespace tq8b80test;
using namespace tq8b80;

namespace {

// Puts sample devices through their life in the shell: listing peripherals, resetting to defaults,
// recomputing derived values, building pages, running checks and saving. The two helpers turn the
// peripheral list into names, where order counts, or into a single entry. Tests that need no pages
// pair a HeadlessContext with SampleDevice, while the others use a Session, which holds both and
// makes the device current. SetClock writes only a register field, so a test that expects new
// frequencies calls RecalcDerived first.
std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

// Null for a name that is not in the list. The pointer goes into the device's own list, so it must
// not outlive the device or a rebuild of that list.
const peri_pin_struct* Entry(const CDev_Parent& dev, const std::string& name)
{
    const int i = dev.FindPeri(name);
    return i < 0 ? nullptr : &dev.peris[static_cast<std::size_t>(i)];
}

}  // namespace

TEST(TQ8B80xFamily, PeripheralListOfEachPackage)
{
    HeadlessContext ctx;
    // Built in list order, because the whole vector is compared: a peripheral in the wrong place
    // fails just as a missing one does.
    std::vector<std::string> all = {"Clock",  "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "GPIO-E", "GPIO-F",
                                    "ADC",    "FreeRunTimer", "I2C0", "I2C1"};
    for (int i = 0; i < 8; ++i)
        all.push_back("PWM" + std::to_string(i));
    all.insert(all.end(), {"SPI0", "SPI1"});
    for (int i = 0; i < 10; ++i)
        all.push_back("TIMER" + std::to_string(i));
    all.insert(all.end(), {"UART0", "UART1", "UART2", "UART3", "WDT", "OPTION"});
    // Guards the hand-built expectation itself: 11 leading entries, 8 PWM, 2 SPI, 10 TIMER and 6
    // closing ones make 37.
    ASSERT_EQ(all.size(), 37u);
    std::vector<std::string> withoutF = all;
    // Index 6 is GPIO-F: Clock is at 0 and GPIO-A at 1. An entry added ahead of it moves this
    // index.
    withoutF.erase(withoutF.begin() + 6);

    struct Case {
        const char* part;
        std::vector<std::string> entries;
        std::vector<std::string> adcPins;
    };
    // TQ8B804 has no AN8 to AN13 because those functions sit on PF0 to PF5, and the package lacks
    // port F.
    const Case cases[] = {
        {"TQ8B807", all, {"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN7", "AN8", "AN9", "AN10", "AN11",
                          "AN12", "AN13", "AN14", "AN15", "AVREF"}},
        {"TQ8B804", withoutF, {"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN7", "AN14", "AN15", "AVREF"}},
        {"TQ8B859", all, {"AN0", "AN1", "AN2", "AN3", "AN4", "AN5", "AN6", "AN7", "AN8", "AN9", "AN10", "AN11",
                          "AN12", "AN13", "AN14", "AN15", "AVREF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        auto dev = SampleDevice(c.part);
        ASSERT_NE(dev, nullptr);
        EXPECT_EQ(EntryNames(*dev), c.entries);
        EXPECT_EQ(Entry(*dev, "ADC")->pins, c.adcPins);
        EXPECT_EQ(Entry(*dev, "SPI1")->pins, (std::vector<std::string>{"SS1", "SCK1", "MISO1", "MOSI1"}));
        // The GPIO entry is enabled as soon as the list is built, while a timer starts disabled.
        EXPECT_TRUE(Entry(*dev, "GPIO-E")->enabled);
        EXPECT_FALSE(Entry(*dev, "TIMER9")->enabled);
    }
}

// The defaults of every block, as a new project starts: {block, instance, word or value, index, expected}.
TEST(TQ8B80xFamily, ANewProjectStartsFromTheDefaults)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    // The fill is nonzero so that an expected 0, such as the PLL word, passes only if
    // ResetDefaults really writes it. A block missing from this list would lose that proof.
    for (const char* id : {"Clock", "ADC", "FRT", "I2C", "PWMPRS", "PWM", "SPI", "TIMER", "UART", "WDT", "OPTION"})
        for (RegImage& b : dev->Blocks(id))
            std::memset(&b, 0x5A, sizeof b);  // whatever the last project left
    dev->ResetDefaults();

    struct Word {
        const char* block;
        int instance;
        int word;
        std::uint32_t value;
    };
    const Word words[] = {
        {"Clock", 0, 0, 0x55},   // ROSCEN 1, IOSC16EN 1, SXOSCEN 1, MXOSCEN 1
        {"Clock", 0, 11, 1},     // Main XTAL 8MHz
        {"Clock", 0, 3, 0},      // MCLK from the ring oscillator, undivided buses
        {"Clock", 0, 5, 0},      // PLL off
        {"ADC", 0, 1, 0},
        {"I2C", 0, 2, 32},       // slave address 0x10
        {"I2C", 1, 3, 64},
        {"I2C", 1, 8, 100},      // 100 kHz
        {"SPI", 0, 4, 2},
        {"SPI", 1, 6, 0x866},
        {"UART", 0, 14, 38400},
        {"UART", 3, 5, 3u << 9}, // 8 data bits
        {"UART", 2, 18, 3},      // priority 3
        {"TIMER", 9, 0, 0},
        {"PWMPRS", 1, 0, 0},
        {"WDT", 0, 2, 0},
        {"OPTION", 0, 0, 0},
    };
    for (const Word& w : words)
        EXPECT_EQ(dev->Block(w.block, w.instance)->word[w.word], w.value) << w.block << w.instance << " word " << w.word;

    struct Value {
        const char* block;
        int instance;
        int index;
        double value;
    };
    // Exact comparison of doubles is fine here, since 0, 1 and 32 have exact binary forms.
    const Value values[] = {
        {"Clock", 0, kPllOutValue, 32.0}, {"Clock", 0, kMclkValue, 0.0}, {"FRT", 0, 0, 1.0},
        {"PWM", 0, 2, 1.0},               {"PWM", 7, 2, 1.0},            {"PWM", 7, 0, 0.0},
        {"TIMER", 4, 0, 0.0},             {"WDT", 0, 0, 0.0},
    };
    for (const Value& v : values)
        EXPECT_EQ(dev->Block(v.block, v.instance)->value[v.index], v.value) << v.block << v.instance << " value " << v.index;
}

TEST(TQ8B80xFamily, ResetLeavesTheClockValuesAndExternalClocksAlone)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    // Moves MCLK off its default source, so that a frequency kept from before the reset can be
    // told from a recomputed one.
    SetClock(*dev, kMclksel, 3);
    dev->extClock[2].freq = 5e6;
    dev->RecalcDerived();
    EXPECT_EQ(dev->mclkHz, 16e6);  // the PLL input, bypassing the PLL
    dev->ResetDefaults();
    EXPECT_EQ(dev->mclkHz, 16e6);  // until the next recomputation
    EXPECT_EQ(dev->extClock[2].freq, 5e6);
    // The reset has put the clock registers back to the ring oscillator, but mclkHz is a stored
    // result. It drops from 16 MHz to 1 MHz only here.
    dev->RecalcDerived();
    EXPECT_EQ(dev->mclkHz, 1e6);
}

TEST(TQ8B80xFamily, PagesFollowTheSelectedEntry)
{
    struct Case {
        const char* entry;
        std::vector<std::string> groups;  // top-level names
    };
    // Group names need not be unique: the UART page has "Line Control reg." twice, so the names
    // are compared as an ordered list and not as a set.
    const Case cases[] = {
        {"Clock", {"Clock source control", "PLL Control", "BUS Clock Settings", "Clock Monitoring", "Clock out"}},
        {"GPIO-F", {"#88  : PF0/AN8", "#89  : PF1/AN9", "#90  : PF2/AN10", "#91  : PF3/AN11", "#92  : PF4/AN12",
                    "#93  : PF5/AN13"}},
        {"UART2", {"Line Control reg.", "FIFO control reg.", "Line Control reg.", "Inter-frame delay time reg.",
                   "Interrupt enable reg.", "Baudrate reg.", "Tx/Rx Buffers."}},
        {"I2C0", {"Control reg.", "Slave address reg", "Interrupt enable", "Timing reg."}},
        {"TIMER7", {"Control reg.", "Prescaler reg.", "General A reg.", "General B reg."}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "UART Echo example"}},
        {"ADC", {"Mode reg."}},
        {"FreeRunTimer", {"Control reg.", "Period reg."}},
        {"WDT", {"Control reg.", "Load reg."}},
        {"PWM5", {"Prescaler 4567", "Control", "Period, Duty"}},
        {"SPI1", {"Control reg.", "Baudrate, Enable", "Delay reg."}},
    };
    Session s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        ASSERT_TRUE(s.Select(c.entry));
        EXPECT_EQ(tdtest::TopLevelNames(s.ctx.grid), c.groups);
    }
    // The list size is the first index without an entry. The grid still holds the SPI1 page from
    // the last case, so a count of 0 also shows that the old page is removed. Session's destructor
    // sets this global back to 0 for the tests that follow.
    g_nSelPeri = static_cast<int>(s.dev->peris.size());  // past the list
    s.dev->BuildPeriGrid(&s.ctx.grid);
    EXPECT_EQ(s.ctx.grid.topLevelCount(), 0);
}

TEST(TQ8B80xFamily, ChecksRunInOrderAndReportNothingToTheShell)
{
    Session s;
    // A new project has both crystal oscillators on but no crystal pins chosen, which the checks
    // would report. With both off, the message count can be 0.
    SetClock(*s.dev, kMxoscen, 0);
    SetClock(*s.dev, kSxoscen, 0);
    s.dev->RecalcDerived();
    // Taken as a base because only the one refresh made by RunChecks matters, not how many came
    // before it.
    const int refreshes = s.ctx.periList.refreshes;
    // The result is false with no messages and, further down, with two, so it can't be used to
    // tell whether problems were found. The count line tells that.
    EXPECT_FALSE(s.dev->RunChecks());
    EXPECT_EQ(s.ctx.output.lines, std::vector<std::string>{"Message count is 0"});
    EXPECT_EQ(s.ctx.periList.refreshes, refreshes + 1);

    SetClock(*s.dev, kMxoscen, 1);  // crystal pins not chosen
    EXPECT_FALSE(s.dev->RunChecks());
    // The new count has to be the first line, so the output of the earlier run must not remain
    // ahead of it.
    EXPECT_EQ(s.ctx.output.lines.front(), "Message count is 2");
}

TEST(TQ8B80xFamily, TheDefineListStartsEmpty)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    // Text left from earlier shows that the recomputation replaces the list instead of appending
    // to it.
    dev->defines = "stale";
    dev->RecalcDerived();
    EXPECT_EQ(dev->defines, "");
}

// A TQ8B85x device is a TQ8B80x in every respect: the same list, pages, values and project file.
TEST(TQ8B80xFamily, TQ8B85xBehavesAsTQ8B80x)
{
    HeadlessContext ctx;
    std::unique_ptr<CDev_Parent> made(MakeFamilyDevice("TQ8B85x"));
    ASSERT_NE(dynamic_cast<CDev_TQ8B85x*>(made.get()), nullptr);
    EXPECT_TRUE(made->hasClockView);

    TempDir dir;
    std::string saved[2];
    const char* parts[] = {"TQ8B807", "TQ8B859"};
    for (int i = 0; i < 2; ++i) {
        auto dev = SampleDevice(parts[i]);
        ASSERT_NE(dev, nullptr);
        MakeCurrentDevice(*dev);
        // Selects the PLL, whose default output is 32 MHz, so the saved files hold a setting that
        // differs from the defaults.
        SetClock(*dev, kMclksel, 2);
        dev->RecalcDerived();
        EXPECT_EQ(dev->mclkHz, 32e6);
        // SaveDeviceSettings takes its target from this global. Each part gets its own file, and
        // the later byte comparison requires that nothing in the contents depends on the part
        // name.
        g_strVdaPath = dir / (std::string(parts[i]) + ".vda");
        ASSERT_TRUE(dev->SaveDeviceSettings());
        saved[i] = ReadFileBytes(g_strVdaPath);
    }
    EXPECT_NE(dynamic_cast<CDev_TQ8B85x*>(SampleDevice("TQ8B859").get()), nullptr);
    EXPECT_EQ(saved[0], saved[1]);
    // The path is global and would otherwise still name a file in this test's temporary folder.
    g_strVdaPath.clear();
}
