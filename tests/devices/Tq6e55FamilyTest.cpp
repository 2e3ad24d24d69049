// TQ6E55x family: peripheral list, defaults, project data file, page dispatch, the port page,
// the clock, the order of its checks, the option defines, and the edits of its SPI, CRC, DMA
// and USART pages.
#include <gtest/gtest.h>

#include "EditAcceptance.h"

#include <cstring>

#include "Tq6b50Fixture.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

// Drives a device through its project file, its property pages, its clock and its checks, and
// compares the stored words, page texts, messages and generated lines with fixed expectations.
// Tests either write blocks directly and then recompute, or go through Select and Edit as the page
// would. Messages, blame and notes are read after a check run, and that run needs derived values
// that are up to date. Most tables of independent cases take a new device for each row, while the
// page edit tests keep one device and let the rows build on each other. The list below is the
// order of entries that the small package and the order of messages are measured against.
const std::vector<std::string> kFullList = {
    "Clock",   "GPIO-A",  "GPIO-B",  "GPIO-C",  "GPIO-D",      "GPIO-E",     "GPIO-F",  "ADC",    "I2C0",
    "I2C1",    "I2C2",    "TIMER10", "TIMER11", "TIMER12",     "TIMER13",    "TIMER14", "TIMER15", "TIMER20",
    "TIMER21", "UART0",   "UART1",   "USART10", "USART11",     "USART12",    "SPI0",    "SPI1",   "WakeupTimer",
    "WatchTimer", "WDT",  "CRC",     "DMAC0",   "DMAC1",       "OPTION",
};

// The names of the items of group `group` of the grid.
std::vector<std::string> ItemNames(const PropertyGrid& grid, const std::string& group)
{
    // Groups of the same name would be joined in page order, and a name not on the page gives an
    // empty list, so a misspelt group shows up as a failed comparison.
    std::vector<std::string> names;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        if (top->name() != group)
            continue;
        // The items have no count here: subItem gives null past the last one, which ends the loop.
        for (int i = 0; top->subItem(i); ++i)
            names.push_back(top->subItem(i)->name());
    }
    return names;
}

}  // namespace

TEST(Tq6e55Family, PeripheralListOfAFullAndASmallPackage)
{
    HeadlessContext ctx;
    auto full = E55Device("TQ6E552");
    auto small = E55Device("TQ6E551");
    // Both devices are dereferenced below, so a part that did not load has to end the test here.
    ASSERT_TRUE(full && small);
    EXPECT_EQ(EntryNames(*full), kFullList);
    std::vector<std::string> withoutE = kFullList;
    // Index 5 is "GPIO-E" (0 is "Clock", 1 to 4 are ports A to D). Inserting an entry before it in
    // the full list would make this drop the wrong one.
    withoutE.erase(withoutE.begin() + 5);
    EXPECT_EQ(EntryNames(*small), withoutE);
    EXPECT_EQ(full->peris[static_cast<std::size_t>(full->FindPeri("SPI1"))].pins,
              (std::vector<std::string>{"MOSI1", "MISO1", "SCK1", "SS1"}));
    EXPECT_EQ(full->family, "TQ6E55x");
}

TEST(Tq6e55Family, DefaultsOfEveryBlock)
{
    HeadlessContext ctx;
    // Constructed directly and not through E55Device, so what is read is what the constructor
    // leaves.
    CDev_TQ6E55x dev;
    EXPECT_EQ(dev.ClockBlock().value[6], 8.0);
    for (int w = 0; w < kRegWords; ++w)
        EXPECT_EQ(dev.ClockBlock().word[w], 0u) << "clock word " << w;
    struct WordDefault {
        const char* block;
        int instance;
        int word;
        std::uint32_t value;
    };
    // Some defaults are not zero. The 0x600 of USART word 0 shows up again in the USART tests
    // below, where LIN mode reads 0x8600.
    const WordDefault words[] = {
        {"I2C", 2, 2, 32},     {"I2C", 0, 3, 64},  {"I2C", 1, 8, 100}, {"UART", 1, 10, 9600}, {"UART", 0, 4, 3},
        {"USART", 2, 0, 0x600}, {"SPI", 0, 4, 2},  {"SPI", 1, 4, 2},   {"DMAC", 1, 1, 0},     {"CRC", 0, 0, 0},
    };
    for (const WordDefault& d : words)
        EXPECT_EQ(dev.Block(d.block, d.instance)->word[d.word], d.value) << d.block << d.instance << " word " << d.word;
    // The rate sits in slot 4 of this family's USART block. The next line pins slot 3 at 0, so a
    // default written to the wrong slot is noticed.
    EXPECT_EQ(dev.Block("USART", 1)->value[4], 9600.0);  // the TQ6E55x place of the rate
    EXPECT_EQ(dev.Block("USART", 1)->value[3], 0.0);
    EXPECT_EQ(dev.Block("SPI", 1)->value[5], 0.0);
    // This is the single-precision 0.15 widened to double, not the double 0.15. Comparing the
    // bytes keeps the exact bit pattern fixed.
    const double wakeup = 0.15000000596046448;
    EXPECT_EQ(std::memcmp(&dev.Block("WakeupTimer", 0)->value[1], &wakeup, sizeof wakeup), 0);
    // Instances count from 0, so 5 is the last one and 6 gives null.
    EXPECT_EQ(dev.Block("TIMER1", 6), nullptr);  // six TIMER1n blocks

    // The construction's clocks in their fifteen places, until the first computation.
    const double slots[15] = {0, 32e6, 8e6, 32768, 40000, 0, 0, 32e6, 8e6, 32768, 40000, 0, 32e6, 32e6, 32e6};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(dev.clockHz[i], slots[i]) << i;
    // No oscillator is enabled in a new device, so the first computation replaces the
    // constructor's 32 MHz in slot 12 by 0.
    dev.RecalcDerived();
    EXPECT_EQ(dev.MclkHz(), 0.0);
    EXPECT_EQ(dev.clockHz[12], 0.0);
}

