// TQ6N families: construction, peripheral lists, the routing of entries to pages and blocks,
// the GPIO port pages, the TQ6W90x pin capabilities and the pages routed to shared bodies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Tq6nFixture.h"

using namespace tdtest;
using namespace tq6ntest;

namespace {

std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

// Makes an item that belongs to no page yet. The caller owns it until it is moved into a group;
// the value is given at creation and the options follow, so it should be one of them.
std::unique_ptr<Property> ChoiceItem(const std::string& name, const std::vector<std::string>& options,
                                     const std::string& value)
{
    auto p = Property::MakeChoice(name, value, "");
    for (const std::string& o : options)
        p->addOption(o);
    return p;
}

}  // namespace

// Checks the frequencies a device has right after construction, before a clock setting is edited.
// MCLK, HCLK and PCLK all start at the HIRC rate, so PCLK is 40 MHz on TQ6W90x and 32 MHz on the
// other three.
TEST(Tq6nFamily, ConstructionSetsTheClockConstantsOfEachFamily)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        double hirc, wdtrc;
    };
    const Case cases[] = {
        {"TQ6N50x", 32e6, 32000}, {"TQ6N60x", 32e6, 32000}, {"TQ6N65x", 32e6, 32000}, {"TQ6W90x", 40e6, 40000},
    };
    for (const Case& c : cases) {
        auto dev = MakeFamily(c.family);
        Tq6nFamily& f = Frame(*dev);
        EXPECT_TRUE(dev->hasClockView) << c.family;
        EXPECT_TRUE(f.classDefines.empty()) << c.family;
        const std::pair<Tq6nClock, double> expected[] = {
            {kHircNominal, c.hirc}, {kXmoscNominal, 8e6}, {kXsoscNominal, 32768}, {kWdtrcNominal, c.wdtrc},
            {kHircFreq, c.hirc},    {kXmoscFreq, 8e6},    {kXsoscFreq, 32768},    {kWdtrcFreq, c.wdtrc},
            {kMclkFreq, c.hirc},    {kHclkFreq, c.hirc},  {kPclkFreq, c.hirc},
        };
        // Exact comparison of doubles is fine here, as these whole numbers have exact binary
        // forms.
        for (const auto& [place, hz] : expected)
            EXPECT_EQ(f.clockHz[place], hz) << c.family << " place " << place;
    }
}

TEST(Tq6nFamily, APortWithoutPinsHasNoEntryAndTheOthersKeepTheirOrder)
{
    HeadlessContext ctx;
    auto dev = FixtureDevice("TQ6N50x");
    ASSERT_NE(dev, nullptr);
    const std::vector<std::string> names = EntryNames(*dev);
    // Seven entries reach from the clock through the five remaining ports to ADC, the first entry
    // after them; this shows that the gap left by port B is closed without moving the others.
    const std::vector<std::string> head(names.begin(), names.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{"Clock", "GPIO-A", "GPIO-C", "GPIO-D", "GPIO-E", "GPIO-F", "ADC"}));
    EXPECT_EQ(names.back(), "OPTION");
    EXPECT_EQ(names.size(), 28u);  // the 29 definitions less GPIO-B
}

TEST(Tq6nFamily, EntriesClaimThePinFunctionsTheirDefinitionsName)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        const char* entry;
        std::vector<std::string> pins;
    };
    // The pin lists are compared with their order. The ADC row of TQ6N50x keeps numeric order, AN7
    // before AN12, where sorting by text would give AN12 first. The empty list of WakeupTimer
    // expects an entry that claims no pin.
    const Case cases[] = {
        // TIMER41 claims TIMER42's outputs, as its definition reads.
        {"TQ6N50x", "TIMER41", {"T42OUTA", "T42OUTB", "T41INP", "EC41"}},
        // AN# stands for the AN names some pin carries, in number order; named functions stay.
        {"TQ6N50x", "ADC", {"AN0", "AN1", "AN7", "AN12", "ADTRG"}},
        {"TQ6N50x", "LCD", {"COM0", "COM2", "SEG3", "SEG22", "VLC0"}},
        {"TQ6N60x", "CMP0", {"CP0OUT", "CP0P0", "CP1POS", "CP0N0", "CP0N1", "CP0N2"}},
        {"TQ6N60x", "TIMER11", {"T12OUTA", "T12OUTB", "T11INP", "EC11"}},
        {"TQ6W90x", "ADC", {"AN6", "AN7", "AVREF"}},
        {"TQ6W90x", "WakeupTimer", {}},
    };
    for (const Case& c : cases) {
        auto dev = FixtureDevice(c.family);
        ASSERT_NE(dev, nullptr) << c.family;
        const int entry = dev->FindPeri(c.entry);
        // A negative index means that the entry was not found; the assertion stops the test before
        // the cast below turns it into a huge one.
        ASSERT_GE(entry, 0) << c.family << " " << c.entry;
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(entry)].pins, c.pins) << c.family << " " << c.entry;
    }
}

