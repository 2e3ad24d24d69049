// TQ6N timers: TIMER4n and TIMER5n of TQ6N50x/60x/65x, TIMER1n and TIMER2n of TQ6W90x on the
// TQ6B50x-variant bodies, and the table-driven TIMER1n and TIMER6n of TQ6N60x/65x: pages, edits
// and the values they refuse, the fitted counts with worked examples and without a
// clock, the time checks, and the Init_ functions against golden files written by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Tq6nClockedKindsFixture.h"
#include "TypedItemSupport.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6nkinds;
using namespace tq6nclocked;
using typeditem::Typed;

namespace {

// Each function of a project generated from `dev` against its golden file.
void ExpectSections(CDev_Parent& dev, const std::vector<std::pair<const char*, const char*>>& functions)
{
    // One generation serves all the functions, so each entry must be enabled and edited before the
    // call. A mismatch is an EXPECT failure, so the remaining golden files are still compared.
    TempDir dir;
    const std::string peri = GeneratePeri(dev, dir);
    for (const auto& [function, golden] : functions)
        EXPECT_TRUE(SectionMatchesGolden(peri, function, golden)) << golden;
}

// Group titles that the pages of several timers share. Edits look the groups up by these texts, so
// they must be spelled as on the page.
constexpr const char* kData = "Data A reg.";
constexpr const char* kDuty = "Data B reg.";
constexpr const char* kPrescaler = "Prescaler reg.";

}  // namespace

// ---- TIMER4n ---------------------------------------------------------------------------------

TEST(Tq6nTimer4, ThePageOfEveryInstanceOfTheThreeClasses)
{
    HeadlessContext ctx;
    for (const char* family : {"TQ6N50x", "TQ6N60x", "TQ6N65x"}) {
        SCOPED_TRACE(family);
        auto dev = SampleOf(family);
        // The page can be filled without enabling the entry. The device is new, so what is read
        // below are the start values.
        Select(*dev, ctx.grid, "TIMER43");
        EXPECT_EQ(TopLevelNames(ctx.grid),
                  (std::vector<std::string>{"Control reg.", "Out Control reg.", kData, kDuty, kPrescaler}));
        EXPECT_EQ(ItemNames(ctx.grid, "Control reg."),
                  (std::vector<std::string>{"Clock source", "Timer mode", "ECn edge", "Capture polarity", "Match INT.",
                                            "Capture INT."}));
        EXPECT_EQ(ItemNames(ctx.grid, "Out Control reg."),
                  (std::vector<std::string>{"OutA Start level", "OutB Start level", "OutA Enable", "OutB Enable"}));
        EXPECT_EQ(Value(ctx.grid, "Out Control reg.", "OutA Start level"), "High");
        EXPECT_EQ(ItemNames(ctx.grid, kPrescaler), (std::vector<std::string>{"PCLK divisor", "Freq. (MHz)"}));
        EXPECT_EQ(ctx.grid.findItem(kPrescaler, "PCLK divisor")->description(), "Input divisor data");
        // The frequency is a computed result, so its item is disabled on the page; it changes only
        // through the clock and the divisor.
        EXPECT_FALSE(ctx.grid.findItem(kPrescaler, "Freq. (MHz)")->enabled());
        // A new timer divides by 0: no clock, so "Error" and "Stop".
        EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
        EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Stop");
    }
}

TEST(Tq6nTimer4, EditsAndTheValuesTheyRefuse)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "TIMER42");
    RegImage& b = BlockOf(*dev, "TIMER4", 2);
    // A row gives the word, a mask and the bits expected under it after the edit. The rows build
    // on each other: "Match INT." sets 0x20, and "Capture INT." then expects 0x30, its own 0x10
    // added. The start levels store Low as 1, so High clears the bit. The last row leaves the
    // divisor 32 that the refusals below must not change.
    ExpectEditedBits(*dev, ctx.grid, b, {
        {"Control reg.", "Clock source", "Ext.(ECn)", 0, 1u << 14, 1u << 14},
        {"Control reg.", "Clock source", "PCLK/divisor", 0, 1u << 14, 0},
        {"Control reg.", "Timer mode", "PPG 1 shot", 0, 0x3000, 2u << 12},
        {"Control reg.", "ECn edge", "Rising", 0, 1u << 11, 1u << 11},
        {"Control reg.", "Capture polarity", "Both", 0, 0xC0, 2u << 6},
        {"Control reg.", "Match INT.", "Enable", 0, 0x30, 0x20},
        {"Control reg.", "Capture INT.", "Enable", 0, 0x30, 0x30},
        {"Out Control reg.", "OutA Start level", "Low", 7, 0x100, 0x100},
        {"Out Control reg.", "OutB Start level", "Low", 7, 0x200, 0x200},
        {"Out Control reg.", "OutB Start level", "High", 7, 0x200, 0},
        {"Out Control reg.", "OutA Enable", "Enable", 7, 0x30, 0x10},
        {"Out Control reg.", "OutB Enable", "Enable", 7, 0x30, 0x30},
        {kPrescaler, "PCLK divisor", "32", 5, 0xFFFFFFFF, 32},
    });
    // What the divisor and the times do not take whole is refused with what they take, and the
    // last value stays.
    for (const char* text : {"5000", "0", "-3", "slow", "1.5", "12.9", "1e4"}) {
        // Typed gives the message of a refusal, or an empty text when the value is taken. A
        // fraction is not cut to fit: 12.9 is refused instead of stored as 12.
        EXPECT_EQ(Typed(*dev, ctx.grid, kPrescaler, "PCLK divisor", text),
                  "PCLK divisor takes a whole number from 1 to 4096.")
            << text;
        EXPECT_EQ(b.word[5], 32u) << text;
    }
    // Both times must be taken first, so that the refusals below have a last value to leave in
    // place. At 32 MHz / 32 = 1 MHz the 10 ms are exactly 10000 ticks, so the page shows them
    // unchanged.
    ASSERT_EQ(Typed(*dev, ctx.grid, kData, "Period (ms)", "10"), "");
    ASSERT_EQ(Typed(*dev, ctx.grid, kDuty, "PWM duty (ms)", "2"), "");
    // A number with text behind it, as in "2ms", is refused too and not read up to the letters.
    for (const char* text : {"0", "-4", "long", "2ms"}) {
        EXPECT_EQ(Typed(*dev, ctx.grid, kData, "Period (ms)", text), "Period (ms) takes a number above 0 up to 1000000000000.") << text;
        EXPECT_EQ(Typed(*dev, ctx.grid, kDuty, "PWM duty (ms)", text), "PWM duty (ms) takes a number above 0 up to 1000000000000.")
            << text;
    }
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "10.000");
    EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), "2.000");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "PCLK divisor"), "32");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "1.000");
}