TEST(Tq6e55Family, ProjectFileLinesAndABlockWithoutOne)
{
    HeadlessContext ctx;
    TempDir dir;
    // The project file lives in the temporary directory, and both devices get this same context:
    // the second one loads what the first one saved.
    FamilyContext context{0, nullptr, dir / "p.vda"};
    auto saved = E55Device();
    saved->SetContext(&context);
    saved->Block("DMAC", 0)->word[0] = 0x0010050A;
    // This word is stored in line L01, which is removed further down, so the loaded device must
    // show 0 here and not 0x1F.
    saved->Block("DMAC", 1)->word[2] = 0x1F;
    saved->Block("SPI", 1)->value[5] = 250000.0;
    saved->Block("USART", 2)->word[6] = 0x7F;
    ASSERT_TRUE(saved->SaveDeviceSettings());
    std::vector<std::string> keys;
    std::string kept;
    for (const std::string& line : FileLines(context.projectFile)) {
        // A data line starts with a three-character key and a blank. Lines starting with '*' are
        // passed over even if they have that shape.
        if (line.size() > 3 && line[3] == ' ' && line[0] != '*')
            keys.push_back(line.substr(0, 3));
        // `rfind` with position 0 tests for a prefix only. Each line except the one for the second
        // DMA channel is copied, so the rewritten file differs from the saved one by that line
        // alone.
        if (line.rfind("L01 ", 0) != 0)
            kept += line + "\n";
    }
    // The vector comparison fixes the order of the lines as well as the keys, one line for each
    // block instance.
    EXPECT_EQ(keys, (std::vector<std::string>{"c00", "A00", "B00", "B01", "B02", "C00", "C01", "C02", "C03",
                                              "C04", "C05", "D00", "D01", "E00", "E01", "F00", "F01", "F02",
                                              "G00", "G01", "H00", "I00", "J00", "K00", "L00", "L01", "+00"}));
    WriteFileBytes(context.projectFile, kept);

    // A second device, because the first still holds the saved values in memory and would hide a
    // line that was not read.
    auto loaded = E55Device();
    loaded->SetContext(&context);
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    EXPECT_EQ(loaded->Block("DMAC", 0)->word[0], 0x0010050Au);
    EXPECT_EQ(loaded->Block("DMAC", 1)->word[2], 0u);  // no line: the defaults stay
    EXPECT_EQ(loaded->Block("SPI", 1)->value[5], 250000.0);
    EXPECT_EQ(loaded->Block("USART", 2)->word[6], 0x7Fu);
}

