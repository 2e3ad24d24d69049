// Table-driven families: peripheral lists, page dispatch by entry name and new-project defaults.
#include <gtest/gtest.h>

#include "table_driven/ClockTables.h"
#include "TableDrivenFixture.h"

using namespace tdtest;

namespace {

// Copies the names in list order, so comparing the result with a literal list checks order, count
// and repeated names in one go.
std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const auto& p : dev.peris)
        names.push_back(p.name);
    return names;
}

}  // namespace

// Each sample project is loaded under a family name, and dev_TQ4D is loaded twice because the same
// folder serves TQ4D20x and TQ4D25x with different entry counts (42 and 40).
TEST(TableDrivenPages, SampleDevicesListTheirEntriesInDefinitionOrder)
{
    HeadlessContext ctx;
    struct Case {
        std::string folder;
        std::string family;
        std::size_t entries;
        bool hasPortG;
    };
    const Case cases[] = {
        {"dev_TQ8D40x", "TQ8D40x", 45, true},  // 46 definitions, no port-E pin in the package
        {"dev_TQ4D", "TQ4D20x", 42, true},
        {"dev_TQ4D", "TQ4D25x", 40, true},
        {"dev_TQ4D35x", "TQ4D35x", 45, false},
    };
    for (const Case& c : cases) {
        auto dev = SampleDevice(c.folder, c.family);
        // A failed load is recorded without ending the test. The null check then skips to the next
        // case, so one bad sample neither hides the other families nor gets dereferenced.
        EXPECT_NE(dev, nullptr) << c.family;
        if (!dev)
            continue;
        EXPECT_EQ(dev->peris.size(), c.entries) << c.family;
        // FindPeri gives the index of the entry, or -1 when the name is not in the list, so an
        // index of 0 or more means the port is present.
        EXPECT_EQ(dev->FindPeri("GPIO-G") >= 0, c.hasPortG) << c.family;
        EXPECT_EQ(dev->peris.front().name, "Clock");
        EXPECT_EQ(dev->peris.back().name, "OPTION");
        EXPECT_TRUE(dev->hasClockView);
    }
}

// Pins down the full list of 46 names. Tables elsewhere that refer to entries by position would
// shift if a definition were inserted or moved, and the exact comparison shows where.
TEST(TableDrivenPages, TQ8D406ListOrder)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ8D40x");
    const std::vector<std::string> expected = {
        "Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "GPIO-E", "GPIO-F", "GPIO-G", "WDT", "FRT",
        "DMA0", "DMA1", "DMA2", "DMA3", "DMA4", "DMA5", "DMA6", "DMA7", "ADC0", "ADC1",
        "AFE0", "AFE1", "AFE2", "AFE3", "MPWM0", "MPWM1", "TIMER0", "TIMER1", "TIMER2", "TIMER3",
        "TIMER4", "TIMER5", "TIMER6", "TIMER7", "I2C0", "I2C1", "SPI0", "SPI1", "UART0", "UART1",
        "UART2", "UART3", "QEI0", "QEI1", "CRC", "OPTION"};
    EXPECT_EQ(EntryNames(*dev), expected);
    const auto& adc0 = dev->peris[static_cast<std::size_t>(dev->FindPeri("ADC0"))];
    EXPECT_EQ(adc0.pins.size(), 16u);
    EXPECT_EQ(adc0.pins.back(), "AN15");
}

// The list is already filled when SmallDevice returns. A second BuildPeriList has to clear it
// before adding entries, otherwise the size would be 2n instead of n.
TEST(TableDrivenPages, RebuildingTheListStartsAfresh)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    const std::size_t n = dev->peris.size();
    dev->BuildPeriList();
    EXPECT_EQ(dev->peris.size(), n);
    EXPECT_EQ(dev->FindPeri("GPIO-G"), -1);  // no "GPIO-G PG" in the TQ4D35x list
}

