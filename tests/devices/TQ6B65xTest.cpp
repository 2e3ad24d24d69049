// TQ6B65x: the peripheral list of both packages, the defaults, the dispatch by entry name, the
// derived values and checks of the class's order, the records of the project data file and the
// generated files of a new and a configured project (compared with golden files written by hand).
#include <gtest/gtest.h>

#include <functional>

#include "Tq6b65Fixture.h"

using namespace tq65test;

namespace {

std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

const std::vector<std::string>& PinsOf(const CDev_Parent& dev, const std::string& entry)
{
    // The entry must be in the list, since the index goes straight into the subscript. The result
    // refers into the device and is valid only while that part and its list exist.
    return dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].pins;
}

}  // namespace

TEST(TQ6B65x, PeripheralListOfBothPackages)
{
    HeadlessContext ctx;
    auto full = SamplePart("TQ6B652");
    // The whole list is compared, so the order counts as well as the names. It has 36 entries.
    EXPECT_EQ(EntryNames(*full),
              (std::vector<std::string>{"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "GPIO-E", "GPIO-F", "ADC",
                                        "Comparator0", "Comparator1", "DAC", "I2C0", "I2C1", "I2C2", "LCD",
                                        "TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER14", "TIMER15", "TIMER16",
                                        "TIMER20", "TIMER21", "TIMER30_PWM", "UART0", "UART1", "USART10", "USART11",
                                        "USART12", "USART13", "SPI20", "SPI21", "WatchTimer", "WDT", "OPTION"}));
    EXPECT_EQ(PinsOf(*full, "Comparator1"), (std::vector<std::string>{"CREF1", "CP1A", "CP1B", "CP1C"}));
    EXPECT_EQ(PinsOf(*full, "DAC"), std::vector<std::string>{"DAO"});
    const auto& lcd = PinsOf(*full, "LCD");
    // Samples from each kind of LCD pin, with both ends of the segments, in place of the full
    // list. The name is streamed because the loop gives no other hint which pin failed.
    for (const char* pin : {"COM7", "SEG0", "SEG43", "VLC3"})
        EXPECT_TRUE(Has(lcd, pin)) << pin;
    EXPECT_TRUE(Has(PinsOf(*full, "USART11"), "(SS11)"));
    EXPECT_TRUE(Has(PinsOf(*full, "I2C0"), "(SCL0)"));

    // Without port E: no GPIO-E, and the LCD entry finds no common or VLC pin.
    auto small = SamplePart("TQ6B651");
    const std::vector<std::string> names = EntryNames(*small);
    // One fewer than the 36 of the larger package, the difference being GPIO-E. The count shows
    // that no further entry was dropped along with the port.
    EXPECT_EQ(names.size(), 35u);
    EXPECT_FALSE(Has(names, "GPIO-E"));
    EXPECT_TRUE(Has(names, "GPIO-F"));
    EXPECT_FALSE(Has(PinsOf(*small, "LCD"), "VLC0"));
    EXPECT_FALSE(Has(PinsOf(*small, "LCD"), "COM0"));
}

TEST(TQ6B65x, DefaultsOfANewProject)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    PllFamily& pll = Pll(*dev);
    // The blocks and clock fields are first filled with values that are not defaults, so the
    // checks below can pass only if ResetDefaults really writes each of them.
    pll.oscEnable = 0x1F;
    pll.mccrDiv[13] = 7;
    for (const char* id : {"ADC", "I2C", "TIMER1", "TIMER30", "WatchTimer", "WDT", "Comparator", "DAC", "LCD", "OPTION"})
        Block(*dev, id).word[0] = 0x55;
    Block(*dev, "Comparator", 1).word[3] = 9;
    // The rate of UART1 is set to 1 so that the 9600 found later must come from the reset.
    Block(*dev, "UART", 1).word[12] = 1;
    Block(*dev, "SPI", 1).word[4] = 77;
    dev->ResetDefaults();

    EXPECT_EQ(pll.oscEnable, kLsiOn);
    // The divisors of the clock selectors start at 1 and not at 0, the same lower limit that the
    // loader of the project file keeps.
    EXPECT_EQ(pll.mccrDiv[13], 1);
    for (const char* id : {"ADC", "I2C", "TIMER1", "TIMER30", "WatchTimer", "WDT", "Comparator", "DAC", "LCD", "OPTION"})
        EXPECT_EQ(Block(*dev, id).word[0], 0u) << id;
    EXPECT_EQ(Block(*dev, "Comparator", 1).word[3], 0u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The UART keeps its rate in word 12, while the USART loop below finds its own in word 10.
        // Code shared between the two must not mix up the words.
        EXPECT_EQ(Block(*dev, "UART", i).word[12], 9600u);
        EXPECT_EQ(Block(*dev, "UART", i).word[10], 0u) << "the rate of this family is word 12";
        EXPECT_EQ(Block(*dev, "UART", i).word[4], 3u);
        EXPECT_EQ(Block(*dev, "SPI", i).word[4], 2u);
        EXPECT_EQ(Block(*dev, "SPI", i).word[6], 0x00010101u);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Block(*dev, "USART", i).word[10], 9600u) << i;
        EXPECT_EQ(Block(*dev, "USART", i).word[0], 3u << 9) << i;
    }
    // The I2C blocks of this family start cleared.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Block(*dev, "I2C", i).word[8], 0u) << i;
}

