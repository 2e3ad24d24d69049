// TQ6B70x: the peripheral list, the defaults, the pages by entry name, the recompute over every
// instance, the checks in their order, the project data file (its order, a short line and a
// damaged block line) and the generation order with one Init_Comparator for both comparators.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Tq6b70Fixture.h"

using namespace plltest;
using namespace tdtest;
using namespace tq6b70test;

namespace {

// Keeps the order of the list, which the tests compare as well as the names.
std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

// The entry must exist: FindPeri gives -1 for an unknown name, and the cast would turn that into a
// huge index. The result refers into the device, so it must not outlive it.
const std::vector<std::string>& PinsOf(const CDev_Parent& dev, const std::string& entry)
{
    return dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].pins;
}

// Looks at the stored words only; the derived numbers in value are not part of the test.
bool AllZero(const RegImage& block)
{
    return std::all_of(std::begin(block.word), std::end(block.word), [](std::uint32_t w) { return w == 0; });
}

// MCLK 32 MHz from the PLL output: HSI / 2 into the PLL.
void Mclk32(PllFamily& pll)
{
    // Adds HSI and the PLL to what already runs, so LSI stays on for the selectors that use it.
    // Only the settings are written; mclkHz is not valid until RecalcDerived has run.
    pll.oscEnable |= kHsiOn | kPllOn;
    pll.pllInSel = 1;
    pll.pllOutHz = 32e6;
    pll.mclkSel = 7;
}

}  // namespace

TEST(TQ6B70x, PeripheralListOfTheFullAndTheSmallPackage)
{
    HeadlessContext ctx;
    auto full = SampleTq6b70();
    ASSERT_NE(full, nullptr);
    // The entry name and the block name can differ: the entry TIMER30_PWM belongs to the block
    // TIMER30, and the entries TIMER10 to TIMER16 are the instances 0 to 6 of the block TIMER1.
    EXPECT_EQ(EntryNames(*full),
              (std::vector<std::string>{"Clock",       "GPIO-A",  "GPIO-B",  "GPIO-C",  "GPIO-D",     "GPIO-E",
                                        "GPIO-F",      "ADC",     "Comparator0", "Comparator1", "DAC", "I2C0",
                                        "I2C1",        "I2C2",    "LCD",     "TIMER10", "TIMER11",    "TIMER12",
                                        "TIMER13",     "TIMER14", "TIMER15", "TIMER16", "TIMER20",    "TIMER21",
                                        "TIMER30_PWM", "UART0",   "UART1",   "USART10", "USART11",    "USART12",
                                        "USART13",     "WatchTimer", "WDT",  "OPTION"}));
    const std::vector<std::string>& adc = PinsOf(*full, "ADC");
    EXPECT_EQ(adc.size(), 15u) << "AN0 to AN10, AN12 to AN14 and AVREF";
    EXPECT_EQ(adc.back(), "AVREF");
    EXPECT_EQ(PinsOf(*full, "LCD"), (std::vector<std::string>{"VLC0", "VLC1", "VLC2", "VLC3"}))
        << "the package names its LCD pins ICOMn and ISEGn";
    // The names in brackets are listed as pins of their own beside the plain ones, so a signal
    // that the package offers in both forms appears twice.
    EXPECT_EQ(PinsOf(*full, "I2C1"), (std::vector<std::string>{"SDA1", "SCL1", "(SDA1)", "(SCL1)"}));
    EXPECT_EQ(PinsOf(*full, "Clock"), (std::vector<std::string>{"XIN", "XOUT", "SXIN", "SXOUT", "CLKO"}));

    auto small = SmallTq6b70();
    ASSERT_NE(small, nullptr);
    const std::vector<std::string> names = EntryNames(*small);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-F", "ADC"}));
    // The full package has 34 entries; without GPIO-D and GPIO-E 32 remain.
    EXPECT_EQ(names.size(), 32u);
    // Clock is the entry that is enabled from the start; index 5 is the ADC, which like the other
    // peripherals waits for the user.
    EXPECT_TRUE(small->peris[0].enabled);
    EXPECT_FALSE(small->peris[5].enabled);
}

