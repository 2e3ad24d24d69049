// TQ6B75x: the derived values of the kinds (ADC clock, timer clocks and periods, USART rate,
// SPI speed, WDT clock) and the checks of the check run with their messages and blames.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

#include "Tq6b75xFixture.h"
#include "kinds/adc_tq6b75/AdcTq6b75.h"
#include "kinds/spi_tq6b75/SpiTq6b75.h"
#include "kinds/timer_tq6b75/TimerTq6b75.h"
#include "kinds/usart_tq6b75/UsartTq6b75.h"
#include "kinds/wdt_tq6b75/WdtTq6b75.h"

using namespace b75test;
using namespace tq6b75;

// Writes raw settings into the register blocks of a fresh device, recomputes, and compares the
// value slots with numbers worked out by hand. The path is the same throughout: settings go into
// `word[]` or the clock fields, RecalcDerived turns them into `value[]`, and only then can a value
// be compared or a check run. The later tests feed tables of cases to RunCase, which enables
// entries, runs the checks and compares the printed lines, the blamed entries and the entries
// noted as not computable. The context is created first in each test, and its captured output is
// what RunCase compares.
TEST(Tq6b75xKinds, AdcClockFromClkdiv)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Pll48FromHse(*dev);
    dev->RecalcDerived();
    // The PLL gives 48 MHz. A divisor of 0 passes it undivided, 1 gives no clock at all, and
    // larger ones divide plainly: 48 MHz / 4 = 12 MHz.
    const std::pair<std::uint32_t, double> cases[] = {{0, 48e6}, {1, 0.0}, {4, 12e6}, {126, 48e6 / 126}};
    for (const auto& [clkdiv, hz] : cases) {
        RegImage& adc = *dev->Block("ADC", 0);
        // The divisor starts at bit 8. The assignment replaces the whole word, so nothing of the
        // previous case remains in it.
        adc.word[2] = clkdiv << 8;
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(adc.value[kAdcClockValue], hz) << clkdiv;
    }
}

TEST(Tq6b75xKinds, SpiSpeedFromBrData)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Pll48FromHse(*dev);
    dev->RecalcDerived();
    // The rate is PCLK / (BR + 1): 48 MHz / (47 + 1) = 1000 kbps. A stored 0 counts as 2 and gives
    // 48 MHz / 3 = 16000 kbps, not 48000.
    const std::pair<std::uint32_t, double> cases[] = {{2, 16000.0}, {0, 16000.0} /* held to 2 */, {47, 1000.0}};
    for (const auto& [br, kbps] : cases) {
        RegImage& spi = *dev->Block("SPI", 1);
        spi.word[4] = br;
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(spi.value[kSpiSpeedValue], kbps) << br;
    }
}

