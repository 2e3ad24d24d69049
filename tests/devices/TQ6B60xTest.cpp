// TQ6B60x: the peripheral list, the defaults, the dispatch with the class's own ADC and watch-timer
// edits, the derived values and checks the class computes itself, the order of the project data
// file and the generated files (compared with golden files written by hand).
#include <gtest/gtest.h>

#include <functional>

#include "PllFixture.h"

using namespace plltest;
using namespace tdtest;

namespace {

std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

// Sets the flag directly, without a page or a recalculation, so callers run RecalcDerived
// themselves where derived values matter. A failed assertion leaves just this helper; the calling
// test goes on.
void Enable(CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    ASSERT_GE(i, 0) << entry;
    dev.peris[static_cast<std::size_t>(i)].enabled = true;
}

// Gives the list index of the entry blamed for this one's errors, or -1 for none. The entry must
// be in the list, since its index is used unchecked.
int BlameOf(const CDev_Parent& dev, const std::string& entry)
{
    return dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].errTarget;
}

// MCLK from the PLL output at `mhz` (HSI / 2 into the PLL), or from the PLL input (16 MHz).
void PllClock(PllFamily& pll, double mhz)
{
    // The oscillators are added to those already on, so the LSI of a new project keeps running.
    // The fields are written past the Clock page, and MCLK follows at the next RecalcDerived.
    pll.oscEnable |= kHsiOn | kPllOn;
    pll.pllInSel = 1;
    pll.pllOutHz = mhz * 1e6;
    pll.mclkSel = 7;
}

void PllInputClock(PllFamily& pll)
{
    pll.oscEnable |= kHsiOn;
    pll.pllInSel = 1;
    // 6 takes MCLK from the PLL input and 7 from the PLL output, so the PLL itself may stay off
    // here: HSI / 2 gives 16 MHz.
    pll.mclkSel = 6;
}

}  // namespace

TEST(TQ6B60x, PeripheralListOfTheFullAndTheSmallPackage)
{
    HeadlessContext ctx;
    auto full = SampleDevice();
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(EntryNames(*full),
              (std::vector<std::string>{"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "GPIO-E", "GPIO-F", "ADC",
                                        "I2C0", "I2C1", "TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER20",
                                        "TIMER21", "TIMER30_PWM", "UART0", "UART1", "USART10", "USART11", "SPI20",
                                        "SPI21", "WatchTimer", "WDT", "OPTION"}));
    const auto& adc = full->peris[static_cast<std::size_t>(full->FindPeri("ADC"))].pins;
    EXPECT_EQ(adc.size(), 15u) << "AN0 to AN13 and AVREF";
    EXPECT_EQ(adc.front(), "AN0");
    EXPECT_EQ(adc.back(), "AVREF");

    auto small = SmallDevice();
    // The small package has no port D or E, so those two GPIO entries drop out and 24 of the 26
    // entries remain. Indices after GPIO-C shift with them, which is why entries are looked up by
    // name elsewhere.
    const std::vector<std::string> names = EntryNames(*small);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-F", "ADC"}));
    EXPECT_EQ(names.size(), 24u);
    // Clock is enabled from the start; index 5 is the ADC in this shorter list, and it is not.
    EXPECT_TRUE(small->peris[0].enabled);
    EXPECT_FALSE(small->peris[5].enabled);
}