TEST(TQ6B70x, DefaultsOfANewProject)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    // The clock settings are moved off their defaults first, so that the checks below show
    // ResetDefaults writing them and not merely leaving a new device alone.
    pll.oscEnable = 0x1F;
    pll.xinHz = 4e6;
    pll.pllInSel = 3;
    pll.mclkSel = 7;
    pll.clkoEnable = 1;
    pll.mccrSrc[11] = 4;
    pll.mccrDiv[11] = 7;
    // Words 0 and 10 of each block are dirtied for the same reason. Word 10 holds the baud rate of
    // the UART and USART blocks, so 65535 has to become 9600 again.
    for (const char* id : {"ADC", "I2C", "TIMER1", "TIMER2", "TIMER30", "UART", "USART", "WatchTimer", "WDT",
                           "Comparator", "DAC", "LCD", "OPTION"})
        for (RegImage& b : Pll(*dev).Blocks(id))
            b.word[0] = b.word[10] = 0xFFFF;
    dev->ResetDefaults();

    EXPECT_EQ(pll.oscEnable, kLsiOn);
    EXPECT_DOUBLE_EQ(pll.xinHz, 8e6);
    EXPECT_EQ(pll.pllInSel, 0);
    EXPECT_EQ(pll.mclkSel, 0);
    EXPECT_EQ(pll.clkoEnable, 0);
    EXPECT_EQ(pll.mccrSrc[11], 0);
    // A selector's divisor starts at 1 and not 0, so a selector left untouched passes its source
    // on undivided.
    EXPECT_EQ(pll.mccrDiv[11], 1);
    EXPECT_EQ(pll.classDefines, "");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Block(*dev, "UART", i).word[10], 9600u);
        EXPECT_EQ(Block(*dev, "UART", i).word[4], 0x3u);
        EXPECT_EQ(Block(*dev, "UART", i).word[0], 0u);
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Block(*dev, "USART", i).word[10], 9600u);
        EXPECT_EQ(Block(*dev, "USART", i).word[0], 0x600u) << "8 bits: bits 9-10 set, bit 11 clear";
    }
    // The I2C blocks start all zero: no own addresses and no SCL rate.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(AllZero(Block(*dev, "I2C", i))) << "I2C" << i;
    for (const char* id : {"ADC", "TIMER30", "WatchTimer", "WDT", "DAC", "LCD", "OPTION"})
        EXPECT_TRUE(AllZero(Block(*dev, id))) << id;
    // The last instance of each of these kinds is taken, which shows that the reset runs through
    // all the instances and does not stop at the first: index 6 is TIMER16 and index 1 is
    // Comparator1.
    EXPECT_TRUE(AllZero(Block(*dev, "TIMER1", 6)));
    EXPECT_TRUE(AllZero(Block(*dev, "Comparator", 1)));
}

TEST(TQ6B70x, PagesByEntryName)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    // The lower-case name finds the entry "Clock", so the page lookup does not depend on case.
    Select(*dev, ctx.grid, "clock");
    EXPECT_EQ(ctx.grid.topLevel(0)->name(), "Clock source");

    // The port page of the PLL families: no interrupt-vector item.
    Select(*dev, ctx.grid, "GPIO-F");
    // A pin's group is named after its package position and its list of functions, so this text
    // changes with the package. Position 6 is also the number given to GetPinSelFunc and Pin
    // below.
    const std::string pf4 = "#6   : PF4/CLKO/R-SET";
    ASSERT_NE(ctx.grid.findTopLevel(pf4), nullptr);
    EXPECT_NE(ctx.grid.findItem(pf4, "Interrupt"), nullptr);
    EXPECT_EQ(ctx.grid.findItem(pf4, "Interrupt Vector"), nullptr);
    ASSERT_TRUE(Edit(*dev, ctx.grid, pf4, "Function", "CLKO"));
    EXPECT_EQ(dev->GetPinSelFunc(6), "CLKO");
    ASSERT_TRUE(Edit(*dev, ctx.grid, pf4, "PullUp/Down", "PullDown"));
    // The mask takes the two pull bits alone, because the same attr also carries the pin's other
    // settings.
    EXPECT_EQ(dev->Pin(6)->attr & 0x18, 0x10);

    // The ADC page of the PLL families.
    Select(*dev, ctx.grid, "ADC");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control reg.", "Prescaler reg."}));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", "64"));
    // The register holds the divisor less one: 64 is stored as 63, and the page adds the one back
    // when it shows the value.
    EXPECT_EQ(Block(*dev, "ADC").word[2], 63u);
    EXPECT_EQ(Value(ctx.grid, "Prescaler reg.", "PCLK divisor"), "64");
    // Edit still returns true for a refused number, since it reports that the item was there and
    // was edited. The unchanged word is what proves the refusal.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Prescaler reg.", "PCLK divisor", "100"));  // refused: 1 to 64
    EXPECT_EQ(Block(*dev, "ADC").word[2], 63u);

    // The groups are compared as whole lists, so a missing, extra or moved group fails for its
    // entry.
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"Comparator1", {"Control reg.", "Debounce reg.", "Interrupt reg."}},
        {"DAC", {"Control reg.", "Gain reg.", "Offset reg."}},
        {"LCD", {"Clock", "Control reg.", "Bias/Contrast reg.", "Bias source reg."}},
        {"I2C2", {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "USART Echo example", "UART Echo example"}},
        {"TIMER16", {"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}},
        {"USART13", {"Control #1 reg.", "Control #2 reg.", "Baudrate reg."}},
    };
    for (const auto& [entry, groups] : pages) {
        Select(*dev, ctx.grid, entry);
        EXPECT_EQ(TopLevelNames(ctx.grid), groups) << entry;
    }

    // A selected line outside the list: no page, and edits do nothing.
    Select(*dev, ctx.grid, "Clock");
    // The small package has 32 entries, so 99 lies beyond the last one.
    g_nSelPeri = 99;
    dev->BuildPeriGrid(&ctx.grid);
    EXPECT_EQ(ctx.grid.topLevelCount(), 0);
    // The item belongs to no grid, since the grid is empty by now. group owns it and has to live
    // until the change handler has returned.
    std::unique_ptr<Property> group;
    dev->OnPeriPropChanged(LooseItem(group, "Clock source", "XIN (MHz)", "4"));
    EXPECT_DOUBLE_EQ(Pll(*dev).xinHz, 8e6);
    // The selected line is a global that outlives this test, so it is put back for the tests that
    // follow.
    g_nSelPeri = 0;
}