// The count is the time multiplied by the divided clock, rounded to a whole tick and held within 1
// to 65535. The page shows the time of that count, not the one entered, so rounding and limits
// become visible there.
TEST(Tq6nTimer4, CountsFittedOnTheDividedClock)
{
    HeadlessContext ctx;
    struct Case {
        std::uint32_t pclkDivider;  // of 32 MHz
        std::uint32_t divisor;
        double period;
        std::uint32_t count;
        const char* shown;
    };
    // At 32 MHz / 32 = 1 MHz a tick is 0.001 ms: 10 ms give 10000 ticks, 100 ms would need 100000,
    // and 0.0004 ms is 0.4 of a tick. The last case has PCLK at 32 / 8 = 4 MHz and a divisor of
    // 4000, so 2.5 ms are 2.5 ticks and go up to 3.
    const Case cases[] = {
        {0, 32, 10, 10000, "10.000"},
        {0, 32, 100, 65535, "65.535"},  // lowered to 65535 ticks
        {0, 32, 0.0004, 1, "0.001"},    // raised to one tick
        {3, 4000, 2.5, 3, "3.000"},     // 1000 Hz: halfway between 2 and 3 ticks
    };
    for (const Case& c : cases) {
        auto dev = SampleOf("TQ6N50x");
        RegImage& b = BlockOf(*dev, "TIMER4", 0);
        // Divisor and times are put into the block directly, before the clock runs, so the counts
        // come from a recalculation and not from an edit. Values 2 and 3 are the times in ms,
        // words 2 and 3 their counts. Period and duty get the same time, so one expected count
        // serves for both.
        b.word[5] = c.divisor;
        b.value[2] = c.period;
        b.value[3] = c.period;
        RunOnHirc(*dev, c.pclkDivider);
        Select(*dev, ctx.grid, "TIMER40");
        EXPECT_EQ(b.word[2], c.count) << c.period;
        EXPECT_EQ(b.word[3], c.count) << c.period;
        EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), c.shown) << c.period;
        EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), c.shown) << c.period;
    }
}

// The external clock shows "-" and silences the check; back on PCLK the times are fitted again.
TEST(Tq6nTimer4, TheExternalClockAndTheWayBack)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    RunOnHirc(*dev);
    Enable(*dev, "TIMER41");
    Select(*dev, ctx.grid, "TIMER41");
    // At 32 MHz / 32 = 1 MHz the 5 ms are 5000 ticks, the count that the change to the external
    // clock must leave alone.
    EditAll(*dev, ctx.grid, {{kPrescaler, "PCLK divisor", "32"}, {kData, "Period (ms)", "5"}, {kDuty, "PWM duty (ms)", "1"}});
    RegImage& b = BlockOf(*dev, "TIMER4", 1);
    ASSERT_EQ(b.word[2], 5000u);
    // The frequency at the ECn input is not known, so no time can be given and the page shows a
    // dash. The count stays in its word and the entered time is kept, which the way back depends
    // on.
    EditAll(*dev, ctx.grid, {{"Control reg.", "Clock source", "Ext.(ECn)"}});
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "1.000");  // the last internal clock
    EXPECT_EQ(b.word[2], 5000u);
    EXPECT_TRUE(MessagesOf(ctx, "TIMER41").empty());
    EXPECT_EQ(b50test::GeneratedFunction(*dev, "Init_TIMER41").find("TIMER4n_Config.CkSel = TIMER4n_ECn;") !=
                  std::string::npos,
              true);
    // The divisor is changed while the external clock is still selected and counts once PCLK is
    // back: 32 MHz / 16 = 2 MHz makes 10000 ticks of the same 5 ms. The time is what is kept, and
    // the count is fitted to it again.
    EditAll(*dev, ctx.grid, {{kPrescaler, "PCLK divisor", "16"}, {"Control reg.", "Clock source", "PCLK/divisor"}});
    EXPECT_EQ(b.word[2], 10000u);
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "5.000");
}

// No clock (PCLK 0, or a divisor never set): the times are kept and "Error" and "Stop" show. A
// divisor never set divides nothing: told with the divisor to set and what it takes, blaming
// the timer itself; with a divisor and PCLK 0 the check blames "Clock"; either way the timer is
// noted as not computable until a clock comes.
TEST(Tq6nTimer4, WithoutAClockTheTimesAreKeptAndReported)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Enable(*dev, "TIMER40");
    RegImage& b = BlockOf(*dev, "TIMER4", 0);
    // The period is written into the block in ms; without a clock no count can be fitted to it
    // yet.
    b.value[2] = 2.0;
    Select(*dev, ctx.grid, "TIMER40");  // PCLK 0 and divisor 0
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Stop");
    // Both causes at once: the divisor, and the clock it divides.
    EXPECT_EQ(MessagesOf(ctx, "TIMER40"),
              (std::vector<std::string>{"TIMER40 : PCLK divisor 0 gives no clock, set PCLK divisor (1 to 4096)",
                                        "TIMER40 : Period (ms) is Error, it cannot be computed: set HIRCEN Enable"}));
    // With both causes present the timer itself is blamed, not Clock, since its own divisor is 0.
    EXPECT_EQ(Blame(*dev, "TIMER40"), dev->FindPeri("TIMER40"));
    // The stopped MCLK is the Clock entry's note, the timer's its own.
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), (std::vector<std::string>{"Clock", "TIMER40"}));

    // With a divisor set, the stopped PCLK is the only cause left: one message remains and the
    // blame moves to Clock. The timer stays noted, because its times still cannot be computed.
    ASSERT_TRUE(Edit(*dev, ctx.grid, kPrescaler, "PCLK divisor", "32"));  // PCLK still 0
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
    EXPECT_EQ(MessagesOf(ctx, "TIMER40"), std::vector<std::string>{"TIMER40 : PCLK frequency is 0Hz, set HIRCEN Enable"});
    EXPECT_EQ(Blame(*dev, "TIMER40"), dev->FindPeri("Clock"));
    EXPECT_EQ(dev->Noted(CDev_Parent::NoteReason::NotComputable), (std::vector<std::string>{"Clock", "TIMER40"}));

    // No time is typed again: the 2 ms kept since the start become 2000 ticks at 32 MHz / 32 = 1
    // MHz. The messages, the blame and both notes, that of Clock included, go away with their
    // cause.
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "TIMER40");
    EXPECT_EQ(b.word[2], 2000u);
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "2.000");
    EXPECT_TRUE(MessagesOf(ctx, "TIMER40").empty());
    EXPECT_EQ(Blame(*dev, "TIMER40"), -1);
    EXPECT_TRUE(dev->Noted(CDev_Parent::NoteReason::NotComputable).empty());
}