TEST(Tq6e55Family, EachEntryReachesItsPage)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    // "spi1" is in lower case on purpose: FindPeri has to find the entry whatever the case, and
    // the loop then selects it by the name in the list.
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"Clock", {"External Oscillator", "Clock out", "Clock Monitoring", "WT & LCDD"}},
        {"ADC", {"Control reg.", "Prescaler reg."}},
        {"I2C2", {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."}},
        {"TIMER15", {"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}},
        {"TIMER21", {"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}},
        {"UART1", {"INT. enable reg.", "Line control reg.", "Data control reg.", "Baudrate, Time"}},
        {"USART12", {"Control #1 reg.", "Control #2 reg.", "Control #3 reg.", "Baudrate reg.", "RTO Data reg.",
                     "Rx Character Detection reg."}},
        {"spi1", {"SPI Control reg.", "SPI Data Control reg.", "Baudrate"}},
        {"WakeupTimer", {"Control reg.", "Data reg."}},
        {"WatchTimer", {"Clock", "Control reg.", "Data reg."}},
        {"WDT", {"Control reg.", "Data reg."}},
        {"CRC", {"Control reg.", "CRC Input Data reg.", "CRC Initial value reg.", "CRC Addresses"}},
        {"DMAC1", {"Controller reg.", "DMA Interrupt Enable and Status reg.", "Peripheral address reg. (HEX)",
                   "Memory address reg. (HEX)"}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "USART Echo example", "UART Echo example"}},
    };
    for (const auto& [entry, groups] : pages) {
        Select(*dev, ctx.grid, dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].name);
        EXPECT_EQ(TopLevelNames(ctx.grid), groups) << entry;
    }
    Select(*dev, ctx.grid, "Clock");
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "HIRCSEL"), "32MHz HIRC");

    // A selection outside the list takes no edit and builds an empty page.
    Select(*dev, ctx.grid, "CRC");
    // The size of the list is the first index past its end. The grid still shows the CRC page, so
    // the edit finds its item, but there is no entry to store it in.
    g_nSelPeri = static_cast<int>(dev->peris.size());
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "MODS", "Auto mode"));
    EXPECT_EQ(dev->Block("CRC", 0)->word[0], 0u);
    // An empty page still counts as built: the call returns true and leaves no group from the CRC
    // page behind.
    EXPECT_TRUE(dev->BuildPeriGrid(&ctx.grid));
    EXPECT_EQ(ctx.grid.topLevelCount(), 0);
}

TEST(Tq6e55Family, PortPageOffersInterruptsOnPortsBCEAndF)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    // A pin of port A has five items. The pin of port F below adds "Interrupt" and "Interrupt
    // Vector" between the direction and the comment.
    Select(*dev, ctx.grid, "GPIO-A");
    EXPECT_EQ(ItemNames(ctx.grid, "#4   : PA0/AVREF/AN0"),
              (std::vector<std::string>{"Function", "PullUp/Down", "Debounce", "In/Out", "Comment"}));
    Select(*dev, ctx.grid, "GPIO-F");
    const std::string group = "#58  : PF3/SXIN";
    EXPECT_EQ(ItemNames(ctx.grid, group), (std::vector<std::string>{"Function", "PullUp/Down", "Debounce", "In/Out",
                                                                    "Interrupt", "Interrupt Vector", "Comment"}));
    ASSERT_TRUE(Edit(*dev, ctx.grid, group, "Interrupt", "No Level"));
    // The page text is stored as its index, so "No Level" becomes 3 and, below, "EINT2" becomes 2.
    EXPECT_EQ(dev->Pin(58)->irqMode, 3);
    ASSERT_TRUE(Edit(*dev, ctx.grid, group, "Interrupt Vector", "EINT2"));
    EXPECT_EQ(dev->Pin(58)->irqVector, 2);
    ASSERT_TRUE(Edit(*dev, ctx.grid, group, "Function", "SXIN"));
    EXPECT_EQ(dev->GetPinSelFunc(58), "SXIN");
    EXPECT_EQ(Value(ctx.grid, group, "Function"), "SXIN");
    // The item is looked up again after the function was changed to SXIN: the interrupt setting
    // has to outlast that change.
    const Property* irq = ctx.grid.findItem(group, "Interrupt");
    ASSERT_NE(irq, nullptr);
    EXPECT_EQ(irq->valueText(), "No Level");
    EXPECT_EQ(dev->Pin(58)->caps, 0x7F);  // every port pin offers everything
}

TEST(Tq6e55Family, ClockRunsTheInternalOscillatorAt32MHz)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    Select(*dev, ctx.grid, "Clock");
    struct Row {
        const char* group;
        const char* item;
        const char* value;
    };
    // 16 MHz / 1 gives HCLK, / 2 gives a PCLK of 8 MHz, and the clock output divides the HIRC by 4
    // to 4 MHz. No RecalcDerived follows the edits, so each edit has to bring the derived values
    // up to date itself.
    const Row edits[] = {
        {"External Oscillator", "HIRCEN", "Enable"},   {"External Oscillator", "HIRCSEL", "16MHz HIRC"},
        {"External Oscillator", "HCLKDIV", "MCLK/1"},  {"External Oscillator", "PCLKDIV", "HCLK/2"},
        {"Clock out", "CLKOEN", "Enable"},             {"Clock out", "CLKOS", "HIRC"},
        {"Clock out", "CLKODIV", "1/4"},
    };
    for (const Row& r : edits)
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
    EXPECT_EQ(dev->MclkHz(), 16e6);
    EXPECT_EQ(dev->PclkHz(), 8e6);
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "HCLK(MHz)"), "16.000");
    EXPECT_EQ(Value(ctx.grid, "External Oscillator", "PCLK(MHz)"), "8.000");
    EXPECT_EQ(Value(ctx.grid, "Clock out", "CLKO(MHz)"), "4.000");
    // Only the oscillator is changed, yet the output shown in another group has to follow: 32 MHz
    // / 4 = 8 MHz.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "External Oscillator", "HIRCSEL", "32MHz HIRC"));
    EXPECT_EQ(Value(ctx.grid, "Clock out", "CLKO(MHz)"), "8.000");
}