TEST(TQ6B65x, PagesByEntryName)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    // The entry is listed as "Clock", so this lower-case call checks that the lookup ignores case;
    // "comparator1" in the table below does the same.
    Select(*dev, ctx.grid, "clock");
    EXPECT_NE(ctx.grid.findItem("PLL", "PLL Input"), nullptr);
    EXPECT_NE(ctx.grid.findTopLevel("ADC (MCCR7)"), nullptr);

    Select(*dev, ctx.grid, "GPIO-E");
    // The port page has 16 groups in the order of the pins, so index 8 is PE8. The assertion comes
    // first because that index is read next.
    ASSERT_EQ(ctx.grid.topLevelCount(), 16);
    const std::string pe8 = "#24  : PE8/TXD13/MOSI13/VLC0";
    EXPECT_EQ(ctx.grid.topLevel(8)->name(), pe8);
    EXPECT_EQ(ctx.grid.findItem(pe8, "Interrupt Vector"), nullptr);
    // The group name starts with the package pin, #24, and the same number is used below to ask
    // the device for the function. This shows that the edit reaches the pin itself and not just
    // the grid.
    ASSERT_TRUE(Edit(*dev, ctx.grid, pe8, "Function", "VLC0"));
    EXPECT_EQ(dev->GetPinSelFunc(24), "VLC0");

    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"comparator1", {"Control reg.", "Debounce reg.", "Interrupt reg."}},
        {"DAC", {"Control reg.", "Interrupt Control", "DAC Buffer/Output"}},
        {"LCD", {"Clock", "Control reg.", "Bias/Contrast reg.", "Bias source reg."}},
        {"ADC", {"Mode reg.", "Clock Control reg.", "Channel Select reg.", "Trigger Select reg.",
                 "Interrupt enable reg."}},
        {"I2C2", {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."}},
        {"SPI21", {"Control reg.", "Interrupt enable", "Delay length reg.", "Baudrate reg."}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "USART Echo example", "UART Echo example"}},
        {"TIMER16", {"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}},
        {"UART1", {"INT. enable reg.", "Line control reg.", "Data control reg.", "Baudrate, Time", "Tx/Rx Buffer"}},
    };
    for (const auto& [entry, groups] : pages) {
        Select(*dev, ctx.grid, entry);
        // The groups are compared in full and in order, so a group left over from the page
        // selected before would fail here.
        EXPECT_EQ(TopLevelNames(ctx.grid), groups) << entry;
    }
}

// ---- Derived values -------------------------------------------------------------------------------

TEST(TQ6B65x, DerivedValuesOfTheClassOrder)
{
    struct Case {
        const char* what;
        // Prepares the part before the values are derived; `expect` looks at it afterwards. A case
        // that needs further recalculation calls RecalcDerived itself.
        std::function<void(CDev_Parent&)> set;
        std::function<void(CDev_Parent&)> expect;
    };
    const Case cases[] = {
        {"SPI20 1 000 000 bit/s at PCLK 32 MHz",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             // Word 7 is the requested SPI rate. From it come the divisor in the lower half of
             // word 4 and the rate really reached in value 8.
             Block(d, "SPI").word[7] = 1000000;
         },
         [](CDev_Parent& d) {
             // 32 MHz / 1 MHz is 32, and the divisor is stored one lower, as 31. Back again, 32
             // MHz / (31 + 1) gives the exact 1e6 of value 8.
             EXPECT_EQ(Block(d, "SPI").word[4] & 0xFFFF, 31u);
             EXPECT_DOUBLE_EQ(Block(d, "SPI").value[8], 1e6);
         }},
        {"SPI21 above PCLK / 3 keeps the upper bits",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             // PCLK / 3 is about 10.67 MHz, so 20 MHz is too fast and the divisor stays at its
             // lowest value, 2. The 5 in the upper half must come through unchanged: 0x00050000
             // becomes 0x00050002.
             Block(d, "SPI", 1).word[7] = 20000000;
             Block(d, "SPI", 1).word[4] = 0x00050000;
         },
         [](CDev_Parent& d) { EXPECT_EQ(Block(d, "SPI", 1).word[4], 0x00050002u); }},
        {"UART 9600 at 32 MHz from word 12 into words 7 and 8 and value 13",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             // Word 10 is where a USART has its rate. The 300 is a marker that must neither be
             // used for the UART nor overwritten.
             Block(d, "UART").word[10] = 300;
         },
         [](CDev_Parent& d) {
             // At 32 MHz the expected values work out as 1e6 / 9600 = 104.1667. Word 7 takes the
             // whole part, 104, and word 8 the rest in 256ths: 0.1667 * 256 = 42.67, cut to 42.
             EXPECT_EQ(Block(d, "UART").word[7], 104u);
             EXPECT_EQ(Block(d, "UART").word[8], 42u);
             // The real rate is computed back from the stored parts: 104 + 42 / 256 = 104.1640625,
             // which gives slightly more than 9600.
             EXPECT_DOUBLE_EQ(Block(d, "UART").value[13], 1e6 / 104.1640625);
             EXPECT_EQ(Block(d, "UART").word[10], 300u);
             EXPECT_DOUBLE_EQ(Block(d, "UART").value[11], 0.0);
         }},
        {"a negative UART request leaves the divisor and the rate",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             // With all bits set the word counts as a negative number. The 77 and 5.0 below are
             // markers which show that neither result is written for such a request.
             Block(d, "UART", 1).word[12] = 0xFFFFFFFF;
             Block(d, "UART", 1).word[7] = 77;
             Block(d, "UART", 1).value[13] = 5.0;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "UART", 1).word[7], 77u);
             EXPECT_DOUBLE_EQ(Block(d, "UART", 1).value[13], 5.0);
         }},
        {"USART13 asynchronous 9600 at 16 MHz", [](CDev_Parent& d) { PllInputClock(Pll(d)); },
         [](CDev_Parent& d) {
             // At 16 MHz, 1e6 / 9600 is 104.17. It is cut to 104 and stored one lower, as 103, so
             // the real rate is 1e6 / 104, about 9615.
             EXPECT_EQ(Block(d, "USART", 3).word[3], 103u);
             EXPECT_DOUBLE_EQ(Block(d, "USART", 3).value[11], 1e6 / 104);
         }},
        {"PCLK 0 Hz divides nothing",
         [](CDev_Parent& d) {
             // With this selection and the other clocks as in a new part, PCLK is 0 Hz. The
             // results must then be 0 instead of coming from a division by zero.
             Pll(d).mclkSel = 3;
             Block(d, "SPI").word[7] = 1000000;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "UART").word[7], 0u);
             EXPECT_DOUBLE_EQ(Block(d, "UART").value[13], 0.0);
             EXPECT_EQ(Block(d, "USART").word[3], 0u);
             EXPECT_EQ(Block(d, "SPI").word[4], 0u);
             EXPECT_DOUBLE_EQ(Block(d, "ADC").value[21], 0.0);
         }},
        {"ADC clock: PCLK with CLKDIV 0", [](CDev_Parent& d) { PllInputClock(Pll(d)); },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "ADC").value[21], 16e6); }},
        {"ADC clock: 0 with CLKDIV 1",
         [](CDev_Parent& d) {
             PllInputClock(Pll(d));
             // CLKDIV starts at bit 8 of word 2. A divisor of 1 yields 0 Hz, whereas 0 in the case
             // before passes PCLK on undivided.
             Block(d, "ADC").word[2] = 1u << 8;
         },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "ADC").value[21], 0.0); }},
        {"ADC clock: PCLK / CLKDIV, the other bits of word 2 aside",
         [](CDev_Parent& d) {
             PllInputClock(Pll(d));
             // 100u << 8 is 0x6400. Bit 15 lies just above the seven bits of CLKDIV and bit 5
             // below them, so neither may change the quotient of 160 kHz.
             Block(d, "ADC").word[2] = 100u << 8 | 1u << 5 | 1u << 15;
         },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "ADC").value[21], 16e6 / 100); }},
        {"ADC clock: a stored CLKDIV of 127 counts as the page's largest, 126",
         [](CDev_Parent& d) {
             PllInputClock(Pll(d));
             // 127 is the largest number the seven bits can hold, one more than the page allows.
             // The derived clock is limited to 126, which gives about 126984 Hz.
             Block(d, "ADC").word[2] = 127u << 8;
         },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "ADC").value[21], 16e6 / 126); }},
        {"ADC clock: the ADC selector (MCCR7) with EXTCLK",
         [](CDev_Parent& d) {
             PllInputClock(Pll(d));
             Pll(d).mccrSrc[13] = 2;
             Pll(d).mccrDiv[13] = 4;
             // Bit 6 moves the ADC from PCLK to its selector. The expected 4 MHz is 16 MHz over
             // the selector's divisor of 4; the CLKDIV of 5 stored beside it does not enter the
             // result.
             Block(d, "ADC").word[2] = 1u << 6 | 5u << 8;
         },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "ADC").value[21], 4e6); }},
        {"watch timer without its clock keeps -500, and recomputes once it comes",
         [](CDev_Parent& d) {
             // Word 4 is the clock source of the watch timer, and 1 is XSOSC in its list. That
             // oscillator is off in a new part, so the timer has no clock.
             Block(d, "WatchTimer").word[4] = 1;
             Block(d, "WatchTimer").value[2] = 500;
         },
         [](CDev_Parent& d) {
             // The wanted time is not lost but kept with a negative sign as a mark. The second
             // recalculation must leave it at -500; a plain change of sign would turn it back to
             // 500.
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[2], -500.0);
             d.RecalcDerived();
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[2], -500.0);
             Pll(d).oscEnable |= kSubOscOn;
             d.RecalcDerived();
             // Once the oscillator runs, the mark gives way to a real time in milliseconds: 128
             // periods of 32768 Hz are 3.90625.
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[2], 1000.0 / 32768 * 128);
         }},
        {"watch timer from its selector (MCCR3, upper half)",
         [](CDev_Parent& d) {
             // Index 5 is the half of MCCR3 that feeds the watch timer, while the WDT case below
             // uses index 4. The two halves are set apart from each other.
             Pll(d).mccrDiv[5] = 5;
             Block(d, "WatchTimer").word[0] = 1u << 4;
         },
         [](CDev_Parent& d) {
             // The selector runs from the 500 kHz LSI, and 500 kHz / 5 is 100 kHz. The 81.92 ms
             // below are 8192 periods of that clock.
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[4], 100000.0);
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[2], 81.92);
         }},
        {"WDT from its selector (MCCR3, lower half) without a clock keeps the time negated",
         [](CDev_Parent& d) {
             Block(d, "WDT").word[6] = 1;
             // The 9 is a marker: without a clock the data word must stay as it was, and only the
             // time is negated, from 100 to -100.
             Block(d, "WDT").word[2] = 9;
             Block(d, "WDT").value[2] = 100;
             Pll(d).mccrSrc[4] = 1;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "WDT").word[2], 9u);
             EXPECT_DOUBLE_EQ(Block(d, "WDT").value[2], -100.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new part for each case, because the clock settings made by one would change the
        // derived values of the others.
        HeadlessContext ctx;
        auto dev = SamplePart();
        c.set(*dev);
        dev->RecalcDerived();
        c.expect(*dev);
    }
}