// The frame skips a step on blocks it does not know, so a misspelt id would quietly drop a
// page, a check, a generator or a record.
TEST(Tq6nFamily, EveryEntryRoutesToABlockAndEveryOrderNamesBlocksTheFamilyHas)
{
    HeadlessContext ctx;
    for (const char* family : kFamilies) {
        auto dev = SampleOf(family);
        ASSERT_NE(dev, nullptr) << family;
        Tq6nFamily& f = Frame(*dev);
        for (const peri_pin_struct& entry : dev->peris) {
            // The clock and the ports are left out because they are not matched by instance name;
            // a port is recognised by PortOfEntry.
            if (entry.name == "Clock" || f.PortOfEntry(entry.name) >= 0)
                continue;
            bool routed = false;
            // Tries the instance names of all blocks, ignoring case; "SPI1", for instance, should
            // be found as instance 1 of the block "SPI". A new peripheral definition therefore
            // needs a block whose id and count produce its name.
            for (const BlockSpec& blockSpec : f.Desc().blocks)
                for (int i = 0; i < blockSpec.count; ++i)
                    routed = routed || EqualsNoCase(Tq6nFamily::InstanceName(blockSpec, i), entry.name);
            EXPECT_TRUE(routed) << family << " " << entry.name;
        }
        // A step marked `own` need not name a block, so only the others are looked up. The checks
        // below follow the same rule, and generation steps express it through GenForm::Own.
        for (const FamilyStep& s : f.Desc().recompute)
            EXPECT_TRUE(s.own || f.SpecOf(s.blocks)) << family << " recompute " << s.blocks;
        for (const FamilyStep& s : f.Desc().checks)
            EXPECT_TRUE(s.own || f.SpecOf(s.blocks)) << family << " check " << s.blocks;
        for (const GenStep& s : f.Desc().generation)
            EXPECT_TRUE(s.form == GenForm::Own || f.SpecOf(s.blocks)) << family << " generation " << s.blocks;
        for (const Tq6nRecord& r : f.tq6n().records) {
            const BlockSpec* blockSpec = f.SpecOf(r.blocks);
            // Must stop here on failure, since the pointer is used in the next check.
            ASSERT_NE(blockSpec, nullptr) << family << " record " << r.blocks;
            // A record needs a block with a file key and a range inside its instances. `last` is
            // inclusive, so it must be below `count`: a record for instance 1 alone needs a block
            // with at least two.
            EXPECT_TRUE(blockSpec->key != 0 && r.first >= 0 && r.first <= r.last && r.last < blockSpec->count)
                << family << " record " << r.blocks;
        }
    }
}

TEST(Tq6nFamily, APortEntryBuildsThePageOfItsLetter)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    ASSERT_NE(dev, nullptr);
    PropertyGrid& grid = ctx.grid;
    Select(*dev, grid, "GPIO-C");  // third port entry, port 2
    // The group names are the pin headings, padded after the number, and they serve as keys for
    // the edits below; a changed heading breaks those lookups too.
    EXPECT_EQ(TopLevelNames(grid), (std::vector<std::string>{"#12  : PC5/SWDIO/LPRXD0/MOSI10", "#13  : PC6/SWCLK/LPTXD0/MOSI10"}));
    EXPECT_EQ(Value(grid, "#12  : PC5/SWDIO/LPRXD0/MOSI10", "In/Out"), "Input");

    // The edits go in by their displayed texts and are read back from the pins as numbers: "EINT2"
    // becomes vector 2 and "edge Rising" mode 5.
    ASSERT_TRUE(Edit(*dev, grid, "#12  : PC5/SWDIO/LPRXD0/MOSI10", "Interrupt Vector", "EINT2"));
    ASSERT_TRUE(Edit(*dev, grid, "#12  : PC5/SWDIO/LPRXD0/MOSI10", "Interrupt", "edge Rising"));
    ASSERT_TRUE(Edit(*dev, grid, "#13  : PC6/SWCLK/LPTXD0/MOSI10", "Function", "LPTXD0"));
    EXPECT_EQ(dev->Pin(12)->irqVector, 2);
    EXPECT_EQ(dev->Pin(12)->irqMode, 5);
    EXPECT_EQ(dev->GetPinSelFunc(13), "LPTXD0");
}

