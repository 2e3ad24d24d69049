// Table-driven families: derived values by word (UART baud divisors, SPI speed, watchdog
// clock), the define list and the look-ups in the peripheral definition lists.
#include <gtest/gtest.h>

#include <cmath>

#include "kinds/wdt_td/WdtTd.h"
#include "table_driven/ClockTables.h"
#include "TableDrivenFixture.h"

using namespace tdtest;
using namespace td;

namespace {

// A TQ4D UART clock of 32 MHz: HSI, divider 1.
void UartClock32MHz(TableDrivenFamily& f)
{
    SetClock(f, kUartcsel, 3);
    // The divider has to be non-zero: UARTCDIV 0, as in a new TQ4D project, means the UART has no
    // clock and the divisors come out as 0.
    SetClock(f, kUartcdiv, 1);
}

}  // namespace

TEST(TableDrivenUart, BaudDivisorsOfTheExamples)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::uint32_t baud;
        std::uint32_t bdr, bfr;
        double actual;
    };
    // At 32 MHz the divisor is 32000000 / 32 / baud. For 115200 that is 8.68: the whole part 8
    // goes to bdr, and 0.68 * 256 = 174.2 is cut to 174 for bfr. The real rate is then 1000000 /
    // (8 + 174 / 256) = 115211.52. The fraction is cut, not rounded: 9600 gives 104.1667, and
    // 0.1667 * 256 = 42.67 becomes 42. For 2000000 the divisor would be 0.5, so it is held at 1
    // with no fraction.
    const Case cases[] = {
        {"TQ4D35x", 115200, 8, 174, 115211.52},
        {"TQ4D25x", 9600, 104, 42, 9600.24},
        {"TQ4D20x", 9600, 104, 42, 9600.24},
        {"TQ4D35x", 2000000, 1, 0, 1000000.0},       // held to the fastest rate, b
        {"TQ4D35x", 16, 62500, 0, 16.0},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        UartClock32MHz(f);
        RegImage& u = *f.Block("UART", 1);
        // Word 11 holds the requested baud rate. RecalcDerived reads it with the UART clock and
        // writes words 8 and 9 and value 12, so both inputs must be set before the call.
        u.word[11] = c.baud;
        dev->RecalcDerived();
        EXPECT_EQ(u.word[8], c.bdr) << c.family << " " << c.baud;
        EXPECT_EQ(u.word[9], c.bfr) << c.family << " " << c.baud;
        EXPECT_NEAR(u.value[12], c.actual, 0.01) << c.family << " " << c.baud;
    }
}

TEST(TableDrivenUart, NewTQ4DProjectHasNoUartClockAndShowsNoRate)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    RegImage& u = *f.Block("UART", 0);
    // The 77s are stale marks: zeros afterwards prove that the recompute clears the divisors and
    // the rate when there is no clock, not that it left them alone.
    u.word[8] = 77;
    u.word[9] = 77;
    u.value[12] = 77;
    dev->RecalcDerived();  // UARTCDIV 0: no UART clock
    EXPECT_EQ(u.word[8], 0u);
    EXPECT_EQ(u.word[9], 0u);
    EXPECT_EQ(u.value[12], 0.0);
    // A rate of 0 is how a missing clock reaches the page: the formatter turns it into "Error" and
    // not "0.000".
    EXPECT_EQ(CDev_Parent::FormatValue("%.3lf", false, nullptr, u.value[12]), "Error");
}

TEST(TableDrivenUart, NegativeBaudWordSkipsTheInstance)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    TableDrivenFamily& f = Family(*dev);
    // The clock runs here, so the negative baud word is the one reason left for the recompute to
    // skip the instance.
    UartClock32MHz(f);
    RegImage& u = *f.Block("UART", 3);
    // Words are unsigned, so -5 is stored as 0xFFFFFFFB. The recompute has to read it as signed;
    // taken as unsigned it would be a huge baud rate, and word 8 and value 12 would be
    // overwritten.
    u.word[11] = static_cast<std::uint32_t>(-5);
    u.word[8] = 11;
    u.value[12] = 12.5;
    dev->RecalcDerived();
    EXPECT_EQ(u.word[8], 11u);
    EXPECT_EQ(u.value[12], 12.5);
}