// ---- Checks -------------------------------------------------------------------------------------

TEST(TQ6B65x, ChecksWithTheirMessagesAndBlames)
{
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(CDev_Parent&)> set;
        std::vector<std::string> messages;
        const char* blame;  // nullptr: none; "" the entry itself
    };
    const Case cases[] = {
        {"Comparator0 of a new project: its reference pin and its first input", "Comparator0",
         [](CDev_Parent&) {},
         {"    Comparator0 : pin CREF0 is not selected as reference", "    Comparator0 : pin CP0A is not selected as input"},
         ""},
        {"Comparator1 on the band gap, input CP1C missing", "Comparator1",
         [](CDev_Parent& d) { Block(d, "Comparator", 1).word[0] = 1u << 4 | 2u; },
         {"    Comparator1 : pin CP1C is not selected as input"}, ""},
        {"Comparator1 with its pins", "Comparator1",
         [](CDev_Parent& d) {
             // These are the pins behind choice 0 of both lists. Word 0 is left at 0, so choosing
             // them is enough to silence both messages of a new project.
             UsePin(d, "CREF1");
             UsePin(d, "CP1A");
         },
         {}, nullptr},
        {"Comparator0 with an input of 3 tests no input pin", "Comparator0",
         [](CDev_Parent& d) {
             UsePin(d, "CREF0");
             // Reference 0 still needs CREF0, which is chosen. An input of 3 is past the list and
             // has no pin to test, although the page and the generated code treat it as the first
             // choice.
             Block(d, "Comparator").word[0] = 3;
         },
         {}, nullptr},
        {"Comparator0 with a reference of 3 tests no reference pin", "Comparator0",
         [](CDev_Parent& d) {
             UsePin(d, "CP0A");
             // The mirror case: input 0 needs CP0A, while a reference of 3 names no pin, so CREF0
             // is not asked for.
             Block(d, "Comparator").word[0] = 3u << 4;
         },
         {}, nullptr},
        {"UART1 without pins or rate (word 12)", "UART1", [](CDev_Parent& d) { Block(d, "UART", 1).word[12] = 0; },
         {"    UART1 : TXD1 is not selected", "    UART1 : RXD1 is not selected", "    UART1 : Time setting is wrong"},
         "Clock"},
        {"UART0 with its pins, and a rate only in word 10", "UART0",
         [](CDev_Parent& d) {
             UsePin(d, "TXD0");
             UsePin(d, "RXD0");
             // Clearing word 10 changes nothing for the UART. Word 12 still holds its default of
             // 9600, so no message about the time setting may come.
             Block(d, "UART").word[10] = 0;
         },
         {}, nullptr},
        {"USART12 in SPI mode", "USART12", [](CDev_Parent& d) { Block(d, "USART", 2).word[0] |= 2u << 14; },
         {"    USART12 : MOSI12 is not selected", "    USART12 : MISO12 is not selected",
          "    USART12 : SCK12 is not selected"},
         ""},
        {"USART13 synchronous with a rate of 0", "USART13",
         [](CDev_Parent& d) {
             // Synchronous mode also needs the clock pin, so SCK13 is chosen with the two data
             // pins. The rate of 0 is then the only thing left to report, and the blame goes to
             // Clock.
             Block(d, "USART", 3).word[0] |= 1u << 14;
             Block(d, "USART", 3).word[10] = 0;
             for (const char* pin : {"TXD13", "RXD13", "SCK13"})
                 UsePin(d, pin);
         },
         {"    USART13 : Time setting is wrong"}, "Clock"},
        {"ADC without PCLK", "ADC", [](CDev_Parent& d) { Pll(d).mclkSel = 3; },
         {"    Clock : System clock frequency is 0Hz, set SubOSC Use or MCLK Input LSI(500K)",
          "    ADC : PCLK frequency is 0Hz, set SubOSC Use or MCLK Input LSI(500K)"},
         ""},
        {"ADC with PCLK, whatever its selector", "ADC", [](CDev_Parent& d) { Pll(d).mccrSrc[13] = 1; }, {}, nullptr},
        {"watch timer without its clock", "WatchTimer", [](CDev_Parent& d) { Block(d, "WatchTimer").word[4] = 1; },
         {"    WatchTimer : Time setting is wrong"}, "Clock"},
        {"DAC and LCD have no check", "DAC", [](CDev_Parent& d) { Enable(d, "LCD"); }, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SamplePart();
        Enable(*dev, c.entry);
        c.set(*dev);
        // The derived values must match the state just set before the checks run; otherwise the
        // time and rate messages would rest on the part as it was before.
        dev->RecalcDerived();
        dev->RunChecks();
        // The first output line is the message count. It is skipped here and is present even when
        // there are no messages, so begin() + 1 stays within the list.
        EXPECT_EQ(std::vector<std::string>(ctx.output.lines.begin() + 1, ctx.output.lines.end()), c.messages);
        // Turns the blame column into an entry index: nullptr becomes -1, a name becomes the index
        // of that entry, and "" becomes the index of the entry being checked.
        const int blame = !c.blame ? -1 : *c.blame ? dev->FindPeri(c.blame) : dev->FindPeri(c.entry);
        EXPECT_EQ(BlameOf(*dev, c.entry), blame);
        // The list has to be redrawn even in the cases without a message, since blame from an
        // earlier run may have to disappear.
        EXPECT_GT(ctx.periList.refreshes, 0);
    }
}