TEST(Tq6e55Family, ClockCheckNamesThePinsOfThisFamily)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        std::vector<std::pair<int, std::uint32_t>> clock;
        std::vector<const char*> pins;
        std::vector<std::string> messages;
        const char* blamed;
    };
    // A missing pin blames the port it belongs to, PF5 and PF6 giving GPIO-F. In the second row
    // the same pin messages come first, but the stopped system clock comes last and its blame on
    // "Clock" is the one that stays. Its hint names XMOSC because that oscillator is already
    // enabled and only needs selecting.
    const Row rows[] = {
        {"main crystal without its pins", {{kXmoscen, 1}, {kMclksel, 1}}, {},
         {"Clock : Select XIN(PF5) port", "Clock : Select XOUT(PF6) port"}, "GPIO-F"},
        {"and no clock", {{kXmoscen, 1}}, {},
         {"Clock : Select XIN(PF5) port", "Clock : Select XOUT(PF6) port",
          "Clock : System clock frequency is 0Hz, set MCLKSEL XMOSC or HIRCEN Enable"},
         "Clock"},
        {"sub crystal with one pin", {{kXsoscen, 1}, {kMclksel, 2}}, {"SXIN"}, {"Clock : Select SXOUT(PF4) port"},
         "GPIO-F"},
        {"both pins of the sub crystal", {{kXsoscen, 1}, {kMclksel, 2}}, {"SXIN", "SXOUT"}, {}, nullptr},
    };
    for (const Row& r : rows) {
        auto dev = E55Device();
        for (const auto& [id, value] : r.clock)
            SetClock(*dev, id, value);
        for (const char* pin : r.pins)
            UsePin(*dev, pin);
        // The checks read the derived clocks, so the recomputation has to come between the
        // settings and the run.
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(Messages(ctx), r.messages) << r.name;
        // The blame asked for is that of the "Clock" entry, whichever entry it points at; -1 means
        // it has none.
        EXPECT_EQ(Blame(*dev, "Clock"), r.blamed ? dev->FindPeri(r.blamed) : -1) << r.name;
    }
}

TEST(Tq6e55Family, ChecksRunInOrderAndSkipDisabledEntries)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    // The entries are enabled out of order on purpose: the messages must come out in the order the
    // checks run, not in the order of enabling.
    for (const char* e : {"SPI0", "USART11", "UART0", "TIMER13", "I2C2", "ADC", "CRC", "DMAC0", "OPTION", "WDT"})
        Enable(*dev, e);
    // TIMER13 and the WDT get settings of their own, so that what remains to be reported for both
    // is the stopped PCLK.
    dev->Block("TIMER1", 3)->value[1] = 1.0;
    dev->Block("TIMER1", 3)->word[4] = 1;
    dev->Block("WDT", 0)->word[6] = 1;  // PCLK
    dev->Block("WDT", 0)->value[2] = 5.0;
    dev->RecalcDerived();  // no clock
    dev->RunChecks();
    // CRC, DMAC0 and OPTION are enabled but add no line. The rate of UART0 is reported after the
    // WDT, apart from its pin messages, and I2C2 reports only its pins although there is no clock.
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{
                                 "Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                 "ADC : PCLK frequency is 0Hz, set HIRCEN Enable",
                                 "I2C2 : SDA2/SCL2 pair is not selected",
                                 "TIMER13 : PCLK frequency is 0Hz, set HIRCEN Enable",
                                 "UART0 : TXD0 is not selected",
                                 "UART0 : RXD0 is not selected",
                                 "USART11 : TXD11 is not selected",
                                 "USART11 : RXD11 is not selected",
                                 "USART11 : PCLK frequency is 0Hz, set HIRCEN Enable",
                                 "SPI0 : SCK0 is not selected",
                                 "SPI0 : MOSI0 is not selected",
                                 "SPI0 : MISO0 is not selected",
                                 "SPI0 : PCLK frequency is 0Hz, set HIRCEN Enable",
                                 "WDT : PCLK frequency is 0Hz, set HIRCEN Enable",
                                 // The rate the UART page shows, its default, without a clock.
                                 "UART0 : Baudrate 9600 (its default) cannot be given, set HIRCEN Enable",
                             }));
    EXPECT_EQ(Blame(*dev, "CRC"), -1);
    // SPI0 first lacks its pins and then its clock, and a later problem replaces the blame of an
    // earlier one.
    EXPECT_EQ(Blame(*dev, "SPI0"), dev->FindPeri("Clock")) << "its last problem, the rate";
    EXPECT_EQ(Blame(*dev, "USART11"), dev->FindPeri("Clock"));
    // Entries appear in the order of their first clock problem. UART0 is therefore last, and I2C2,
    // which lacks only pins, is not in the list.
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable),
              (std::vector<std::string>{"Clock", "ADC", "TIMER13", "USART11", "SPI0", "WDT", "UART0"}));

    // With every entry disabled and a clock running, only the count line remains.
    auto quiet = E55Device();
    // A new project has no clock running and would report that, so the oscillator is started
    // before the empty result is expected.
    RunOnHirc(*quiet);
    quiet->RunChecks();
    EXPECT_EQ(ctx.output.lines, std::vector<std::string>{"Message count is 0"});
}