TEST(Tq6b75xKinds, TimerClocksPeriodAndDuty)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        const char* blocks;
        int instance;
        // The device is passed as well as the block because TIMER2n and TIMER4n take their source
        // and first divisor from the clock settings, while TIMER1n keeps both in its own words.
        std::function<void(CDev_TQ6B75x&, RegImage&)> setup;
        double inputMHz, dividedMHz, periodMs, dutyMs;
    };
    // Each row follows one chain: source / first divisor = input clock, input / word 5 = divided
    // clock, then word 2 and word 3 counts of that clock give the period and the duty time. A
    // chain broken at any point is expected to give 0 in all four values.
    const Case cases[] = {
        {"TIMER1n from the HSE /2, divisor 4", "TIMER1", 0,
         [](CDev_TQ6B75x&, RegImage& t) {
             // Source 4 is the 8 MHz HSE: 8 / 2 = 4 MHz, / 4 = 1 MHz, so 1000 counts last 1 ms and
             // 250 counts 0.25 ms.
             t.word[7] = 4;
             t.word[8] = 2;
             t.word[5] = 4;
             t.word[2] = 1000;
             t.word[3] = 250;
         },
         4.0, 1.0, 1.0, 0.25},
        {"TIMER15 has no entry and is recomputed too", "TIMER1", 5,
         [](CDev_TQ6B75x&, RegImage& t) {
             // 48 MHz / 1 / 48 = 1 MHz, and 500 counts last 0.5 ms. Word 3 is not written, hence
             // the duty of 0.
             t.word[7] = 2;  // MCLK
             t.word[8] = 1;
             t.word[5] = 48;
             t.word[2] = 500;
         },
         48.0, 1.0, 0.5, 0.0},
        {"TIMER1n counting its pin", "TIMER1", 1,
         [](CDev_TQ6B75x&, RegImage& t) {
             // This bit makes the timer count its pin. The source and both divisors are valid, so
             // the zeros expected below can come only from the mode.
             t.word[1] = 1;
             t.word[7] = 4;
             t.word[8] = 1;
             t.word[5] = 1;
             t.word[2] = 10;
         },
         0, 0, 0, 0},
        {"TIMER1n at its reset values: divisors 0", "TIMER1", 2, [](CDev_TQ6B75x&, RegImage& t) { t.word[2] = 10; },
         0, 0, 0, 0},
        {"TIMER1n with a source index past the list", "TIMER1", 3,
         [](CDev_TQ6B75x&, RegImage& t) {
             // Both divisors are 1 here, so the index alone is what stops the clock.
             t.word[7] = 6;
             t.word[8] = 1;
             t.word[5] = 1;
         },
         0, 0, 0, 0},
        {"TIMER21 from TEXT21 (HSI /8)", "TIMER2", 1,
         [](CDev_TQ6B75x& d, RegImage& t) {
             // The source and the first divisor are clock fields of the device: 48 MHz / 8 = 6
             // MHz, then / 6 = 1 MHz, so 2000 counts last 2 ms.
             SetClock(d, kText21csel, 3);
             SetClock(d, kText21div, 8);
             t.word[5] = 6;
             t.word[2] = 2000;
             t.word[3] = 1000;
         },
         6.0, 1.0, 2.0, 1.0},
        {"TIMER20 with TEXT20DIV 0", "TIMER2", 0,
         [](CDev_TQ6B75x& d, RegImage& t) {
             SetClock(d, kText20csel, 3);
             t.word[5] = 1;
             t.word[2] = 100;
         },
         0, 0, 0, 0},
        {"TIMER43 from TEXT40 (PLL /4)", "TIMER4", 3,
         [](CDev_TQ6B75x& d, RegImage& t) {
             // 48 MHz / 4 = 12 MHz, / 3 = 4 MHz. 4000 counts at 4 MHz last 1 ms and 3000 last 0.75
             // ms.
             SetClock(d, kText40csel, 5);
             SetClock(d, kText40div, 4);
             t.word[5] = 3;
             t.word[2] = 4000;
             t.word[3] = 3000;
         },
         12.0, 4.0, 1.0, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device for each row, because some rows change clock fields that would otherwise
        // carry over into the next.
        auto dev = SmallTq6b75();
        Pll48FromHse(*dev);
        RegImage& timer = *dev->Block(c.blocks, c.instance);
        c.setup(*dev, timer);
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(timer.value[kTimerInputValue], c.inputMHz);
        EXPECT_DOUBLE_EQ(timer.value[kTimerDividedValue], c.dividedMHz);
        EXPECT_DOUBLE_EQ(timer.value[kTimerPeriodValue], c.periodMs);
        EXPECT_DOUBLE_EQ(timer.value[kTimerDutyValue], c.dutyMs);
    }
}

