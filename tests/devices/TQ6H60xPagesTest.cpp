// TQ6H60x: the peripheral list, the page of each entry, and the edits that store into the blocks.
#include <gtest/gtest.h>

#include "EditAcceptance.h"
#include "TQ6H60xFixture.h"

using namespace h60test;

namespace {

using Names = std::vector<std::string>;

// Keeps the order of the list, so a comparison with the result checks the order of the entries as
// well as their presence.
std::vector<std::string> EntryNames(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& p : dev.peris)
        names.push_back(p.name);
    return names;
}

}  // namespace

TEST(TQ6H60xPages, PeripheralListFollowsThePackage)
{
    HeadlessContext ctx;
    // Both packages share this part of the list; they differ only in the ports, which come between
    // Clock and these entries.
    const Names common = {"ADC", "I2C0", "I2C1", "TIMER10", "TIMER11", "TIMER12", "TIMER13", "TIMER20", "TIMER21",
                          "TIMER30_PWM", "UART0", "UART1", "USART10", "USART11", "WatchTimer", "WDT", "OPTION"};
    Names full = {"Clock", "GPIO-A", "GPIO-B", "GPIO-C", "GPIO-D", "GPIO-E", "GPIO-F"};
    full.insert(full.end(), common.begin(), common.end());
    Names reduced = {"Clock", "GPIO-A", "GPIO-B", "GPIO-D", "GPIO-E"};
    reduced.insert(reduced.end(), common.begin(), common.end());
    EXPECT_EQ(EntryNames(*SampleDevice("TQ6H606")), full);
    EXPECT_EQ(EntryNames(*SampleDevice("TQ6H604")), reduced);

    auto dev = SampleDevice();
    // A reference into the device's own list, valid as long as the list is not built again.
    const peri_pin_struct& adc = dev->peris[static_cast<std::size_t>(dev->FindPeri("ADC"))];
    EXPECT_EQ(adc.pins.front(), "AN0");
    EXPECT_EQ(adc.pins.size(), 16u);  // AN0 to AN14 and AVREF
    EXPECT_FALSE(adc.enabled);
    // Port entries start enabled while a peripheral such as the ADC does not, which is why tests
    // that generate code call Enable for each peripheral.
    EXPECT_TRUE(dev->peris[static_cast<std::size_t>(dev->FindPeri("GPIO-F"))].enabled);
}

TEST(TQ6H60xPages, EachEntryShowsItsPage)
{
    struct Case {
        const char* entry;
        Names groups;
    };
    // Groups are listed in page order, and the comparison is of whole lists, so an extra, missing
    // or moved group fails.
    const Case cases[] = {
        {"Clock", {"Clock control reg.", "PLL control reg.", "Frequency", "Clock Monitoring reg."}},
        {"ADC", {"Control reg.", "Prescaler reg."}},
        {"I2C1", {"Control reg.", "Slave address reg.#1", "Slave address reg.#2", "Interrupt enable", "Timing reg."}},
        {"TIMER13", {"Control reg.", "Counter reg."}},
        {"TIMER21", {"Control reg.", "Counter reg."}},
        {"TIMER30_PWM", {"Control reg.", "Counter reg.", "Output control reg.", "Hi-Z control reg.", "Interrupt control reg.",
                         "ADC trigger control reg."}},
        {"UART1", {"Line Control reg.", "Interrupt enable reg.", "Baudrate reg."}},
        {"USART11", {"Control reg. #1", "Control reg. #2", "Interrupt Control", "Baudrate reg."}},
        {"WatchTimer", {"WT Control reg.", "WT Data reg."}},
        {"WDT", {"WDT Control reg.", "WDT Load reg."}},
        {"OPTION", {"Debug Message Option", "Starter Kit example", "USART Echo example", "UART Echo example"}},
    };
    for (const Case& c : cases) {
        Session s;
        ASSERT_TRUE(s.Select(c.entry));
        EXPECT_EQ(tdtest::TopLevelNames(s.ctx.grid), c.groups) << c.entry;
    }
    // The second timer kind is the first renamed.
    Session s;
    // The prefix T1n has to become T2n in item names and in descriptions alike. The last check
    // makes sure that the old name is gone and not merely joined by the new one.
    ASSERT_TRUE(s.Select("TIMER21"));
    const Property* enable = s.ctx.grid.findItem("Control reg.", "T2nEN");
    ASSERT_NE(enable, nullptr);
    EXPECT_EQ(enable->description(), "Timer 2n Operation Enable bit.");
    EXPECT_EQ(s.ctx.grid.findItem("Counter reg.", "PREDR")->description(), "Timer/Counter 2n Prescaler Data bits(1~4096)");
    EXPECT_EQ(s.ctx.grid.findItem("Control reg.", "T1nEN"), nullptr);
}