TEST(Tq6nTimer4, AStoredCapturePolarityOf3IsFalling)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "TIMER43");
    // Mode 1 in the bits from 12 is capture. In the bits from 6 "Both" is stored as 2, so 3 has no
    // choice of its own; page and code both treat it as Falling.
    BlockOf(*dev, "TIMER4", 3).word[0] = (1u << 12) | (3u << 6);
    Select(*dev, ctx.grid, "TIMER43");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Capture polarity"), "Falling");
    // The last list holds what must not appear: this capture configuration sets neither ADR nor
    // BDR, and with no interrupt enabled there is no NVIC line and no handler. The spelling EGDE
    // is part of the constant searched for.
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER43"),
                {"TIMER4n_Config.ClrMode = TIMER4n_FALLING_EGDE;", "TIMER4n_CAPTURE_MODE"},
                {"ADR", "BDR", "OutA", "NVIC_", "TIMER43_Handler"});
}

TEST(Tq6nTimer4, ModeNamesAndTheirConfigurations)
{
    HeadlessContext ctx;
    // Modes 2 and 3 share the one-shot configuration type and differ in the mode constant. Mode 1,
    // capture, is not in this list: its function sets ClrMode, which none of these three may
    // contain.
    const std::pair<std::uint32_t, std::vector<std::string>> modes[] = {
        {0, {"TIMER4n_PERIODICCFG_Type TIMER4n_Config;", "TIMER4n_PERIODIC_MODE", "TIMER4n_Config.OutBEnable = DISABLE;"}},
        {2, {"TIMER4n_ONESHOTCFG_Type TIMER4n_Config;", "TIMER4n_BACKTOBACK_MODE", "TIMER4n_Config.ADR = 0;"}},
        {3, {"TIMER4n_ONESHOTCFG_Type TIMER4n_Config;", "TIMER4n_ONESHOT_MODE", "TIMER4n_Config.BDR = 0;"}},
    };
    for (const auto& [mode, texts] : modes) {
        auto dev = SampleOf("TQ6N50x");
        Enable(*dev, "TIMER42");
        // Assigning the whole word leaves the mode as the only control setting, with the
        // interrupts off. No times are set either, so ADR and BDR are expected as 0.
        BlockOf(*dev, "TIMER4", 2).word[0] = mode << 12;
        ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER42"), texts, {"PDR", "ClrMode"});
    }
}

TEST(Tq6nTimer4, InitFunctionsInPwmAndCaptureModesMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    {
        // PWM at 32 MHz / 32 = 1 MHz: 10 ms and 2.5 ms are 10000 and 2500 ticks. "Match INT." is
        // enabled, which is why the header must declare a handler.
        auto dev = SampleOf("TQ6N60x");
        RunOnHirc(*dev);
        Enable(*dev, "TIMER40");
        Select(*dev, ctx.grid, "TIMER40");
        EditAll(*dev, ctx.grid,
                {{"Control reg.", "Timer mode", "PPG repeat"}, {"Control reg.", "ECn edge", "Rising"},
                 {"Control reg.", "Match INT.", "Enable"}, {"Out Control reg.", "OutA Enable", "Enable"},
                 {"Out Control reg.", "OutB Start level", "Low"}, {kPrescaler, "PCLK divisor", "32"},
                 {kData, "Period (ms)", "10"}, {kDuty, "PWM duty (ms)", "2.5"}});
        ExpectSections(*dev, {{"Init_TIMER40", "Init_TIMER40_TQ6N60x_pwm.c"}});
        ExpectTexts(GeneratedHeader(*dev), {"void Init_TIMER40(void);", "void TIMER40_Handler(void);"}, {});
    }
    {
        // Starts from a new device so that nothing of the PWM setup is left, above all not its
        // interrupt. Without an interrupt the header has to lack the handler's prototype.
        auto dev = SampleOf("TQ6N60x");
        RunOnHirc(*dev);
        Enable(*dev, "TIMER40");
        BlockOf(*dev, "TIMER4", 0).word[1] = 500;  // the capture period, from a project file
        Select(*dev, ctx.grid, "TIMER40");
        EditAll(*dev, ctx.grid,
                {{"Control reg.", "Timer mode", "Capture"}, {"Control reg.", "Capture polarity", "Both"},
                 {kPrescaler, "PCLK divisor", "1"}});
        ExpectSections(*dev, {{"Init_TIMER40", "Init_TIMER40_TQ6N60x_capture.c"}});
        ExpectTexts(GeneratedHeader(*dev), {"void Init_TIMER40(void);"}, {"TIMER40_Handler"});
    }
}

// ---- TIMER5n ---------------------------------------------------------------------------------

