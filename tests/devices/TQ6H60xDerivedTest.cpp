// TQ6H60x: the derived values of the recomputation: the ADC clock, the UART divisor and actual
// rate, the USART actual rate, the watch-timer and WDT intervals; and the define list.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TQ6H60xFixture.h"
#include "frame/KindSteps.h"

using namespace h60test;
using namespace tq6h60;

namespace {

// MCLK = the HSI (32 MHz) through "PLL In".
void Mclk32(CDev_TQ6H60x& d)
{
    // The HSI is also the PLL input, so MCLK gets its 32 MHz without the PLL being enabled.
    SetClock(d, kHsicon, 1);
    SetClock(d, kMclkSource, kMclkPllIn);
}

}  // namespace

// The divisor is F / rate, with F = 1 MHz at an MCLK of 32 MHz: the whole part goes to word 8 and
// the fraction in 1/256 to word 9. For 9600 it is 104.1667; 0.1667 x 256 = 42.7 is cut to 42, so
// the actual rate is 1e6 / (104 + 42/256).
TEST(TQ6H60xDerived, UartDivisorAndActualRate)
{
    struct Case {
        const char* what;
        bool clock;
        std::uint32_t baud;
        std::uint32_t word8, word9;
        double actual;
    };
    // The divisor is held between 1 and 65535 + 255/256. A rate of 1999999 would need about 0.5
    // and gets 1, which gives 1 MHz.
    const Case cases[] = {
        {"9600 at 32 MHz", true, 9600, 104, 42, 1e6 / 104.1640625},
        {"a rate of 0 takes the largest divisor", true, 0, 65535, 255, 1e6 / 65535.99609375},
        {"a rate above F takes the divisor 1", true, 1999999, 1, 0, 1e6},
        {"no MCLK: divisor and rate 0", false, 9600, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleDevice();
        if (c.clock)
            Mclk32(*dev);
        RegImage& uart = *dev->Block("UART", 1);
        uart.word[11] = c.baud;
        // The divisor takes the low 16 bits of word 8 and the low 8 bits of word 9; the marks
        // above them must survive the recomputation.
        uart.word[8] = 0xABCD0000u;  // upper bits kept
        uart.word[9] = 0x1200u;
        dev->RecalcDerived();
        EXPECT_EQ(uart.word[8], 0xABCD0000u | c.word8);
        EXPECT_EQ(uart.word[9], 0x1200u | c.word9);
        EXPECT_DOUBLE_EQ(uart.value[12], c.actual);
    }
}

TEST(TQ6H60xDerived, UartPageShowsTheActualRate)
{
    Session s;
    Mclk32(*s.dev);
    ASSERT_TRUE(s.Select("UART0"));
    EXPECT_EQ(s.Value("Baudrate reg.", "Baudrate(BPS)"), "9600");
    // 1e6 / 104.1640625, shown with two decimals.
    EXPECT_EQ(s.Value("Baudrate reg.", "Actual BPS"), "9600.24");
    EXPECT_EQ(s.Value("Line Control reg.", "Data size"), "8");
    // A negative rate (only a project file holds one) leaves everything as it was.
    RegImage& uart = s.Block("UART", 0);
    // Read as a signed number this is -1. Taken as unsigned it would be a rate far above F and
    // would force the divisor to 1 instead of leaving 104.
    uart.word[11] = 0xFFFFFFFFu;
    s.dev->RecalcDerived();
    EXPECT_EQ(uart.word[8] & 0xFFFFu, 104u);
    EXPECT_DOUBLE_EQ(uart.value[12], 1e6 / 104.1640625);
}

// Actual rate = base / whole divisor, rounded to the nearest. At 32 MHz the base is 16 MHz for
// SPI, 2 MHz for asynchronous and 4 MHz at double speed: 2e6 / 9600 = 208.3 gives 208, and 4e6 /
// 9600 = 416.7 gives 417.
TEST(TQ6H60xDerived, UsartActualRateByMode)
{
    struct Case {
        const char* what;
        std::uint32_t mode;
        bool doubleSpeed;
        bool clock;
        std::uint32_t baud;
        double actual;
    };
    // The divisor has limits at both ends: 4096 for a rate of 0, and 3 for SPI, where 16e6 / 10e6
    // = 1.6 would otherwise round to 2.
    const Case cases[] = {
        {"SPI at 1 Mbps", 2, false, true, 1000000, 1e6},
        {"asynchronous at 9600", 0, false, true, 9600, 2e6 / 208},
        {"asynchronous at double speed", 0, true, true, 9600, 4e6 / 417},
        {"synchronous counts like asynchronous", 1, false, true, 9600, 2e6 / 208},
        {"a rate of 0 takes the slowest", 0, false, true, 0, 2e6 / 4096},
        {"SPI held to F / 3", 2, false, true, 10000000, 16e6 / 3},
        {"a mode field of 3 counts as SPI", 3, false, true, 1000000, 1e6},
        {"no MCLK", 0, false, false, 9600, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleDevice();
        if (c.clock)
            Mclk32(*dev);
        RegImage& usart = *dev->Block("USART", 0);
        // The mode is the two-bit field at bit 14. It is merged with |= so that the block's
        // default bits stay set.
        usart.word[0] |= c.mode << 14;
        usart.word[1] |= c.doubleSpeed ? 1u << 8 : 0u;
        usart.word[10] = c.baud;
        // A stale rate, so the row without MCLK passes only if the recomputation really writes 0.
        usart.value[11] = 123.0;
        dev->RecalcDerived();
        EXPECT_NEAR(usart.value[11], c.actual, 1e-9);
    }
}

// Word 4 picks the clock, bits 4 and up of word 0 the divider, and word 2 holds DR. The interval
// is in ms: 16384 / 32768 Hz = 500 ms, and 8192 / 250000 Hz = 32.768 ms.
TEST(TQ6H60xDerived, WatchTimerInterval)
{
    struct Case {
        const char* what;
        std::function<void(CDev_TQ6H60x&, RegImage&)> setup;
        double clock, interval;
    };
    // Without a clock the interval keeps its size and turns negative as a mark: 12.5 becomes
    // -12.5, and -3 stays -3 instead of flipping back. An interval of 0 cannot carry a sign, so it
    // gets kNoClockMark.
    const Case cases[] = {
        {"LSE at fWT/16384", [](CDev_TQ6H60x& d, RegImage& wt) { SetClock(d, kLsecon, 1); wt.word[4] = 1; wt.word[0] = 2u << 4; },
         32768, 500},
        {"LSE at fWT/(16384*(DR+1)) with DR 1",
         [](CDev_TQ6H60x& d, RegImage& wt) { SetClock(d, kLsecon, 1); wt.word[4] = 1; wt.word[0] = 3u << 4; wt.word[2] = 1; },
         32768, 1000},
        {"WDTRC at fWT/128", [](CDev_TQ6H60x& d, RegImage& wt) { SetClock(d, kLsicon, 1); wt.word[4] = 2; }, 31250, 4.096},
        {"MCCLK from selector 5, LSI / 2 at fWT/8192",
         [](CDev_TQ6H60x& d, RegImage& wt) { SetClock(d, kLsicon, 1); d.periClockSel[5] = {0, 2, 0.0}; wt.word[0] = 1u << 4; },
         250000, 32.768},
        {"MCCLK with untouched selectors: no clock, the interval marked wrong",
         [](CDev_TQ6H60x&, RegImage& wt) { wt.value[7] = 12.5; }, 0, -12.5},
        {"LSE not running", [](CDev_TQ6H60x&, RegImage& wt) { wt.word[4] = 1; wt.value[7] = -3.0; }, 0, -3.0},
        {"a clock select past the list: an interval never computed is marked",
         [](CDev_TQ6H60x& d, RegImage& wt) { SetClock(d, kLsicon, 1); wt.word[4] = 5; }, 0, kNoClockMark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleDevice();
        RegImage& wt = *dev->Block("WT", 0);
        c.setup(*dev, wt);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(wt.value[4], c.clock);
        EXPECT_DOUBLE_EQ(wt.value[7], c.interval);
    }
}

TEST(TQ6H60xDerived, WatchTimerPageShowsErrorWithoutClock)
{
    Session s;
    ASSERT_TRUE(s.Select("WatchTimer"));
    EXPECT_EQ(s.Value("WT Control reg.", "WT Clock"), "Error");
    EXPECT_EQ(s.Value("WT Data reg.", "WT Interval(ms)"), "Error");
    // The page shows "Error" for the marked interval, so the mark itself has to be read from the
    // block.
    s.dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(s.Block("WT").value[7], kNoClockMark);  // not computed, marked for the check
}

// A requested time is fitted to whole ticks. The LSI gives 31250 Hz here, so at fWDT/4 a tick is
// 0.128 ms: 1000.01 ms is 7812.58 ticks, which becomes 7813 ticks or 1000.064 ms. With no request
// the interval is two ticks.
TEST(TQ6H60xDerived, WdtInterval)
{
    struct Case {
        const char* what;
        std::function<void(CDev_TQ6H60x&, RegImage&)> setup;
        double requested, interval;
    };
    // As with the watch timer, a negative requested time marks a missing clock. The mark goes once
    // a clock runs: -1 becomes 1 ms, 7.8 ticks, fitted to 8 ticks or 1.024 ms.
    const Case cases[] = {
        {"LSI at fWDT/4 with no requested time: two ticks", [](CDev_TQ6H60x& d, RegImage&) { SetClock(d, kLsicon, 1); },
         0, 0.256},
        {"a requested time is fitted to the nearest tick",
         [](CDev_TQ6H60x& d, RegImage& w) { SetClock(d, kLsicon, 1); w.value[2] = 1000.01; }, 1000.01, 1000.064},
        // LSE / 4 / 4 = 2048 Hz: a tick of exactly 0.48828125 ms, so 2.5 ticks is a true tie.
        {"half a tick rounds up",
         [](CDev_TQ6H60x& d, RegImage& w) {
             SetClock(d, kLsecon, 1);
             d.periClockSel[4] = {1, 4, 0.0};
             w.word[6] = 1;
             // Rounding to even would give 2 ticks here; 3 are expected.
             w.value[2] = 2.5 * 0.48828125;
         },
         2.5 * 0.48828125, 3 * 0.48828125},
        {"fWDT/256 with the longest time held to 2^24 ticks",
         [](CDev_TQ6H60x& d, RegImage& w) { SetClock(d, kLsicon, 1); w.word[0] = 3; w.value[2] = 1e12; }, 1e12,
         8.192 * 16777216},
        {"a marked time loses its mark once the clock runs", [](CDev_TQ6H60x& d, RegImage& w) { SetClock(d, kLsicon, 1); w.value[2] = -1.0; },
         1.0, 1.024},
        {"no LSI: a requested time is marked wrong and no interval is shown",
         [](CDev_TQ6H60x&, RegImage& w) { w.value[2] = 5.0; w.value[8] = 3.0; }, -5.0, 0.0},
        {"the external clock of selector 4 when word 6 picks it",
         [](CDev_TQ6H60x& d, RegImage& w) { Mclk32(d); d.periClockSel[4] = {2, 1, 0.0}; w.word[6] = 1; }, 0,
         2 * 1000.0 / 8e6},
        {"the page's EXT(MCCR1) source picks it too",
         [](CDev_TQ6H60x& d, RegImage& w) { Mclk32(d); SetClock(d, kLsicon, 1); d.periClockSel[4] = {2, 1, 0.0}; w.word[0] = 1u << 3; },
         0, 2 * 1000.0 / 8e6},
        {"EXT(MCCR1) with untouched selectors has no clock",
         [](CDev_TQ6H60x& d, RegImage& w) { SetClock(d, kLsicon, 1); w.word[0] = 1u << 3; w.value[2] = 2.0; }, -2.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SampleDevice();
        RegImage& wdt = *dev->Block("WDT", 0);
        c.setup(*dev, wdt);
        dev->RecalcDerived();
        // The requested time keeps its own value, apart from the sign used as the mark; only value
        // 8 holds the fitted time.
        EXPECT_DOUBLE_EQ(wdt.value[2], c.requested);
        // The tolerance grows with the interval, because the longest one is above 1e8 ms, where a
        // fixed 1e-9 is finer than a double can resolve.
        EXPECT_NEAR(wdt.value[8], c.interval, 1e-9 * std::max(1.0, c.interval));
    }
}

// The divisor is the field + 1: 3 gives 32 MHz / 4 = 8 MHz.
TEST(TQ6H60xDerived, AdcClockIsMclkOverTheDivisor)
{
    struct Case {
        std::uint32_t word2;
        double hz;
    };
    // Fields above 63 count as 63, which gives 32 MHz / 64 = 500 kHz. The limit has to act before
    // the 1 is added, since 0xFFFFFFFF + 1 wraps to 0 in 32 bits.
    const Case cases[] = {{0, 32e6}, {3, 8e6}, {63, 500000}, {200, 500000}, {0xFFFFFFFFu, 500000}};
    for (const Case& c : cases) {
        HeadlessContext ctx;
        auto dev = SampleDevice();
        Mclk32(*dev);
        dev->Block("ADC", 0)->word[2] = c.word2;
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(dev->Block("ADC", 0)->value[2], c.hz) << c.word2;
    }
}

// Makes the edits on the OPTION page and compares the whole define string, so the order, the
// commas and the absence of a trailing comma are all fixed.
TEST(TQ6H60xDerived, DefineListFromTheOptions)
{
    struct Case {
        const char* what;
        // Each edit is a group, an item and the text to enter, applied in the listed order.
        std::vector<std::array<const char*, 3>> edits;
        const char* defines;
    };
    const Case cases[] = {
        {"all options disabled", {}, ""},
        {"debug message on USART10",
         {{"Debug Message Option", "Debug Message", "Enable"}, {"Debug Message Option", "Debug Port", "USART10"}},
         "CONFIG_DEBUG=1,USED_UART_DEBUG_PORT=10"},
        {"all five with UART0",
         {{"Debug Message Option", "Debug Message", "Enable"},
          {"Debug Message Option", "Debug Port", "UART0"},
          {"Starter Kit example", "GPIO LED Blinky", "Enable"},
          {"USART Echo example", "USART Echo", "Enable"},
          {"UART Echo example", "UART Echo", "Enable"}},
         "CONFIG_DEBUG=1,USED_UART_DEBUG_PORT=0,_DEMO_LED_BLINKY,_DEMO_USART_ECHO,_DEMO_UART_ECHO"},
        {"a demo alone", {{"UART Echo example", "UART Echo", "Enable"}}, "_DEMO_UART_ECHO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        ASSERT_TRUE(s.Select("OPTION"));
        for (const auto& e : c.edits)
            ASSERT_TRUE(s.Edit(e[0], e[1], e[2])) << e[1];
        // No explicit recomputation comes before this; the edits themselves must have renewed the
        // list.
        EXPECT_EQ(s.dev->defines, c.defines);
    }
    // A debug port past the three listed (only a project file holds one) adds no define.
    Session s;
    // The port field starts at bit 1 of word 1, so 5 is shifted by one. Bit 0 of word 0 then turns
    // the debug message on, which still adds CONFIG_DEBUG=1.
    s.Block("OPTION").word[1] = 5u << 1;
    s.Block("OPTION").word[0] = 1;
    s.dev->RecalcDerived();
    EXPECT_EQ(s.dev->defines, "CONFIG_DEBUG=1");
    ASSERT_TRUE(s.Select("OPTION"));
    // The page has no entry for port 5 and shows an empty text instead of a wrong port.
    EXPECT_EQ(s.Value("Debug Message Option", "Debug Port"), "");
}