// Every instance is recomputed whether its entry is enabled or not; the timers, the watchdog and
// the watch timer count with the selectors the family binds them to.
TEST(TQ6B70x, TheRecomputeReachesEveryInstanceEnabledOrNot)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    Mclk32(pll);
    pll.mccrSrc[4] = 2;  // WDT (MCCR3): MCLK / 8
    pll.mccrDiv[4] = 8;
    pll.mccrSrc[5] = 2;  // WT (MCCR3): MCLK / 32
    pll.mccrDiv[5] = 32;
    // The ADC divides by the stored word plus one: 32 MHz over 4 gives the 8 MHz expected below.
    Block(*dev, "ADC").word[2] = 3;
    Block(*dev, "WDT").word[6] = 1;
    dev->RecalcDerived();

    EXPECT_DOUBLE_EQ(pll.mclkHz, 32e6);
    EXPECT_DOUBLE_EQ(Block(*dev, "ADC").value[2], 8e6);
    // 32 MHz / (32 * 9600) is 104.1667. The whole part goes to word 7 and the fraction times 256,
    // 42.67 cut to 42, to word 8.
    EXPECT_EQ(Block(*dev, "UART", 1).word[7], 104u);
    EXPECT_EQ(Block(*dev, "UART", 1).word[8], 42u);
    // The USART stores its divider less one: 32 MHz / (16 * 9600) - 1 is 207.33, cut to 207.
    EXPECT_EQ(Block(*dev, "USART", 3).word[3], 207u);
    // The watch timer's own selector gives 32 MHz / 32 = 1 MHz.
    EXPECT_DOUBLE_EQ(Block(*dev, "WatchTimer").value[4], 1e6);
    EXPECT_DOUBLE_EQ(Block(*dev, "WatchTimer").value[2], 0.128);
    EXPECT_DOUBLE_EQ(Block(*dev, "WDT").value[6], 1e6) << "its selector, 4 MHz, over the prescaler 4";
    // Selector 1 was not touched, so it still has LSI as its source and the divisor 1, which gives
    // 500 kHz. The timers TIMER10 to TIMER16 are bound to it.
    EXPECT_DOUBLE_EQ(pll.ClockHz({Clock::Selector, 1}), 500000.0);
    EXPECT_DOUBLE_EQ(pll.BlockClockHz(*pll.SpecOf("TIMER1")), 500000.0);
    EXPECT_DOUBLE_EQ(pll.BlockClockHz(*pll.SpecOf("TIMER2")), pll.SelectorHz(2));
    EXPECT_DOUBLE_EQ(pll.BlockClockHz(*pll.SpecOf("TIMER30")), pll.SelectorHz(3));
    // Shows that the numbers above were computed for entries that are switched off. Clock is
    // enabled by default and the ports are not peripherals with a block, so both are passed over.
    for (const peri_pin_struct& p : dev->peris) {
        if (p.name != "Clock" && p.name.rfind("GPIO", 0) != 0) {
            EXPECT_FALSE(p.enabled) << p.name;
        }
    }
}