TEST(TableDrivenUart, TQ8D406RateFromMclk)
{
    HeadlessContext ctx;
    struct Case {
        std::uint32_t mclkSel;  // 1: HSI 32 MHz; 0 with LSI off: no clock
        bool lsiOff;
        std::uint32_t baud;
        double actual;
    };
    // UART clock is half of MCLK here, 16 MHz, and 16000000 / 16 / 9600 = 104.1667 gives the same
    // 9600.24 as the TQ4D cases. The other rows each take away one input of the division: the
    // clock, the baud rate, or a divisor above 0.
    const Case cases[] = {
        {1, false, 9600, 9600.24},
        {0, true, 9600, 0.0},       // MCLK 0
        {1, false, 0, 0.0},         // baud 0
        {1, false, 300000000, 0.0},  // faster than the clock: divisor 0
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice("TQ8D40x");
        TableDrivenFamily& f = Family(*dev);
        SetClock(f, kMclksel, c.mclkSel);
        if (c.lsiOff)
            SetClock(f, kLsicon, 0);
        RegImage& u = *f.Block("UART", 2);
        u.word[11] = c.baud;
        dev->RecalcDerived();
        EXPECT_NEAR(u.value[12], c.actual, 0.01) << c.baud;
        // A baud rate or divisor of 0 would make a plain floating-point division yield infinity or
        // NaN, which the page would then have to show.
        EXPECT_TRUE(std::isfinite(u.value[12]));
        EXPECT_EQ(u.word[8], 0u);  // no divisor word in this family
        // Item 11 follows MCLK through the recompute, so this also holds in the row without a
        // clock, where both sides are 0.
        EXPECT_DOUBLE_EQ(f.clockItems[11].freq, f.freq[kMclk] * 0.5);
    }
}

TEST(TableDrivenSpi, RequestedSpeedTurnsNegativeWithoutMclk)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D20x");
    TableDrivenFamily& f = Family(*dev);
    f.Block("SPI", 0)->value[4] = 1000000;
    // An entry that is already negative must keep its sign in both recomputes; flipping it each
    // time would turn -3 into 3.
    f.Block("SPI", 1)->value[4] = -3;
    dev->RecalcDerived();
    EXPECT_EQ(f.Block("SPI", 0)->value[4], 1000000);  // MCLK 500 kHz
    // With the LSI off MCLK drops to 0. The sign marks the speed as unreachable while the number
    // the user asked for is kept. A speed above MCLK alone is no cause for it, as the first
    // recompute shows.
    SetClock(f, kLsicon, 0);
    dev->RecalcDerived();
    EXPECT_EQ(f.Block("SPI", 0)->value[4], -1000000);
    EXPECT_EQ(f.Block("SPI", 1)->value[4], -3);
}