TEST(TQ6B60x, DefaultsOfANewProject)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    PllFamily& pll = Pll(*dev);
    // Fields of several kinds are spoiled first, some of them at later indices such as mccrDiv[3]
    // and the third TIMER1 block, so a reset that covered just the first element would be noticed.
    pll.oscEnable = 0x1F;
    pll.mccrDiv[3] = 7;
    Block(*dev, "TIMER1", 2).value[1] = 5.0;
    Block(*dev, "UART", 1).word[10] = 1;
    dev->ResetDefaults();

    EXPECT_EQ(pll.oscEnable, kLsiOn);
    EXPECT_DOUBLE_EQ(pll.xinHz, 8e6);
    // An unused divisor rests at 1, not 0, because the selector's clock is divided by it.
    EXPECT_EQ(pll.mccrDiv[3], 1);
    EXPECT_DOUBLE_EQ(Block(*dev, "TIMER1", 2).value[1], 0.0);
    // Both instances of a serial block get the same defaults; word 10 of UART and USART is the
    // requested baud rate.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Block(*dev, "UART", i).word[10], 9600u);
        EXPECT_EQ(Block(*dev, "UART", i).word[4], 0x3u);
        EXPECT_EQ(Block(*dev, "USART", i).word[10], 9600u);
        EXPECT_EQ(Block(*dev, "USART", i).word[0], 0x600u);
        EXPECT_EQ(Block(*dev, "SPI", i).word[4], 2u);
        EXPECT_EQ(Block(*dev, "SPI", i).word[6], 0x00010101u);
        EXPECT_EQ(Block(*dev, "I2C", i).word[2], 32u);
        EXPECT_EQ(Block(*dev, "I2C", i).word[3], 64u);
        EXPECT_EQ(Block(*dev, "I2C", i).word[8], 100u);
    }
    for (const char* id : {"ADC", "WatchTimer", "WDT", "OPTION", "TIMER30"})
        EXPECT_EQ(Block(*dev, id).word[0], 0u) << id;
}

TEST(TQ6B60x, PagesByEntryName)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    Select(*dev, ctx.grid, "GPIO-B");
    ASSERT_EQ(ctx.grid.topLevelCount(), 8);
    EXPECT_EQ(ctx.grid.topLevel(0)->name(), "#17  : PB0/TXD10/MOSI10/AN8");
    // A pin's group offers the trigger under "Interrupt", while this family's page has no
    // "Interrupt Vector" item.
    EXPECT_NE(ctx.grid.findItem("#17  : PB0/TXD10/MOSI10/AN8", "Interrupt"), nullptr);
    EXPECT_EQ(ctx.grid.findItem("#17  : PB0/TXD10/MOSI10/AN8", "Interrupt Vector"), nullptr);
    ASSERT_TRUE(Edit(*dev, ctx.grid, "#17  : PB0/TXD10/MOSI10/AN8", "Function", "TXD10"));
    // The edit made on the page has to arrive in the device: pin 17, the number in the group's
    // title, now has TXD10 selected.
    EXPECT_EQ(dev->GetPinSelFunc(17), "TXD10");

    // The lower-case name must find the same page, so entry names are compared without regard to
    // case.
    Select(*dev, ctx.grid, "clock");
    EXPECT_EQ(ctx.grid.topLevel(0)->name(), "Clock source");

    Select(*dev, ctx.grid, "TIMER10");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"Control reg.", "Data A reg.", "Data B reg.", "Prescaler reg."}));

    // A selected line outside the list: no page, and edits and refreshes do nothing.
    Select(*dev, ctx.grid, "Clock");
    g_nSelPeri = 99;
    dev->BuildPeriGrid(&ctx.grid);
    EXPECT_EQ(ctx.grid.topLevelCount(), 0);
    // The page is empty now, so the edited item has to be built outside the grid. If the edit got
    // through, XIN would become 4 MHz instead of staying at 8 MHz.
    std::unique_ptr<Property> group;
    Property* item = LooseItem(group, "Clock source", "XIN (MHz)", "4");
    dev->OnPeriPropChanged(item);
    EXPECT_DOUBLE_EQ(Pll(*dev).xinHz, 8e6);
    // The selection is a global that outlives this device, so it is put back for the tests that
    // follow.
    g_nSelPeri = 0;
}