TEST(TQ6B70x, ChecksRunInTheFamilysOrder)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    pll.oscEnable |= kMainOscOn | kSubOscOn;
    pll.mclkSel = 3;  // SubOSC, whose pins the package lacks: MCLK runs, too slow for 9600 bit/s,
                      // and no other MCLK input runs with HSI off and no XIN
    for (const char* entry : {"WatchTimer", "UART1", "ADC", "I2C2", "Comparator0", "TIMER10"})
        Enable(*dev, entry);
    Block(*dev, "WatchTimer").word[4] = 2;  // WDTRC
    Block(*dev, "WatchTimer").value[2] = 1;
    pll.oscEnable &= ~kLsiOn;              // so the watch timer has no clock
    // The sources were changed directly, so the derived clocks have to be computed again before
    // the checks read them.
    dev->RecalcDerived();
    dev->RunChecks();
    // UART1 reports twice: its pins are checked among the peripherals, and its baud rate comes
    // last, after the timer divisors. MCLK is 32768 Hz, so the highest rate is 32768 / 32 = 1024
    // bit/s, which is 89.3 % below 9600. The ADC is enabled but has nothing to report, as MCLK
    // runs.
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{
                                    "Message count is 13",
                                    "    Clock : Select XIN(PF1) port",
                                    "    Clock : Select XOUT(PF0) port",
                                    "    Clock : Select SXIN(PF2) port",
                                    "    Clock : Select SXOUT(PF3) port",
                                    "    I2C2 : SDA2/SCL2 pair is not selected",
                                    "    I2C2 : SCL clock frequency is too low.",
                                    "    UART1 : TXD1 is not selected",
                                    "    UART1 : RXD1 is not selected",
                                    "    WatchTimer : Time setting is wrong",
                                    "    Comparator0 : pin CREF0 is not selected as reference",
                                    "    Comparator0 : pin CP0 is not selected as input",
                                    "    TIMER10 : divisor 0 gives no clock, set divisor (1 to 4096)",
                                    "    UART1 : Baudrate 9600 (its default) is held to 1024.000 (-89.3 %), the most it gives",
                                }));
    // The blame goes to the entry where the user can cure the fault. The oscillator pins are
    // chosen on port F, so the clock's message marks GPIO-F.
    EXPECT_EQ(BlameOf(*dev, "Clock"), dev->FindPeri("GPIO-F"));
    EXPECT_EQ(BlameOf(*dev, "I2C2"), dev->FindPeri("I2C2"));
    EXPECT_EQ(BlameOf(*dev, "Comparator0"), dev->FindPeri("Comparator0"));
    EXPECT_EQ(BlameOf(*dev, "UART1"), dev->FindPeri("UART1"));
    EXPECT_EQ(BlameOf(*dev, "TIMER10"), dev->FindPeri("TIMER10")) << "its divisor is still 0";
    // The watch timer's time is wrong because its source is off, and that is set on the Clock
    // page.
    EXPECT_EQ(BlameOf(*dev, "WatchTimer"), dev->FindPeri("Clock"));
    EXPECT_EQ(BlameOf(*dev, "ADC"), -1);
    // The marks are shown in the peripheral list, so the checks must also have it redrawn.
    EXPECT_GT(ctx.periList.refreshes, 0);

    // No MCLK: the clock's message, then the ADC's.
    pll.mclkSel = 5;
    // MCLK select 5 is SubOSC(SXIN/4). With only LSI left running it has no source, and MCLK falls
    // to 0.
    pll.oscEnable = kLsiOn;
    dev->RecalcDerived();
    dev->RunChecks();
    EXPECT_EQ(std::vector<std::string>(ctx.output.lines.begin() + 1, ctx.output.lines.begin() + 3),
              (std::vector<std::string>{"    Clock : System clock frequency is 0Hz, set SubOSC Use or MCLK input LSI(500K)",
                                        "    ADC : PCLK frequency is 0Hz, set SubOSC Use or MCLK input LSI(500K)"}));
    // This time the cure is another MCLK input or oscillator, so the blame moves from the port to
    // the Clock entry itself.
    EXPECT_EQ(BlameOf(*dev, "Clock"), dev->FindPeri("Clock"));
    EXPECT_EQ(BlameOf(*dev, "ADC"), dev->FindPeri("ADC"));
}

// ---- Project data file --------------------------------------------------------------------------