TEST(Tq6nFamily, WithoutASelectedEntryThePageStaysEmptyAndEditsChangeNothing)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    ASSERT_NE(dev, nullptr);
    PropertyGrid& grid = ctx.grid;
    // Fills the grid first, so the empty page expected below proves that the old items were
    // removed and not just that none were added.
    Select(*dev, grid, "OPTION");
    ASSERT_GT(grid.topLevelCount(), 0);
    // A copy, not a reference; a reference would be compared with itself at the end.
    const RegImage before = BlockOf(*dev, "OPTION", 0);
    // The two indexes just outside the list: one before the first entry and one past the last.
    for (int selected : {-1, static_cast<int>(dev->peris.size())}) {
        g_nSelPeri = selected;
        EXPECT_TRUE(dev->BuildPeriGrid(&grid));
        EXPECT_EQ(grid.topLevelCount(), 0);
        // An item styled after the OPTION page shown before. If the edit were still routed to that
        // page in spite of the invalid selection, the block comparison at the end could catch it.
        auto group = Property::MakeGroup("Debug Message Option");
        Property* item = group->addSubItem(ChoiceItem("Debug Message", {"Disable", "Enable"}, "Enable"));
        EXPECT_TRUE(dev->OnPeriPropChanged(item));
        EXPECT_TRUE(dev->RefreshPeriGrid(&grid));
    }
    EXPECT_EQ(std::memcmp(&before, &BlockOf(*dev, "OPTION", 0), sizeof(RegImage)), 0);
}

TEST(Tq6nFamily, NothingFailingShowsOnlyTheMessageCount)
{
    HeadlessContext ctx;
    for (const char* family : kFamilies) {
        auto dev = SampleOf(family);
        ASSERT_NE(dev, nullptr) << family;
        // A leftover line that the check run has to clear, since the output is compared as a
        // whole.
        ctx.output.lines = {"old line"};
        // The context is shared by the four families and its counter keeps growing, so the test
        // compares with the count taken just before the run.
        const int refreshes = ctx.periList.refreshes;
        dev->RunChecks();
        EXPECT_EQ(ctx.output.lines, std::vector<std::string>{"Message count is 0"}) << family;
        EXPECT_EQ(ctx.periList.refreshes, refreshes + 1) << family;
    }
}

TEST(Tq6nW90x, OnlyPinsOnTheInterruptLinesOfferTheInterruptItems)
{
    HeadlessContext ctx;
    auto dev = FixtureDevice("TQ6W90x");
    ASSERT_NE(dev, nullptr);
    struct Case {
        int pin;
        int caps;
        int attr;
    };
    // The two capability values differ in one bit, 0x7F - 0x3F = 0x40. Pins that have it offer the
    // interrupt items and those without it do not, while the attribute is the same for both
    // groups.
    const Case cases[] = {
        {1, 0x00, 0},     // VDD: no port pin
        {2, 0x7F, 0x04},  // PA5
        {3, 0x3F, 0x04},  // PA6: the gap in port A
        {4, 0x7F, 0x04},  // PA7
        {5, 0x3F, 0x04},  // PA12: past PA11
        {6, 0x7F, 0x04},  // PB3
        {7, 0x3F, 0x04},  // PB4
        {8, 0x7F, 0x04},  // PE3
        {9, 0x3F, 0x04},  // PE4
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dev->Pin(c.pin)->caps, c.caps) << "pin " << c.pin;
        EXPECT_EQ(dev->Pin(c.pin)->attr, c.attr) << "pin " << c.pin;
    }
    PropertyGrid& grid = ctx.grid;
    Select(*dev, grid, "GPIO-A");
    // "<missing>" stands for an item that is not on the page. Pin 3 lacks only the interrupt
    // items: its Debounce item is still there, as the next line shows.
    EXPECT_EQ(Value(grid, "#3   : PA6/AN6", "Interrupt"), "<missing>");
    EXPECT_EQ(Value(grid, "#3   : PA6/AN6", "Debounce"), "Disable");
    EXPECT_EQ(Value(grid, "#4   : PA7/AN7/AVREF", "Interrupt"), "Disable");
    EXPECT_EQ(Value(grid, "#4   : PA7/AN7/AVREF", "Interrupt Vector"), "EINT0");

    // The other families offer the interrupt items on every port pin.
    auto n65 = FixtureDevice("TQ6N65x");
    ASSERT_NE(n65, nullptr);
    EXPECT_EQ(n65->Pin(5)->caps, 0x7F);  // PC6
    EXPECT_EQ(n65->Pin(1)->caps, 0x00);  // VDD
}