// Selects entries by name on one device and one grid, and compares the complete list of top-level
// groups. Groups left over from the page before would therefore fail the next case.
TEST(TableDrivenPages, EachEntryNameBuildsItsPage)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    struct Case {
        std::string entry;
        std::vector<std::string> groups;
    };
    // "clock" must give the same page as "Clock", so the dispatch on this name ignores case.
    // "MCCR6" stands twice because the page has two groups of that title, and the GPIO page has
    // one group for each port-C pin of the small package.
    const Case cases[] = {
        {"Clock", {"Clock source control", "Clock Monitoring", "Clock out", "PLL Control",
                   "External Oscillator control", "MCCR1", "MCCR2", "MCCR3", "MCCR4", "MCCR5", "MCCR6", "MCCR6"}},
        {"clock", {"Clock source control", "Clock Monitoring", "Clock out", "PLL Control",
                   "External Oscillator control", "MCCR1", "MCCR2", "MCCR3", "MCCR4", "MCCR5", "MCCR6", "MCCR6"}},
        {"GPIO-C", {"#5   : PC0/RXD0/SWCLK/TCK", "#16  : PC1/TXD0/SWDIO/TMS", "#6   : PC2/TDO", "#7   : PC12/XIN",
                    "#8   : PC13/XOUT"}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "UART Echo example"}},
        {"UART3", {"Line Control reg.", "Interrupt enable reg.", "Baudrate reg."}},
        {"CRC", {"Control reg."}},
    };
    for (const Case& c : cases) {
        Select(*dev, ctx.grid, c.entry);
        EXPECT_EQ(TopLevelNames(ctx.grid), c.groups) << c.entry;
    }
}

// The Clock page is built first so that the grid has content. An empty grid afterwards then proves
// that BuildPeriGrid clears it, not that it was never filled.
TEST(TableDrivenPages, SelectionOutsideTheListLeavesTheGridEmpty)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ8D40x");
    Select(*dev, ctx.grid, "Clock");
    ASSERT_GT(ctx.grid.topLevelCount(), 0);
    // One index lies below the list and one far above its 46 entries. Both calls still return
    // true: a selection without a page counts as handled, not as a failure.
    for (int index : {-1, 1000}) {
        g_nSelPeri = index;
        EXPECT_TRUE(dev->BuildPeriGrid(&ctx.grid));
        EXPECT_EQ(ctx.grid.topLevelCount(), 0);
        EXPECT_TRUE(dev->RefreshPeriGrid(&ctx.grid));
    }
}

// Compares the text the page shows, not the stored numbers, so the three decimals and the "Error"
// of CLKO are part of what is checked. MCLK starts on LSI, hence 0.500 MHz for both MCLK and HCLK.
TEST(TableDrivenPages, NewProjectClockPageShowsTheDefaults)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    Select(*dev, ctx.grid, "Clock");
    const std::pair<std::string, std::string> expected[] = {
        {"LSICON", "Enable"}, {"HSICON", "Enable"}, {"HSECON", "Enable"}, {"LSECON", "Disable"},
        {"XTAL(MHz)", "8.000"}, {"MCLKSEL", "LSI"}, {"MCLK(MHz)", "0.500"}, {"HCLK(MHz)", "0.500"},
        {"PLL Output(MHz)", "8.000"}, {"CLKO(MHz)", "Error"},
    };
    for (const auto& [item, value] : expected) {
        const Property* p = ctx.grid.findItem(item);
        // Has to stop the test on a missing item, because the next line dereferences the pointer.
        ASSERT_NE(p, nullptr) << item;
        EXPECT_EQ(p->valueText(), value) << item;
    }
}