TEST(Tq6nTimer5, ThePageItsChoicesAndItsEdits)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Select(*dev, ctx.grid, "TIMER50");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Clock Control reg.", "Mode Control reg.",
                                                                  "Control reg.", kData, kDuty, kPrescaler}));
    EXPECT_EQ(ItemNames(ctx.grid, "Clock Control reg."),
              (std::vector<std::string>{"Counter Clear Input", "Input Clock source", "Input Polarity", "Operation Enable",
                                        "Clock Selection"}));
    EXPECT_EQ(ItemNames(ctx.grid, "Mode Control reg."),
              (std::vector<std::string>{"Timer mode", "ECn edge", "Initial output", "Temporary Pause"}));
    EXPECT_EQ(ctx.grid.findItem("Mode Control reg.", "Temporary Pause")->options(),
              (std::vector<std::string>{"Continue Counting", "Temporary Pause"}));
    EXPECT_EQ(ItemNames(ctx.grid, "Control reg."),
              (std::vector<std::string>{"Match INT.", "Capture INT.", "Overflow INT."}));
    EXPECT_EQ(ItemNames(ctx.grid, kPrescaler), (std::vector<std::string>{"divisor(1~256)", "Freq. (MHz)"}));

    RegImage& b = BlockOf(*dev, "TIMER5", 0);
    // The rows add up as in the TIMER4n test: "Match INT." sets 0x80, "Capture INT." makes it 0xC0
    // and "Overflow INT." 0xE0. The masks keep the other fields of word 0 out of each comparison.
    // The divisor lies in word 4 here, not in word 5 as on TIMER4n.
    ExpectEditedBits(*dev, ctx.grid, b, {
        {"Clock Control reg.", "Counter Clear Input", "Enable", 0, 1u << 20, 1u << 20},
        {"Clock Control reg.", "Input Clock source", "WDTRC", 0, 3u << 18, 2u << 18},
        {"Clock Control reg.", "Input Polarity", "Rising Edge", 0, 3u << 16, 1u << 16},
        {"Clock Control reg.", "Operation Enable", "Enable", 0, 1u << 15, 1u << 15},
        {"Mode Control reg.", "Timer mode", "Capture", 0, 3u << 12, 1u << 12},
        {"Mode Control reg.", "Initial output", "Low", 0, 1u << 9, 1u << 9},
        {"Mode Control reg.", "Temporary Pause", "Temporary Pause", 0, 1u << 8, 1u << 8},
        {"Control reg.", "Match INT.", "Enable", 0, 0xE0, 0x80},
        {"Control reg.", "Capture INT.", "Enable", 0, 0xE0, 0xC0},
        {"Control reg.", "Overflow INT.", "Enable", 0, 0xE0, 0xE0},
        // The label's 256 is not what the edit has ever stored: it takes 1 to 4096.
        {kPrescaler, "divisor(1~256)", "1000", 4, 0xFFFFFFFF, 1000},
    });
    // The refused texts leave the 1000 of the last row in place, a value that the label's own
    // range would not cover.
    for (const char* text : {"5000", "0", "none", "2.5"}) {
        EXPECT_EQ(Typed(*dev, ctx.grid, kPrescaler, "divisor(1~256)", text),
                  "divisor(1~256) takes a whole number from 1 to 4096.")
            << text;
        EXPECT_EQ(b.word[4], 1000u) << text;
    }
}

// A new project counts the 32768 Hz sub-oscillator whatever PCLK does; word 6 other than 0
// counts PCLK.
TEST(Tq6nTimer5, TheInternalClockOfANewProjectIs32768Hz)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N50x");
    Select(*dev, ctx.grid, "TIMER50");
    // With divisor 1 a tick is 1/32768 s, so 1000 ms are 32768 ticks although PCLK is not running.
    // The 0.033 on the page is 0.032768 MHz to three decimals.
    EditAll(*dev, ctx.grid, {{kPrescaler, "divisor(1~256)", "1"}, {kData, "Period (ms)", "1000"}});
    RegImage& b = BlockOf(*dev, "TIMER5", 0);
    EXPECT_EQ(b.word[1], 32768u);
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "1000.000");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "0.033");

    // Word 6 is set directly in the block and takes effect with the recalculation in RunOnHirc:
    // the same 1000 ms become 32000000 ticks of 32 MHz.
    b.word[6] = 1;
    RunOnHirc(*dev);
    EXPECT_EQ(b.word[1], 32000000u);
    // Counts of 2^31 and more go into the generated text unsigned.
    b.value[1] = 100000;
    // A value written into the block fits no count by itself, so the recalculation is asked for
    // here. 100 s at 32 MHz are 3200000000 ticks, which fit 32 unsigned bits (up to 4294967295)
    // but as a signed number would print as -1094967296.
    dev->RecalcDerived();
    EXPECT_EQ(b.word[1], 3200000000u);
    Enable(*dev, "TIMER50");
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER50"), {"TIMER5n_Config.ADR = 3200000000;"}, {"ADR = -"});

    // PCLK stopped: no clock, the times kept negated and reported.
    StopClock(*dev);
    // The page is filled again to show the stopped clock. Word 6 still makes the timer count PCLK,
    // so the stop reaches it; on the sub-oscillator it had a period while PCLK stood still.
    Select(*dev, ctx.grid, "TIMER50");
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Stop");
    EXPECT_EQ(MessagesOf(ctx, "TIMER50"), std::vector<std::string>{"TIMER50 : PCLK frequency is 0Hz, set HIRCEN Enable"});
    EXPECT_EQ(Blame(*dev, "TIMER50"), dev->FindPeri("Clock"));
}

TEST(Tq6nTimer5, TheExternalClockShowsNoTimesAndIsNotChecked)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "TIMER50");
    RegImage& b = BlockOf(*dev, "TIMER5", 0);
    // A period is stored beforehand, so the dash below comes from the clock selection and not from
    // an empty time.
    b.value[1] = 10;
    Select(*dev, ctx.grid, "TIMER50");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Control reg.", "Clock Selection", "External Clock"));
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), "-");
    // TIMER5n shows "Stop" on its external clock, whereas TIMER4n goes on showing its last
    // internal clock.
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Stop");
    EXPECT_TRUE(MessagesOf(ctx, "TIMER50").empty());
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER50"), {"TIMER5n_Config.T5nCLK = TIMER5n_CR_T5nCLK_ExtClock;"},
                {"NVIC_", "TIMER50_Handler"});
}