TEST(TQ6B60x, TheClassEditsTheAdcAndTheWatchTimer)
{
    struct Case {
        const char* entry;
        const char* group;
        const char* item;
        const char* value;
        // The choices of a list item; the position of the value among them is what gets stored. An
        // empty list makes a plain text item.
        std::initializer_list<const char*> options;
        const char* block;
        int word;
        std::uint32_t expected;
    };
    // The ADC divisor is stored less one, so 8 gives 7 and 64 gives 63. Trigger T30 is choice 4
    // and goes to bit 11 upward; Interval 4th is choice 3 at bit 4. Watch timer data is read as
    // hexadecimal, with or without 0x: FFF is the largest value taken, and 1FFF is refused.
    const Case cases[] = {
        {"ADC", "Prescaler reg.", "PCLK divisor", "8", {}, "ADC", 2, 7},
        {"ADC", "Prescaler reg.", "PCLK divisor", "64", {}, "ADC", 2, 63},
        {"ADC", "Prescaler reg.", "PCLK divisor", "100", {}, "ADC", 2, 5},  // refused: 1 to 64
        {"ADC", "Prescaler reg.", "PCLK divisor", "0", {}, "ADC", 2, 5},
        {"ADC", "Prescaler reg.", "PCLK divisor", "many", {}, "ADC", 2, 5},
        {"ADC", "Control reg.", "Trigger source", "T30", {"None", "T10", "T11", "T12", "T30"}, "ADC", 0, 4u << 11},
        {"ADC", "Control reg.", "Interrupt", "Enable", {"Disable", "Enable"}, "ADC", 0, 1u << 5},
        {"WatchTimer", "Data reg.", "Data", "FFF", {}, "WatchTimer", 2, 0xFFF},
        {"WatchTimer", "Data reg.", "Data", "1FFF", {}, "WatchTimer", 2, 5},  // refused: 0 to FFF
        {"WatchTimer", "Data reg.", "Data", "0x2A", {}, "WatchTimer", 2, 0x2A},
        {"WatchTimer", "Data reg.", "Data", "zz", {}, "WatchTimer", 2, 5},
        {"WatchTimer", "Clock", "Clock source", "C", {"A", "B", "C"}, "WatchTimer", 4, 2},
        {"WatchTimer", "Control reg.", "Interval", "4th", {"1st", "2nd", "3rd", "4th"}, "WatchTimer", 0, 3u << 4},
        {"WatchTimer", "Control reg.", "Interrupt", "Enable", {"Disable", "Enable"}, "WatchTimer", 0, 1u << 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.item + "=" + c.value);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        // Value words start at 5, so a refused entry is seen by the 5 that remains. Word 0 starts
        // at 0 because its cases expect exactly the bits of one field.
        Block(*dev, c.block).word[c.word] = c.word == 0 ? 0 : 5;
        // Selecting by index without building a page is enough: the edit is dispatched by the
        // selected entry and by the names of group and item.
        g_nSelPeri = dev->FindPeri(c.entry);
        std::unique_ptr<Property> group;
        dev->OnPeriPropChanged(LooseItem(group, c.group, c.item, c.value, c.options));
        EXPECT_EQ(Block(*dev, c.block).word[c.word], c.expected);
        g_nSelPeri = 0;
    }
}