TEST(Tq6b75xKinds, UsartActualRate)
{
    HeadlessContext ctx;
    struct Case {
        const char* what;
        std::uint32_t mode, word1;
        // Signed, so that a row can hold a negative rate. The cast below stores its bit pattern in
        // the unsigned word.
        std::int32_t baud;
        double actual;
    };
    // The divider is truncated before the rate is worked back from it. 3 000 000 / 9600 = 312.5
    // becomes 312 and gives about 9615; 6 000 000 / 9600 is exactly 625. At 4 000 000 the quotient
    // 0.75 truncates to 0, so the rate is 0.
    const Case cases[] = {
        {"PCLK 48 MHz, normal speed, 9600: 3 000 000 / 312", 0, 0, 9600, 3e6 / 312},
        {"double speed: PCLK / 8", 1, 1u << 8, 9600, 9600.0},
        {"SPI mode: PCLK / 2 whatever the speed bit", 2, 1u << 8, 115200, 24e6 / 208},
        {"a rate of 0 has no divider", 0, 0, 0, 0.0},
        {"a rate above the clock has no divider", 0, 0, 4000000, 0.0},
        {"a negative rate keeps the old value", 0, 0, -5, 123.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dev = SmallTq6b75();
        Pll48FromHse(*dev);
        RegImage& usart = *dev->Block("USART", 2);
        usart.word[0] = c.mode << 14;
        usart.word[1] = c.word1;
        usart.word[kUsartBaudWord] = static_cast<std::uint32_t>(c.baud);
        // A marker no computation here yields: it tells a slot left alone (the negative rate) from
        // one set to 0.
        usart.value[kUsartActualValue] = 123.0;
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(usart.value[kUsartActualValue], c.actual);
    }
    // With no clock at all the rate shows "Error" rather than a division by zero.
    auto dev = SmallTq6b75();
    // This device was not switched to the PLL, so its MCLK still comes from the LSI and stopping
    // that leaves no clock.
    SetClock(*dev, kLsicon, 0);
    dev->RecalcDerived();
    EXPECT_DOUBLE_EQ(dev->Block("USART", 0)->value[kUsartActualValue], 0.0);
}

TEST(Tq6b75xKinds, WdtClock)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    Pll48FromHse(*dev);
    RegImage& wdt = *dev->Block("WDT", 0);
    // Each prescaler step divides by four times more: 0 to 3 stand for 4, 16, 64 and 256. Source 0
    // is the 46 875 Hz clock; sources 1 and 2 both run at 48 MHz here, so 48 / 16 = 3 MHz and 48 /
    // 64 = 0.75 MHz.
    const struct {
        std::uint32_t source, prescaler;
        double mhz;
    } cases[] = {{0, 0, 46875 / 1e6 / 4}, {0, 3, 46875 / 1e6 / 256}, {1, 1, 48.0 / 16}, {2, 2, 48.0 / 64}};
    for (const auto& c : cases) {
        wdt.word[6] = c.source;
        wdt.word[0] = c.prescaler;
        dev->RecalcDerived();
        EXPECT_DOUBLE_EQ(wdt.value[kWdtClockValue], c.mhz) << c.source << " " << c.prescaler;
    }
}

// ---- Check run -------------------------------------------------------------------------------

namespace {

struct CheckCase {
    const char* what;
    std::vector<const char*> enabled;
    std::function<void(CDev_TQ6B75x&)> setup;
    // Written without the four blanks of indentation, which RunCase adds.
    std::vector<std::string> messages;                       // after the clock's, in order
    std::vector<std::pair<const char*, const char*>> blames;  // entry, blamed entry (nullptr: none)
};

// Runs one case on a device it owns and compares the complete output, so a message too many fails
// as surely as a missing one. The setup runs after the entries are enabled and before the
// recomputation, so the checks see values derived from what it wrote.
void RunCase(const CheckCase& c, std::unique_ptr<CDev_TQ6B75x> dev, HeadlessContext& ctx)
{
    SCOPED_TRACE(c.what);
    // The expected lines leave no room for a message about the main crystal's pins, so both are
    // assigned in every case.
    dev->SelectPinFunc(dev->FindPinByFunc("XIN", 0), "XIN");
    dev->SelectPinFunc(dev->FindPinByFunc("XOUT", 0), "XOUT");
    for (const char* entry : c.enabled)
        Enable(*dev, entry);
    c.setup(*dev);
    dev->RecalcDerived();
    dev->RunChecks();
    std::vector<std::string> expected{"Message count is " + std::to_string(c.messages.size())};
    for (const std::string& m : c.messages)
        expected.push_back("    " + m);
    // All cases share one context, so this equality also requires that each run starts from an
    // empty output.
    EXPECT_EQ(ctx.output.lines, expected);
    // ErrTarget gives an index into the peripheral list, and -1 stands for no blame.
    for (const auto& [entry, blamed] : c.blames)
        EXPECT_EQ(ErrTarget(*dev, entry), blamed ? dev->FindPeri(blamed) : -1) << entry;
    // Each entry whose time cannot be computed, or whose clock is stopped, is noted for the
    // generation, once, in order.
    std::vector<std::string> noted;
    // The expected notes are derived from the messages: "ADC : PCLK frequency is 0Hz, ..." yields
    // "ADC". Missing pins and SCL limits add no note, and an entry with two such messages is kept
    // once, at its first place.
    for (const std::string& m : c.messages) {
        const std::string entry = m.substr(0, m.find(" : "));
        const bool stopped = entry != "Clock" && (m.find(" frequency is 0Hz") != std::string::npos ||
                                                  m.find(" : its clock is 0Hz") != std::string::npos);
        if ((m.ends_with(" : Time setting is wrong") || stopped) &&
            std::find(noted.begin(), noted.end(), entry) == noted.end())
            noted.push_back(entry);
    }
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), noted);
}