TEST(Tq6nN65x, SpiEditsOfTheSpi1PageReachItsBlock)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    ASSERT_NE(dev, nullptr);
    // The selection is set directly and no page is built. The edits below are routed by the
    // selected entry and by the group and item names alone, so those names must match the ones the
    // page uses.
    g_nSelPeri = dev->FindPeri("SPI1");
    ASSERT_GE(g_nSelPeri, 0);

    // The groups own their items; the raw pointers are valid only as long as `control` and `baud`
    // live.
    auto control = Property::MakeGroup("SPI Control reg.");
    Property* spien = control->addSubItem(ChoiceItem("SPIEN", {"Disable", "Enable"}, "Enable"));
    Property* cpha = control->addSubItem(ChoiceItem("CPHA", {"Start in Idle level", "Start with toggle clock"},
                                                    "Start with toggle clock"));
    auto baud = Property::MakeGroup("Baudrate");
    Property* rate = baud->addSubItem(Property::MakeText("Baudrate", "250000", ""));
    dev->OnPeriPropChanged(spien);
    dev->OnPeriPropChanged(cpha);
    dev->OnPeriPropChanged(rate);
    // Not a number: the edit must leave the 250000 stored before.
    rate->setValueText("fast");
    dev->OnPeriPropChanged(rate);

    const RegImage& spi1 = BlockOf(*dev, "SPI", 1);
    // Two edits, two bits: 0x80 and 0x01 together give 0x81, so the second edit must keep what the
    // first one set.
    EXPECT_EQ(spi1.word[0], 0x81u);
    EXPECT_EQ(spi1.value[5], 250000.0);
    EXPECT_EQ(BlockOf(*dev, "SPI", 0).word[0], 0u);
    // Compares addresses: the block found by id and the member array of the family class are the
    // same storage, so code using either one sees the other's changes.
    EXPECT_EQ(&static_cast<CDev_TQ6N65x&>(*dev).spi[1], &spi1);
}

TEST(Tq6nW90x, TheAdcRefreshShowsThePrescalerAndTheClockOfTheAdcBlock)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    ASSERT_NE(dev, nullptr);
    PropertyGrid& grid = ctx.grid;
    g_nSelPeri = dev->FindPeri("ADC");
    // A hand-made group with two empty texts takes the place of the real page; what they hold
    // afterwards can only come from the refresh.
    Property* group = grid.addProperty(Property::MakeGroup("Prescaler reg."));
    group->addSubItem(Property::MakeText("PCLK divisor", "", ""));
    group->addSubItem(Property::MakeText("Freq. (MHz)", "", ""));

    struct Case {
        std::uint32_t prescaler;
        double clockHz;
        const char* divisor;
        const char* freq;
    };
    // The divisor shown is the stored field plus one: 7 gives 8, 0 gives 1 and 31 gives 32. The
    // frequency is shown in MHz with three decimals, 5e6 as "5.000", and a rate of zero or below
    // reads "Stop".
    const Case cases[] = {{7, 5e6, "8", "5.000"}, {0, 0.0, "1", "Stop"}, {31, -1.0, "32", "Stop"}};
    for (const Case& c : cases) {
        // Both inputs are written straight into the block without a recompute, so the refresh has
        // to show the stored clock and not derive it again from the prescaler.
        RegImage& adc = BlockOf(*dev, "ADC", 0);
        adc.word[2] = c.prescaler;
        adc.value[2] = c.clockHz;
        EXPECT_TRUE(dev->RefreshPeriGrid(&grid));
        EXPECT_EQ(group->subItem(0)->valueText(), c.divisor);
        EXPECT_EQ(group->subItem(1)->valueText(), c.freq);
    }
}