TEST(TQ6B60x, DerivedValuesTheClassComputes)
{
    struct Case {
        const char* what;
        std::function<void(CDev_Parent&)> set;
        std::function<void(CDev_Parent&)> expect;
    };
    // A new project runs MCLK from the 500 kHz LSI, which is the clock in each case that sets no
    // other: the ADC case gives 500000 / (4 + 1) = 100000 Hz.
    const Case cases[] = {
        {"ADC clock: MCLK / (prescaler + 1)", [](CDev_Parent& d) { Block(d, "ADC").word[2] = 4; },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "ADC").value[2], 100000.0); }},
        {"UART 9600 at 32 MHz keeps the upper bits",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             Block(d, "UART").word[7] = 0xABCD0000;
         },
         [](CDev_Parent& d) {
             // 32 MHz / (32 * 9600) is 104.1667. The whole part 104 = 0x68 goes into the low half
             // of word 7 under the kept 0xABCD, and the fraction in 256ths, 42.67 cut to 42, goes
             // into word 8. The real rate follows from 104 + 42 / 256 = 104.1640625.
             EXPECT_EQ(Block(d, "UART").word[7], 0xABCD0068u);
             EXPECT_EQ(Block(d, "UART").word[8], 42u);
             EXPECT_DOUBLE_EQ(Block(d, "UART").value[11], 1e6 / 104.1640625);
         }},
        {"USART asynchronous 9600 at 16 MHz", [](CDev_Parent& d) { PllInputClock(Pll(d)); },
         [](CDev_Parent& d) {
             // 16 MHz / (16 * 9600) is 104.17, cut to 104 and stored less one; the real rate is
             // then about 9615 baud.
             EXPECT_EQ(Block(d, "USART").word[3], 103u);
             EXPECT_DOUBLE_EQ(Block(d, "USART").value[11], 1e6 / 104);
         }},
        {"USART in SPI mode at 16 MHz",
         [](CDev_Parent& d) {
             PllInputClock(Pll(d));
             // The mode field at bit 14 switches the divider from 16 to 2: 16 MHz / (2 * 9600) is
             // 833.3, stored as 832. Doubled speed in the next case divides by 8 instead, giving
             // 208 and a stored 207.
             Block(d, "USART", 1).word[0] |= 2u << 14;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "USART", 1).word[3], 832u);
             EXPECT_DOUBLE_EQ(Block(d, "USART", 1).value[11], 8e6 / 833);
         }},
        {"USART doubled speed", [](CDev_Parent& d) { PllInputClock(Pll(d)); Block(d, "USART").word[1] |= 1u << 8; },
         [](CDev_Parent& d) { EXPECT_EQ(Block(d, "USART").word[3], 207u); }},
        {"SPI 1 Mbit/s at 32 MHz",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             Block(d, "SPI").word[7] = 1000000;
         },
         [](CDev_Parent& d) {
             // The divider is stored less one in the low 16 bits: 32 MHz / 1 MHz = 32 becomes 31.
             EXPECT_EQ(Block(d, "SPI").word[4] & 0xFFFF, 31u);
             EXPECT_DOUBLE_EQ(Block(d, "SPI").value[8], 1e6);
         }},
        {"SPI faster than MCLK / 3",
         [](CDev_Parent& d) {
             PllClock(Pll(d), 32);
             // 20 Mbit/s would need a divider of 1.6. The stored value is held at 2 or more, so
             // the fastest rate is MCLK / 3.
             Block(d, "SPI", 1).word[7] = 20000000;
         },
         [](CDev_Parent& d) { EXPECT_EQ(Block(d, "SPI", 1).word[4] & 0xFFFF, 2u); }},
        {"SPI of a new project: the slowest divider", [](CDev_Parent&) {},
         [](CDev_Parent& d) { EXPECT_EQ(Block(d, "SPI").word[4], 65535u); }},
        {"MCLK 0 Hz: no divisors and no rates",
         [](CDev_Parent& d) {
             // Source 3 is the sub oscillator, which a new project has off, so MCLK is 0 Hz.
             Pll(d).mclkSel = 3;
             Block(d, "SPI").word[7] = 1000000;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "UART").word[7], 0u);
             EXPECT_DOUBLE_EQ(Block(d, "UART").value[11], 0.0);
             EXPECT_EQ(Block(d, "USART").word[3], 0u);
             EXPECT_DOUBLE_EQ(Block(d, "USART").value[11], 0.0);
             // A stopped clock clears the whole SPI word, unlike a missing rate request, which
             // ends at the slowest divider 65535.
             EXPECT_EQ(Block(d, "SPI").word[4], 0u);
             EXPECT_DOUBLE_EQ(Block(d, "SPI").value[8], 0.0);
             EXPECT_DOUBLE_EQ(Block(d, "ADC").value[2], 0.0);
         }},
        {"a negative request leaves the divisor", [](CDev_Parent& d) { Block(d, "UART").word[10] = 0xFFFFFFFF; Block(d, "UART").word[7] = 77; },
         [](CDev_Parent& d) { EXPECT_EQ(Block(d, "UART").word[7], 77u); }},
        {"watch timer from LSI / 16, fWT/128", [](CDev_Parent& d) { Block(d, "WatchTimer").word[4] = 2; },
         [](CDev_Parent& d) {
             // 500 kHz / 16 = 31250 Hz, and 128 of those cycles last 4.096 ms.
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[4], 31250.0);
             EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[2], 4.096);
         }},
        {"watch timer from its selector, fWT/(16384*(DR+1))",
         [](CDev_Parent& d) {
             // Interval choice 3 brings the data register in: 0xFFF counts as 4096, so the period
             // is 16384 * 4096 cycles of 500 kHz, about 134 seconds.
             Block(d, "WatchTimer").word[0] = 3u << 4;
             Block(d, "WatchTimer").word[2] = 0xFFF;
         },
         [](CDev_Parent& d) { EXPECT_DOUBLE_EQ(Block(d, "WatchTimer").value[2], 1000.0 / 500000 * 16384 * 4096); }},
        {"watch timer without its clock shows no interval, and computes it once the clock comes",
         [](CDev_Parent& d) {
             Block(d, "WatchTimer").word[4] = 1;
             // An old period is left in place on purpose: with the source stopped, the page has to
             // show Error and not these 500 ms.
             Block(d, "WatchTimer").value[2] = 500;
         },
         [](CDev_Parent& d) {
             PropertyGrid grid;
             Select(d, grid, "WatchTimer");
             EXPECT_EQ(Value(grid, "Control reg.", "Period (ms)"), "Error");
             Pll(d).oscEnable |= kSubOscOn;
             // The page is selected again without a RecalcDerived in this test; the period still
             // has to be there, 128 / 32768 Hz = 3.906 ms.
             Select(d, grid, "WatchTimer");
             EXPECT_EQ(Value(grid, "Control reg.", "Period (ms)"), "3.906");  // 128 counts of 32768 Hz
         }},
        {"WDT from LSI / 16 / 4: 100 ms is 781 ticks", [](CDev_Parent& d) { Block(d, "WDT").value[2] = 100; },
         [](CDev_Parent& d) {
             // The tick is 16 * 4 / 500 kHz = 0.128 ms, so 100 ms is 781.25 ticks, cut to 781 and
             // stored less one. The request is then replaced by the time reached, 99.968 ms.
             EXPECT_EQ(Block(d, "WDT").word[2], 780u);
             EXPECT_DOUBLE_EQ(Block(d, "WDT").value[2], 781 * 0.128);
             EXPECT_DOUBLE_EQ(Block(d, "WDT").value[6], 7812.5);
         }},
        {"WDT from its selector / 256, held to two ticks",
         [](CDev_Parent& d) {
             Block(d, "WDT").word[6] = 1;
             // Choice 3 divides by 256, making a tick of 0.512 ms from the 500 kHz selector. The
             // request of 1 ms is shorter than two ticks, the least the timer is given, so it
             // becomes 1.024 ms.
             Block(d, "WDT").word[0] = 3;
             Block(d, "WDT").value[2] = 1;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "WDT").word[2], 1u);
             EXPECT_DOUBLE_EQ(Block(d, "WDT").value[2], 1.024);
         }},
        {"WDT without a clock and no time: nothing is divided by 0, the page shows no time",
         [](CDev_Parent& d) {
             Pll(d).oscEnable = 0;
             // With no clock and no requested time there is nothing to compute from, so the 9 has
             // to survive the recalculation.
             Block(d, "WDT").word[2] = 9;
         },
         [](CDev_Parent& d) {
             EXPECT_EQ(Block(d, "WDT").word[2], 9u);
             PropertyGrid grid;
             Select(d, grid, "WDT");
             EXPECT_EQ(Value(grid, "Data reg.", "Period (ms)"), "Error");
             EXPECT_EQ(Value(grid, "Control reg.", "Clock (MHz)"), "Error");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        c.set(*dev);
        // The set step writes raw fields only; the derived words and values it should lead to come
        // from this call.
        dev->RecalcDerived();
        c.expect(*dev);
    }
}