// The class's order: clock, watch timer, WDT, ADC, I2C, timers, SPI, UART, USART, comparators.
TEST(TQ6B65x, ChecksRunInTheClassOrder)
{
    HeadlessContext ctx;
    auto dev = SamplePart();
    // The entries are enabled in the reverse of the order in which the checks run. If the messages
    // followed the order of enabling, the comparison below would fail.
    for (const char* entry : {"Comparator1", "USART10", "UART0", "SPI20", "ADC", "WDT", "WatchTimer"})
        Enable(*dev, entry);
    // PCLK at 0 Hz brings the message for the clock as well as those for the ADC and SPI20.
    Pll(*dev).mclkSel = 3;
    Block(*dev, "WDT").word[6] = 1;
    Pll(*dev).mccrSrc[4] = 1;
    Block(*dev, "WatchTimer").word[4] = 1;
    // Reference 1 is the band gap and needs no pin. Input 1 is CP1B, which is not chosen, so
    // Comparator1 reports one missing pin and not two.
    Block(*dev, "Comparator", 1).word[0] = 1u << 4 | 1u;
    // MOSI20 and TXD10 are left out on purpose so that SPI20 and USART10 each report one missing
    // pin. UART0 has both of its pins and shows up only with its held rate.
    for (const char* pin : {"MISO20", "SCK20", "TXD0", "RXD0", "RXD10"})
        UsePin(*dev, pin);
    dev->RecalcDerived();
    dev->RunChecks();
    // The count of 10 covers eight lines from the checks and the two held rates at the end. SPI20
    // adds two, its pin before its clock.
    EXPECT_EQ(ctx.output.lines,
              (std::vector<std::string>{"Message count is 10",
                                        "    Clock : System clock frequency is 0Hz, set SubOSC Use or MCLK Input LSI(500K)",
                                        "    WatchTimer : Time setting is wrong", "    WDT : Time setting is wrong",
                                        "    ADC : PCLK frequency is 0Hz, set SubOSC Use or MCLK Input LSI(500K)",
                                        "    SPI20 : MOSI20 is not selected",
                                        "    SPI20 : PCLK frequency is 0Hz, set SubOSC Use or MCLK Input LSI(500K)", "    USART10 : TXD10 is not selected",
                                        "    Comparator1 : pin CP1B is not selected as input",
                                        // the held rates, after the checks
                                        "    UART0 : Baudrate 9600 (its default) cannot be given, set MCLK Input "
                                        "LSI(500K) or SubOSC Use",
                                        "    USART10 : Baudrate 9600 (its default) cannot be given, set MCLK Input "
                                        "LSI(500K) or SubOSC Use"}));
}