TEST(TableDrivenWdt, CountClockFromWord2)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::uint32_t word2;
        double hz;
    };
    // MCLK 32 MHz from the HSI; the WDT clock item: TQ4D WDTCSEL HSI / 8, TQ8D406 item 2 set by hand.
    const Case cases[] = {
        {"TQ4D35x", 1, 8000000},    // MCLK / 4
        {"TQ4D35x", 7, 125000},     // MCLK / 256
        {"TQ4D35x", 8, 4000000},    // external: the WDT clock item
        {"TQ4D25x", 8 | 2, 500000},
        {"TQ8D40x", 8, 1000},
        {"TQ8D40x", 0, 32000000},
    };
    // Bit 3 of word 2 picks the source, 0 for MCLK and 8 for the WDT clock item, and the low three
    // bits pick the divider: 0 is 1, 1 is 4, 2 is 8, 7 is 256. So 8 | 2 is 32 MHz / 8 = 4 MHz from
    // the clock item, divided by 8 to 500000.
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        TableDrivenFamily& f = Family(*dev);
        // The code for the HSI differs between the families: 1 in TQ8D406, 2 in the TQ4D ones.
        SetClock(f, kMclksel, f.isTQ8D406() ? 1 : 2);
        if (f.isTQ8D406()) {
            // Written straight into the item, with no clock field behind it; the recompute below
            // must leave it as it is for the 1000 Hz row to hold.
            f.clockItems[1].freq = 1000;
        } else {
            SetClock(f, kWdtcsel, 3);
            SetClock(f, kWdtcdiv, 8);
        }
        f.Block("WDT", 0)->word[2] = c.word2;
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(wdt_td::CountClock(f, *f.SpecOf("WDT")), c.hz) << c.family << " " << c.word2;
    }
}

// ---- Define list -----------------------------------------------------------------------------

TEST(TableDrivenOption, DefineListOfTheOptions)
{
    HeadlessContext ctx;
    struct Case {
        const char* family;
        std::uint32_t debug, port, blinky, echo;
        std::string defines;
    };
    // The defines are joined by commas in a fixed order: debug, port, blinky, echo. The port value
    // counts from 1, so 2 gives USED_UART_DEBUG_PORT=1. Debug and echo are spelled by family: echo
    // 1 is a bare _DEMO_UART_ECHO in TQ4D35x, while echo 3 in TQ8D40x becomes _DEMO_UART_ECHO=2.
    const Case cases[] = {
        {"TQ4D20x", 0, 0, 0, 0, ""},
        {"TQ4D25x", 0, 0, 1, 0, "_DEMO_LED_BLINKY"},
        {"TQ4D35x", 0, 1, 0, 0, "USED_UART_DEBUG_PORT=0"},
        {"TQ4D35x", 1, 2, 0, 1, "CONFIG_DEBUG=1,USED_UART_DEBUG_PORT=1,_DEMO_UART_ECHO"},
        {"TQ8D40x", 1, 2, 0, 3, "_DEBUG_MSG,USED_UART_DEBUG_PORT=1,_DEMO_UART_ECHO=2"},
        {"TQ8D40x", 0, 4, 1, 0, "_DEMO_LED_BLINKY"},  // a port value without a code string adds nothing
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        RegImage& o = *Family(*dev).Block("OPTION", 0);
        o.word[0] = c.debug;
        // The port field starts at bit 1 of its word, hence the shift.
        o.word[1] = c.port << 1;
        o.word[2] = c.blinky;
        o.word[4] = c.echo;
        dev->RecalcDerived();
        EXPECT_EQ(dev->defines, c.defines) << c.family;
    }
}

TEST(TableDrivenOption, DisabledEntryKeepsItsDefines)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    Select(*dev, ctx.grid, "OPTION");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Starter Kit example", "GPIO LED Blinky", "Enable"));
    dev->TogglePeri(dev->FindPeri("OPTION"));
    // Selecting another page runs RecalcDerived, so the list is built anew after the toggle and is
    // not just left over from the edit.
    Select(*dev, ctx.grid, "Clock");
    EXPECT_EQ(dev->defines, "_DEMO_LED_BLINKY");
}

// ---- Definition look-ups ---------------------------------------------------------------------