TEST(Tq6e55Family, OptionDefinesOfThisFamily)
{
    HeadlessContext ctx;
    struct Row {
        std::uint32_t message, port;
        const char* defines;
    };
    // The port choice is an index, not the port number: 3 stands for port 12, 4 for port 1 and 5
    // for port 0, while 0 defines nothing. The message flag only puts `_DEBUG_MSG` in front.
    const Row rows[] = {
        {0, 5, "USED_UART_DEBUG_PORT=0"},
        {1, 3, "_DEBUG_MSG,USED_UART_DEBUG_PORT=12"},
        {0, 4, "USED_UART_DEBUG_PORT=1"},
        {0, 0, ""},
    };
    for (const Row& r : rows) {
        auto dev = E55Device();
        RegImage& b = *dev->Block("OPTION", 0);
        b.word[0] = r.message;
        // The port index starts at bit 1 of its word.
        b.word[1] = r.port << 1;
        dev->RecalcDerived();
        EXPECT_EQ(dev->defines, r.defines);
    }
}

TEST(Tq6e55Family, SpiRateOfTheRequest)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        double request;
        std::uint32_t divisor;  // N - 1
        double achieved;
    };
    // The rate is PCLK / 2 / N with N - 1 stored, and N is rounded up: 16 MHz / 5 MHz = 3.2
    // becomes 4, stored as 3. One bit per second below 1 Mbit/s already moves N from 16 to 17. N
    // is held between 1 and 1023, so a request of 0 ends at the slow limit instead of dividing by
    // zero.
    const Row rows[] = {
        {"1 Mbit/s", 1e6, 15, 1e6},
        // Never faster than asked while a slower rate is within reach: N = 4 gives 4 Mbit/s, where
        // N = 3 would give 5.333 Mbit/s.
        {"the fastest not faster than asked", 5e6, 3, 4e6},
        {"just below a divider's rate", 999999, 16, 16e6 / 17},
        {"a request of 0 is the slowest", 0, 1022, 16e6 / 1023},
        {"below the slowest", 100, 1022, 16e6 / 1023},
        {"above PCLK/2", 4e7, 0, 16e6},
    };
    for (const Row& r : rows) {
        auto dev = E55Device();
        RegImage& b = *dev->Block("SPI", 0);
        b.value[5] = r.request;
        // The divisor takes the low 10 bits. With all the others set, a computation that rewrote
        // the whole word would be noticed.
        b.word[4] = 0xFFFFFC00u;  // the bits above the divisor are kept
        // The request has to be in place before this call, since no separate recomputation follows
        // before the results are read.
        RunOnHirc(*dev);          // PCLK 32 MHz
        EXPECT_EQ(b.word[4], 0xFFFFFC00u | r.divisor) << r.name;
        EXPECT_DOUBLE_EQ(b.value[4], r.achieved) << r.name;
        // The request is kept beside the achieved rate and never replaced by it, so a later change
        // of clock starts again from what was asked.
        EXPECT_EQ(b.value[5], r.request) << r.name;
    }
}