// A failed ASSERT returns from this helper only, so the case goes on with the remaining pins
// unassigned.
void Pins(CDev_TQ6B75x& dev, std::initializer_list<const char*> functions)
{
    for (const char* f : functions)
        ASSERT_TRUE(dev.SelectPinFunc(dev.FindPinByFunc(f, 0), f)) << f;
}

}  // namespace

TEST(Tq6b75xKinds, ChecksOfTheSmallPackage)
{
    HeadlessContext ctx;
    // RunCase calls the setup unconditionally, and calling an empty std::function would throw, so
    // cases with nothing to set pass this.
    auto none = [](CDev_TQ6B75x&) {};
    // The USART13 figures come from the new project's 46 875 Hz: 46 875 / 9600 truncates to 4, and
    // 46 875 / 4 = 11718.75 is 22.1 % above 9600. An entry is blamed on itself for its pins, and
    // on "Clock" when a USART has no PCLK or a negative rate.
    const CheckCase cases[] = {
        {"disabled entries are not checked", {}, none, {}, {{"RTC", nullptr}}},
        {"RTC without the sub-oscillator pins", {"RTC"}, none,
         {"RTC : SXIN is not selected", "RTC : SXOUT is not selected"}, {{"RTC", "RTC"}}},
        {"RTC with them", {"RTC"}, [](CDev_TQ6B75x& d) { Pins(d, {"SXIN", "SXOUT"}); }, {}, {{"RTC", nullptr}}},
        // MCLK from the LSI, stopped: LSICON starts it, MCLKSEL "PLL In" takes the HSI that runs.
        {"ADC without MCLK", {"ADC"}, [](CDev_TQ6B75x& d) { SetClock(d, kLsicon, 0); },
         {"ADC : PCLK frequency is 0Hz, set LSICON LSI/1 or MCLKSEL PLL In"}, {{"ADC", "ADC"}}},
        {"USART13 without PCLK names the settings that start it, no rate", {"USART13"},
         [](CDev_TQ6B75x& d) {
             // With the pins assigned, the stopped clock is the only thing left to report.
             Pins(d, {"USART13_TXD", "USART13_RXD"});
             SetClock(d, kLsicon, 0);
         },
         {"USART13 : PCLK frequency is 0Hz, set LSICON LSI/1 or MCLKSEL PLL In"}, {{"USART13", "Clock"}}},
        {"USART13 in UART mode: its default 9600 is not what its clock gives", {"USART13"}, none,
         {"USART13 : USART13_TXD is not selected", "USART13 : USART13_RXD is not selected",
          "USART13 : Baudrate 9600 (its default) is held to 11718.750 (+22.1 %), set DBLSn Double speed"},
         {{"USART13", "USART13"}}},
        {"USART13 in sync mode with its pins and a negative rate", {"USART13"},
         [](CDev_TQ6B75x& d) {
             // Sync mode needs SCK besides TXD and RXD. The mode is OR-ed in to keep the default
             // bits, and the all-ones rate reads as -1.
             Pins(d, {"USART13_TXD", "USART13_RXD", "USART13_SCK"});
             d.Block("USART", 3)->word[0] |= 1u << 14;
             d.Block("USART", 3)->word[4] = 0xFFFFFFFFu;
         },
         {"USART13 : Time setting is wrong"}, {{"USART13", "Clock"}}},
        {"USART11 in SPI mode lacks MOSI, MISO and SCK (the package has only SCK)", {"USART11"},
         [](CDev_TQ6B75x& d) { d.Block("USART", 1)->word[0] |= 2u << 14; },
         {"USART11 : USART11_MOSI is not selected", "USART11 : USART11_MISO is not selected",
          "USART11 : USART11_SCK is not selected"},
         {{"USART11", "USART11"}}},
        {"USART mode 3 tests no pins", {"USART10"}, [](CDev_TQ6B75x& d) { d.Block("USART", 0)->word[0] |= 3u << 14; },
         {}, {{"USART10", nullptr}}},
        {"SPI20 without its pins", {"SPI20"}, [](CDev_TQ6B75x& d) { Pins(d, {"SPI20_MOSI"}); },
         {"SPI20 : SPI20_SCK is not selected", "SPI20 : SPI20_MISO is not selected"}, {{"SPI20", "SPI20"}}},
        {"I2C0 under the old spelling, I2C1 in parentheses", {"I2C0", "I2C1"},
         [](CDev_TQ6B75x& d) { Pins(d, {"SCL0", "SDA0", "(SCL1)", "(SDA1)"}); }, {},
         {{"I2C0", nullptr}, {"I2C1", nullptr}}},
        {"I2C1 on both pairs at once", {"I2C1"}, [](CDev_TQ6B75x& d) { Pins(d, {"SCL1", "SDA1", "(SCL1)", "(SDA1)"}); },
         {"I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected"}, {{"I2C1", "I2C1"}}},
        {"I2C0 without pins, SCL frequencies out of range", {"I2C0", "I2C1"},
         [](CDev_TQ6B75x& d) {
             // I2C1 gets its pair, so its only message is the frequency. That message alone leaves
             // no blame, while the missing pair of I2C0 does.
             Pins(d, {"SCL1", "SDA1"});
             d.Block("I2C", 0)->word[8] = 0;
             d.Block("I2C", 1)->word[8] = 1001;
         },
         {"I2C0 : SDA0/SCL0 pair is not selected", "I2C0 : SCL clock frequency is too low.",
          "I2C1 : SCL clock frequency is too high."},
         {{"I2C0", "I2C0"}, {"I2C1", nullptr}}},
        {"times read from a damaged file", {"WDT", "TIMER30"},
         [](CDev_TQ6B75x& d) {
             // A load and window of 100 are valid, so the negative time planted next is the sole
             // cause of the WDT message.
             d.Block("WDT", 0)->word[2] = d.Block("WDT", 0)->word[4] = 100;
             d.Block("WDT", 0)->value[2] = -1;
             d.Block("TIMER3", 0)->value[3] = -2;
         },
         {"WDT : Time setting is wrong", "TIMER30 : Time setting is wrong"}, {{"WDT", "Clock"}, {"TIMER30", "Clock"}}},
        // A "WDT Data" of 0 would be written "0 - 1": the watchdog blames itself. Its window
        // takes 0 like any value of its range.
        {"a new project's WDT load and window", {"WDT"}, none, {"WDT : Time setting is wrong"}, {{"WDT", "WDT"}}},
        {"a WDT window of 0", {"WDT"}, [](CDev_TQ6B75x& d) { d.Block("WDT", 0)->word[2] = 100; }, {},
         {{"WDT", nullptr}}},
        {"a WDT load of 0", {"WDT"}, [](CDev_TQ6B75x& d) { d.Block("WDT", 0)->word[4] = 100; },
         {"WDT : Time setting is wrong"}, {{"WDT", "WDT"}}},
        {"a WDT load and window", {"WDT"},
         [](CDev_TQ6B75x& d) { d.Block("WDT", 0)->word[2] = d.Block("WDT", 0)->word[4] = 1; }, {}, {{"WDT", nullptr}}},
        {"TIMER30 counting T30CLK is not timed", {"TIMER30"},
         [](CDev_TQ6B75x& d) {
             // The mode bit selects the external count input. The negative time would be reported
             // for a timed mode, but here it must be passed over.
             d.Block("TIMER3", 0)->word[0] = 1u << 14;
             d.Block("TIMER3", 0)->value[1] = -2;
         },
         {}, {{"TIMER30", nullptr}}},
    };
    for (const CheckCase& c : cases)
        RunCase(c, SmallTq6b75(), ctx);
}

TEST(Tq6b75xKinds, I2cPairsUnderTheNamesOfTheList)
{
    HeadlessContext ctx;
    // This package names the same functions I2Cn_SCL and I2Cn_SDA, and they must satisfy the check
    // too. The message keeps the short names, and one pin of a pair counts as no pair.
    const CheckCase cases[] = {
        {"I2C0_SCL and I2C0_SDA", {"I2C0", "I2C1"},
         [](CDev_TQ6B75x& d) { Pins(d, {"I2C0_SCL", "I2C0_SDA", "I2C1_SCL", "I2C1_SDA"}); }, {},
         {{"I2C0", nullptr}, {"I2C1", nullptr}}},
        {"one pin alone", {"I2C0"}, [](CDev_TQ6B75x& d) { Pins(d, {"I2C0_SDA"}); },
         {"I2C0 : SDA0/SCL0 pair is not selected"}, {{"I2C0", "I2C0"}}},
    };
    for (const CheckCase& c : cases)
        RunCase(c, SampleTq6b75(), ctx);
}