TEST(TQ6H60xPages, PortPageHasNoInterruptVector)
{
    Session s;
    ASSERT_TRUE(s.Select("GPIO-E"));
    // One row for each of the pins PE0 to PE12. The row name joins the pin number, here 54, with
    // the pin's functions, and the same number addresses the pin in the device.
    EXPECT_EQ(s.ctx.grid.topLevelCount(), 13);
    const Property* pin = s.ctx.grid.findTopLevel("#54  : PE12/nRESET");
    ASSERT_NE(pin, nullptr);
    EXPECT_NE(pin->findSubItem("Interrupt"), nullptr);
    EXPECT_EQ(pin->findSubItem("Interrupt Vector"), nullptr);
    ASSERT_TRUE(s.Edit("#54  : PE12/nRESET", "Function", "nRESET"));
    EXPECT_EQ(s.dev->GetPinSelFunc(54), "nRESET");
    // The choice is stored as a number in the pin itself, not in a register block; edge Rising is
    // 5.
    ASSERT_TRUE(s.Edit("#54  : PE12/nRESET", "Interrupt", "edge Rising"));
    EXPECT_EQ(s.dev->Pin(54)->irqMode, 5);
}

TEST(TQ6H60xPages, AdcPageEdits)
{
    // word0 and word2 are the whole register words expected after the edit, so a row also proves
    // that the other word kept its value.
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        std::uint32_t word0, word2;
        const char* divisorShown;
    };
    // From word 0 = 0 and word 2 = 3 (divisor 4). The divisor takes a whole number from 1 to 64,
    // the whole text of it, or nothing.
    const Case cases[] = {
        {"Prescaler reg.", "PCLK divisor", "0", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "-3", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "abc", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "100", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "65", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "1.5", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "12abc", 0, 3, "4"},
        {"Prescaler reg.", "PCLK divisor", "1e1", 0, 9, "10"},
        {"Prescaler reg.", "PCLK divisor", "5.0", 0, 4, "5"},
        {"Prescaler reg.", "PCLK divisor", "64", 0, 63, "64"},
        {"Prescaler reg.", "PCLK divisor", "1", 0, 0, "1"},
        {"Control reg.", "Trigger source", "Timer11 A-Match", 2u << 11, 3, "4"},
        {"Control reg.", "Interrupt", "Enable", 1u << 5, 3, "4"},
    };
    // The register holds the divisor less one: "1e1" is read as 10 and stored as 9, and 64 is
    // stored as 63. For a refused text, word 2 stays 3 and the page goes on showing 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        // The page needs a running clock to show a frequency. The fields are set before Select, so
        // the page is built from them.
        SetClock(*s.dev, tq6h60::kHsicon, 1);
        SetClock(*s.dev, tq6h60::kMclkSource, tq6h60::kMclkPllIn);
        s.Block("ADC").word[2] = 3;
        ASSERT_TRUE(s.Select("ADC"));
        EXPECT_EQ(s.Value("Prescaler reg.", "Freq. (MHz)"), "8.000");
        // Edit returns true for refused values too, so its result says nothing about acceptance;
        // the words and the shown text below decide that.
        ASSERT_TRUE(s.Edit(c.group, c.item, c.value));
        EXPECT_EQ(s.Block("ADC").word[0], c.word0);
        EXPECT_EQ(s.Block("ADC").word[2], c.word2);
        EXPECT_EQ(s.Value("Prescaler reg.", "PCLK divisor"), c.divisorShown);
    }
    // No clock: the frequency shows "Stop"; a trigger past the list shows ADST.
    Session s;
    // The same value past the list as in the generator test: page and code must agree on ADST.
    s.Block("ADC").word[0] = 6u << 11;
    ASSERT_TRUE(s.Select("ADC"));
    EXPECT_EQ(s.Value("Prescaler reg.", "Freq. (MHz)"), "Stop");
    EXPECT_EQ(s.Value("Control reg.", "Trigger source"), "ADST");
}