// ---- Project data file ----------------------------------------------------------------------------

namespace {

// Sample devices that read and write one project data file of their own.
struct ProjectFile {
    // The path can be set here because `dir` and `files` are members and are already constructed
    // when this body runs.
    ProjectFile() { files.projectFile = dir / "p.vda"; }
    std::unique_ptr<CDev_Parent> Device()
    {
        auto dev = SamplePart();
        // The device gets a pointer to the context of this struct. The ProjectFile must therefore
        // outlive its devices, which holds in the tests because they declare it first.
        dev->SetContext(&files);
        return dev;
    }
    HeadlessContext ctx;
    TempDir dir;
    FamilyContext files;
};

}  // namespace

TEST(TQ6B65x, ProjectFileHoldsTheClockLinesThenTheBlocksInOrder)
{
    ProjectFile project;
    const FamilyContext& files = project.files;
    auto dev = project.Device();
    // The values differ from the defaults, so finding them in a second part proves that they went
    // through the file.
    Block(*dev, "Comparator").word[2] = 0x12340005;
    Block(*dev, "LCD").word[3] = 2;
    Block(*dev, "UART", 1).word[12] = 57600;
    Pll(*dev).mccrSrc[13] = 4;
    Enable(*dev, "DAC");
    ASSERT_TRUE(dev->SaveDeviceSettings());

    std::vector<std::string> keys;
    std::istringstream in(ReadFileBytes(files.projectFile));
    // Reduces each line to its key. Empty lines, those starting with '*' or '>' and the PORT lines
    // are passed over. The 'c' and '-' lines keep one character; a block line keeps three, a
    // letter with a two-digit instance, as in "G03".
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '*' && line[0] != '>' && line.rfind("PORT", 0) != 0)
            keys.push_back(line.substr(0, line[0] == 'c' || line[0] == '-' ? 1 : 3));
    // The order is compared too and is not alphabetical: the P records stand between E and F, and
    // the "+00" record closes the file.
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "-", "A00", "B00", "B01", "B02", "C00", "C01", "C02", "C03", "C04",
                                              "C05", "C06", "D00", "D01", "E00", "P00", "P01", "F00", "F01", "G00",
                                              "G01", "G02", "G03", "I00", "J00", "K00", "K01", "L00", "M00", "+00"}));

    // Loads into a new part, so whatever matches below was read from the file and not left over
    // from the saving device.
    auto back = project.Device();
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(Block(*back, "Comparator").word[2], 0x12340005u);
    EXPECT_EQ(Block(*back, "LCD").word[3], 2u);
    EXPECT_EQ(Block(*back, "UART", 1).word[12], 57600u);
    EXPECT_EQ(Pll(*back).mccrSrc[13], 4);
    EXPECT_TRUE(back->peris[static_cast<std::size_t>(back->FindPeri("DAC"))].enabled);
}

