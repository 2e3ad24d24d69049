// TQ6H60x: the checks' messages and the entries they blame.
#include <gtest/gtest.h>

#include <functional>

#include "TQ6H60xFixture.h"

using namespace h60test;
using namespace tq6h60;

namespace {

using Messages = std::vector<std::string>;

// MCLK = the HSI through "PLL In", so the clock check is quiet.
void Mclk32(Session& s)
{
    // Both settings are needed: "PLL In" takes the HSI, so with kHsicon at 0 the system clock
    // would still be 0Hz. Nothing is recalculated here, so a test has to call Recheck, or
    // RecalcDerived and RunChecks, before it looks at messages.
    SetClock(*s.dev, kHsicon, 1);
    SetClock(*s.dev, kMclkSource, kMclkPllIn);
}

// Recalculates before checking, so that the checks judge frequencies and times that match the
// settings just changed. Tests that plant derived values by hand must not use it if the values
// have to reach the checks untouched.
void Recheck(Session& s)
{
    s.dev->RecalcDerived();
    s.dev->RunChecks();
}

}  // namespace

TEST(TQ6H60xChecks, NewProjectHasNoSystemClock)
{
    Session s;
    s.Enable("ADC");
    Recheck(s);
    // LSICON Enable starts the LSI the new project's MCLK Source names.
    EXPECT_EQ(s.Messages(),
              (Messages{"Clock : System clock frequency is 0Hz, set LSICON Enable",
                        "ADC : PCLK frequency is 0Hz, set LSICON Enable"}));
    // The count line comes ahead of the messages in the output, hence front().
    EXPECT_EQ(s.ctx.output.lines.front(), "Message count is 2");
    // Blame takes the entry whose check spoke and gives the index of the entry held responsible,
    // which need not be the same one. Here each entry blames itself.
    EXPECT_EQ(s.Blame("Clock"), s.dev->FindPeri("Clock"));
    EXPECT_EQ(s.Blame("ADC"), s.dev->FindPeri("ADC"));
    EXPECT_GT(s.ctx.periList.refreshes, 0);

    // The same session is checked again on purpose: messages, the count line and both blames from
    // the first run must be gone, not added to.
    Mclk32(s);
    Recheck(s);
    EXPECT_EQ(s.Messages(), Messages{});
    EXPECT_EQ(s.ctx.output.lines, (Messages{"Message count is 0"}));
    EXPECT_EQ(s.Blame("Clock"), -1);
    EXPECT_EQ(s.Blame("ADC"), -1);
}

