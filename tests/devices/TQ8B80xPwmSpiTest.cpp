// TQ8B80x PWM and SPI: their pages with the edits and refreshes (the prescaler shared by a
// group of four channels), the prescaler, channel and baud fits with their limits and tie rules,
// the checks, and the generated init_ functions of these and the ADC, free-run timer and
// watchdog against golden files written by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EditAcceptance.h"
#include "TQ8B80xKindsSupport.h"
#include "frame/FitRequest.h"
#include "kinds/pwm_tq8b80/PwmTq8b80.h"
#include "kinds/spi_tq8b80/SpiTq8b80.h"

using namespace tq8b80test;

namespace {

// Fit tables feed this in as a request. Every ordered comparison with a NaN is false, so limits
// tested with less-than and greater-than alone would let it through to the conversion into a
// divider or tick count; the fits have to catch it separately.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Sets the tick directly on the device, without going through the page. The entry has to exist,
// since the result of FindPeri is cast straight to an index. Nothing here runs the checks or
// refreshes a page, so a test that looks at messages has to call Select or RunChecks afterwards.
void EnableEntry(CDev_Parent& dev, const std::string& entry)
{
    dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].enabled = true;
}

}  // namespace

// At PCLK 32 MHz a new project's prescalers run at their slowest, 976.5625 Hz, so a channel's
// 1 ms becomes one tick of 2.048 ms, with a duty of one tick.
TEST(TQ8B80xPwmSpi, PagesShowTheirGroupsAndItems)
{
    // Both parts have to give the same two pages, and the trace names the part that differs. PWM2
    // and SPI1 are used, not the first channels, so a page that reads block 0 by mistake has a
    // chance to show up in the group title.
    for (const char* part : {"TQ8B807", "TQ8B859"}) {
        SCOPED_TRACE(part);
        Session s(part);
        Clocks32MHz(*s.dev);
        ASSERT_TRUE(s.Select("PWM2"));
        // The whole page is compared, so a moved, missing or extra line fails as well as a wrong
        // value. The frequency is rounded for display: 32 MHz / 32768 is 976.5625 Hz, shown as
        // 0.001 MHz, while the period is worked out from the exact clock. Halved by clock select
        // 1/2 it ticks at 488.28125 Hz, which is 2.048 ms.
        EXPECT_EQ(PageLines(s.ctx.grid), (std::vector<std::string>{
                                             "Prescaler 0123",
                                             "  Freq. (MHz) = 0.001",
                                             "Control",
                                             "  Periodic INT. = Disable",
                                             "  Clock select = 1/2",
                                             "  PWM output = Normal",
                                             "  Sync. CH. = No",
                                             "Period, Duty",
                                             "  Period (ms) = 2.048",
                                             "  Duty (%) = 100.000",
                                         }));
        // The reset rate request of 0 gives the slowest divider, so 32 MHz / 256 shows as 125000.
        // The three delay lengths come from one word, 0x866: start 6 in bits 0-4, burst 3 in bits
        // 5-9 and stop 2 from bit 10.
        ASSERT_TRUE(s.Select("SPI1"));
        EXPECT_EQ(PageLines(s.ctx.grid), (std::vector<std::string>{
                                             "Control reg.",
                                             "  SS INT. = Disable",
                                             "  Tx INT. = Disable",
                                             "  Rx INT. = Disable",
                                             "  SS output control = Auto",
                                             "  SS port level = Low",
                                             "  Loop back mode = Disable",
                                             "  SS masking = Disable",
                                             "  SS output = Disable",
                                             "  SS polarity = Low",
                                             "  Master/Slave = Slave",
                                             "  Transmit 1st = LSB",
                                             "  Data out at = Start phase",
                                             "  Clock polarity = Low",
                                             "  Tx/Rx bit count = 8",
                                             "Baudrate, Enable",
                                             "  Baudrate = 125000.000",
                                             "  Enable SPI = No",
                                             "Delay reg.",
                                             "  Start length = 0x06",
                                             "  Burst length = 0x03",
                                             "  Stop length = 0x02",
                                         }));
    }
    // No clock is set up here, because only names, choices and descriptions are compared and none
    // of these depends on PCLK.
    Session s;
    ASSERT_TRUE(s.Select("PWM6"));
    EXPECT_EQ(tdtest::TopLevelNames(s.ctx.grid).front(), "Prescaler 4567");
    // The position in this list is the value of the clock select field, so the order matters:
    // "Disable" is 4, and the field's 5 to 7 have no entry.
    EXPECT_EQ(s.ctx.grid.findItem("Clock select")->options(),
              (std::vector<std::string>{"1/2", "1/4", "1/8", "1/16", "Disable"}));
    EXPECT_EQ(s.ctx.grid.findItem("Freq. (MHz)")->description(), "Specifies PWM prescaler clock output (MHz)");
    EXPECT_EQ(s.ctx.grid.findItem("Duty (%)")->description(), "Specifies duty of PWM (%)");
    ASSERT_TRUE(s.Select("SPI0"));
    EXPECT_EQ(s.ctx.grid.findItem("Tx/Rx bit count")->options(), (std::vector<std::string>{"8", "9", "16", "17"}));
    EXPECT_EQ(s.ctx.grid.findItem("Data out at")->description(), "Select Clock phase");
    EXPECT_EQ(s.ctx.grid.findItem("Stop length")->description(), "Specifies delay length value");
}