TEST(TQ6B70x, ProjectFileHoldsTheClockLinesThenTheBlocksInOrder)
{
    HeadlessContext ctx;
    FileSession files;
    auto dev = SmallTq6b70();
    // The project file path comes from this context. The device must have it before it saves, so
    // that the file lands in the session's own directory.
    dev->SetContext(&files.ctx);
    // The values sit in the last instance of their kinds, so a save that stopped after the first
    // instance would be noticed.
    Block(*dev, "Comparator", 1).word[3] = 0x1101;
    Block(*dev, "USART", 3).word[10] = 115200;
    Enable(*dev, "Comparator1");
    Pll(*dev).clkoEnable = 1;
    Pll(*dev).clkoDiv = 2;
    ASSERT_TRUE(dev->SaveDeviceSettings());

    const std::string saved = ReadFileBytes(files.ctx.projectFile);
    // The fields seen here are the oscillator bits, the PLL input, a further field, the MCLK
    // select, XIN and the PLL output in Hz, and the clock output's enable and divider. The loader
    // goes by position, so the order must stay.
    EXPECT_EQ(LinesOf(saved, 'c'), std::vector<std::string>{"c 1 0 0 0 8000000.000000 0.000000 1 2"});
    // Twelve selector sources come first, then the twelve divisors, here at their defaults 0 and
    // 1.
    EXPECT_EQ(LinesOf(saved, '-'), std::vector<std::string>{"- 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 1 1"});
    std::vector<std::string> keys;
    std::istringstream in(saved);
    // Comment, header and port lines are left out. A clock line is known by its first character
    // and a block line by three: a letter for the kind and two digits for the instance.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '*' && line[0] != '>' && line.rfind("PORT", 0) != 0)
            keys.push_back(line.substr(0, line[0] == 'c' || line[0] == '-' ? 1 : 3));
    // The instances of a kind follow one another and count from 00, as in F00 and F01 for the two
    // UARTs. The letters run on from G to I, with no H between them.
    EXPECT_EQ(keys, (std::vector<std::string>{"c",   "-",   "A00", "B00", "B01", "B02", "C00", "C01", "C02",
                                              "C03", "C04", "C05", "C06", "D00", "D01", "E00", "F00", "F01",
                                              "G00", "G01", "G02", "G03", "I00", "J00", "K00", "K01", "L00",
                                              "M00", "+00"}));

    // A second, new device does the loading, so the values found in it can only have come from the
    // file.
    auto back = SmallTq6b70();
    back->SetContext(&files.ctx);
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(Block(*back, "Comparator", 1).word[3], 0x1101u);
    EXPECT_EQ(Block(*back, "USART", 3).word[10], 115200u);
    EXPECT_TRUE(back->peris[static_cast<std::size_t>(back->FindPeri("Comparator1"))].enabled);
    EXPECT_EQ(Pll(*back).clkoEnable, 1);
    EXPECT_EQ(Pll(*back).clkoDiv, 2);

    // A path with no file behind it makes the load return false.
    files.ctx.projectFile = files.dir / "missing.vda";
    EXPECT_FALSE(back->LoadDeviceSettings());
}