TEST(TQ6B60x, ChecksOfTheClassWithTheirBlames)
{
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(CDev_Parent&)> set;
        std::vector<std::string> messages;
        const char* blame;  // nullptr: none; "" the entry itself
    };
    // Messages appear in the order the checks run, missing pins before the time setting. Where a
    // time setting is wrong the blame goes to Clock, even if pins are missing too; missing pins
    // alone blame the entry itself, and so does the ADC's stopped clock.
    const Case cases[] = {
        {"UART1 without pins or rate", "UART1", [](CDev_Parent& d) { Block(d, "UART", 1).word[10] = 0; },
         {"    UART1 : TXD1 is not selected", "    UART1 : RXD1 is not selected", "    UART1 : Time setting is wrong"},
         "Clock"},
        {"UART0 with its pins", "UART0",
         [](CDev_Parent& d) {
             UsePin(d, "TXD0");
             UsePin(d, "RXD0");
         },
         {}, nullptr},
        {"SPI20 with its pins at MCLK / 3", "SPI20",
         [](CDev_Parent& d) {
             UsePin(d, "MISO20");
             UsePin(d, "MOSI20");
             UsePin(d, "SCK20");
             // A third of the 500 kHz MCLK is 166666.67 bit/s, so this request lies just above it.
             // The divider ends at its minimum of 2, and the check reports the time setting
             // although all three pins are selected.
             Block(d, "SPI").word[7] = 166667;
         },
         {"    SPI20 : Time setting is wrong"}, "Clock"},
        {"SPI21 whose pins the package lacks", "SPI21", [](CDev_Parent&) {},
         {"    SPI21 : MISO21 is not selected", "    SPI21 : MOSI21 is not selected", "    SPI21 : SCK21 is not selected"},
         ""},
        {"ADC without a clock", "ADC", [](CDev_Parent& d) { Pll(d).mclkSel = 3; },
         {"    Clock : System clock frequency is 0Hz, set SubOSC Use or MCLK input LSI(500K)",
          "    ADC : PCLK frequency is 0Hz, set SubOSC Use or MCLK input LSI(500K)"}, ""},
        {"ADC with a clock", "ADC", [](CDev_Parent&) {}, {}, nullptr},
        {"watch timer without its clock", "WatchTimer", [](CDev_Parent& d) { Block(d, "WatchTimer").word[4] = 1; },
         {"    WatchTimer : Time setting is wrong"}, "Clock"},
        {"WDT of a new project", "WDT", [](CDev_Parent&) {}, {}, nullptr},
        {"WDT without a clock, even with no time", "WDT", [](CDev_Parent& d) { Block(d, "WDT").word[6] = 1; Pll(d).mccrSrc[4] = 1; },
         {"    WDT : Time setting is wrong"}, "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        Enable(*dev, c.entry);
        c.set(*dev);
        // The checks judge derived values, so the recalculation has to come between the changes
        // and RunChecks.
        dev->RecalcDerived();
        dev->RunChecks();
        // The first output line is the count and not a message, so it is skipped.
        EXPECT_EQ(std::vector<std::string>(ctx.output.lines.begin() + 1, ctx.output.lines.end()), c.messages);
        // Three outcomes are folded here: nullptr expects -1, an empty string the index of the
        // checked entry, and a name the index of that entry.
        const int blame = !c.blame ? -1 : *c.blame ? dev->FindPeri(c.blame) : dev->FindPeri(c.entry);
        EXPECT_EQ(BlameOf(*dev, c.entry), blame);
        EXPECT_GT(ctx.periList.refreshes, 0);
    }
}