TEST(Tq6e55Family, SpiWithoutAClock)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    Enable(*dev, "SPI1");
    // With its three pins assigned, SPI1 has nothing to report but its clock.
    for (const char* pin : {"SCK1", "MOSI1", "MISO1"})
        UsePin(*dev, pin);
    RegImage& b = *dev->Block("SPI", 1);
    // The messages below are read without a RunChecks call in this test, so selecting the page has
    // to leave the checks done.
    Select(*dev, ctx.grid, "SPI1");
    // A new channel: no rate and the divisor of the defaults; the code would write the rate as
    // "Error", which the check tells, blaming "Clock", and notes.
    EXPECT_EQ(b.word[4], 2u);
    EXPECT_EQ(b.value[4], 0.0);
    EXPECT_EQ(Value(ctx.grid, "Baudrate", "Baudrate"), "Error");
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                      "SPI1 : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "SPI1"), dev->FindPeri("Clock"));
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), (std::vector<std::string>{"Clock", "SPI1"}));

    ASSERT_TRUE(Edit(*dev, ctx.grid, "Baudrate", "Baudrate", "250000"));
    // A rate typed without a clock is kept with its sign turned, which marks it as still to be
    // applied. The number itself is not lost.
    EXPECT_EQ(b.value[5], -250000.0);
    EXPECT_EQ(Messages(ctx), (std::vector<std::string>{"Clock : System clock frequency is 0Hz, set HIRCEN Enable",
                                                      "SPI1 : PCLK frequency is 0Hz, set HIRCEN Enable"}));
    EXPECT_EQ(Blame(*dev, "SPI1"), dev->FindPeri("Clock"));
    // Once PCLK runs, the pending request is applied: 16 MHz / 250 000 = 64 exactly, so the page
    // shows the rate without a rounding difference. The checks and the refresh are called by hand
    // because the clock was changed without a page edit.
    RunOnHirc(*dev);
    dev->RunChecks();
    dev->RefreshPeriGrid(&ctx.grid);
    // Positive again: the request now counts as applied.
    EXPECT_EQ(b.value[5], 250000.0);
    EXPECT_EQ(Value(ctx.grid, "Baudrate", "Baudrate"), "250000.000");
    // A new run has to clear the earlier blame and, below, the note, not only add to them.
    EXPECT_EQ(Blame(*dev, "SPI1"), -1);
    EXPECT_TRUE(dev->Noted(CDev_Parent::NoteReason::NotComputable).empty());
}

TEST(Tq6e55Family, EditsOfTheSpiCrcAndDmaPages)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    struct Row {
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
        const char* block;
        int instance;
        int word;
        std::uint32_t expected;
    };
    // The rows share one device and build on each other, so their order matters. SPIMS gives 0x20
    // and CPOL adds 0x02 to make 0x22; PERSEL puts 20 at bit 8, and TRANSCNT then fills the bits
    // from 16 up without disturbing it. TRANSCNT is read as hexadecimal with or without "0x": "1A"
    // is 26 and "0x10" is 16.
    const Row rows[] = {
        {"SPI1", "SPI Control reg.", "SPIMS", "Master mode", "SPI", 1, 0, 0x20},
        {"SPI1", "SPI Control reg.", "CPOL", "SCK to 'H' when idle", "SPI", 1, 0, 0x22},
        {"SPI1", "SPI Data Control reg.", "FXCH", "Exchange MOSI and MISO function", "SPI", 1, 1, 0x2},
        {"CRC", "Control reg.", "POLYS", "CRC16(0x8005)", "CRC", 0, 0, 0x10},
        {"CRC", "CRC Initial value reg.", "INIDATA(Hex)", "1D0F", "CRC", 0, 2, 0x1D0F},
        {"CRC", "CRC Input Data reg.", "INDATA(Hex)", "DEADBEEF", "CRC", 0, 1, 0xDEADBEEF},
        {"DMAC1", "DMA Interrupt Enable and Status reg.", "TRCIEN", "Enable", "DMAC", 1, 1, 0x10},
        {"DMAC1", "Peripheral address reg. (HEX)", "PERI_OFS", "1F", "DMAC", 1, 2, 0x1F},
        {"DMAC1", "Controller reg.", "PERSEL", "USART12 TX", "DMAC", 1, 0, 20u << 8},
        {"DMAC1", "Controller reg.", "TRANSCNT", "1A", "DMAC", 1, 0, (0x1Au << 16) | (20u << 8)},
        {"DMAC1", "Controller reg.", "TRANSCNT", "0x10", "DMAC", 1, 0, (0x10u << 16) | (20u << 8)},
        {"DMAC1", "Memory address reg. (HEX)", "MAR_OFS", "123", "DMAC", 1, 3, 0x123},
        // The offset takes what its 16 bits hold, "0x" or not; wider is refused, the field kept.
        {"DMAC1", "Memory address reg. (HEX)", "MAR_OFS", "0x10", "DMAC", 1, 3, 0x10},
        {"DMAC1", "Memory address reg. (HEX)", "MAR_OFS", "FFFF", "DMAC", 1, 3, 0xFFFF},
        {"DMAC1", "Memory address reg. (HEX)", "MAR_OFS", "12345", "DMAC", 1, 3, 0xFFFF},
    };
    for (const Row& r : rows) {
        Select(*dev, ctx.grid, r.entry);
        // Edit returns true for the refused "12345" too, so the stored word compared next is what
        // tells a refused value from an accepted one.
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(dev->Block(r.block, r.instance)->word[r.word], r.expected) << r.entry << " " << r.item;
    }
    // The grid still shows DMAC1, the page of the last row, so these lookups depend on that row
    // staying last.
    const Property* mar = ctx.grid.findItem("Memory address reg. (HEX)", "MAR_OFS");
    ASSERT_NE(mar, nullptr);
    EXPECT_EQ(EditRefusal(*mar, "12345"), "MAR_OFS takes a hexadecimal number from 0 to FFFF.");
    // TRCIEN was set in word 1 of channel 1; the same word of channel 0 has to stay untouched.
    EXPECT_EQ(dev->Block("DMAC", 0)->word[1], 0u);  // the other channel keeps its block
    // The bases are fixed: shown as the code writes them, not edited.
    for (const char* base : {"PERI_BASE", "MAR_BASE"}) {
        const Property* item = ctx.grid.findItem(base);
        ASSERT_NE(item, nullptr) << base;
        EXPECT_FALSE(item->enabled()) << base;
    }
    EXPECT_EQ(Value(ctx.grid, "Peripheral address reg. (HEX)", "PERI_BASE"), "4000");
    EXPECT_EQ(Value(ctx.grid, "Memory address reg. (HEX)", "MAR_BASE"), "2000");
    // The count is shown as three hexadecimal digits without a prefix, here the 0x10 of the last
    // TRANSCNT edit.
    EXPECT_EQ(Value(ctx.grid, "Controller reg.", "TRANSCNT"), "010");
    // The PAR line writes the fixed base, whatever an older file keeps in its field.
    dev->Block("DMAC", 1)->word[2] |= 0x5000u << 16;
    // The entry is enabled before its init function is generated. The expected line takes the low
    // half from the earlier PERI_OFS edit, 0x1F, and ignores the 0x5000 just put in the high half.
    Enable(*dev, "DMAC1");
    EXPECT_NE(GeneratedFunction(*dev, "Init_DMAC1").find("\tDMAC1->PAR = (0x4000 << 16)|(0x001F << 0);"),
              std::string::npos);
}