// This test does not start PCLK: a new TIMER50 counts the 32768 Hz sub-oscillator, so with divisor
// 1 the 1000 ms and 250 ms are 32768 and 8192 ticks. "Match INT." brings the handler's prototype
// into the header.
TEST(Tq6nTimer5, InitTimer50MatchesTheGoldenFile)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "TIMER50");
    Select(*dev, ctx.grid, "TIMER50");
    EditAll(*dev, ctx.grid,
            {{"Mode Control reg.", "Timer mode", "PPG repeat"}, {"Mode Control reg.", "ECn edge", "Rising"},
             {"Mode Control reg.", "Initial output", "Low"}, {"Clock Control reg.", "Input Clock source", "XSOSC"},
             {"Clock Control reg.", "Input Polarity", "Both Edge"}, {"Clock Control reg.", "Operation Enable", "Enable"},
             {"Control reg.", "Match INT.", "Enable"}, {kPrescaler, "divisor(1~256)", "1"},
             {kData, "Period (ms)", "1000"}, {kDuty, "PWM duty (ms)", "250"}});
    ExpectSections(*dev, {{"Init_TIMER50", "Init_TIMER50_TQ6N65x_pwm.c"}});
    ExpectTexts(GeneratedHeader(*dev), {"void Init_TIMER50(void);", "void TIMER50_Handler(void);"}, {});
}

// ---- TIMER1n and TIMER2n of TQ6W90x -------------------------------------------------------------

// One body on TQ6B50x and TQ6W90x: the same page and the same counts for the same clock.
TEST(Tq6nW90xTimers, TheTq6b50BodiesGiveTheSamePageAndCounts)
{
    HeadlessContext ctx;
    auto b50 = b50test::Device();
    auto w90 = SampleOf("TQ6W90x");
    b50test::RunOnHirc(*b50);  // 40 MHz
    RunOnHirc(*w90);           // 40 MHz
    // Counts can only be compared on equal clocks, so the test stops here if the two PCLKs differ.
    ASSERT_DOUBLE_EQ(Pclk(*b50), Pclk(*w90));
    struct Case {
        const char* entry;
        const char* id;
        int instance;
        std::vector<PageEditRow> edits;
    };
    // TIMER12 and TIMER21 divide 40 MHz by 40, so a tick is 1 us: 0.25 ms are 250 ticks and 0.0015
    // ms are 1.5. TIMER20 counts XSOSC, where 1000 ms are 32768 ticks.
    const Case cases[] = {
        {"TIMER12", "TIMER1", 2,
         {{"Control reg.", "Timer mode", "PPG repeat"}, {kPrescaler, "PCLK divisor", "40"}, {kData, "Period (ms)", "100"},
          {kDuty, "PWM duty (ms)", "0.25"}}},
        {"TIMER20", "TIMER2", 0,
         {{kPrescaler, "Clock source", "XSOSC"}, {kPrescaler, "divisor(1~4096)", "1"}, {kData, "Period (ms)", "1000"}}},
        {"TIMER21", "TIMER2", 1,
         {{kPrescaler, "divisor(1~4096)", "40"}, {kData, "Period (ms)", "100"}, {kDuty, "PWM duty (ms)", "0.0015"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::vector<std::vector<std::string>> pages;
        std::vector<RegImage> blocks;
        // Both pointers are cast to the common base, since the braced list of the loop needs one
        // element type. The devices use the same grid one after the other, so the page of the
        // first must be copied before the second is selected.
        for (CDev_Parent* dev : {static_cast<CDev_Parent*>(b50.get()), static_cast<CDev_Parent*>(w90.get())}) {
            Select(*dev, ctx.grid, c.entry);
            EditAll(*dev, ctx.grid, c.edits);
            // Flattens the page to its titles followed by texts such as "Prescaler reg./PCLK
            // divisor=40", so that one comparison covers the items, their order and their values.
            std::vector<std::string> page = TopLevelNames(ctx.grid);
            for (const std::string& g : TopLevelNames(ctx.grid))
                for (const std::string& item : ItemNames(ctx.grid, g))
                    page.push_back(g + "/" + item + "=" + Value(ctx.grid, g, item));
            pages.push_back(page);
            blocks.push_back(AnyBlock(*dev, c.id, c.instance));
        }
        EXPECT_EQ(pages[0], pages[1]);
        for (int w : {0, 1, 2, 4, 6})
            EXPECT_EQ(blocks[0].word[w], blocks[1].word[w]) << w;
        // The stored times are compared as doubles without a tolerance: both devices have to
        // arrive at the identical value.
        for (int v : {1, 2, 4})
            EXPECT_EQ(blocks[0].value[v], blocks[1].value[v]) << v;
    }
    // TIMER12: 100 ms is lowered to 65535 ticks of 1 us; TIMER21 keeps it in 32 bits.
    EXPECT_EQ(AnyBlock(*w90, "TIMER1", 2).word[1], 65535u);
    EXPECT_EQ(AnyBlock(*w90, "TIMER2", 1).word[1], 100000u);
    EXPECT_EQ(AnyBlock(*w90, "TIMER2", 1).word[2], 2u);  // 1.5 ticks goes to 2
    EXPECT_EQ(AnyBlock(*w90, "TIMER2", 0).word[1], 32768u);
}

// The one difference of the page: TQ6W90x's divisor item names no range.
TEST(Tq6nW90xTimers, TheDivisorItemOfTimer1n)
{
    HeadlessContext ctx;
    auto w90 = SampleOf("TQ6W90x");
    Select(*w90, ctx.grid, "TIMER15");
    EXPECT_EQ(ctx.grid.findItem(kPrescaler, "PCLK divisor")->description(), "Input divisor data");
    auto b50 = b50test::Device();
    Select(*b50, ctx.grid, "TIMER15");
    EXPECT_EQ(ctx.grid.findItem(kPrescaler, "PCLK divisor")->description(), "Input divisor data(1~4096)");
}

TEST(Tq6nW90xTimers, ExternalClocksOfTimer2n)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    RunOnHirc(*dev);
    for (const char* entry : {"TIMER20", "TIMER21"}) {
        SCOPED_TRACE(entry);
        Enable(*dev, entry);
        Select(*dev, ctx.grid, entry);
        EditAll(*dev, ctx.grid, {{kPrescaler, "divisor(1~4096)", "1"}, {kData, "Period (ms)", "5"}});
        // "TIMER2" has six characters, so entry[6] is the instance digit, and each timer has an
        // external input of its own, EC20 or EC21. The period was entered on PCLK before, so the
        // dash does not come from a missing time.
        ASSERT_TRUE(Edit(*dev, ctx.grid, kPrescaler, "Clock source", entry[6] == '0' ? "EC20" : "EC21"));
        EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "-");
        EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), "-");
        EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Stop");
        EXPECT_TRUE(MessagesOf(ctx, entry).empty());
    }
    // Both timers are enabled by now, so one generation holds both functions. TIMER20 also writes
    // TCLK_SEL, while the function of TIMER21 must have neither that line nor CAPCkSel.
    TempDir dir;
    const std::string peri = GeneratePeri(*dev, dir);
    ExpectTexts(Section(peri, "Init_TIMER20"),
                {"TIMER2n_Config.CkSel = TIMER2n_EXTERNAL_CLK;", "TIMER2n_Config.TCLK_SEL = TIMER2n_PCLK_CLK;"}, {});
    ExpectTexts(Section(peri, "Init_TIMER21"), {"TIMER2n_Config.CkSel = TIMER2n_EXTERNAL_CLK;"}, {"TCLK_SEL", "CAPCkSel"});
}