TEST(TQ6B65x, DamagedOrShortLinesOfTheProjectFile)
{
    ProjectFile project;
    const FamilyContext& files = project.files;
    auto dev = project.Device();
    // These three values are written to the file. The tests below put other numbers in the loading
    // part, which shows for each line whether it was applied.
    Pll(*dev).mccrSrc[2] = 3;
    Pll(*dev).mccrDiv[13] = 6;
    Block(*dev, "DAC").word[0] = 0x777;
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // The intact text is kept in memory. Each damaged file is made from it, so the damage of one
    // step does not carry over into the next.
    const std::string saved = ReadFileBytes(files.projectFile);

    // Writes the saved lines that `keep` accepts, followed by `extra`. The replacement line thus
    // ends up at the end of the file and must be found there by its first characters.
    auto withLines = [&](const std::function<bool(const std::string&)>& keep, const std::string& extra) {
        std::string text;
        std::istringstream in(saved);
        for (std::string line; std::getline(in, line);)
            if (keep(line))
                text += line + "\n";
        WriteFileBytes(files.projectFile, text + extra);
    };

    // No '-' line: every selector keeps what it had.
    withLines([](const std::string& l) { return l.empty() || l[0] != '-'; }, "");
    auto back = project.Device();
    // 5 and 9 differ from the 3 and 6 that were saved, so if they are still there after loading,
    // no selector line was applied.
    Pll(*back).mccrSrc[2] = 5;
    Pll(*back).mccrDiv[13] = 9;
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(Pll(*back).mccrSrc[2], 5);
    EXPECT_EQ(Pll(*back).mccrDiv[13], 9);

    // A '-' line of 20 numbers: the last 8 fields (the divisors of selector 12 and of the odd
    // selectors) get 0, which the loader holds to 1.
    withLines([](const std::string& l) { return l.empty() || l[0] != '-'; },
              "- 1 1 1 1 1 1 1 2 2 2 2 2 2 2 3 3 3 3 3 3\n");
    ASSERT_TRUE(back->LoadDeviceSettings());
    // The line holds four runs of seven: sources of the even selectors, sources of the odd ones,
    // divisors of the even ones, divisors of the odd ones. The seven 1s thus go to the even
    // sources and the seven 2s to the odd ones, up to index 13. The six 3s reach the even divisors
    // 0 to 10, and selector 12 is the first without a number.
    EXPECT_EQ(Pll(*back).mccrSrc[0], 1);
    EXPECT_EQ(Pll(*back).mccrSrc[13], 2);
    EXPECT_EQ(Pll(*back).mccrDiv[10], 3);
    EXPECT_EQ(Pll(*back).mccrDiv[12], 1);
    EXPECT_EQ(Pll(*back).mccrDiv[1], 1);
    EXPECT_EQ(Pll(*back).mccrDiv[13], 1);

    // A DAC line cut short changes nothing; the other blocks still load.
    Block(*back, "DAC").word[0] = 0x55;
    withLines([](const std::string& l) { return l.rfind("L00", 0) != 0; }, "L00 0000");
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(Block(*back, "DAC").word[0], 0x55u);
    // The '-' line is intact again in this file. The source goes from the 1 of the step before to
    // the saved 3, which proves that the rest of the file was loaded despite the short line.
    EXPECT_EQ(Pll(*back).mccrSrc[2], 3);
}