TEST(TQ6B60x, ProjectFileHoldsTheClockLinesThenTheBlocksInOrder)
{
    HeadlessContext ctx;
    TempDir dir;
    FamilyContext files;
    files.projectFile = dir / "p.vda";
    auto dev = SmallDevice();
    dev->SetContext(&files);
    // A value in the second SPI block shows after loading that instances of one block are not
    // mixed up.
    Block(*dev, "SPI", 1).word[7] = 12345;
    Enable(*dev, "SPI21");
    ASSERT_TRUE(dev->SaveDeviceSettings());

    std::vector<std::string> keys;
    std::istringstream in(ReadFileBytes(files.projectFile));
    // Comment-like lines starting with * or > and the PORT lines are left out. Of the rest the
    // first three characters are the key, such as B01 for a block letter and its instance, but
    // lines starting with c or - are cut to that one character.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '*' && line[0] != '>' && line.rfind("PORT", 0) != 0)
            keys.push_back(line.substr(0, line[0] == 'c' || line[0] == '-' ? 1 : 3));
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "-", "A00", "B00", "B01", "C00", "C01", "C02", "C03", "D00", "D01",
                                              "E00", "F00", "F01", "G00", "G01", "P00", "P01", "I00", "J00", "+00"}));

    // Loading into a fresh device proves that the value and the enabled flag come from the file
    // and not from memory.
    auto back = SmallDevice();
    back->SetContext(&files);
    ASSERT_TRUE(back->LoadDeviceSettings());
    EXPECT_EQ(Block(*back, "SPI", 1).word[7], 12345u);
    EXPECT_TRUE(back->peris[static_cast<std::size_t>(back->FindPeri("SPI21"))].enabled);

    // No file: nothing is read.
    files.projectFile = dir / "missing.vda";
    // The device was given a pointer to files, so it sees the changed path without another
    // SetContext.
    EXPECT_FALSE(back->LoadDeviceSettings());
}

// ---- Generated files ---------------------------------------------------------------------------

namespace {

std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/pll/" + name;
}