// TIMER20 alone chooses its capture source; a stored 3 shows and writes the first choice.
TEST(Tq6nW90xTimers, TheCaptureSourceOfTimer20)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Select(*dev, ctx.grid, "TIMER21");
    // TIMER21 lacks the item altogether, so findItem gives a null pointer. Its clock list is
    // shorter too, without the XSOSC that TIMER20 offers.
    EXPECT_EQ(ctx.grid.findItem("Control reg.", "Capture source"), nullptr);
    EXPECT_EQ(ctx.grid.findItem(kPrescaler, "Clock source")->options(), (std::vector<std::string>{"PCLK", "EC21"}));
    Enable(*dev, "TIMER20");
    Select(*dev, ctx.grid, "TIMER20");
    EditAll(*dev, ctx.grid, {{"Control reg.", "Timer mode", "Capture"}, {"Control reg.", "Capture source", "WDTRC"}});
    // 0x600 covers bits 9 and 10, where WDTRC is stored as 2.
    EXPECT_EQ(BlockOf(*dev, "TIMER2", 0).word[0] & 0x600, 2u << 9);
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER20"), {"TIMER2n_Config.CAPCkSel = TIMER2n_CAP_WDTRC_CLK;"}, {});
    // OR-ing turns the stored 2 into 3, for which there is no choice. The entry is then selected
    // again, so that the page is filled from the changed word.
    BlockOf(*dev, "TIMER2", 0).word[0] |= 3u << 9;
    Select(*dev, ctx.grid, "TIMER20");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "Capture source"), "T20CAP");
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER20"), {"TIMER2n_Config.CAPCkSel = TIMER2n_CAP_EXTERNAL_CLK;"},
                {});
}

TEST(Tq6nW90xTimers, WithoutAClockTheTimesAreReported)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    Enable(*dev, "TIMER13");
    Select(*dev, ctx.grid, "TIMER13");
    // The divisor is set so that the stopped PCLK is the only cause and the message list holds a
    // single line. The period is entered although no count can be fitted to it yet.
    EditAll(*dev, ctx.grid, {{kPrescaler, "PCLK divisor", "40"}, {kData, "Period (ms)", "1"}});
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Stop");
    EXPECT_EQ(MessagesOf(ctx, "TIMER13"), std::vector<std::string>{"TIMER13 : PCLK frequency is 0Hz, set HIRCEN Enable"});
    EXPECT_EQ(Blame(*dev, "TIMER13"), dev->FindPeri("Clock"));
}

TEST(Tq6nW90xTimers, InitFunctionsOfEachModeMatchTheGoldenFiles)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    RunOnHirc(*dev);
    // One device carries all six timers. Those with divisor 40 count ticks of 1 us, so the 3 ms
    // and 1.5 ms of TIMER13 are 3000 and 1500 ticks. TIMER21 divides by 4 and counts 10 MHz, so
    // its 100 ms are 1000000 ticks, more than 16 bits hold.
    const std::pair<const char*, std::vector<PageEditRow>> timers[] = {
        {"TIMER10",
         {{kPrescaler, "PCLK divisor", "40"}, {kData, "Period (ms)", "1"}, {"Control reg.", "Initial output", "Low"}}},
        {"TIMER11",
         {{"Control reg.", "Timer mode", "Capture"}, {"Control reg.", "Capture polarity", "Rising"},
          {"Control reg.", "Capture INT.", "Enable"}, {kPrescaler, "PCLK divisor", "40"}, {kData, "Period (ms)", "0.5"}}},
        {"TIMER12",
         {{"Control reg.", "Timer mode", "PPG 1 shot"}, {kPrescaler, "PCLK divisor", "40"}, {kData, "Period (ms)", "2"},
          {kDuty, "PWM duty (ms)", "1"}}},
        {"TIMER13",
         {{"Control reg.", "Timer mode", "PPG repeat"}, {"Control reg.", "Match INT.", "Enable"},
          {"Control reg.", "Capture INT.", "Enable"}, {kPrescaler, "PCLK divisor", "40"}, {kData, "Period (ms)", "3"},
          {kDuty, "PWM duty (ms)", "1.5"}}},
        {"TIMER20",
         {{kPrescaler, "Clock source", "XSOSC"}, {kPrescaler, "divisor(1~4096)", "1"}, {kData, "Period (ms)", "1000"}}},
        {"TIMER21",
         {{"Control reg.", "Timer mode", "Capture"}, {"Control reg.", "Capture polarity", "Both"},
          {"Control reg.", "Match INT.", "Enable"}, {kPrescaler, "divisor(1~4096)", "4"},
          {kData, "Period (ms)", "100"}}},
    };
    for (const auto& [entry, edits] : timers) {
        Enable(*dev, entry);
        Select(*dev, ctx.grid, entry);
        EditAll(*dev, ctx.grid, edits);
    }
    ExpectSections(*dev, {{"Init_TIMER10", "Init_TIMER10_TQ6W90x_periodic.c"},
                          {"Init_TIMER11", "Init_TIMER11_TQ6W90x_capture.c"},
                          {"Init_TIMER12", "Init_TIMER12_TQ6W90x_oneshot.c"},
                          {"Init_TIMER13", "Init_TIMER13_TQ6W90x_pwm.c"},
                          {"Init_TIMER20", "Init_TIMER20_TQ6W90x_periodic.c"},
                          {"Init_TIMER21", "Init_TIMER21_TQ6W90x_capture.c"}});

    // TIMER20 one-shot counting EC20 (its counts from the sub-oscillator before), TIMER21 in PWM
    // on the whole PCLK with counts past 2^31.
    Select(*dev, ctx.grid, "TIMER20");
    // The device keeps the settings from above, so only the differences are edited. The duty is
    // entered while TIMER20 still counts XSOSC, where 500 ms are 16384 ticks. EC20 has to come
    // last, since an external clock gives no frequency to fit a time to.
    EditAll(*dev, ctx.grid,
            {{"Control reg.", "Timer mode", "PPG 1 shot"}, {kDuty, "PWM duty (ms)", "500"},
             {kPrescaler, "Clock source", "EC20"}});
    Select(*dev, ctx.grid, "TIMER21");
    // "Match INT." is still enabled from the capture setup and has to be switched off here. At 40
    // MHz the period of 100 s is 4000000000 ticks, still within 32 unsigned bits, and the duty of
    // 50 s is 2000000000.
    EditAll(*dev, ctx.grid,
            {{"Control reg.", "Timer mode", "PPG repeat"}, {"Control reg.", "Match INT.", "Disable"},
             {"Control reg.", "Capture INT.", "Enable"}, {"Control reg.", "Initial output", "Low"},
             {kPrescaler, "divisor(1~4096)", "1"}, {kData, "Period (ms)", "100000"}, {kDuty, "PWM duty (ms)", "50000"}});
    ExpectSections(*dev, {{"Init_TIMER20", "Init_TIMER20_TQ6W90x_oneshot_ec20.c"},
                          {"Init_TIMER21", "Init_TIMER21_TQ6W90x_pwm.c"}});
}