// ---- Generated files ------------------------------------------------------------------------------

namespace {

std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/pll/tq6b65/" + name;
}

void ExpectGolden(const TempDir& dir, const std::string& suffix)
{
    for (const char* file : {"Init.c", "Peri.c", "Peri.h"}) {
        const std::string name = file;
        // Puts the suffix before the extension: "Init.c" with "_new" is compared with
        // "Init_new.c".
        const std::string golden = name.substr(0, name.find('.')) + suffix + name.substr(name.find('.'));
        // An expectation and not an assertion, so the remaining files are still compared when one
        // of them differs.
        EXPECT_TRUE(FileMatchesGolden(dir.path() + "/Source/Main/" + name, Golden(golden))) << file;
    }
}

}  // namespace

// Both comparators, the DAC and the LCD as a new project has them; OPTION changes nothing.
TEST(TQ6B65xGenerate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SamplePart();
    for (const char* entry : {"Comparator0", "Comparator1", "DAC", "LCD", "OPTION"})
        Enable(*dev, entry);
    dev->RecalcDerived();
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    // Generation must have closed its output files by now; the comparison that follows reads them
    // back from disk.
    EXPECT_FALSE(dev->AnyCodeFileOpen());
    ExpectGolden(dir, "_new");
}

// The comparators, the DAC and the LCD set on their pages: the base count typed on the
// Comparator1 page, Comparator1 alone with an interrupt, the DAC with its underrun interrupt
// and a data value with the upper-case prefix, the LCD from WDTRC with the display on. The
// ports: alternate functions in both AFSR words of port B, pin interrupts on ports A and C
// (port A lacks its pins 12 to 15).
TEST(TQ6B65xGenerate, ConfiguredProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SamplePart();
    const std::pair<int, const char*> functions[] = {{51, "MOSI20"}, {52, "MISO20"}, {59, "T15C"}, {60, "EC15"}};
    // Asserted for each pin, so a function that the pin refuses is named here and does not just
    // appear as a difference in a golden file.
    for (const auto& [pin, function] : functions)  // PB0, PB1, PB8, PB9
        ASSERT_TRUE(dev->SelectPinFunc(pin, function)) << function;
    dev->Pin(67)->irqMode = 4;  // PA0, edge Falling
    dev->Pin(43)->irqMode = 2;  // PC5, level High
    for (const char* entry : {"Comparator0", "Comparator1", "DAC", "LCD"})
        Enable(*dev, entry);
    // The shift of 5 goes into the low bits of Comparator0's word 2. The base count typed later on
    // the other page goes into the upper half of the same word and must leave the 5 in place.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "Comparator0",
                         {{"Control reg.", "Hyst.", "Enable"},
                          {"Control reg.", "Hyst.(V)", "20mV"},
                          {"Control reg.", "Comparator", "Enable"},
                          {"Control reg.", "Reference", "DAC out"},
                          {"Control reg.", "Input", "CP1C"},
                          {"Debounce reg.", "Shift (0~15)", "5"}}));
    // "abcd" is read as hexadecimal without a prefix, and 15 is the largest shift the item takes.
    // Both comparators then share the count but keep different shifts.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "Comparator1",
                         {{"Control reg.", "Input", "CP1B"},
                          {"Debounce reg.", "Base count hex", "abcd"},
                          {"Debounce reg.", "Shift (0~15)", "15"},
                          {"Interrupt reg.", "Interrupt", "Enable"},
                          {"Interrupt reg.", "Trigger output", "Invert"},
                          {"Interrupt reg.", "Trigger polarity", "Low"},
                          {"Interrupt reg.", "Detection", "Both edge"}}));
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "DAC",
                         {{"Control reg.", "DACEN", "Enable"},
                          {"Control reg.", "DAC_BUF_EN", "Enable"},
                          {"Control reg.", "DAC_OUT_EN", "Enable"},
                          {"Control reg.", "DACRLDS", "TIMER11 match"},
                          {"Interrupt Control", "DUDRUNE", "Enable"},
                          {"DAC Buffer/Output", "DAC_DR", "0X1234"}}));
    // Choices are given by their exact text, including the two blanks in "7  clock". "VDD * 16 /
    // 20" is choice 11 of the contrast list, as 31 - 11 is 20.
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "LCD",
                         {{"Clock", "Clock source", "WDTRC"},
                          {"Control reg.", "Bias dividing", "RLCD4"},
                          {"Control reg.", "Dudy, Bias", "1/3, 1/2"},
                          {"Control reg.", "Clock divisor", "32"},
                          {"Control reg.", "Display", "On"},
                          {"Bias/Contrast reg.", "Automatic bias", "On"},
                          {"Bias/Contrast reg.", "Bias mode A time", "7  clock"},
                          {"Bias/Contrast reg.", "Contrast", "Enable"},
                          {"Bias/Contrast reg.", "VLC0", "VDD * 16 / 20"},
                          {"Bias source reg.", "Bias register", "External"}}));
    // Generates from what the page edits left in the blocks, with no direct write to a register
    // word, so the golden files cover the way from a typed value to the generated line.
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    ExpectGolden(dir, "_set");
}