// A short '-' line keeps the selectors it lacks, a short 'c' line the fields it lacks, and a
// damaged block line leaves its block alone while the others load.
TEST(TQ6B70x, ARoundTripWithAShortSelectorLineAndADamagedBlockLine)
{
    HeadlessContext ctx;
    FileSession files;
    auto dev = SmallTq6b70();
    dev->SetContext(&files.ctx);
    PllFamily& pll = Pll(*dev);
    pll.oscEnable = kLsiOn | kHsiOn;
    pll.mclkSel = 2;
    // Each divisor is different and the sources cycle through 0 to 5, so a number written to the
    // wrong place shows up.
    for (int k = 0; k < 12; ++k) {
        pll.mccrSrc[static_cast<std::size_t>(k)] = k % 6;
        pll.mccrDiv[static_cast<std::size_t>(k)] = 10 + k;
    }
    Block(*dev, "UART", 1).word[10] = 57600;
    Block(*dev, "TIMER1", 4).word[1] = 0x1234;
    ASSERT_TRUE(dev->SaveDeviceSettings());
    std::string text = ReadFileBytes(files.ctx.projectFile);
    // The file lists the even selectors before the odd ones, for the sources and again for the
    // divisors. The sources of 0, 2, 4, 6, 8, 10 are 0 2 4 0 2 4 and their divisors 10 12 14 16 18
    // 20; then come the odd ones.
    EXPECT_EQ(LinesOf(text, '-'),
              std::vector<std::string>{"- 0 2 4 0 2 4 1 3 5 1 3 5 10 12 14 16 18 20 11 13 15 17 19 21"});

    // The '-' line cut after the sixth divisor, the 'c' line after the MCLK select, the UART1
    // line cut in the middle of its hex.
    auto replace = [&](char key, const std::string& with) {
        // Searching for the line break together with the key finds it at the start of a line only.
        // The replacement begins one character later and ends before the next break, so both line
        // breaks stay. A failed ASSERT here leaves the lambda, not the test.
        const std::size_t at = text.find(std::string("\n") + key);
        ASSERT_NE(at, std::string::npos) << key;
        text.replace(at + 1, text.find('\n', at + 1) - at - 1, with);
    };
    // Twelve sources and six divisors remain, so the divisors present are those of the even
    // selectors and the odd ones are missing.
    replace('-', "- 5 5 5 5 5 5 0 0 0 0 0 0 1 1 1 1 1 1");
    replace('c', "c 3 1 0 6");
    const std::size_t uart = text.find("\nF01");
    ASSERT_NE(uart, std::string::npos);
    // The first word is valid hex and the second is not, so the line goes wrong only after reading
    // has begun.
    text.replace(uart + 1, text.find('\n', uart + 1) - uart - 1, "F01 00000000 zz");
    WriteFileBytes(files.ctx.projectFile, text);

    auto back = SmallTq6b70();
    back->SetContext(&files.ctx);
    PllFamily& b = Pll(*back);
    // Neither number is a default or appears in the file: XIN would otherwise be 8 MHz and the
    // divisor 1. Finding them after the load proves that missing fields are left alone and not
    // reset.
    b.xinHz = 12e6;
    b.mccrDiv[1] = 99;
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(b.oscEnable, 3);
    EXPECT_EQ(b.pllInSel, 1);
    EXPECT_EQ(b.mclkSel, 6);
    EXPECT_DOUBLE_EQ(b.xinHz, 12e6) << "missing from the short 'c' line";
    // The first six sources on the line, all 5, belong to the even selectors and the next six, all
    // 0, to the odd ones.
    for (int k : {0, 2, 4, 6, 8, 10})
        EXPECT_EQ(b.mccrSrc[static_cast<std::size_t>(k)], 5) << k;
    for (int k : {1, 3, 5, 7, 9, 11})
        EXPECT_EQ(b.mccrSrc[static_cast<std::size_t>(k)], 0) << k;
    for (int k : {0, 2, 4, 6, 8, 10})
        EXPECT_EQ(b.mccrDiv[static_cast<std::size_t>(k)], 1) << k;
    EXPECT_EQ(b.mccrDiv[1], 99) << "missing from the short '-' line";
    // This divisor is missing from the line as well; it is still 1 because that is what the new
    // device started with.
    EXPECT_EQ(b.mccrDiv[11], 1);
    // The saved file had 57600 here. The default shows that the rest of the damaged line was
    // dropped.
    EXPECT_EQ(Block(*back, "UART", 1).word[10], 9600u) << "the damaged line changes nothing";
    EXPECT_EQ(Block(*back, "TIMER1", 4).word[1], 0x1234u);
}

// ---- Generation ----------------------------------------------------------------------------------

namespace {

// The expected files of the PLL families share one directory; the part's own set lies in a folder
// below it.
std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/pll/" + name;
}

// The suffix goes between the name and the extension: Init.c with "_new" is compared with
// Init_new.c. SystemClock.c is compared by the tests themselves, because its golden file has
// another name pattern and lies one folder higher.
void ExpectGolden(const TempDir& dir, const std::string& suffix)
{
    for (const std::string file : {"Init.c", "Peri.c", "Peri.h"}) {
        const std::string golden = file.substr(0, file.find('.')) + suffix + file.substr(file.find('.'));
        EXPECT_TRUE(FileMatchesGolden(dir / ("Source/Main/" + file), Golden("tq6b70/" + golden))) << file;
    }
}

}  // namespace

TEST(TQ6B70xGenerate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b70();
    // OPTION and the entries whose kinds write nothing yet change nothing.
    for (const char* entry : {"OPTION", "Comparator0", "Comparator1", "DAC", "LCD", "ADC"})
        Enable(*dev, entry);
    dev->RecalcDerived();
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    // The comparison below reads the files from disk, so the generator must have closed them
    // first.
    EXPECT_FALSE(dev->AnyCodeFileOpen());
    EXPECT_TRUE(FileMatchesGolden(dir / "Source/Main/SystemClock.c", Golden("TQ6B70x_SystemClock_new.c")));
    ExpectGolden(dir, "_new");
}