// Reads the register blocks of a fresh device directly, without building a page, so the values
// come from the defaults and not from an edit.
TEST(TableDrivenPages, NewProjectBlocksHoldTheFamilyDefaults)
{
    HeadlessContext ctx;
    for (const char* family : {"TQ8D40x", "TQ4D20x", "TQ4D25x", "TQ4D35x"}) {
        auto dev = SmallDevice(family);
        TableDrivenFamily& td = Family(*dev);
        // Two defaults depend on this flag: I2C word 8 is 100 in TQ8D40x and 0 in the TQ4D
        // families, and there are 8 DMA blocks instead of 15.
        const bool tq8d = std::string(family) == "TQ8D40x";
        for (const RegImage& b : td.Blocks("I2C")) {
            EXPECT_EQ(b.word[2], 32u) << family;
            EXPECT_EQ(b.word[3], 64u) << family;
            EXPECT_EQ(b.word[8], tq8d ? 100u : 0u) << family;
        }
        for (const RegImage& b : td.Blocks("SPI")) {
            EXPECT_EQ(b.word[4], 2u) << family;
            EXPECT_EQ(b.word[6], 0x10101u) << family;
        }
        for (const RegImage& b : td.Blocks("UART")) {
            EXPECT_EQ(b.word[11], 9600u) << family;
            EXPECT_EQ(b.word[4], 3u) << family;
        }
        const std::size_t dmaBlocks = tq8d ? 8 : 15;
        EXPECT_EQ(td.Blocks("DMA").size(), dmaBlocks) << family;
        for (const RegImage& b : td.Blocks("DMA"))
            for (int i = 0; i < kRegWords; ++i)
                EXPECT_EQ(b.word[i], 0u);
        // The first seven clock items start with divisor 1 and the other nine with 0. They are
        // read before RecalcDerived runs below, so these are the plain defaults.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(dev->clockItems[i].source, 0);
            EXPECT_EQ(dev->clockItems[i].divisor, 1);
            EXPECT_EQ(dev->clockItems[i].freq, 0.0);
        }
        for (int i = 7; i < 16; ++i)
            EXPECT_EQ(dev->clockItems[i].divisor, 0);
        EXPECT_EQ(td.clock.value[td::kXtalValue], 8.0);
        // The recomputation runs before defines is read, so the check covers the derived text and
        // not just the state after construction.
        dev->RecalcDerived();
        EXPECT_EQ(dev->defines, "") << family;
    }
}

// Changes the clock block through the page and two register blocks directly, then expects one
// ResetDefaults to restore them. DMA block 14 is the last of the 15 in this family, so a reset
// that stops short of the end is caught.
TEST(TableDrivenPages, ResetDefaultsUndoesEdits)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    TableDrivenFamily& td = Family(*dev);
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source control", "MCLKSEL", "HSE"));
    td.Block("UART", 2)->word[11] = 115200;
    td.Block("DMA", 14)->word[0] = 7;
    dev->ResetDefaults();
    EXPECT_EQ(CDev_Parent::GetFieldValue(td.clock, td.desc().clockFields, td::kMclksel), 0u);
    EXPECT_EQ(td.Block("UART", 2)->word[11], 9600u);
    EXPECT_EQ(td.Block("DMA", 14)->word[0], 0u);
}

// Follows an edit from the page to the stored words and on to the derived frequencies. No
// RecalcDerived is called here, so Edit itself has to lead to the recomputation.
TEST(TableDrivenPages, ClockEditsReachTheBlockAndTheRecomputation)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    TableDrivenFamily& td = Family(*dev);
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source control", "MCLKSEL", "HSI"));
    // freq is held in Hz while the page shows MHz: 32000000.0 appears as "32.000".
    EXPECT_EQ(td.freq[kMclk], 32000000.0);
    EXPECT_EQ(Value(ctx.grid, "Clock source control", "MCLK(MHz)"), "32.000");
    // The UART selector lives in the second group titled "MCCR6".
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCCR6", "UARTCSEL", "HSI"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCCR6", "UARTCDIV", "2"));
    // HSI is stored as source 3, and the 32 MHz of HSI divided by 2 gives the 16 MHz expected for
    // item 12.
    EXPECT_EQ(td.clockItems[12].source, 3);
    EXPECT_EQ(td.clockItems[12].freq, 16000000.0);
}

TEST(TableDrivenPages, OptionEditsChangeOnlyTheOptionBlock)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ8D40x");
    TableDrivenFamily& td = Family(*dev);
    Select(*dev, ctx.grid, "OPTION");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "UART Echo example", "UART Echo", "UART2"));
    // The stored word is one more than the UART number: UART2 is kept as 3, while the define
    // derived from it says 2.
    EXPECT_EQ(td.Block("OPTION", 0)->word[4], 3u);
    EXPECT_EQ(dev->defines, "_DEMO_UART_ECHO=2");
}