// The prescaler divides PCLK by q from 1 to 32768 and stores q - 1 in the low 15 bits. At 32 MHz a
// request of 1 MHz needs q = 32, stored as 0x1F.
TEST(TQ8B80xPwmSpi, PrescalerFit)
{
    struct Case {
        const char* what;
        double pclk;
        double request;
        // The bits above the 15-bit field start as ones, so a fit that rewrites the whole word
        // instead of its own field is caught.
        std::uint32_t word;  // word 0 after the fit, 0xFFFF8000 before
        double achieved;
    };
    // The nearer frequency wins, not the nearer quotient. For 3.5 MHz from 12 MHz the quotient is
    // 3.43, which would round to q = 3; but 4 MHz and 3 MHz are equally far off, and a tie goes to
    // the larger divider, so q = 4. For 3.6 MHz the 4 MHz of q = 3 is closer. Without a usable
    // PCLK the achieved value is the request made negative, which is the mark that other code
    // tests for.
    const Case cases[] = {
        {"32 MHz, 1 MHz: q = 32", 32e6, 1e6, 0xFFFF801F, 1e6},
        {"0 gives the slowest", 32e6, 0, 0xFFFFFFFF, 976.5625},
        {"above PCLK: q = 1", 32e6, 50e6, 0xFFFF8000, 32e6},
        {"halfway between 4 and 3 MHz takes q = 4", 12e6, 3.5e6, 0xFFFF8003, 3e6},
        {"nearer 4 MHz", 12e6, 3.6e6, 0xFFFF8002, 4e6},
        {"a marked request is fitted by its magnitude", 32e6, -1e6, 0xFFFF801F, 1e6},
        {"a request that is no number counts as 0", 32e6, kNaN, 0xFFFFFFFF, 976.5625},
        {"no PCLK marks the request, the word stays", 0, 1e6, 0xFFFF8000, -1e6},
        {"a negative PCLK is no clock", -32e6, 1e6, 0xFFFF8000, -1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage b{};
        b.word[0] = 0xFFFF8000;
        b.value[pwm_tq8b80::kPrescalerHz] = c.request;
        pwm_tq8b80::FitPrescaler(b, c.pclk);
        EXPECT_EQ(b.word[0], c.word);
        // The fit overwrites the request with what the divider really gives, so the same slot is
        // input before the call and result after it. The comparison allows for rounding in the
        // last places of a double.
        EXPECT_DOUBLE_EQ(b.value[pwm_tq8b80::kPrescalerHz], c.achieved);
    }
}

// A 500 kHz channel clock (1 MHz / 2): ticks of 0.002 ms.
TEST(TQ8B80xPwmSpi, ChannelFit)
{
    struct Case {
        const char* what;
        double hz;
        double period, duty;
        // The upper half is preset to a pattern that both fits have to leave alone. Its zero low
        // half also means that a result of one tick looks like an untouched word, so in those rows
        // the achieved values are what prove the fit ran.
        std::uint32_t periodWord, dutyWord;  // 0xABCD0000 before
        double achievedPeriod, achievedDuty;
    };
    // The limits show in the pairs. 0.001 ms is half a tick and is raised to one, which then makes
    // any duty 100 %. 200 ms would be 100000 ticks and stops at 65536, or 131.072 ms, with the
    // duty still half of that, 32768 ticks. A duty of 0 becomes one tick of 500, which is 0.2 %.
    // In the last row the clock is above 0, but its reciprocal overflows to infinity, so testing
    // for a positive clock is not enough.
    const Case cases[] = {
        {"1 ms at 50 %", 500e3, 1.0, 50.0, 0xABCD01F3, 0xABCD00F9, 1.0, 50.0},
        {"below one tick", 500e3, 0.001, 50.0, 0xABCD0000, 0xABCD0000, 0.002, 100.0},
        {"beyond 65536 ticks", 500e3, 200.0, 50.0, 0xABCDFFFF, 0xABCD7FFF, 131.072, 50.0},
        {"duty 0 % is one tick", 500e3, 1.0, 0.0, 0xABCD01F3, 0xABCD0000, 1.0, 0.2},
        {"duty over 100 % is 100 %", 500e3, 1.0, 150.0, 0xABCD01F3, 0xABCD01F3, 1.0, 100.0},
        {"marked times are fitted by their magnitudes", 500e3, -1.0, -25.0, 0xABCD01F3, 0xABCD007C, 1.0, 25.0},
        {"a duty that is no number is one tick", 500e3, 1.0, kNaN, 0xABCD01F3, 0xABCD0000, 1.0, 0.2},
        {"no clock marks both, the words stay", 0, 1.0, 50.0, 0xABCD0000, 0xABCD0000, -1.0, -50.0},
        {"a clock whose tick has no finite length", 1e-310, 1.0, 50.0, 0xABCD0000, 0xABCD0000, -1.0, -50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage b{};
        b.word[pwm_tq8b80::kPeriodCount] = 0xABCD0000;
        b.word[pwm_tq8b80::kDutyCount] = 0xABCD0000;
        b.value[pwm_tq8b80::kPeriod] = c.period;
        b.value[pwm_tq8b80::kDuty] = c.duty;
        pwm_tq8b80::FitChannel(b, c.hz);
        EXPECT_EQ(b.word[pwm_tq8b80::kPeriodCount], c.periodWord);
        EXPECT_EQ(b.word[pwm_tq8b80::kDutyCount], c.dutyWord);
        EXPECT_DOUBLE_EQ(b.value[pwm_tq8b80::kPeriod], c.achievedPeriod);
        EXPECT_DOUBLE_EQ(b.value[pwm_tq8b80::kDuty], c.achievedDuty);
    }
}

// Clock select 0-3 halve the prescaler's clock once to four times; 4 ("Disable") to 7 and a
// marked prescaler give none.
TEST(TQ8B80xPwmSpi, ChannelClock)
{
    // The divider is 2 to the power of select + 1, so select 3 gives 1 MHz / 16 = 62500 Hz. These
    // values are exact in a double, which is why plain equality is used below.
    const double expected[] = {500e3, 250e3, 125e3, 62500, 0, 0, 0, 0};
    // All eight values of the 3-bit field at bit 5 are tried, including those the page cannot
    // choose. A marked prescaler of -1 MHz has to give 0 and not a negative clock, because the
    // channel fit takes 0 as its sign to mark the times.
    for (std::uint32_t select = 0; select < 8; ++select) {
        RegImage b{};
        b.word[pwm_tq8b80::kCtrl] = select << 5;
        EXPECT_EQ(pwm_tq8b80::ChannelClockHz(b, 1e6), expected[select]) << select;
        EXPECT_EQ(pwm_tq8b80::ChannelClockHz(b, -1e6), 0.0) << select;
    }
}

// The prescaler edited on PWM2's page is what PWM0 to PWM3 show; PWM4 to PWM7 keep theirs.
TEST(TQ8B80xPwmSpi, PrescalerEditReachesItsGroup)
{
    // The prescaler lives in a block of its own, one for each group of four channels: block 0 for
    // PWM0 to PWM3 and block 1 for PWM4 to PWM7. The channel pages only show it, so no copies have
    // to be kept in step.
    Session s;
    Clocks32MHz(*s.dev);
    ASSERT_TRUE(s.Configure("PWM2", {{"Prescaler 0123", "Freq. (MHz)", "2"}}));
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(s.Select("PWM" + std::to_string(n)));
        EXPECT_EQ(s.Value(n < 4 ? "Prescaler 0123" : "Prescaler 4567", "Freq. (MHz)"), n < 4 ? "2.000" : "0.001");
    }
    // 32 MHz / 2 MHz is q = 16, stored as 15.
    EXPECT_EQ(s.dev->Block(pwm_tq8b80::kPrescalerBlocks, 0)->word[0], 15u);

    // Any group starting "Prescaler" edits the channel's own prescaler, whose request the next
    // fit starts from, and which keeps the channel it was typed on; 0, below and no number are
    // refused and change nothing.
    RegImage channel{};
    // Neither the digits in the group name nor the letter case decide which prescaler is edited.
    // The channel index passed to change does: index 1 belongs to block 0 although the group here
    // says 4567.
    PageEdit edit{"PRESCALER 4567", "freq. (mhz)", "3", 0, 3, true};
    EXPECT_TRUE(kPwmTq8b80.change(*s.dev, channel, edit, 1));
    const RegImage& prescaler = *s.dev->Block(pwm_tq8b80::kPrescalerBlocks, 0);
    EXPECT_EQ(RequestOf(prescaler, TypedValue(pwm_tq8b80::kPrescalerHz, 0)), 3e6);
    // The channel is stored as its index plus one, so index 1 gives 2 and 0 is left to mean that
    // nobody has typed a frequency yet. This also replaces PWM2, which typed the earlier value:
    // the latest edit owns the prescaler.
    EXPECT_EQ(prescaler.word[pwm_tq8b80::kTypedOn], 2u);
    ASSERT_TRUE(s.Select("PWM6"));
    for (const char* value : {"0", "-2", "soon", "1.5MHz"}) {
        SCOPED_TRACE(value);
        Property* item = s.ctx.grid.findItem("Prescaler 4567", "Freq. (MHz)");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(EditRefusal(*item, value), "Freq. (MHz) takes a number above 0 up to 1000000000000.");
        // Edit reports success even for a refused text, so its result proves nothing about the
        // value. The block itself is read afterwards: its request has to stay at the reset value
        // of 0 and no channel may be noted as the one that typed it.
        ASSERT_TRUE(s.Edit("Prescaler 4567", "Freq. (MHz)", value));
        EXPECT_EQ(RequestOf(*s.dev->Block(pwm_tq8b80::kPrescalerBlocks, 1), TypedValue(pwm_tq8b80::kPrescalerHz, 0)),
                  0.0);
        EXPECT_EQ(s.dev->Block(pwm_tq8b80::kPrescalerBlocks, 1)->word[pwm_tq8b80::kTypedOn], 0u);
    }
}

// The frequency of prescaler 0, which the pages of PWM0 to PWM3 all show, is told once: under the
// channel it was typed on while that one is ticked (also after the project is saved and opened
// again), else under the first ticked channel that shows it. PCLK at 250 kHz is the most the
// prescaler gives; MCLK from the PLL, or undivided, gives the 1 MHz typed.
TEST(TQ8B80xPwmSpi, ASharedPrescalerIsToldOnceUnderTheChannelItWasTypedOn)
{
    // Keeps just the lines about a value held to another, so that other messages of the enabled
    // channels do not disturb the comparison. Since the result is compared as a whole list, a
    // second copy of the line under another channel fails the test.
    const auto held = [](const std::vector<std::string>& messages) {
        std::vector<std::string> lines;
        for (const std::string& line : messages)
            if (line.find(" is held to ") != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    // The text is the same for every channel but for the name in front. With q = 1 the prescaler
    // passes on PCLK, 0.25 MHz, which is 75 % below the 1 MHz asked for.
    const auto line = [](const char* channel) {
        return std::vector<std::string>{std::string(channel) +
                                        " : Freq. (MHz) 1 is held to 0.250 (-75.0 %), set MCLKSEL PLL or HCLKDIV MCLK/1"};
    };
    TempDir dir;
    {
        // This session ends with its block before the second one is made, so what the second one
        // shows can only come from the saved project.
        Session s;
        // The path is a global that saving and loading read. It has to be set again in the second
        // session and is cleared at the end, so that no later test works on this test's directory.
        g_strVdaPath = dir / "project.vda";
        SetClock(*s.dev, tq8b80::kMxoscen, 0);
        SetClock(*s.dev, tq8b80::kSxoscen, 0);
        SetClock(*s.dev, tq8b80::kHclkdiv, 2);
        // All four channels are ticked and have an output, so each of them could carry the
        // message. Only the stored typing channel can explain why PWM2 is named and not PWM0.
        for (const char* channel : {"PWM0", "PWM1", "PWM2", "PWM3"}) {
            EnableEntry(*s.dev, channel);
            tdtest::UsePin(*s.dev, channel);
        }
        ASSERT_TRUE(s.Configure("PWM2", {{"Prescaler 0123", "Freq. (MHz)", "1"}}));
        EXPECT_EQ(held(s.Messages()), line("PWM2"));
        // Opening another page of the group must not move the message to that page's channel.
        ASSERT_TRUE(s.Select("PWM0"));
        EXPECT_EQ(held(s.Messages()), line("PWM2"));
        ASSERT_TRUE(s.dev->SaveDeviceSettings());
    }
    Session s;
    g_strVdaPath = dir / "project.vda";
    ASSERT_TRUE(s.dev->LoadDeviceSettings());
    ASSERT_TRUE(s.Select("PWM1"));
    EXPECT_EQ(held(s.Messages()), line("PWM2"));
    // With PWM2 no longer ticked its noted typing does not count, and the message goes to PWM0,
    // the first ticked channel of the group, although PWM3 is the page that is open.
    s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("PWM2"))].enabled = false;
    ASSERT_TRUE(s.Select("PWM3"));
    EXPECT_EQ(held(s.Messages()), line("PWM0"));
    g_strVdaPath.clear();
}

TEST(TQ8B80xPwmSpi, PwmEdits)
{
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        std::uint32_t ctrl;  // word 0 after the edit
        // The pair shows how one edit moves the other value. The reset duty request of 0 is one
        // tick, so its percentage depends on the ticks in a period: 1 of 500 is 0.2 %, and after
        // halving the period to 0.5 ms it is 1 of 250, or 0.4 %.
        const char* period;  // shown after the edit
        const char* duty;
    };
    // In the control word the periodic interrupt is bit 8, clock select starts at bit 5, inversion
    // is bit 3 and sync is bit 1. Refused texts, such as a period of 0 or a duty of -30, leave the
    // values shown as they were. "Disable" takes the channel's clock away, so both times are
    // marked and shown as "Error".
    const Case cases[] = {
        {"Control", "Periodic INT.", "Enable", 0x100, "1.000", "0.200"},
        {"Control", "Clock select", "1/8", 0x40, "1.000", "0.800"},  // the 0.2 % kept is one tick of 0.008 ms
        {"Control", "Clock select", "Disable", 0x80, "Error", "Error"},
        {"Control", "PWM output", "Invert", 0x08, "1.000", "0.200"},
        {"Control", "Sync. CH.", "Yes", 0x02, "1.000", "0.200"},
        {"Period, Duty", "Period (ms)", "0.5", 0, "0.500", "0.400"},
        {"Period, Duty", "Period (ms)", "0", 0, "1.000", "0.200"},
        {"Period, Duty", "Duty (%)", "30", 0, "1.000", "30.000"},
        {"Period, Duty", "Duty (%)", "-30", 0, "1.000", "0.200"},
        {"Period, Duty", "Duty (%)", "half", 0, "1.000", "0.200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        // Written into the block before the clocks are set, so that setting them fits the
        // prescaler from this value: 32 MHz / 32 = 1 MHz.
        s.dev->Block(pwm_tq8b80::kPrescalerBlocks, 0)->value[0] = 1e6;  // a channel clock of 500 kHz
        Clocks32MHz(*s.dev);
        ASSERT_TRUE(s.Configure("PWM1", {{c.group, c.item, c.value}}));
        EXPECT_EQ(s.dev->Block("PWM", 1)->word[pwm_tq8b80::kCtrl], c.ctrl);
        EXPECT_EQ(s.Value("Period, Duty", "Period (ms)"), c.period);
        EXPECT_EQ(s.Value("Period, Duty", "Duty (%)"), c.duty);
    }
}

// What the page's numbers take: a frequency and a period above 0, a duty above 0 up to 100, at
// any clock; what the fits hold one to is told by the checks (PwmCheck). A refused text changes
// nothing.
TEST(TQ8B80xPwmSpi, WhatThePageTakes)
{
    struct Case {
        const char* item;
        const char* typed;
        const char* refusal;  // "" when taken
    };
    const char* const kFreq = "Freq. (MHz) takes a number above 0 up to 1000000000000.";
    const char* const kPeriod = "Period (ms) takes a number above 0 up to 1000000000000.";
    const char* const kDuty = "Duty (%) takes a number above 0 up to 100.";
    // The page is stricter than the fits. A duty of 150 is refused here, while FitChannel given
    // 150 takes it as 100, and a trailing unit or a decimal comma is refused as a whole instead of
    // being read up to the first odd character. A period of 0.001 ms is taken although it may be
    // shorter than a tick, since hardware limits are not judged at this point.
    const Case cases[] = {
        {"Freq. (MHz)", "3", ""},        {"Freq. (MHz)", "1e-5", ""},     {"Freq. (MHz)", "0", kFreq},
        {"Freq. (MHz)", "fast", kFreq},  {"Freq. (MHz)", "-3", kFreq},    {"Freq. (MHz)", "3MHz", kFreq},
        {"Period (ms)", "200", ""},      {"Period (ms)", "0.001", ""},    {"Period (ms)", "0", kPeriod},
        {"Period (ms)", "1,5", kPeriod}, {"Duty (%)", "100", ""},         {"Duty (%)", "0.5", ""},
        {"Duty (%)", "150", kDuty},      {"Duty (%)", "0", kDuty},        {"Duty (%)", "50%", kDuty},
    };
    // The same answers are expected with PCLK stopped: whether a text is taken depends on the text
    // alone, so a user can type values before the clock is working.
    for (const bool stopped : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.item) + " " + c.typed + (stopped ? " without PCLK" : ""));
            Session s;
            if (stopped)
                StopPclk(*s.dev);
            else
                Clocks32MHz(*s.dev);
            ASSERT_TRUE(s.Select("PWM5"));
            Property* item = s.ctx.grid.findItem(c.item);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(EditRefusal(*item, c.typed), c.refusal);
        }
    }
}