TEST(TableDrivenDefinitions, CountAndNamePinFunctions)
{
    struct Case {
        int count;
        std::string name;
        int k;
        std::string pin;
    };
    // A count of -1 means the name is not in the list, and 0 that it is there without pins. The
    // match is case-sensitive, so "uart0" is unknown. An index past the last pin, such as 2 of
    // UART0's 2 pins, gives an empty name.
    const Case cases[] = {
        {2, "UART0", 1, "RXD0"},
        {2, "UART0", 2, ""},
        {16, "MPWM0", 15, "SCAPEU"},
        {16, "ADC0", 15, "AN15"},
        {0, "CRC", 0, ""},
        {0, "FRT0", 0, ""},
        {4, "CMP3", 2, "CP3A"},
        {-1, "uart0", 0, ""},
        {1, "WDT", 0, "WDTO"},
    };
    // The look-ups work on the family's own list, whichever device asks.
    const CDev_TQ4D35x tq4d35x;
    const CDev_TQ4D25x tq4d25x;
    const CDev_TQ4D20x tq4d20x;
    const CDev_TQ8D406 tq8d406;
    for (const Case& c : cases) {
        EXPECT_EQ(tq4d35x.CountPeriPins(c.name), c.count) << c.name;
        EXPECT_EQ(tq4d35x.GetPeriPinName(c.name, c.k), c.pin) << c.name << " " << c.k;
    }
    // The prefix match works one way: the asked name may be shorter than the listed one, not
    // longer. "FRT0" is therefore unknown to the family that lists "FRT".
    EXPECT_EQ(tq8d406.CountPeriPins("FRT0"), -1);
    EXPECT_EQ(tq8d406.CountPeriPins("FRT"), 0);
    EXPECT_EQ(tq4d25x.CountPeriPins("FRT"), 0);  // a prefix: takes "FRT0"
    EXPECT_EQ(tq4d20x.GetPeriPinName("PGA", 2), "AN2");
    EXPECT_EQ(tq4d25x.GetPeriPinName("SPI2", 3), "MOSI2");
    EXPECT_EQ(tq8d406.GetPeriPinName("QEI1", 0), "QEI1_UPDN");
}

// ---- Common check form ----------------------------------------------------------------------

TEST(TableDrivenCheckForm, MissingAndDuplicatedPins)
{
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D35x");
    TableDrivenFamily& f = Family(*dev);
    using Rule = TableDrivenFamily::PinRule;
    using B = TableDrivenFamily::Blame;

    // UART4's pins are on port E; none is selected.
    dev->RunChecks();
    int blame = -1;
    EXPECT_FALSE(f.CheckEntryPins("UART4", Rule{}, blame));
    EXPECT_EQ(blame, dev->FindPeri("GPIO-E"));
    // Missing pins are reported one line each in the order of the definition list, TXD before RXD,
    // so the last two lines belong to this call.
    EXPECT_EQ(ctx.output.lines[ctx.output.lines.size() - 2], "    UART4 : TXD4 is not selected");
    EXPECT_EQ(ctx.output.lines.back(), "    UART4 : RXD4 is not selected");

    // No package pin carries TXD5: no port to blame.
    blame = -1;
    EXPECT_FALSE(f.CheckEntryPins("UART5", Rule{}, blame));
    EXPECT_EQ(blame, -1);

    // A not-selected message that does not fail the check leaves the blame alone.
    blame = 7;
    // Blame starts at 7 and not -1, so that a needless write to it would show.
    EXPECT_TRUE(f.CheckEntryPins("UART4", Rule{true, false, true, B::FixedEntry, "GPIO-C"}, blame));
    EXPECT_EQ(blame, 7);

    // A function selected on two pins.
    dev->SelectPinFunc(dev->FindPinByFunc("RXD0", 0), "RXD0");
    dev->SelectPinFunc(dev->FindPinByFunc("TXD0", 0), "TXD0");
    dev->Pin(1)->names = "TXD0";  // VDD renamed: a second pin that uses TXD0
    blame = -1;
    EXPECT_FALSE(f.CheckEntryPins("UART0", Rule{true, true, true, B::Self}, blame));
    // With Blame::Self the fault is laid on the peripheral's own entry, not on the port of one of
    // the two pins.
    EXPECT_EQ(blame, dev->FindPeri("UART0"));
    EXPECT_EQ(ctx.output.lines.back(), "    UART0 : TXD0 is selected more than 1 pin");
}