TEST(TQ6H60xChecks, CrystalPinsOfRunningOscillators)
{
    struct Case {
        const char* what;
        const char* part;
        std::function<void(Session&)> setup;
        Messages messages;
        // Compared with what Blame("Clock") gives, since the crystal pins are checked on behalf of
        // the Clock entry even when a GPIO entry is blamed.
        const char* blamed;  // nullptr: no blame
    };
    const Case cases[] = {
        {"HSE on without its pins", "TQ6H606", [](Session& s) { SetClock(*s.dev, kHsecon, 1); },
         {"Clock : Select XIN(PF6) port", "Clock : Select XOUT(PF7) port"}, "GPIO-F"},
        {"HSE on with XIN only", "TQ6H606",
         [](Session& s) {
             SetClock(*s.dev, kHsecon, 1);
             tdtest::UsePin(*s.dev, "XIN");
         },
         {"Clock : Select XOUT(PF7) port"}, "GPIO-F"},
        {"HSE on with both pins", "TQ6H606",
         [](Session& s) {
             SetClock(*s.dev, kHsecon, 1);
             tdtest::UsePin(*s.dev, "XIN");
             tdtest::UsePin(*s.dev, "XOUT");
         },
         {}, nullptr},
        {"LSE on: the labels name the pins that carry SXIN and SXOUT", "TQ6H606",
         [](Session& s) { SetClock(*s.dev, kLsecon, 1); },
         {"Clock : Select SXIN(PF4) port", "Clock : Select SXOUT(PF5) port"}, "GPIO-F"},
        {"a package without port F blames nothing", "TQ6H604", [](Session& s) { SetClock(*s.dev, kHsecon, 1); },
         {"Clock : Select XIN(PF6) port", "Clock : Select XOUT(PF7) port"}, nullptr},
        {"a stopped MCLK blames the Clock entry last", "TQ6H606",
         [](Session& s) {
             // Two checks fail here. The missing pins would blame GPIO-F, but the stopped system
             // clock is reported after them and its blame on Clock replaces theirs.
             SetClock(*s.dev, kHsecon, 1);
             // Overrides the source Mclk32 chose. The LSI is not running, so MCLK drops to 0Hz,
             // and the message offers both ways out: start the LSI or go back to "PLL In".
             SetClock(*s.dev, kMclkSource, kMclkLsi);
         },
         {"Clock : Select XIN(PF6) port", "Clock : Select XOUT(PF7) port",
          "Clock : System clock frequency is 0Hz, set LSICON Enable or MCLK Source PLL In"},
         "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s(c.part);
        // Must come before the case's setup, because a setup may undo part of it, as the stopped
        // MCLK case does.
        Mclk32(s);
        c.setup(s);
        Recheck(s);
        // Whole vectors are compared, so the order of the messages and the absence of extra ones
        // are tested along with their text.
        EXPECT_EQ(s.Messages(), c.messages);
        EXPECT_EQ(s.Blame("Clock"), c.blamed ? s.dev->FindPeri(c.blamed) : -1);
    }
}

// Counting pins is not enough: SCL0 with (SCL0) is two pins but no pair, SDA0 with (SCL0) mixes
// the sets, and all four pins of I2C1 make two pairs at once. Each of these must fail.
TEST(TQ6H60xChecks, I2cTakesExactlyOnePair)
{
    struct Case {
        const char* what;
        const char* entry;
        // Pin functions to select; names in parentheses are the other set of pins for the same
        // signals.
        std::vector<std::string> functions;
        bool passes;
    };
    const Case cases[] = {
        {"I2C0 on SDA0 and SCL0", "I2C0", {"SDA0", "SCL0"}, true},
        {"I2C0 on its other pins", "I2C0", {"(SDA0)", "(SCL0)"}, true},
        {"I2C0 without pins", "I2C0", {}, false},
        {"I2C0 with SCL0 only", "I2C0", {"SCL0"}, false},
        {"I2C0 on two SCL pins and no SDA", "I2C0", {"SCL0", "(SCL0)"}, false},
        {"I2C0 with a pair split over both sets", "I2C0", {"SDA0", "(SCL0)"}, false},
        {"I2C1 on SDA1 and SCL1", "I2C1", {"SDA1", "SCL1"}, true},
        {"I2C1 on its other pins", "I2C1", {"(SDA1)", "(SCL1)"}, true},
        {"I2C1 on all four", "I2C1", {"SDA1", "SCL1", "(SDA1)", "(SCL1)"}, false},
        {"I2C1 on SCL1 and (SCL1)", "I2C1", {"SCL1", "(SCL1)"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        Mclk32(s);
        for (const std::string& f : c.functions)
            tdtest::UsePin(*s.dev, f);
        s.Enable(c.entry);
        Recheck(s);
        // The two entries word their message differently: the I2C1 text lists both pairs, so one
        // common format string would not do.
        const std::string message = std::string(c.entry) == "I2C0"
                                        ? "I2C0 : SDA0/SCL0 pair is not selected"
                                        : "I2C1 : SDA1/SCL1 or (SDA1)/(SCL1) pair is not selected";
        EXPECT_EQ(s.Messages(), c.passes ? Messages{} : Messages{message});
        EXPECT_EQ(s.Blame(c.entry), c.passes ? -1 : s.dev->FindPeri(c.entry));
    }
}

TEST(TQ6H60xChecks, SerialPinsAndRates)
{
    struct Case {
        const char* what;
        const char* entry;
        std::function<void(Session&)> setup;
        Messages messages;
        const char* blamed;
    };
    const Case cases[] = {
        {"UART0 without pins", "UART0", [](Session&) {},
         {"UART0 : TXD0 is not selected", "UART0 : RXD0 is not selected"}, "UART0"},
        {"UART1 on its pins", "UART1",
         [](Session& s) {
             tdtest::UsePin(*s.dev, "TXD1");
             tdtest::UsePin(*s.dev, "RXD1");
         },
         {}, nullptr},
        // MCLK Source "PLL In" takes the HSI, which HSICON starts again.
        {"UART1 without MCLK names the setting that starts it", "UART1",
         [](Session& s) {
             tdtest::UsePin(*s.dev, "TXD1");
             tdtest::UsePin(*s.dev, "RXD1");
             // Stops the HSI that Mclk32 started, while the pins stay selected. Only the clock is
             // then at fault, and UART1 blames Clock instead of itself.
             SetClock(*s.dev, kHsicon, 0);
         },
         {"Clock : System clock frequency is 0Hz, set HSICON Enable", "UART1 : MCLK frequency is 0Hz, set HSICON Enable"},
         "Clock"},
        {"USART10 without MCLK names the setting that starts it", "USART10",
         [](Session& s) {
             tdtest::UsePin(*s.dev, "TXD10");
             tdtest::UsePin(*s.dev, "RXD10");
             SetClock(*s.dev, kHsicon, 0);
         },
         {"Clock : System clock frequency is 0Hz, set HSICON Enable",
          "USART10 : MCLK frequency is 0Hz, set HSICON Enable"},
         "Clock"},
        {"UART0 with a rate of 0 still has a divisor", "UART0",
         [](Session& s) {
             tdtest::UsePin(*s.dev, "TXD0");
             tdtest::UsePin(*s.dev, "RXD0");
             // A rate word of 0 is accepted for UART0, unlike the USART11 case below, where a zero
             // rate word is reported as a wrong time.
             s.Block("UART").word[11] = 0;
         },
         {}, nullptr},
        {"USART10 in UART mode", "USART10", [](Session&) {},
         {"USART10 : TXD10 is not selected", "USART10 : RXD10 is not selected"}, "USART10"},
        {"USART10 synchronous needs its clock too", "USART10",
         [](Session& s) {
             // The mode field starts at bit 14, so this writes mode 1 (0x4000). The OR gives that
             // mode only because the field is 0 in a new session, which the UART mode case above
             // relies on too.
             s.Block("USART").word[0] |= 1u << 14;
             tdtest::UsePin(*s.dev, "TXD10");
             tdtest::UsePin(*s.dev, "RXD10");
         },
         {"USART10 : SCK10 is not selected"}, "USART10"},
        {"USART10 in SPI mode without MOSI10", "USART10",
         [](Session& s) {
             // Mode 2 (0x8000) asks for MOSI10, MISO10 and SCK10 instead of TXD10 and RXD10. Two
             // of them are selected, so exactly one message is left.
             s.Block("USART").word[0] |= 2u << 14;
             tdtest::UsePin(*s.dev, "MISO10");
             tdtest::UsePin(*s.dev, "SCK10");
         },
         {"USART10 : MOSI10 is not selected"}, "USART10"},
        {"USART11 with a mode field of 3 asks for the SPI pins", "USART11",
         [](Session& s) {
             // Instance 1 of the USART block belongs to USART11; USART10 uses the default
             // instance. Mode 3 sets both bits (0xC000) and must ask for the same pins as mode 2.
             s.Block("USART", 1).word[0] |= 3u << 14;
             tdtest::UsePin(*s.dev, "MOSI11");
             tdtest::UsePin(*s.dev, "MISO11");
             tdtest::UsePin(*s.dev, "SCK11");
         },
         {}, nullptr},
        {"USART11 with a rate of 0", "USART11",
         [](Session& s) {
             tdtest::UsePin(*s.dev, "TXD11");
             tdtest::UsePin(*s.dev, "RXD11");
             // The pins are in place, so only the rate is wrong. A wrong time is blamed on Clock,
             // not on USART11.
             s.Block("USART", 1).word[10] = 0;
         },
         {"USART11 : Time setting is wrong"}, "Clock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        Mclk32(s);
        // Runs after Mclk32 so that it can stop the HSI again, and before Recheck so that its
        // register words are seen by the recalculation.
        c.setup(s);
        s.Enable(c.entry);
        Recheck(s);
        EXPECT_EQ(s.Messages(), c.messages);
        EXPECT_EQ(s.Blame(c.entry), c.blamed ? s.dev->FindPeri(c.blamed) : -1);
    }
}

TEST(TQ6H60xChecks, TimesThatAProjectFileMadeWrong)
{
    struct Case {
        const char* what;
        const char* entry;
        // Block name and instance are given apart from the entry name because they differ: TIMER12
        // is instance 2 of "TIMER1", TIMER21 is instance 1 of "TIMER2".
        const char* blocks;
        int instance;
        std::function<void(RegImage&)> setup;
        Messages messages;
    };
    const Messages wrong12{"TIMER12 : Time setting is wrong"};
    const Case cases[] = {
        {"TIMER12 with a negative value 4", "TIMER12", "TIMER1", 2, [](RegImage& b) { b.value[4] = -1; }, wrong12},
        {"TIMER12 on its external clock is not timed", "TIMER12", "TIMER1", 2,
         [](RegImage& b) { b.value[4] = -1; b.word[0] |= 1u << 14; }, {}},
        {"TIMER21 with a negative value 3 (not a time of TIMER2n)", "TIMER21", "TIMER2", 1,
         [](RegImage& b) { b.value[3] = -1; }, {}},
        {"TIMER30_PWM with a negative value 3", "TIMER30_PWM", "TIMER30", 0, [](RegImage& b) { b.value[3] = -1; },
         {"TIMER30_PWM : Time setting is wrong"}},
        // Its MCCLK selector, which no page sets, and the LSE and WDTRC its page offers are all off.
        {"WatchTimer with a marked interval", "WatchTimer", "WT", 0, [](RegImage& b) { b.value[7] = -1; },
         {"WatchTimer : its clock is 0Hz"}},
        {"WDT with a marked time", "WDT", "WDT", 0, [](RegImage& b) { b.value[2] = -1; },
         {"WDT : its clock is 0Hz, set LSICON Enable"}},
        {"WDT without a requested time nor a clock", "WDT", "WDT", 0, [](RegImage&) {},
         {"WDT : its clock is 0Hz, set LSICON Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        Mclk32(s);
        // The order matters: recalculating first and planting the values afterwards keeps the
        // recalculation from replacing them. For the same reason RunChecks is called directly
        // below instead of Recheck.
        s.dev->RecalcDerived();
        c.setup(s.Block(c.blocks, c.instance));  // as a project file left them
        s.Enable(c.entry);
        s.dev->RunChecks();
        EXPECT_EQ(s.Messages(), c.messages);
        // Every message in this table concerns a time or a clock, so the blame goes to Clock and
        // not to the timer's own entry.
        EXPECT_EQ(s.Blame(c.entry), c.messages.empty() ? -1 : s.dev->FindPeri("Clock"));
    }
}

TEST(TQ6H60xChecks, WatchTimerAndWdtWithoutClockAreReportedOnceMarked)
{
    Session s;
    Mclk32(s);
    s.Enable("WatchTimer");
    s.Enable("WDT");
    // Positive values, unlike the -1 marks planted in the table above, and set before Recheck, so
    // the recalculation runs over them. With no clock the messages must come all the same.
    s.Block("WT").value[7] = 4.0;   // an interval computed before the clock went
    s.Block("WDT").value[2] = 10.0;  // a requested time
    Recheck(s);
    EXPECT_EQ(s.Messages(), (Messages{"WatchTimer : its clock is 0Hz", "WDT : its clock is 0Hz, set LSICON Enable"}));
    // A disabled entry is not checked.
    s.dev->TogglePeri(s.dev->FindPeri("WDT"));
    Recheck(s);
    EXPECT_EQ(s.Messages(), (Messages{"WatchTimer : its clock is 0Hz"}));
    // With the LSI running, the WDTRC its page offers starts the watch timer.
    SetClock(*s.dev, kLsicon, 1);
    // Starting the LSI alone does not clear the message, as the watch timer's clock selection is
    // unchanged. It only gives the check a setting to suggest.
    Recheck(s);
    EXPECT_EQ(s.Messages(), (Messages{"WatchTimer : its clock is 0Hz, set Clock Select WDTRC"}));
}

// The WDT while the WDTRC does not run (LSI off): its page shows no interval and the check names
// the setting that starts it, blamed on Clock; once LSI runs the page shows the interval and
// nothing is told. A project saved while LSI was off and opened with it on tells nothing either.
TEST(TQ6H60xChecks, WdtWithoutItsClockIsToldNoMoreOnceTheClockRuns)
{
    // Declared outside the inner block so that the directory outlives the first session and the
    // second one can open the saved project.
    TempDir dir;
    {
        Session s;
        // Saving and loading take no path argument; they work on this global, so it is set for
        // each session before use.
        g_strVdaPath = dir / "p.vda";
        Mclk32(s);
        s.Enable("WDT");
        // No Recheck follows: selecting the entry has to bring the messages, the blame and the
        // page's values up to date by itself.
        ASSERT_TRUE(s.Select("WDT"));
        EXPECT_EQ(s.Messages(), (Messages{"WDT : its clock is 0Hz, set LSICON Enable"}));
        EXPECT_EQ(s.Blame("WDT"), s.dev->FindPeri("Clock"));
        EXPECT_EQ(s.Value("WDT Load reg.", "WDT Interval(ms)"), "Error");
        // Saved before the LSI is switched on, so the project holds the state in which the
        // interval could not be computed.
        ASSERT_TRUE(s.dev->SaveDeviceSettings());

        SetClock(*s.dev, kLsicon, 1);
        ASSERT_TRUE(s.Select("WDT"));
        EXPECT_EQ(s.Messages(), Messages{});
        EXPECT_EQ(s.Blame("WDT"), -1);
        EXPECT_EQ(s.Value("WDT Load reg.", "WDT Interval(ms)"), "0.256");
    }
    Session opened;
    g_strVdaPath = dir / "p.vda";
    ASSERT_TRUE(opened.dev->LoadDeviceSettings());
    // Switched on after loading, since the loaded settings have the LSI off, and before Select,
    // which has to work out the interval anew.
    SetClock(*opened.dev, kLsicon, 1);
    ASSERT_TRUE(opened.Select("WDT"));
    EXPECT_EQ(opened.Messages(), Messages{});
    // The same text as in the session that was never reloaded, so nothing of the saved error state
    // may stick.
    EXPECT_EQ(opened.Value("WDT Load reg.", "WDT Interval(ms)"), "0.256");
}