// Clock selects 5 to 7 of a damaged block show the first choice and give no clock.
TEST(TQ8B80xPwmSpi, ClockSelectBeyondTheChoices)
{
    Session s;
    EnableEntry(*s.dev, "PWM3");
    tdtest::UsePin(*s.dev, "PWM3");
    Clocks32MHz(*s.dev);
    // Written straight into the block, because the page offers no choice that leads to this value.
    // The page falls back to showing "1/2", but the fit has to go by the stored 6, so the times
    // are "Error" and the check reports them.
    s.dev->Block("PWM", 3)->word[pwm_tq8b80::kCtrl] = 6u << 5;
    ASSERT_TRUE(s.Select("PWM3"));
    EXPECT_EQ(s.Value("Control", "Clock select"), "1/2");
    EXPECT_EQ(s.Value("Period, Duty", "Period (ms)"), "Error");
    EXPECT_EQ(KindMessages(s.Messages()), std::vector<std::string>{"PWM3 : Time setting is wrong"});
    // The channel has its output, so the only trouble is the missing clock, and the blame goes to
    // the clock entry and not to PWM3.
    EXPECT_EQ(s.Blame("PWM3"), s.dev->FindPeri("Clock"));
}

TEST(TQ8B80xPwmSpi, PwmCheck)
{
    struct Case {
        const char* what;
        const char* pin;       // the output pin selected, nullptr: none
        std::uint32_t select;  // clock select
        bool stopPclk;         // after a fit at 32 MHz
        std::vector<std::string> messages;
        const char* blame;  // nullptr: none
        // The three defaults are the reset requests. A row that leaves the period at 1 or the duty
        // at 0 therefore stands for a value nobody typed, and the code below marks as typed only
        // what differs from them.
        double prescalerHz = 1e6;  // asked of the prescaler; 0: its reset request, the slowest
        double periodMs = 1, duty = 0;
    };
    const std::string kFaster = "set a faster Freq. (MHz)";
    // Messages come in a fixed order: prescaler, output, then times. When several problems meet, a
    // clock problem takes the blame from a missing output. A typed value held too far off is told
    // with its change, as (2.048 - 3) / 3 = -31.7 %, and the advice follows the limit that was
    // hit: a faster clock for ticks that are too long, a slower one when 2000 ms would need 125000
    // ticks. A duty left at its default of 0 is raised to one tick without a message.
    const Case cases[] = {
        {"nothing wrong", "PWM0", 0, false, {}, nullptr},
        {"PWMB0 is an output too", "PWMB0", 0, false, {}, nullptr},
        {"no output", nullptr, 0, false, {"PWM0 : output is not selected"}, "PWM0"},
        {"no output and no clock", nullptr, 4, false,
         {"PWM0 : output is not selected", "PWM0 : Time setting is wrong"}, "Clock"},
        {"the prescaler without PCLK", "PWM0", 0, true,
         {"PWM0 : Prescaler input stucked", "PWM0 : Time setting is wrong"}, "Clock"},
        {"every problem", nullptr, 0, true,
         {"PWM0 : Prescaler input stucked", "PWM0 : output is not selected", "PWM0 : Time setting is wrong"}, "Clock"},
        // PCLK / 32768 / 2: a tick of 2.048 ms.
        {"the reset prescaler holds 3 ms typed to one tick", "PWM0", 0, false,
         {"PWM0 : Period (ms) 3 is held to 2.048 (-31.7 %), " + kFaster}, "PWM0", 0, 3},
        {"the reset period of 1 ms, never typed, is told as the default", "PWM0", 0, false,
         {"PWM0 : Period (ms) 1 (its default) is held to 2.048 (+104.8 %), " + kFaster}, "PWM0", 0},
        // 10 kHz / 2: a tick of 0.2 ms, 5 ticks a period; 5 % is a quarter of a tick.
        {"a duty below one tick", "PWM0", 0, false,
         {"PWM0 : Duty (%) 5 is held to 20.000 (+300.0 %), " + kFaster + " or a larger Period (ms)"}, "PWM0", 1e4, 1, 5},
        // 30 % is a tick and a half as typed, one tick as the fit takes it (0.3 / 0.2 is a hair
        // below 1.5): 20 %, further than the judge tolerates.
        {"a duty of one tick and a half", "PWM0", 0, false,
         {"PWM0 : Duty (%) 30 is held to 20.000 (-33.3 %), " + kFaster + " or a larger Period (ms)"}, "PWM0", 1e4, 1, 30},
        // 1 MHz / 16: at most 65536 ticks of 0.016 ms.
        {"a period past the counter's end", "PWM0", 3, false,
         {"PWM0 : Period (ms) 2000 is held to 1048.576 (-47.6 %), set a slower Freq. (MHz)"}, "PWM0", 1e6, 2000},
        {"no output and a held period: both told", nullptr, 0, false,
         {"PWM0 : output is not selected", "PWM0 : Period (ms) 3 is held to 2.048 (-31.7 %), " + kFaster}, "PWM0", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        EnableEntry(*s.dev, "PWM0");
        // The 9 is an arbitrary value that the check would not produce for this entry. If it is
        // still there at the end, the check has neither set nor cleared the blame of a disabled
        // channel.
        s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("PWM1"))].errTarget = 9;  // disabled: left alone
        if (c.pin)
            tdtest::UsePin(*s.dev, c.pin);
        // Select 4 gives no clock while the prescaler still runs, which is why that row expects
        // the time message without the prescaler one.
        s.dev->Block("PWM", 0)->word[pwm_tq8b80::kCtrl] = c.select << 5;
        // Typed after the first fit, as the page's edits keep them.
        s.dev->RecalcDerived();
        // Requests are kept apart from the fitted values, so they outlive the fit that setting the
        // clocks brings on. Without that, the check would compare a fitted value with itself and
        // find nothing held.
        KeepRequest(*s.dev->Block("PWM", 0), TypedValue(pwm_tq8b80::kPeriod, 0), c.periodMs);
        KeepRequest(*s.dev->Block("PWM", 0), TypedValue(pwm_tq8b80::kDuty, 1), c.duty);
        KeepRequest(*s.dev->Block(pwm_tq8b80::kPrescalerBlocks, 0), TypedValue(pwm_tq8b80::kPrescalerHz, 0),
                    c.prescalerHz);
        // The mark decides the wording. A period left at 1 ms is not marked and is reported with
        // "(its default)".
        if (c.periodMs != 1)
            s.dev->MarkTyped("PWM0", "Period, Duty", "Period (ms)");
        if (c.duty != 0)
            s.dev->MarkTyped("PWM0", "Period, Duty", "Duty (%)");
        Clocks32MHz(*s.dev);
        // PCLK is stopped only after a good fit at 32 MHz, so the check has to notice that the
        // clock went away later and not rely on a value that was never fitted.
        if (c.stopPclk)
            StopPclk(*s.dev);
        s.dev->RunChecks();
        EXPECT_EQ(KindMessages(s.Messages()), c.messages);
        EXPECT_EQ(s.Blame("PWM0"), c.blame ? s.dev->FindPeri(c.blame) : -1);
        EXPECT_EQ(s.Blame("PWM1"), 9);
    }
}