// ---- TIMER1n and TIMER6n of TQ6N60x and TQ6N65x -----------------------------------------------

TEST(Tq6nTimer1n60, TimesFollowTheEnteredCounts)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    // This page works the other way round from TIMER4n: the counts are entered and the times are
    // computed from them, so it needs a running clock to show times but not to store counts.
    RunOnHirc(*dev);
    Select(*dev, ctx.grid, "TIMER12");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control reg.", kData, kDuty, kPrescaler}));
    EXPECT_EQ(ItemNames(ctx.grid, "Control reg."),
              (std::vector<std::string>{"Clock source", "TCLKIN(MHz)", "Timer mode", "ECn edge", "Initial output",
                                        "Capture polarity", "Match INT.", "Capture INT."}));
    // 32 MHz / 32 = 1 MHz, so a count of 1000 is 1.000 ms and one of 250 is 0.250 ms.
    // "TCLKIN(MHz)" shows the clock before the divisor, "Freq. (MHz)" the one after it.
    EditAll(*dev, ctx.grid, {{kPrescaler, "Divisor", "32"}, {kData, "ADR value", "1000"}, {kDuty, "BDR value", "250"}});
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "TCLKIN(MHz)"), "32.000");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "1.000");
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "1.000");
    EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), "0.250");

    // A count or a divisor its field cannot hold is refused with what it takes; a count of 0
    // gives no period.
    const RegImage& b = BlockOf(*dev, "TIMER1", 2);
    EXPECT_EQ(Typed(*dev, ctx.grid, kData, "ADR value", "70000"), "ADR value takes a whole number from 0 to 65535.");
    for (const char* text : {"0", "5000", "1.5", "1e4"})
        EXPECT_EQ(Typed(*dev, ctx.grid, kPrescaler, "Divisor", text), "Divisor takes a whole number from 1 to 4096.")
            << text;
    EXPECT_EQ(b.word[2], 1000u);
    EXPECT_EQ(b.word[5], 32u);
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "1.000");
    // Unlike the divisor, the count may be 0: the edit succeeds, yet no period can be given for it
    // and the page shows "Error".
    ASSERT_EQ(Typed(*dev, ctx.grid, kData, "ADR value", "0"), "");
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
    ASSERT_EQ(Typed(*dev, ctx.grid, kPrescaler, "Divisor", "1"), "");
    EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "32.000");

    // The external clock: "-" for the times, no clock for the frequencies.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "Ext.(ECn)"));
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, kDuty, "PWM duty (ms)"), "-");
    EXPECT_EQ(Value(ctx.grid, "Control reg.", "TCLKIN(MHz)"), "Error");
}

// A divisor never edited (0), or a negative one from a file, divides PCLK into nothing: the
// times and the divided clock show "Error", and the divisor is told with what it takes.
TEST(Tq6nTimer1n60, NoClockDividesNothing)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "TIMER10");
    RegImage& b = BlockOf(*dev, "TIMER1", 0);
    // Only the period gets a count. The duty's is left at 0 and brings the second message of each
    // case.
    b.word[2] = 100;
    // The raw word is unsigned but told as a signed number: -2 is stored as 4294967294 and has to
    // appear as -2 in the message.
    const struct {
        std::uint32_t divisor;
        const char* told;
    } cases[] = {
        {0, "TIMER10 : Divisor 0 gives no clock, set Divisor (1 to 4096)"},
        {static_cast<std::uint32_t>(-2), "TIMER10 : Divisor -2 gives no clock, set Divisor (1 to 4096)"},
    };
    for (const auto& c : cases) {
        b.word[5] = c.divisor;
        // Runs after the divisor is written, so that the derived values are computed again for
        // each case.
        RunOnHirc(*dev);
        Select(*dev, ctx.grid, "TIMER10");
        EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error") << c.told;
        EXPECT_EQ(Value(ctx.grid, kPrescaler, "Freq. (MHz)"), "Error") << c.told;
        // Both causes at once: the divisor, and the duty's count of 0.
        EXPECT_EQ(MessagesOf(ctx, "TIMER10"),
                  (std::vector<std::string>{c.told, "TIMER10 : PWM duty (ms) is Error, it cannot be computed: set a "
                                                    "larger BDR value"}));
        EXPECT_EQ(Blame(*dev, "TIMER10"), dev->FindPeri("TIMER10"));
    }
    // On its ECn input the divisor divides nothing the code counts: not told.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "Ext.(ECn)"));
    // The loop leaves the divisor at -2 and the duty's count at 0, so the change of the clock
    // source alone has to silence both messages.
    EXPECT_TRUE(MessagesOf(ctx, "TIMER10").empty());
    // With PCLK stopped and a divisor the times show "Error" too; the clock's own line tells it.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Control reg.", "Clock source", "PCLK"));
    ASSERT_EQ(Typed(*dev, ctx.grid, kPrescaler, "Divisor", "32"), "");
    // The divisor is valid now and the period has its count of 100, so the "Error" below comes
    // from the stopped PCLK.
    StopClock(*dev);
    Select(*dev, ctx.grid, "TIMER10");
    EXPECT_EQ(Value(ctx.grid, kData, "Period (ms)"), "Error");
}