namespace {

// The peripherals of the configured project, set on their pages: the ADC on Timer11 with its
// interrupt and AVREF; Comparator0 on the band gap, Comparator1 on the DAC with the interrupt
// and the base count typed on its page; the DAC with every option; I2C0 a slave with its two
// addresses, I2C2 a 400 kHz master with the interrupt; the LCD from WDTRC; the debug option on
// USART10. The ports: AN0 and AVREF on port A (which lacks its pins 8 and 12 to 15), a
// push-pull output on PB6, a pin interrupt only on port D.
void ConfigurePeripherals(CDev_Parent& dev, HeadlessContext& ctx)
{
    // An ASSERT that fails in this helper ends the helper but not the test that called it. The
    // test then goes on with a half-configured device, and the golden files will differ too, so
    // look at the first failure.
    for (const char* pin : {"AN0", "AVREF"})
        UsePin(dev, pin);
    // Pin takes the position in the package, not the port number, so these two lines hold for the
    // sample package only.
    dev.Pin(57)->attr = 1;      // PB6, Pushpull out
    dev.Pin(36)->irqMode = 5;   // PD2, edge Rising
    for (const char* entry : {"ADC", "Comparator0", "Comparator1", "DAC", "I2C0", "I2C2", "LCD", "OPTION"})
        Enable(dev, entry);
    ASSERT_TRUE(EditPage(dev, ctx.grid, "ADC",
                         {{"Control reg.", "Trigger source", "Timer11 A-Match"},
                          {"Control reg.", "Interrupt", "Enable"},
                          {"Prescaler reg.", "PCLK divisor", "8"}}));
    ASSERT_TRUE(EditPage(dev, ctx.grid, "Comparator0",
                         {{"Control reg.", "Hyst.", "Enable"},
                          {"Control reg.", "Hyst.(V)", "20mV"},
                          {"Control reg.", "Comparator", "Enable"},
                          {"Control reg.", "Reference", "BGR 1V"},
                          {"Control reg.", "Input", "CP1B"},
                          {"Debounce reg.", "Shift (0~15)", "5"}}));
    // The base count is shared and kept in Comparator0's block, although it is typed on this page,
    // so this edit also changes what is generated for the first comparator. The edits run in
    // order: Low sets the polarity bit and High must clear it again.
    ASSERT_TRUE(EditPage(dev, ctx.grid, "Comparator1",
                         {{"Control reg.", "Reference", "DAC out"},
                          {"Control reg.", "Input", "CP1C"},
                          {"Debounce reg.", "Base count hex", "abcd"},
                          {"Debounce reg.", "Shift (0~15)", "15"},
                          {"Interrupt reg.", "Interrupt", "Enable"},
                          {"Interrupt reg.", "Trigger output", "Invert"},
                          {"Interrupt reg.", "Trigger polarity", "Low"},
                          {"Interrupt reg.", "Trigger polarity", "High"},
                          {"Interrupt reg.", "Detection", "Both edge"}}));
    ASSERT_TRUE(EditPage(dev, ctx.grid, "DAC",
                         {{"Control reg.", "DAC Ref.", "DAVREF"},
                          {"Control reg.", "Interrupt", "Enable"},
                          {"Control reg.", "SoftOnOff", "Yes"},
                          {"Control reg.", "Fetch selection", "Enable"},
                          {"Control reg.", "DAC reload", "T11 rising edge"},
                          {"Gain reg.", "Gain", "12dB"},
                          {"Offset reg.", "Offset", "Enable"},
                          {"Offset reg.", "Direction", "Added"},
                          {"Offset reg.", "Value (0~15)", "9"}}));
    // The mode is not edited, so I2C0 stays the slave that a zeroed block stands for. The two
    // addresses are typed as hex without a prefix.
    ASSERT_TRUE(EditPage(dev, ctx.grid, "I2C0",
                         {{"Slave address reg.#1", "SAR1(Hex)", "10"},
                          {"Slave address reg.#1", "GCEN", "Enable"},
                          {"Slave address reg.#2", "SAR2(Hex)", "2a"},
                          {"Timing reg.", "Baudrate(kHz)", "100"}}));
    ASSERT_TRUE(EditPage(dev, ctx.grid, "I2C2",
                         {{"Control reg.", "Mode", "Master"},
                          {"Interrupt enable", "INTEN", "Enable"},
                          {"Interrupt enable", "Intr. Priority", "Level-2"},
                          {"Timing reg.", "Baudrate(kHz)", "400"}}));
    // WDTRC is picked directly as the LCD clock, so the LCD selector that the configured project
    // also sets is not the LCD's source here.
    ASSERT_TRUE(EditPage(dev, ctx.grid, "LCD",
                         {{"Clock", "Clock source", "WDTRC"},
                          {"Control reg.", "Bias dividing", "RLCD2"},
                          {"Control reg.", "Dudy, Bias", "1/5, 1/3"},
                          {"Control reg.", "Clock divisor", "64"},
                          {"Control reg.", "Display", "On"},
                          {"Bias/Contrast reg.", "Automatic bias", "On"},
                          {"Bias/Contrast reg.", "Bias mode A time", "3 clock"},
                          {"Bias/Contrast reg.", "Contrast", "Enable"},
                          {"Bias/Contrast reg.", "VLC0", "VDD * 16 / 25"},
                          {"Bias source reg.", "Bias register", "External"},
                          {"Bias source reg.", "Ext. bias", "Enable"}}));
    ASSERT_TRUE(EditPage(dev, ctx.grid, "OPTION",
                         {{"Debug Message Option", "Debug Message", "Enable"},
                          {"Debug Message Option", "Debug Port", "USART10"}}));
}

}  // namespace