// The suffix goes before the extension, so "_new" compares Init.c with Init_new.c and Peri.h with
// Peri_new.h. The checks are not fatal, so one run reports each of the four files that differs.
void ExpectGolden(const TempDir& dir, const std::string& suffix)
{
    for (const char* file : {"Init", "Peri"}) {
        EXPECT_TRUE(FileMatchesGolden(dir.path() + "/Source/Main/" + file + ".c", Golden(file + suffix + ".c"))) << file;
    }
    EXPECT_TRUE(FileMatchesGolden(dir.path() + "/Source/Main/Peri.h", Golden("Peri" + suffix + ".h")));
    EXPECT_TRUE(FileMatchesGolden(dir.path() + "/Source/Main/SystemClock.c", Golden("SystemClock" + suffix + ".c")));
}

}  // namespace

TEST(TQ6B60xGenerate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    // OPTION changes nothing.
    Enable(*dev, "OPTION");
    dev->RecalcDerived();
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    // Generation has to close each file it opened; an open one could still hold text back from the
    // comparison below.
    EXPECT_FALSE(dev->AnyCodeFileOpen());
    ExpectGolden(dir, "_new");
}

// The crystals and the PLL at 33 MHz from XIN, CLKO on its pin, selectors set, the ADC with an
// interrupt, a trigger and AVREF on PA2, and the ports: a segment and a common pin, pin
// interrupts on ports A and C (port C lacks its pins 5 to 15), a pull-up, a pull-down, an open
// drain with debounce.
TEST(TQ6B60xGenerate, ConfiguredProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    for (const char* pin : {"XIN", "XOUT", "SXIN", "SXOUT", "CLKO", "AVREF", "SEG0", "COM1"})
        UsePin(*dev, pin);
    // The bits of a pin's attr that this test combines; PA0, for instance, gets input and pull-up,
    // 0x04 | 0x08 = 0x0C.
    constexpr int kInput = 1 << 2, kOpenDrain = 1 << 1, kPullUp = 1 << 3, kPullDown = 1 << 4, kDebounce = 1 << 5;
    // Pin() takes the number of the package pin, so 39, 27 and 38 hold for the full sample package
    // only.
    dev->Pin(39)->attr = kInput | kPullUp;  // PA0, edge Both
    dev->Pin(39)->irqMode = 6;
    dev->Pin(27)->attr = kOpenDrain | kDebounce;  // PC1, level Low
    dev->Pin(27)->irqMode = 1;
    dev->Pin(38)->attr = kInput | kPullDown;  // PB7
    Select(*dev, ctx.grid, "Clock");
    // The oscillators and the PLL are switched on before anything is fed from them, so the
    // selections below find a running source.
    const std::pair<const char*, const char*> sources[] = {
        {"HSI(32MHz)", "Use"}, {"SubOSC", "Use"}, {"MainOSC", "Use"}, {"PLL", "Use"},
    };
    for (const auto& [item, value] : sources)
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", item, value));
    // The PLL gets its input and its output frequency before MCLK is moved onto it.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "MOSC(XIN)"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "ouput (MHz)", "33"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL output"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Enable", "ENABLE"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Divider", "1/8"));
    // With MCLK at 33 MHz the divisor 33 gives Timer1n 1 MHz, and HSI / 32 gives the WDT 1 MHz as
    // well. The LED selector uses 255, the upper end of its range.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer1n (MCCR1)", "input", "MCLK"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Timer1n (MCCR1)", "Divisor (1~255)", "33"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT (MCCR3)", "input", "HSI(32M)"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "WDT (MCCR3)", "Divisor (1~255)", "32"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "LED (MCCR5)", "input", "PLL output"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "LED (MCCR5)", "Divisor (1~255)", "255"));
    // The selector the page does not show keeps what the project file gave it.
    Pll(*dev).mccrSrc[9] = 4;
    Pll(*dev).mccrDiv[9] = 2;

    Enable(*dev, "ADC");
    RegImage& adc = Block(*dev, "ADC");
    // Trigger choice 2 is T11, in the field at bit 11; bit 5 is the interrupt enable. The 7 in
    // word 2 means a PCLK divisor of 8.
    adc.word[0] = 2u << 11 | 1u << 5;
    adc.word[2] = 7;
    // The selector and ADC words above were written directly, so the derived values have to be
    // brought up to date before the code is generated.
    dev->RecalcDerived();
    // None of the page edits may have raised a message box; one here would mean that a setting was
    // refused or changed.
    EXPECT_TRUE(ctx.messages.shown.empty());
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    ExpectGolden(dir, "_set");
}