TEST(Tq6e55Family, UsartPageWithControlRegister3)
{
    HeadlessContext ctx;
    auto dev = E55Device();
    Enable(*dev, "USART10");
    Select(*dev, ctx.grid, "USART10");
    EXPECT_EQ(ItemNames(ctx.grid, "Control #2 reg."),
              (std::vector<std::string>{"UART x2 speed", "Master", "Loop back", "Active SCK @Frame", "SPI SS pin",
                                        "MOSI <-> MISO", "Stop bit count"}));
    EXPECT_EQ(Value(ctx.grid, "RTO Data reg.", "RTO Data (Hex)"), "0x00");
    // A reference into the device, so each comparison in the loop sees the word as the latest edit
    // left it.
    const RegImage& b = *dev->Block("USART", 0);
    struct Row {
        const char* group;
        const char* item;
        const char* value;
        int word;
        std::uint32_t expected;
    };
    // The values add up from row to row. LIN is mode 2 at bit 14, so 0x600 becomes 0x8600, and the
    // three control register 3 items gather in word 2 as bit 21, bit 15 and the low bits.
    const Row rows[] = {
        {"Control #1 reg.", "Mode", "LIN", 0, 0x8600},
        {"Control #3 reg.", "Rx Break Field Detection INT. (LIN)", "Yes", 2, 1u << 21},
        {"Control #3 reg.", "Auto Baudrate Detection Mode", "Mode 1", 2, (1u << 21) | (1u << 15)},
        {"Control #3 reg.", "Baud Rate Clock Divider for RTO", "f_BR/512", 2, (1u << 21) | (1u << 15) | 3},
        {"RTO Data reg.", "RTO Data (Hex)", "0x2a", 6, 0x2A},
        // Refused whole, the byte kept: more than its 8 bits hold, a sign, no number.
        {"RTO Data reg.", "RTO Data (Hex)", "1FF", 6, 0x2A},
        {"RTO Data reg.", "RTO Data (Hex)", "-1", 6, 0x2A},
        {"RTO Data reg.", "RTO Data (Hex)", "zz", 6, 0x2A},
        {"Rx Character Detection reg.", "Rx Character Detection Data (Hex)", "0D", 7, 0x0D},
    };
    for (const Row& r : rows) {
        // As on the DMA page, a refused text still returns true here. The word that follows shows
        // that the 0x2A of the earlier row was kept.
        ASSERT_TRUE(Edit(*dev, ctx.grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(b.word[r.word], r.expected) << r.item << " " << r.value;
    }
    // The text was typed as "0x2a"; the page writes it back from the stored byte with a prefix,
    // two digits and capitals. The "0D" typed without a prefix likewise comes back as "0x0D".
    EXPECT_EQ(Value(ctx.grid, "RTO Data reg.", "RTO Data (Hex)"), "0x2A");
    EXPECT_EQ(EditRefusal(*ctx.grid.findItem("RTO Data reg.", "RTO Data (Hex)"), "-1"),
              "RTO Data (Hex) takes a hexadecimal number from 0 to FF.");
    EXPECT_EQ(Value(ctx.grid, "Rx Character Detection reg.", "Rx Character Detection Data (Hex)"), "0x0D");
}

TEST(Tq6e55Family, UsartLinesOfTheLinAndSpiModes)
{
    HeadlessContext ctx;
    struct Row {
        const char* name;
        // `word0` holds the mode from bit 14 up (0x600 is mode 0, 0x8600 LIN, 0xC600 SPI), and
        // `word2` holds the bits of control register 3.
        std::uint32_t word0, word2;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        bool handler;
    };
    // The same two break bits appear in the first two rows, so only the mode decides whether they
    // give interrupt lines, a priority and a handler. The character detection row shows that its
    // line can be written without either of the last two.
    const Row rows[] = {
        {"LIN with both break interrupts", 0x8600, (1u << 21) | (1u << 20),
         {"USTConfigStruct.Mode = USART1n_LIN_MODE;",
          "HAL_USART_ConfigInterrupt(( USART1n_Type* )USART12, USART1n_INTCFG_RXBRK, ENABLE );",
          "HAL_USART_ConfigInterrupt(( USART1n_Type* )USART12, USART1n_INTCFG_TXBRK, ENABLE );",
          "NVIC_SetPriority(USART12_IRQn, 3);"},
         {},
         true},
        {"break interrupts count only in LIN", 0x600, (1u << 21) | (1u << 20), {"USART12->CR3 = 0;"},
         {"NVIC_SetPriority(USART12_IRQn, 3);",
          "HAL_USART_ConfigInterrupt(( USART1n_Type* )USART12, USART1n_INTCFG_RXBRK, ENABLE );"},
         false},
        {"SPI ignores control register 3", 0xC600, (1u << 9) | (1u << 14),
         {"USTConfigStruct.Mode = USART1n_SPI_MODE;"},
         {"USART12->CR3 = 0;", "NVIC_SetPriority(USART12_IRQn, 3);"},
         false},
        {"auto baud in mode 1", 0x600, (1u << 16) | (1u << 15),
         {"// Auto Baudrate", "USART12->CR3 |= (1 << USART1n_CR3_ABDENn_Pos);",
          "USART12->CR3 |= (1 << USART1n_CR3_ABDnMD_Pos);"},
         {"NVIC_SetPriority(USART12_IRQn, 3);"},
         false},
        {"character detection alone uses no interrupt", 0x600, (1u << 10) | (1u << 7),
         {"HAL_USART_ConfigInterrupt((USART1n_Type *)USART12, USART1n_INTCFG_RCD, ENABLE);"},
         {"NVIC_SetPriority(USART12_IRQn, 3);"},
         false},
    };
    for (const Row& r : rows) {
        auto dev = E55Device();
        Enable(*dev, "USART12");
        RegImage& b = *dev->Block("USART", 2);
        // Both words are replaced whole, so a row states every bit of them and depends on no
        // default.
        b.word[0] = r.word0;
        b.word[2] = r.word2;
        // Starts PCLK after the words are set, so the function is generated with a clock running.
        RunOnHirc(*dev);
        const std::string f = GeneratedFunction(*dev, "Init_USART12");
        // A line is looked for with its tab and its line end, so it must match whole.
        // "USART12->CR3 = 0;" cannot be found inside a longer statement.
        for (const std::string& line : r.present)
            EXPECT_NE(f.find("\t" + line + "\n"), std::string::npos) << r.name << ": " << line;
        // Absence is tested for the same exact text: a line with another priority or other
        // arguments would not be caught here.
        for (const std::string& line : r.absent)
            EXPECT_EQ(f.find("\t" + line + "\n"), std::string::npos) << r.name << ": " << line;
        // The handler is searched for in the same text as the init function, so GeneratedFunction
        // has to return what follows the function as well.
        EXPECT_EQ(f.find("void USART12_Handler(void)\n{\n") != std::string::npos, r.handler) << r.name;
        // In every mode the enable call has to be the last statement before the closing brace,
        // after all the configuration.
        EXPECT_NE(f.find("\tHAL_USART_Enable((USART1n_Type *)USART12, ENABLE);\n}\n"), std::string::npos) << r.name;
    }
}