// The three oscillators and the PLL at 33 MHz from XIN / 2, CLKO on PF4 at 1/8, selectors from
// MCLK, HSI and the PLL, and the two "NC" selectors as a project file gives them; the
// peripherals above.
TEST(TQ6B70xGenerate, ConfiguredProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b70();
    for (const char* pin : {"XIN", "XOUT", "SXIN", "SXOUT", "CLKO"})
        UsePin(*dev, pin);
    // Edit works on the items in the grid, so the page has to be shown before the first change.
    Select(*dev, ctx.grid, "Clock");
    for (const char* item : {"HSI(48MHz)", "SubOSC", "MainOSC", "PLL"})
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", item, "Use")) << item;
    // The PLL input leaves HSI/1 before MCLK is moved to the PLL output. Over HSI/1 that choice
    // raises a message about the input frequency, and this test expects none. XIN is at its
    // default 8 MHz, so the PLL is fed 4 MHz.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "MOSC(XIN/2)"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "Output (MHz)", "33"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL output"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Enable", "ENABLE"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Divider", "1/8"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer1n (MCCR1)", "input", "MCLK"));
    // 33 MHz over 33 gives Timer1n a clock of 1 MHz; below, the watchdog gets the same from 48 MHz
    // over 48.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer1n (MCCR1)", "Divisor (1~255)", "33"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT (MCCR3)", "input", "HSI(48M)"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT (MCCR3)", "Divisor (1~255)", "48"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "LCD (MCCR5)", "input", "PLL output"));
    // 255 is the largest divisor the item takes, so this covers the upper end of the range.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "LCD (MCCR5)", "Divisor (1~255)", "255"));
    PllFamily& pll = Pll(*dev);
    // These two selectors are written straight into the model, source and divisor, since no page
    // item is used for them. They must be set before the recompute and the generation.
    pll.mccrSrc[10] = 4;
    pll.mccrDiv[10] = 2;
    pll.mccrSrc[11] = 1;
    pll.mccrDiv[11] = 3;
    ConfigurePeripherals(*dev, ctx);
    dev->RecalcDerived();
    // The whole configuration has to go through without a refused value or a correction; a message
    // here means that some edit above did not take effect as typed.
    EXPECT_TRUE(ctx.messages.shown.empty());
    EXPECT_EQ(pll.pllCon, 0x00012001u);
    // The first define comes from enabling the debug message and the number in the second from the
    // port USART10.
    EXPECT_EQ(dev->defines, "_DEBUG_MSG,USED_UART_DEBUG_PORT=10");
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    EXPECT_TRUE(FileMatchesGolden(dir / "Source/Main/SystemClock.c", Golden("TQ6B70x_SystemClock_set.c")));
    ExpectGolden(dir, "_set");
}

// One Init_Comparator for both comparators whichever of them are enabled, none without them.
TEST(TQ6B70xGenerate, OneComparatorFunctionForBothComparators)
{
    struct Case {
        const char* what;
        std::vector<const char*> enabled;
        // One number serves for both counts, the definitions in Peri.c and the calls in Init.c,
        // because each definition must be called exactly once.
        std::size_t functions;
    };
    const Case cases[] = {
        {"neither", {}, 0},
        {"the second only", {"Comparator1"}, 1},
        {"both", {"Comparator0", "Comparator1"}, 1},
    };
    auto count = [](const std::string& text, const std::string& what) {
        std::size_t n = 0;
        // The search goes on one character after each hit, so it ends when find reports npos and a
        // text without a hit gives 0.
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        auto dev = SampleTq6b70();
        for (const char* entry : c.enabled)
            Enable(*dev, entry);
        ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
        EXPECT_EQ(count(ReadFileBytes(dir / "Source/Main/Peri.c"), "void Init_Comparator(void)"), c.functions);
        // The leading tab and the semicolon pick out the call as a statement, so a declaration or
        // a mention in other text is not counted.
        EXPECT_EQ(count(ReadFileBytes(dir / "Source/Main/Init.c"), "\tInit_Comparator();"), c.functions);
    }
}