TEST(TQ6H60xPages, I2cPageHoldsItsOwnAddresses)
{
    Session s;
    // Addresses are shown in hexadecimal without a prefix. GCEN occurs in both address groups, so
    // it can be found only together with its group.
    ASSERT_TRUE(s.Select("I2C0"));
    EXPECT_EQ(s.Value("Slave address reg.#1", "SAR1(Hex)"), "10");
    EXPECT_EQ(s.Value("Slave address reg.#2", "SAR2(Hex)"), "20");
    EXPECT_EQ(s.Value("Slave address reg.#1", "GCEN"), "Disable");
    EXPECT_EQ(s.Value("Timing reg.", "Baudrate"), "100kHz");
    // The address sits above the GCEN bit, so 0x7E is stored shifted by one, as 0xFC.
    ASSERT_TRUE(s.Edit("Slave address reg.#1", "SAR1(Hex)", "7e"));
    EXPECT_EQ(s.Block("I2C").word[2], 0xFCu);
    ASSERT_TRUE(s.Edit("Slave address reg.#1", "SAR1(Hex)", "7f"));  // outside 0..126: refused
    EXPECT_EQ(s.Block("I2C").word[2], 0xFCu);
    ASSERT_TRUE(s.Edit("Slave address reg.#2", "GCEN", "Enable"));  // only the GCEN of its group
    // The default address 0x20 shifted by one is 64, and GCEN in bit 0 makes it 65. The next check
    // shows that the GCEN of the first address stayed 0.
    EXPECT_EQ(s.Block("I2C").word[3], 65u);
    EXPECT_EQ(s.Block("I2C").word[2] & 1u, 0u);
}

TEST(TQ6H60xPages, Timer30EditsReachOneFieldEach)
{
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        int word;
        std::uint32_t bits;
    };
    // The bits run from PCBOE* at 11 down to PCAOE* at 8, so the order has to be taken from the
    // table and not from the names. PREDR is stored as entered, 4096 and not 4095. PMOC stores the
    // count less one from bit 1 up: 8 becomes 7 << 1.
    const Case cases[] = {
        {"Output control reg.", "PCBOE*", "Enable", 8, 1u << 11},
        {"Output control reg.", "PAAOE*", "Enable", 8, 1u << 10},
        {"Output control reg.", "PBAOE*", "Enable", 8, 1u << 9},
        {"Output control reg.", "PCAOE*", "Enable", 8, 1u << 8},
        {"ADC trigger control reg.", "T30BTTG", "Enable", 13, 1u << 4},
        {"ADC trigger control reg.", "T30PMTG", "Enable", 13, 1u << 3},
        {"ADC trigger control reg.", "T30AMTG", "Enable", 13, 1u << 2},
        {"ADC trigger control reg.", "T30BMTG", "Enable", 13, 1u << 1},
        {"ADC trigger control reg.", "T30CMTG", "Enable", 13, 1u << 0},
        {"Counter reg.", "PREDR", "4096", 6, 4096},
        {"Interrupt control reg.", "Intr. Priority", "Level-3", 10, 3u << 8},
        {"Control reg.", "PMOC", "Once every 8 period match", 0, 7u << 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Session s;
        ASSERT_TRUE(s.Select("TIMER30_PWM"));
        ASSERT_TRUE(s.Edit(c.group, c.item, c.value));
        // Compares the whole word and not just the field, so an edit that also touched a
        // neighbouring bit would fail.
        EXPECT_EQ(s.Block("TIMER30").word[c.word], c.bits);
        EXPECT_EQ(s.Value(c.group, c.item), c.value);
    }
}