// The divider runs from 3 to 256, stored as q - 1 in the low bits, with the upper half of the word
// kept. The lower limit is what sets this fit apart from the prescaler's: a request of 20 MHz at
// 32 MHz ends at 32 MHz / 3.
TEST(TQ8B80xPwmSpi, SpiBaudFit)
{
    struct Case {
        const char* what;
        double pclk;
        double request;
        std::uint32_t word;  // word 4 after the fit, 0xABCD0002 before
        double achieved;
    };
    // Ties go to the slower rate here too. 2.7 MHz lies midway between 12 / 4 and 12 / 5 MHz and
    // takes q = 5, although its quotient of 4.44 would round to 4. With the huge PCLK the quotient
    // is far beyond any integer type, so it has to be limited to 256 while still a double.
    const Case cases[] = {
        {"32 MHz, 1 MHz: q = 32", 32e6, 1e6, 0xABCD001F, 1e6},
        {"0 gives q = 256", 32e6, 0, 0xABCD00FF, 125000},
        {"below PCLK / 256", 32e6, 1e5, 0xABCD00FF, 125000},
        {"above PCLK / 3: q = 3", 32e6, 20e6, 0xABCD0002, 32e6 / 3},
        {"halfway between 3 and 2.4 MHz takes q = 5", 12e6, 2.7e6, 0xABCD0004, 2.4e6},
        {"a negative rate is fitted by its magnitude", 32e6, -1e6, 0xABCD001F, 1e6},
        {"a rate that is no number counts as 0", 32e6, kNaN, 0xABCD00FF, 125000},
        {"a huge PCLK", 1e300, 1e6, 0xABCD00FF, 1e300 / 256},
        {"no PCLK marks the rate, the word stays", 0, 1e6, 0xABCD0002, -1e6},
        {"a PCLK that is no number", kNaN, 1e6, 0xABCD0002, -1e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RegImage b{};
        b.word[spi_tq8b80::kBaudDivider] = 0xABCD0002;
        b.value[spi_tq8b80::kBaud] = c.request;
        spi_tq8b80::FitSpiBaud(b, c.pclk);
        EXPECT_EQ(b.word[spi_tq8b80::kBaudDivider], c.word);
        EXPECT_DOUBLE_EQ(b.value[spi_tq8b80::kBaud], c.achieved);
    }
}

TEST(TQ8B80xPwmSpi, SpiEdits)
{
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        int word;
        // The full word is compared, so an edit that spills into a neighbouring field is caught.
        // Start length 1F turns 0x866 into 0x87F: the low five bits fill up while burst 3 and stop
        // 2 stay.
        std::uint32_t expected;  // the word after the edit
        const char* shown;       // the item after the edit
    };
    // Delay lengths are read as hexadecimal with or without 0x, so "20" means 32, one more than
    // five bits hold. It is refused and not cut down to 0. The bit count is stored as its position
    // among the choices, so 17 becomes 3.
    const Case cases[] = {
        {"Delay reg.", "Start length", "1F", 6, 0x87F, "0x1F"},
        // Past what the 5-bit field holds: refused, the length kept.
        {"Delay reg.", "Start length", "20", 6, 0x866, "0x06"},
        {"Delay reg.", "Start length", "100", 6, 0x866, "0x06"},
        {"Delay reg.", "Start length", "0x05", 6, 0x865, "0x05"},
        {"Delay reg.", "Start length", "zz", 6, 0x866, "0x06"},
        {"Delay reg.", "Burst length", "1F", 6, 0xBE6, "0x1F"},
        {"Delay reg.", "Stop length", "3", 6, 0xC66, "0x03"},
        {"Baudrate, Enable", "Baudrate", "1000000", 4, 31, "1000000.000"},
        // A rate is above 0: refused, the reset request of 0 (the slowest) stays.
        {"Baudrate, Enable", "Baudrate", "-1000000", 4, 255, "125000.000"},
        {"Baudrate, Enable", "Baudrate", "0", 4, 255, "125000.000"},
        {"Baudrate, Enable", "Baudrate", "fast", 4, 255, "125000.000"},
        {"Baudrate, Enable", "Enable SPI", "Yes", 5, 1, "Yes"},
        {"Control reg.", "SS INT.", "Enable", 2, 0x8000, "Enable"},
        {"Control reg.", "SS output control", "Manual", 2, 0x1000, "Manual"},
        {"Control reg.", "SS port level", "High", 2, 0x800, "High"},
        {"Control reg.", "Master/Slave", "Master", 2, 0x20, "Master"},
        {"Control reg.", "Transmit 1st", "MSB", 2, 0x10, "MSB"},
        {"Control reg.", "Data out at", "Next phase", 2, 0x08, "Next phase"},
        {"Control reg.", "Tx/Rx bit count", "17", 2, 3, "17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.value);
        Session s;
        Clocks32MHz(*s.dev);
        ASSERT_TRUE(s.Configure("SPI0", {{c.group, c.item, c.value}}));
        EXPECT_EQ(s.dev->Block("SPI", 0)->word[c.word], c.expected);
        EXPECT_EQ(s.Value(c.group, c.item), c.shown);
    }
    // The rate read is the request the next fit starts from.
    RegImage spi{};
    // The temporary Session lives until the end of this expression, which covers the call that
    // uses its device. The names are given in other letter case to show that they match
    // regardless, and the number 5 passed with the text ends up as the request.
    EXPECT_TRUE(kSpiTq8b80.change(*Session().dev, spi, PageEdit{"baudrate, enable", "BAUDRATE", "5", 0, 5, true}, 0));
    EXPECT_EQ(RequestOf(spi, TypedValue(spi_tq8b80::kBaud, 0)), 5.0);
}

// The pins in the order SS, SCK, MOSI, MISO, each on exactly one pin (blaming the port), then
// the clock mark (blaming "Clock").
TEST(TQ8B80xPwmSpi, SpiCheck)
{
    struct Case {
        const char* what;
        // On this device pins 13 and 14 both offer SS0 and pin 15 offers SCK0, so one signal can
        // be put on two pins, which the check has to tell apart from a signal on none.
        std::vector<int> pins;  // pins of the small package selecting their SPI0 function
        bool stopPclk;
        std::vector<std::string> messages;
        const char* blame;
    };
    // Each signal gives at most one message, and a correct one, like SCK0 on pin 15 in the second
    // row, gives none. In the last row the missing pins are still listed, but the clock is judged
    // last and takes the blame over from the port.
    const Case cases[] = {
        {"no pin", {}, false,
         {"SPI0 : SS0 is not selected", "SPI0 : SCK0 is not selected", "SPI0 : MOSI0 is not selected",
          "SPI0 : MISO0 is not selected"},
         "SPI0"},
        {"SS0 on two pins", {13, 14, 15}, false,
         {"SPI0 : SS0 is selected more than 1 pin", "SPI0 : MOSI0 is not selected", "SPI0 : MISO0 is not selected"},
         "SPI0"},
        {"no PCLK", {13, 15}, true,
         {"SPI0 : MOSI0 is not selected", "SPI0 : MISO0 is not selected", "SPI0 : PCLK frequency is 0Hz, set SXOSCEN SXOSC/1 or MCLKSEL ROSC"}, "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = TwicePinsDevice({"SPI0"});
        ASSERT_NE(dev, nullptr);
        MakeCurrentDevice(*dev);
        for (int pin : c.pins)
            ASSERT_TRUE(dev->SelectPinFunc(pin, dev->GetPinFunc(pin, 1)));
        // A rate is asked for before the clocks are set, so it is fitted at 32 MHz first. Stopping
        // PCLK then marks it, and that mark is what the clock message comes from.
        dev->Block("SPI", 0)->value[spi_tq8b80::kBaud] = 1e6;
        Clocks32MHz(*dev);
        if (c.stopPclk)
            StopPclk(*dev);
        // The check is called directly, not through RunChecks, so its own result can be seen:
        // false in every row, since each has at least one problem.
        EXPECT_FALSE(kSpiTq8b80.check(*dev, *dev->SpecOf("SPI")));
        EXPECT_EQ(CheckMessages(ctx), c.messages);
        EXPECT_EQ(BlameOf(*dev, "SPI0"), dev->FindPeri(c.blame));
    }

    // The sample package: MISO1 on no pin, then every pin.
    Session s;
    EnableEntry(*s.dev, "SPI1");
    for (const char* pin : {"SS1", "SCK1", "MOSI1"})
        tdtest::UsePin(*s.dev, pin);
    ASSERT_TRUE(s.Select("SPI1"));
    EXPECT_EQ(KindMessages(s.Messages()), std::vector<std::string>{"SPI1 : MISO1 is not selected"});
    EXPECT_EQ(s.Blame("SPI1"), s.dev->FindPeri("SPI1"));
    tdtest::UsePin(*s.dev, "MISO1");
    // The checks are run again for the new pin. An empty list is not enough here: the blame set by
    // the earlier run also has to be taken back to -1, or the entry would stay flagged after the
    // user has put it right.
    s.dev->RunChecks();
    EXPECT_EQ(KindMessages(s.Messages()), std::vector<std::string>{});
    EXPECT_EQ(s.Blame("SPI1"), -1);
}

// ---- Generated init_ functions ---------------------------------------------------------------

// The watchdog, free-run timer, ADC, PWM0, PWM5 and SPI1 enabled at their defaults, PCLK 32 MHz.
TEST(TQ8B80xPwmSpi, GeneratedNewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleDevice();
    // The entries are only ticked and no pins are chosen, so the golden file covers what the reset
    // values of each block generate. Two PWM channels from different groups are taken so that both
    // prescalers are needed.
    for (const char* entry : {"WDT", "FreeRunTimer", "ADC", "PWM0", "PWM5", "SPI1"})
        EnableEntry(*dev, entry);
    Clocks32MHz(*dev);
    ExpectKindsGolden(GenerateKinds(*dev, dir), dir, "Peripherals_new");
}

// Each with its interrupts but PWM5; the watchdog on its external clock of 32768 Hz.
TEST(TQ8B80xPwmSpi, GeneratedConfiguredProject)
{
    Session s;
    TempDir dir;
    // Set before the watchdog is configured, because its 1000 ms is to be counted from this
    // external clock and not from PCLK.
    s.dev->extClock[4].freq = 32768.0;
    // The system clock comes first, so every time and rate typed below is fitted with the clock
    // source the project ends up with.
    ASSERT_TRUE(s.Configure("Clock", {{"BUS Clock Settings", "MCLKSEL", "PLL"}}));
    ASSERT_TRUE(s.Configure("WDT", {{"Control reg.", "Enable INT.", "Yes"},
                                    {"Control reg.", "Enable Reset", "Yes"},
                                    {"Control reg.", "Enable Counter", "Yes"},
                                    {"Control reg.", "Clock source", "EXT.(PMUPCSR)"},
                                    {"Control reg.", "Clock divisor", "4"},
                                    {"Load reg.", "Period (ms)", "1000"}}));
    ASSERT_TRUE(s.Configure("FreeRunTimer", {{"Control reg.", "Match INT.", "Enable"},
                                             {"Control reg.", "Overflow INT.", "Enable"},
                                             {"Control reg.", "Counter mode", "Periodic"},
                                             {"Control reg.", "Clock divisor", "32"},
                                             {"Period reg.", "Period (ms)", "10"}}));
    ASSERT_TRUE(s.Configure("ADC", {{"Mode reg.", "ADC enable", "Yes"},
                                    {"Mode reg.", "ADC INT.", "Enable"},
                                    {"Mode reg.", "Start", "External"},
                                    {"Mode reg.", "Source", "Timer3 match"},
                                    {"Mode reg.", "Freq. (MHz)", "1"}}));
    // With the prescaler at 1 MHz and clock select left at 1/2, 1 ms is 500 ticks and 25 % is 125
    // of them, so the counts to look for in the golden file are 499 and 124.
    ASSERT_TRUE(s.Configure("PWM0", {{"Prescaler 0123", "Freq. (MHz)", "1"},
                                     {"Control", "Periodic INT.", "Enable"},
                                     {"Control", "PWM output", "Invert"},
                                     {"Control", "Sync. CH.", "Yes"},
                                     {"Period, Duty", "Period (ms)", "1"},
                                     {"Period, Duty", "Duty (%)", "25"}}));
    // A slow channel clock in the other group: 2 MHz / 16 is 125 kHz, a tick of 0.008 ms. 0.4 ms
    // is then 50 ticks and 60 % is 30, stored as 49 and 29. Unlike PWM0, this channel has no
    // interrupt.
    ASSERT_TRUE(s.Configure("PWM5", {{"Prescaler 4567", "Freq. (MHz)", "2"},
                                     {"Control", "Clock select", "1/16"},
                                     {"Period, Duty", "Period (ms)", "0.4"},
                                     {"Period, Duty", "Duty (%)", "60"}}));
    // Start and stop are set to 1F, the most a five-bit field holds, with a small burst length of
    // 2 between them. The delay word becomes 0x7C5F, in which a wrong shift or a field running
    // into its neighbour would be plain to see.
    ASSERT_TRUE(s.Configure("SPI1", {{"Control reg.", "Rx INT.", "Enable"},
                                     {"Control reg.", "SS output", "Enable"},
                                     {"Control reg.", "Master/Slave", "Master"},
                                     {"Control reg.", "Transmit 1st", "MSB"},
                                     {"Control reg.", "Data out at", "Next phase"},
                                     {"Control reg.", "Tx/Rx bit count", "16"},
                                     {"Baudrate, Enable", "Baudrate", "1000000"},
                                     {"Baudrate, Enable", "Enable SPI", "Yes"},
                                     {"Delay reg.", "Start length", "1F"},
                                     {"Delay reg.", "Burst length", "2"},
                                     {"Delay reg.", "Stop length", "1F"}}));
    for (const char* entry : {"WDT", "FreeRunTimer", "ADC", "PWM0", "PWM5", "SPI1"})
        EnableEntry(*s.dev, entry);
    // The generated text is compared with a second golden file, so a deliberate change to a
    // generator may need both this one and the new project's file brought up to date by hand.
    ExpectKindsGolden(GenerateKinds(*s.dev, dir), dir, "Peripherals_set");
}