TEST(Tq6nTimer1n60, GeneratedModesAndInterrupts)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    RunOnHirc(*dev);
    Enable(*dev, "TIMER13");
    Select(*dev, ctx.grid, "TIMER13");
    // Mode and ECn edge stay untouched, which gives the periodic configuration and the falling
    // edge expected below. The expected lines carry their tabs and trailing comments, so a change
    // of spacing in the generated text fails here too.
    EditAll(*dev, ctx.grid, {{"Control reg.", "Initial output", "Start Low"}, {kDuty, "BDR value", "7"}});
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER13"),
                {"\tTIMER1n_PERIODICCFG_Type TIMER1_Config;\n\t\n", "TIMER1_Config.BDR = 7;",
                 "TIMER1_Config.StartLevel = TIMER1n_START_LOW;\t\t//TnOPOL",
                 "TIMER1_Config.ECE = 0;\t//Falling edge;\t\t\t\t\t//TnECE", "TIMER1n_PERIODIC_MODE"},
                {"ClrMode", "NVIC_", "ConfigInterrupt", "IRQHandler", "CAPTURECFG"});
}

// The enabled "Match INT." brings in the handler, which ends in _IRQHandler here where the TIMER4n
// handler ends in _Handler.
TEST(Tq6nTimer1n60, InitTimer11MatchesTheGoldenFile)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    RunOnHirc(*dev);
    Enable(*dev, "TIMER11");
    Select(*dev, ctx.grid, "TIMER11");
    EditAll(*dev, ctx.grid,
            {{"Control reg.", "Timer mode", "Capture"}, {"Control reg.", "ECn edge", "Rising"},
             {"Control reg.", "Capture polarity", "Rising"}, {"Control reg.", "Match INT.", "Enable"},
             {kData, "ADR value", "1000"}, {kDuty, "BDR value", "400"}, {kPrescaler, "Divisor", "32"}});
    ExpectSections(*dev, {{"Init_TIMER11", "Init_TIMER11_TQ6N60x_capture.c"}});
    ExpectTexts(GeneratedHeader(*dev), {"void Init_TIMER11(void);", "void TIMER11_IRQHandler(void);"}, {});
}

TEST(Tq6nTimer6n, ThePeriodOfTheDataAndItsGeneratedComment)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N60x");
    Enable(*dev, "TIMER60");
    Select(*dev, ctx.grid, "TIMER60");
    EXPECT_EQ(TopLevelNames(ctx.grid), (std::vector<std::string>{"Control reg.", "Match Time"}));
    EXPECT_EQ(ItemNames(ctx.grid, "Match Time"), (std::vector<std::string>{"DATA value", "Period (s)"}));
    // HIRC stays off in this test, so the period shown does not depend on a running PCLK.
    EditAll(*dev, ctx.grid, {{"Match Time", "DATA value", "99"}});
    EXPECT_EQ(Value(ctx.grid, "Match Time", "Period (s)"), "990.000");

    // Without the match interrupt: only the interrupt line with DISABLE, no unmask block, no handler.
    ExpectTexts(b50test::GeneratedFunction(*dev, "Init_TIMER60"),
                {"HAL_TIMER6n_ConfigInterrupt((TIMER6n_Type*)TIMER60, TIMER6n_CR_T6nMIEN_Msk, DISABLE);",
                 "\tTIMER6n_Config.DR = 99;    // Period  = (DR + 1) / fT60 = 990.000ms\n"},
                {"NVIC_", "unmask", "Handler"});

    // Only the interrupt is added; the function compared with the golden file still has the data
    // 99 of the edit above.
    EditAll(*dev, ctx.grid, {{"Control reg.", "T60MIEN", "Enable"}});
    ExpectSections(*dev, {{"Init_TIMER60", "Init_TIMER60_TQ6N60x_irq.c"}});
}

// TQ6N65x writes the same function with its own handler name.
TEST(Tq6nTimer6n, Tq6n65NamesItsHandlerIrqHandler)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6N65x");
    Enable(*dev, "TIMER60");
    Select(*dev, ctx.grid, "TIMER60");
    EditAll(*dev, ctx.grid, {{"Match Time", "DATA value", "99"}, {"Control reg.", "T60MIEN", "Enable"}});
    const std::string function = b50test::GeneratedFunction(*dev, "Init_TIMER60");
    ExpectTexts(function, {"void TIMER60_IRQHandler(void)\n{\n\tTIMER6n_Type *p = (TIMER6n_Type *)TIMER60;"},
                {"TIMER60_Handler"});
    // Apart from the handler's name, the golden text of TQ6N60x.
    std::string expected = ReadFileBytes(KindGolden("Init_TIMER60_TQ6N60x_irq.c"));
    // The golden file of TQ6N60x is reused with the name exchanged, so a change to that file has
    // to suit both classes.
    ReplaceAll(expected, "TIMER60_Handler", "TIMER60_IRQHandler");
    // Compares the entire text, so a difference other than the handler's name fails the test.
    EXPECT_EQ(function, expected);
}