TEST(TQ6H60xPages, TimerPrescalerTakes4096)
{
    Session s;
    ASSERT_TRUE(s.Select("TIMER12"));
    EXPECT_EQ(s.Value("Counter reg.", "PREDR"), "0");  // the refresh shows the raw field; the code takes 1
    ASSERT_TRUE(s.Edit("Counter reg.", "PREDR", "4096"));
    EXPECT_EQ(s.Value("Counter reg.", "PREDR"), "4096");
    // Asks the property for its refusal text; the Edit that follows shows the effect of the same
    // value on the page.
    EXPECT_EQ(EditRefusal(*s.ctx.grid.findItem("Counter reg.", "PREDR"), "4097"),
              "PREDR takes a whole number from 1 to 4096.");
    ASSERT_TRUE(s.Edit("Counter reg.", "PREDR", "4097"));  // refused: the value stays
    EXPECT_EQ(s.Value("Counter reg.", "PREDR"), "4096");
}

TEST(TQ6H60xPages, UsartChoicesKeepTheirOwnFields)
{
    Session s;
    ASSERT_TRUE(s.Select("USART10"));
    EXPECT_EQ(s.Value("Control reg. #1", "DLEN"), "8");
    EXPECT_EQ(s.Value("Baudrate reg.", "Baudrate(BPS)"), "9600");
    // Mode and parity share word 0, at bits 14 and 12. The mode is read again after the parity
    // edit, so a parity edit that overwrote it would be noticed.
    ASSERT_TRUE(s.Edit("Control reg. #1", "MS(Mode)", "Synchronous Mode"));
    ASSERT_TRUE(s.Edit("Control reg. #1", "PG(Parity)", "Odd"));
    EXPECT_EQ(s.Value("Control reg. #1", "MS(Mode)"), "Synchronous Mode");
    EXPECT_EQ((s.Block("USART").word[0] >> 14) & 3u, 1u);
    EXPECT_EQ((s.Block("USART").word[0] >> 12) & 3u, 2u);
    // Each clock phase has a text of its own, so CPOL 1 / CPHA 0 can be chosen.
    const Property* phase = s.ctx.grid.findItem("Control reg. #1", "CPOL/CPHA");
    ASSERT_NE(phase, nullptr);
    ASSERT_EQ(phase->optionCount(), 4);
    // The option is picked by its text, as a user would. Index 2 is binary 10, CPOL 1 in bit 7 and
    // CPHA 0 in bit 6.
    ASSERT_TRUE(s.Edit("Control reg. #1", "CPOL/CPHA", phase->option(2)));
    EXPECT_EQ((s.Block("USART").word[0] >> 6) & 3u, 2u);
    EXPECT_EQ(s.Value("Control reg. #1", "CPOL/CPHA"), "'H' Start:Rising setup/Falling sample");
}

TEST(TQ6H60xPages, WdtAndWatchTimerPages)
{
    Session s;
    ASSERT_TRUE(s.Select("WDT"));
    // A load value of 0 gives no interval, and the page says "Error" in its place.
    EXPECT_EQ(s.Value("WDT Load reg.", "WDTDR"), "0");
    EXPECT_EQ(s.Value("WDT Load reg.", "WDT Interval(ms)"), "Error");
    // 16777215 is 2 to the power of 24 less one, the largest value of the field. One more is out
    // of range and, unlike the divisor of the ADC, does not leave the old value but stores the
    // minimum.
    ASSERT_TRUE(s.Edit("WDT Load reg.", "WDTDR", "16777215"));
    EXPECT_EQ(s.Block("WDT").word[2], 0xFFFFFFu);
    ASSERT_TRUE(s.Edit("WDT Load reg.", "WDTWINDR", "16777216"));  // outside the range: the minimum
    EXPECT_EQ(s.Block("WDT").word[4], 0u);
    ASSERT_TRUE(s.Edit("WDT Control reg.", "Clock Source", "EXT(MCCR1)"));
    EXPECT_EQ(s.Block("WDT").word[0], 1u << 3);

    // The same session moves on to another entry, so Select must replace the page of the WDT with
    // this one.
    ASSERT_TRUE(s.Select("WatchTimer"));
    ASSERT_TRUE(s.Edit("WT Data reg.", "WTDR", "4094"));
    EXPECT_EQ(s.Block("WT").word[2], 4094u);
    ASSERT_TRUE(s.Edit("WT Control reg.", "Clock Select", "WDTRC"));
    EXPECT_EQ(s.Block("WT").word[4], 2u);
}
