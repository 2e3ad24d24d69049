// PLL families: the clock tree of the PLL frame: the PLL search, the clock computation with its
// PLL-input rule, the Clock page, the clock check, the clock lines of the project data file, and
// the same code on the fourteen-selector tree of the TQ6B65x.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "PllFixture.h"

using namespace plltest;
using namespace tdtest;

namespace {

// One PLL search: the settings given to the clock tree, then the register value and output
// frequency expected of it. A search that finds nothing is expected as 0 in both results.
struct PllCase {
    const char* what;
    int osc;             // oscEnable
    // An index into the PLL input list: 0 is HSI undivided, 1 is HSI / 2 and 5 is HSI / 32; 6, 7
    // and 8 are XIN undivided, / 2 and / 4.
    int pllInSel;
    double xinHz;
    // What is asked for, before the search holds it to the range of 8 to 48 MHz.
    double requestHz;
    // Each factor is stored as itself less 1: the pre-divider from bit 16, the multiplier from bit
    // 8, the two post-dividers in the low two nibbles. 0x00032001 is thus pre-divider 4,
    // multiplier 33 and post-dividers 1 and 2: 8 MHz / 4 * 33 / 2 = 33 MHz.
    std::uint32_t pllCon;
    double outHz;
};

// Gives the check's messages without the count line that RunChecks puts first. With no output at
// all the offset is 0, so the range stays valid and the result is empty.
std::vector<std::string> MessageLines(const HeadlessContext& ctx)
{
    return std::vector<std::string>(ctx.output.lines.begin() + (ctx.output.lines.empty() ? 0 : 1),
                                    ctx.output.lines.end());
}

}  // namespace

// The pre-divided input is to lie nearest 2 MHz and at most 1 MHz from it. HSI / 2 gives 16 / 8 =
// 2 MHz, times 24 = 48 MHz; undivided HSI gives 32 / 8 = 4 MHz even at the largest pre-divider, so
// nothing is found. At 4.8 MHz, / 2 gives 2.4 and / 3 gives 1.6, both 0.4 away, and the smaller
// divider stays.
TEST(PllClock, SearchFindsTheFirstNearestSetting)
{
    HeadlessContext ctx;
    const int hsiPll = kLsiOn | kHsiOn | kPllOn;
    const int xinPll = kLsiOn | kMainOscOn | kPllOn;
    // The cases with a found setting can be checked by hand from pllCon; the last two give 0
    // because the PLL or the oscillator behind its selected input is off.
    const PllCase cases[] = {
        {"HSI / 2, 48 MHz: pre-divider 8, multiplier 24", hsiPll, 1, 8e6, 48e6, 0x00071700, 48e6},
        {"XIN 8 MHz, 33 MHz: pre-divider 4, multiplier 33, post-dividers 1 and 2", xinPll, 6, 8e6, 33e6, 0x00032001,
         33e6},
        {"HSI undivided is too fast for every pre-divider", hsiPll, 0, 8e6, 48e6, 0, 0},
        {"HSI / 32 is exactly 1 MHz off and taken undivided", hsiPll, 5, 8e6, 48e6, 0x00002F00, 48e6},
        {"a request over 48 MHz is held to 48 MHz", hsiPll, 1, 8e6, 100e6, 0x00071700, 48e6},
        {"a request under 8 MHz is held to 8 MHz", hsiPll, 1, 8e6, 5e6, 0x00070300, 8e6},
        {"equal distances from 2 MHz keep the smaller pre-divider", xinPll, 6, 4.8e6, 48e6, 0x00011300, 48e6},
        {"PLL off", kLsiOn | kHsiOn, 1, 8e6, 48e6, 0, 0},
        {"its input oscillator off", kLsiOn | kPllOn, 6, 8e6, 48e6, 0, 0},
    };
    for (const PllCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto dev = SmallDevice();
        PllFamily& pll = Pll(*dev);
        pll.oscEnable = c.osc;
        pll.pllInSel = c.pllInSel;
        pll.xinHz = c.xinHz;
        pll.pllOutHz = c.requestHz;
        // A value no case expects, so that a search which left the register alone would fail,
        // above all in the cases that expect 0.
        pll.pllCon = 0xDEAD;
        pll.CalcClockTree();
        EXPECT_EQ(pll.pllCon, c.pllCon);
        // CalcClockTree overwrites the requested frequency with the one realised, so the same
        // field is input before the call and result after it.
        EXPECT_DOUBLE_EQ(pll.pllOutHz, c.outHz);
    }
}

// An output the PLL cannot make from the selected input is told with why (its oscillator off, an
// input beyond the 1 to 24 MHz the PLL takes) and what to choose: the first input of the list
// that makes it, that of the same oscillator first.
TEST(PllClock, AnOutputThePllCannotMakeIsToldWithWhatToChoose)
{
    // The settings that make the PLL stop and the whole text the user is then shown, line breaks
    // included.
    struct Case {
        const char* what;
        int osc;
        int pllInSel;
        double xinHz;
        double requestHz;
        const char* told;
    };
    // HSI is left out on purpose: the cases that need it add it, and the others get the line that
    // tells it is off.
    const int pll = kLsiOn | kPllOn;
    // The advice depends on what would help. XIN / 2 of 8 MHz is 4 MHz, in range, so only the
    // oscillator has to be turned on. A 0.5 MHz crystal is below 1 MHz even undivided, so no XIN
    // input helps and the advice goes over to HSI / 2, which is 16 MHz.
    const Case cases[] = {
        {"a new project: HSI off and undivided", pll, 0, 8e6, 48e6,
         "The PLL stops: it cannot make 48MHz from its input HSI(32M).\nHSI(32MHz) is off.\n"
         "The PLL takes an input of 1MHz to 24MHz; HSI(32M) is 32MHz.\n"
         "Turn HSI(32MHz) on and choose the PLL input HSI(32M/2)."},
        {"HSI undivided", pll | kHsiOn, 0, 8e6, 48e6,
         "The PLL stops: it cannot make 48MHz from its input HSI(32M).\n"
         "The PLL takes an input of 1MHz to 24MHz; HSI(32M) is 32MHz.\nChoose the PLL input HSI(32M/2)."},
        {"HSI / 2 with HSI off", pll, 1, 8e6, 48e6,
         "The PLL stops: it cannot make 48MHz from its input HSI(32M/2).\nHSI(32MHz) is off.\nTurn HSI(32MHz) on."},
        {"the crystal off", pll, 7, 8e6, 24e6,
         "The PLL stops: it cannot make 24MHz from its input MOSC(XIN/2).\nMainOSC is off.\nTurn MainOSC on."},
        {"a crystal of 0.5 MHz divided by 4 (from a project file)", pll | kMainOscOn, 8, 0.5e6, 40e6,
         "The PLL stops: it cannot make 40MHz from its input MOSC(XIN/4).\n"
         "The PLL takes an input of 1MHz to 24MHz; MOSC(XIN/4) is 0.125MHz.\n"
         "Turn HSI(32MHz) on and choose the PLL input HSI(32M/2)."},
        {"a request past 48 MHz is told as asked, its inputs tried for the 48 MHz searched", pll | kHsiOn, 0, 8e6,
         100e6,
         "The PLL stops: it cannot make 100MHz from its input HSI(32M).\n"
         "The PLL takes an input of 1MHz to 24MHz; HSI(32M) is 32MHz.\nChoose the PLL input HSI(32M/2)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context for each case, so that the list of messages holds what this case said and
        // nothing from the one before.
        HeadlessContext ctx;
        auto dev = SmallDevice();
        PllFamily& p = Pll(*dev);
        p.oscEnable = c.osc;
        p.pllInSel = c.pllInSel;
        p.xinHz = c.xinHz;
        p.pllOutHz = c.requestHz;
        p.CalcClockTree();
        // Comparing the whole list also proves that there was one message, not several for the
        // several reasons.
        EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{c.told});
        EXPECT_EQ(ctx.messages.shown.at(0).icon, MsgIcon::Exclamation);
        // The output reads 0 while the PLL stops; the frequency asked for is kept apart from it,
        // as the next test shows.
        EXPECT_DOUBLE_EQ(p.pllOutHz, 0.0);
        EXPECT_EQ(p.pllCon, 0u);
    }
}

// The output the PLL could not make is told once, kept, and made as soon as an input or the PLL
// switched on reaches it; a request typed anew replaces it and is told again. A PLL switched off
// keeps its output without a word.
TEST(PllClock, AnOutputThePllCannotMakeIsKeptUntilItCanAndToldOnce)
{
    // One device goes through the whole sequence, since each step depends on the request and the
    // told state left by the step before. The running message count tells which recalculations
    // spoke.
    HeadlessContext ctx;
    auto dev = SmallDevice();
    PllFamily& p = Pll(*dev);
    p.oscEnable = kLsiOn | kHsiOn | kPllOn;
    p.pllOutHz = 48e6;
    p.CalcClockTree();
    // Nothing changed since the first calculation, so this one has to stay silent although the PLL
    // still stops.
    p.CalcClockTree();
    EXPECT_EQ(ctx.messages.shown.size(), 1u) << "told once";
    EXPECT_DOUBLE_EQ(p.pllOutHz, 0.0);
    // 16 MHz / 8 * 24 makes the 48 MHz asked for earlier. pllOutHz is 0 at this point, so the 48
    // MHz can only come from the kept request.
    p.pllInSel = 1;  // HSI / 2, as told
    p.CalcClockTree();
    EXPECT_DOUBLE_EQ(p.pllOutHz, 48e6);
    EXPECT_EQ(p.pllCon, 0x00071700u);

    // Typed again after it was lost: told again.
    p.pllInSel = 0;
    // The output was made in between, so losing it again is a new event and gets a second message.
    p.CalcClockTree();
    ASSERT_EQ(ctx.messages.shown.size(), 2u);
    // The same 48 MHz is typed, yet it counts as a new request: without the edit, a further
    // calculation would stay silent as it did above.
    ASSERT_TRUE(p.OnClockPropChanged(PageEdit{"PLL", "ouput (MHz)", "48", 0, 48, true}));
    p.CalcClockTree();
    EXPECT_EQ(ctx.messages.shown.size(), 3u);

    // Off and on again: the output comes back, and nothing is said.
    p.pllInSel = 1;
    p.CalcClockTree();
    ASSERT_DOUBLE_EQ(p.pllOutHz, 48e6);
    // Switching the PLL off is the user's own choice, not a failure: the output goes to 0, the
    // request stays and no message is shown.
    p.oscEnable &= ~kPllOn;
    p.CalcClockTree();
    EXPECT_DOUBLE_EQ(p.pllOutHz, 0.0);
    p.oscEnable |= kPllOn;
    p.CalcClockTree();
    EXPECT_DOUBLE_EQ(p.pllOutHz, 48e6);
    EXPECT_EQ(ctx.messages.shown.size(), 3u);

    // A new project keeps nothing of it.
    p.pllInSel = 0;
    // Loses the output once more, so that a 48 MHz request is waiting when the defaults are set.
    // ResetDefaults has to drop it.
    p.CalcClockTree();
    p.ResetDefaults();
    // The defaults switch these off, so they have to be turned on again before the PLL can make
    // anything.
    p.oscEnable |= kHsiOn | kPllOn;
    p.pllInSel = 1;
    p.CalcClockTree();
    // A request of 0 is held to the 8 MHz minimum. Had the old request outlived the reset, this
    // would be 48 MHz.
    EXPECT_DOUBLE_EQ(p.pllOutHz, 8e6) << "the least output, for no request";
}

// Calls the search by itself, without CalcClockTree, so the test has to set the input frequency
// that the tree would otherwise derive from the selected input.
TEST(PllClock, TheSearchResultIsWhetherASettingWasFound)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    PllFamily& pll = Pll(*dev);
    pll.oscEnable = kPllOn;
    pll.pllInHz = 16e6;
    pll.pllOutHz = 24e6;
    EXPECT_TRUE(pll.CalcPllParameters());
    EXPECT_DOUBLE_EQ(pll.pllOutHz, 24e6);
    // 32 MHz / 8 is 4 MHz, too far from 2 MHz. The failed search must also clear the output that
    // the successful one left in the same object.
    pll.pllInHz = 32e6;
    EXPECT_FALSE(pll.CalcPllParameters());
    EXPECT_EQ(pll.pllCon, 0u);
    EXPECT_DOUBLE_EQ(pll.pllOutHz, 0.0);
}

// The rule applies to MCLK input 7, the PLL output, and not to 6, the PLL input. The input is
// moved before the search runs, so the search gets 16 MHz and succeeds; that is why the first part
// shows the notice of the change and no message that the PLL stops.
TEST(PllClock, AnMclkFromThePllOutputMovesAnUndividedHsiToHalfWithAMessage)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    PllFamily& pll = Pll(*dev);
    pll.oscEnable = kLsiOn | kHsiOn | kPllOn;
    pll.mclkSel = 7;
    pll.pllOutHz = 32e6;
    pll.CalcClockTree();
    ASSERT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(ctx.messages.shown[0].text,
              "The PLL input must be at least 16MHz.\nThe PLL input clock will be changed to 16MHz.");
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(pll.pllInSel, 1);
    EXPECT_DOUBLE_EQ(pll.pllInHz, 16e6);
    // 16 MHz / 8 * 16 = 32 MHz, so MCLK runs at the output asked for in spite of the moved input.
    EXPECT_DOUBLE_EQ(pll.mclkHz, 32e6);
    pll.CalcClockTree();
    EXPECT_EQ(ctx.messages.shown.size(), 1u) << "the input stays at HSI / 2";

    // An MCLK from the PLL input takes HSI undivided without moving it; the PLL output it can no
    // longer make is told, once.
    pll.pllInSel = 0;
    // With this source the 32 MHz of HSI reach MCLK directly, so the input is left alone and MCLK
    // is right even though the PLL itself cannot lock on to such an input.
    pll.mclkSel = 6;
    pll.CalcClockTree();
    // The second run proves that the message about the lost output is not repeated.
    pll.CalcClockTree();
    ASSERT_EQ(ctx.messages.shown.size(), 2u);
    EXPECT_EQ(ctx.messages.shown[1].text,
              "The PLL stops: it cannot make 32MHz from its input HSI(32M).\n"
              "The PLL takes an input of 1MHz to 24MHz; HSI(32M) is 32MHz.\n"
              "Choose the PLL input HSI(32M/2).");
    EXPECT_EQ(pll.pllInSel, 0);
    EXPECT_DOUBLE_EQ(pll.mclkHz, 32e6);
}

// Every case starts from a new device, where MCLK and the selectors take LSI at 500 kHz with a
// divisor of 1. A case changes a few fields, and the columns it does not touch keep those values,
// which shows that the branches do not influence each other.
TEST(PllClock, MclkClockOutputAndSelectorsFollowTheirSources)
{
    struct Case {
        const char* what;
        // Changes the new device before the one calculation; an empty function leaves the
        // defaults.
        std::function<void(PllFamily&)> set;
        double mclk;
        double clko;
        double selector;  // output of selector 1
    };
    // The CLKO divider index i stands for 1 / (2 * (i + 1)): index 15 is 1/32, and 500000 / 32 =
    // 15625 Hz. A source that is off or outside the list gives 0 Hz, and a divisor of 0 is taken
    // as 1, which avoids a division by zero.
    const Case cases[] = {
        {"new project: LSI everywhere", [](PllFamily&) {}, 500000, 0, 500000},
        {"LSI / 4", [](PllFamily& p) { p.mclkSel = 2; }, 125000, 0, 500000},
        {"SubOSC / 2", [](PllFamily& p) { p.oscEnable |= kSubOscOn; p.mclkSel = 4; }, 16384, 0, 500000},
        {"SubOSC off gives 0", [](PllFamily& p) { p.mclkSel = 3; }, 0, 0, 500000},
        {"CLKO 1/32 of MCLK",
         [](PllFamily& p) {
             // Both fields are needed: with the output not enabled, clkoHz stays 0 whatever the
             // divider, as in the other cases.
             p.clkoEnable = 1;
             p.clkoDiv = 15;
         },
         500000, 15625, 500000},
        {"selector from MCLK / 5", [](PllFamily& p) { p.mccrSrc[1] = 2; p.mccrDiv[1] = 5; }, 500000, 0, 100000},
        {"selector from XIN / 255",
         [](PllFamily& p) {
             p.oscEnable |= kMainOscOn;
             p.mccrSrc[1] = 4;
             p.mccrDiv[1] = 255;
         },
         500000, 0, 8e6 / 255},
        {"selector from the PLL output",
         [](PllFamily& p) {
             p.oscEnable |= kHsiOn | kPllOn;
             // Needed for the PLL to run at all: the default input, HSI undivided, is too fast for
             // it, and the selector would then get 0.
             p.pllInSel = 1;
             p.pllOutHz = 24e6;
             p.mccrSrc[1] = 5;
         },
         500000, 0, 24e6},
        {"a divisor of 0 from a damaged file counts as 1", [](PllFamily& p) { p.mccrDiv[1] = 0; }, 500000, 0, 500000},
        {"a source beyond the list gives 0", [](PllFamily& p) { p.mccrSrc[1] = 9; }, 500000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        PllFamily& pll = Pll(*dev);
        c.set(pll);
        pll.CalcClockTree();
        EXPECT_DOUBLE_EQ(pll.mclkHz, c.mclk);
        EXPECT_DOUBLE_EQ(pll.clkoHz, c.clko);
        EXPECT_DOUBLE_EQ(pll.SelectorHz(1), c.selector);
    }
}

// Thirteen groups: four for the clock tree and nine for selectors. The device stores ten
// selectors, and the last one, index 9, has no group on the page.
TEST(PllClock, PageOfANewProject)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    Select(*dev, ctx.grid, "Clock");
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"Clock source", "PLL", "MCLK OSC", "Clock Output", "SysTick (MCCR1)",
                                        "Timer1n (MCCR1)", "Timer2n (MCCR2)", "Timer30 (MCCR2)", "WDT (MCCR3)",
                                        "WT (MCCR3)", "port-ABC (MCCR4)", "port-DEF(MCCR4)", "LED (MCCR5)"}));
    EXPECT_EQ(Value(ctx.grid, "Clock source", "LSI(500KHz)"), "Use");
    EXPECT_EQ(Value(ctx.grid, "Clock source", "HSI(32MHz)"), "Not use");
    EXPECT_EQ(Value(ctx.grid, "Clock source", "XIN (MHz)"), "8.000");
    EXPECT_EQ(Value(ctx.grid, "PLL", "PLL input"), "HSI(32M)");
    // A frequency of 0 is shown as the word Stop, any other in MHz with three decimals.
    EXPECT_EQ(Value(ctx.grid, "PLL", "input (MHz)"), "Stop");
    // Items are found by their exact texts, so the spelling here has to be that of the page.
    const Property* out = ctx.grid.findItem("PLL", "ouput (MHz)");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->valueText(), "Stop");
    EXPECT_FALSE(out->enabled()) << "the PLL is off";
    EXPECT_EQ(Value(ctx.grid, "MCLK OSC", "MCLK (MHz)"), "0.500");
    EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO (MHz)"), "Stop");
    // Eight choices, so 7 is the last valid mclkSel; the loader holds larger values from a file to
    // it.
    EXPECT_EQ(ctx.grid.findItem("MCLK OSC", "MCLK input")->options().size(), 8u);
    EXPECT_EQ(Value(ctx.grid, "WT (MCCR3)", "Divisor (1~255)"), "1");
    EXPECT_EQ(Value(ctx.grid, "WT (MCCR3)", "Freq. (MHz)"), "0.500");
    // The frequency is a result of input and divisor and cannot be edited.
    EXPECT_FALSE(ctx.grid.findItem("WT (MCCR3)", "Freq. (MHz)")->enabled());
    EXPECT_EQ(ctx.grid.findTopLevel("NC"), nullptr);
}

// Each number item takes what it states, read whole (a divisor of 2.5 is no divisor, 1e2 is 100),
// or refuses it with that range and keeps its value; a PLL output asked for is above 0 and
// within what a request keeps (the Hz of 1e299 MHz are no number).
TEST(PllClock, PageEditsTakeWhatTheItemsStateOrAreRefused)
{
    // A value typed into one item, the message that refuses it and a look at the stored setting
    // afterwards. An empty refusal means the value was accepted.
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        const char* refusal;
        std::function<void(PllFamily&)> expect;
    };
    constexpr const char* kXin = "XIN (MHz) takes a number from 2 to 16MHz.";
    constexpr const char* kDivisor = "Divisor (1~255) takes a whole number from 1 to 255.";
    constexpr const char* kOutput = "ouput (MHz) takes a number above 0 up to 1000MHz.";
    // The refused values sit next to the limits as well as far from them: 1000 is taken and 1000.5
    // is not, 255 is taken and 300 is not. After a refusal the setting has to hold the value of a
    // new device: 8 MHz, divisor 1 or no request.
    const Case cases[] = {
        {"Clock source", "XIN (MHz)", "20", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "1", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "abc", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "12abc", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "12.5", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 12.5e6); }},
        {"Clock source", "XIN (MHz)", "1.6e1", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 16e6); }},
        {"Clock source", "LSI(500KHz)", "Not use", "", [](PllFamily& p) { EXPECT_EQ(p.oscEnable & kLsiOn, 0); }},
        {"Clock source", "MainOSC", "Use", "", [](PllFamily& p) { EXPECT_NE(p.oscEnable & kMainOscOn, 0); }},
        {"Clock source", "PLL", "Use", "", [](PllFamily& p) { EXPECT_NE(p.oscEnable & kPllOn, 0); }},
        {"PLL", "PLL input", "MOSC(XIN/4)", "", [](PllFamily& p) { EXPECT_EQ(p.pllInSel, 8); }},
        {"PLL", "ouput (MHz)", "-1", kOutput, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.PllOutRequest(), 0.0); }},
        {"PLL", "ouput (MHz)", "0", kOutput, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.PllOutRequest(), 0.0); }},
        {"PLL", "ouput (MHz)", "4e1", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.PllOutRequest(), 40e6); }},
        {"PLL", "ouput (MHz)", "1e299", kOutput, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.PllOutRequest(), 0.0); }},
        {"PLL", "ouput (MHz)", "1000.5", kOutput, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.PllOutRequest(), 0.0); }},
        {"PLL", "ouput (MHz)", "1000", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.PllOutRequest(), 1000e6); }},
        {"MCLK OSC", "MCLK input", "SubOSC(SXIN/4)", "", [](PllFamily& p) { EXPECT_EQ(p.mclkSel, 5); }},
        {"Clock Output", "CLKO Divider", "1/32", "", [](PllFamily& p) { EXPECT_EQ(p.clkoDiv, 15); }},
        {"Timer2n (MCCR2)", "input", "HSI(32M)", "", [](PllFamily& p) { EXPECT_EQ(p.mccrSrc[2], 3); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "0", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 1); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "300", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 1); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "2.5", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 1); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "1e2", "", [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 100); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "255", "", [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 255); }},
        {"LED (MCCR5)", "Divisor (1~255)", "x", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[8], 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.item + "=" + c.value);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        // The PLL output item is disabled while the PLL is off, so the PLL is turned on before the
        // page is built. HSI stays off, so the PLL cannot run and pllOutHz would read 0; the cases
        // therefore look at PllOutRequest, which holds the value as typed, even 1000 MHz.
        Pll(*dev).oscEnable |= kPllOn;
        Select(*dev, ctx.grid, "Clock");
        EXPECT_EQ(TypeInto(*dev, ctx.grid, c.group, c.item, c.value), c.refusal);
        c.expect(Pll(*dev));
    }
}

// Follows one setup through the page: 100 MHz is held to 48, CLKO at 1/6 gives 8 MHz and SysTick
// with divisor 3 gives 16 MHz. The order matters for the last check: the input is HSI / 2 before
// an output is asked for and before MCLK uses it, so no step has a reason for a message.
TEST(PllClock, TheRequestedPllOutputIsShownAsRealised)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "HSI(32MHz)", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "HSI(32M/2)"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "ouput (MHz)", "100"));
    EXPECT_EQ(Value(ctx.grid, "PLL", "input (MHz)"), "16.000");
    EXPECT_EQ(Value(ctx.grid, "PLL", "ouput (MHz)"), "48.000");
    EXPECT_TRUE(ctx.grid.findItem("PLL", "ouput (MHz)")->enabled());
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL output"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Enable", "ENABLE"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Divider", "1/6"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "SysTick (MCCR1)", "input", "PLL output"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "SysTick (MCCR1)", "Divisor (1~255)", "3"));
    EXPECT_EQ(Value(ctx.grid, "MCLK OSC", "MCLK (MHz)"), "48.000");
    EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO (MHz)"), "8.000");
    EXPECT_EQ(Value(ctx.grid, "SysTick (MCCR1)", "Freq. (MHz)"), "16.000");
    EXPECT_TRUE(ctx.messages.shown.empty());
}

// The program replaces an undivided HSI input when the MCLK comes from the PLL output: the
// page shows the input it now holds, next to the frequency it gives, without a rebuild.
TEST(PllClock, ThePageShowsTheInputTheProgramReplaced)
{
    HeadlessContext ctx;
    auto dev = SmallDevice();
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "HSI(32MHz)", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "PLL input", "HSI(32M)"));
    // The item's address is kept to compare it after the edit: a page built anew would hold new
    // items, and the pointer would differ.
    const Property* input = ctx.grid.findItem("PLL", "PLL input");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "MCLK OSC", "MCLK input", "PLL output"));
    ASSERT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(Pll(*dev).pllInSel, 1);
    EXPECT_EQ(ctx.grid.findItem("PLL", "PLL input"), input) << "the page was not built again";
    EXPECT_EQ(Value(ctx.grid, "PLL", "PLL input"), "HSI(32M/2)");
    EXPECT_EQ(Value(ctx.grid, "PLL", "input (MHz)"), "16.000");
}

// An oscillator that is on needs both of its pins, and MCLK must not be 0 Hz. Besides the texts,
// the test looks at the entry that the Clock entry refers the user to: the port for a missing pin,
// the Clock page itself when the system clock is 0 Hz. In the first case both kinds occur and the
// Clock page wins, though PF0 and PF1 are on port F.
TEST(PllClock, CheckOfTheOscillatorPinsAndMclk)
{
    struct Case {
        const char* what;
        int osc;
        int mclkSel;
        std::vector<const char*> pins;
        std::vector<std::string> messages;
        const char* blame;  // entry the "Clock" entry blames, nullptr none
    };
    // MCLK input 3 is SubOSC, which is off in the first case, hence the 0 Hz.
    const Case cases[] = {
        {"MainOSC on without its pins, MCLK 0 Hz", kLsiOn | kMainOscOn, 3, {},
         {"    Clock : Select XIN(PF1) port", "    Clock : Select XOUT(PF0) port",
          "    Clock : System clock frequency is 0Hz, set SubOSC Use or MCLK input LSI(500K)"},
         "Clock"},
        {"SubOSC on with SXIN only", kLsiOn | kSubOscOn, 0, {"SXIN"}, {"    Clock : Select SXOUT(PF3) port"}, "GPIO-F"},
        {"both crystals with their pins", kLsiOn | kMainOscOn | kSubOscOn, 0, {"XIN", "XOUT", "SXIN", "SXOUT"}, {},
         nullptr},
        {"pins unused while the crystals are off", kLsiOn, 0, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        for (const char* pin : c.pins)
            UsePin(*dev, pin);
        Pll(*dev).oscEnable = c.osc;
        Pll(*dev).mclkSel = c.mclkSel;
        // The fields were set directly and not through the page, so the frequencies have to be
        // derived anew before the check reads MCLK.
        dev->RecalcDerived();
        dev->RunChecks();
        EXPECT_EQ(MessageLines(ctx), c.messages);
        // The count line is written even when there is nothing to report, so the output is never
        // empty here.
        EXPECT_EQ(ctx.output.lines.front(), Sprintf("Message count is %d", static_cast<int>(c.messages.size())));
        const int clock = dev->FindPeri("Clock");
        // -1 stands for no entry blamed.
        EXPECT_EQ(dev->peris[static_cast<std::size_t>(clock)].errTarget, c.blame ? dev->FindPeri(c.blame) : -1);
    }
}

// ---- Project data file ------------------------------------------------------------------------


TEST(PllClockRecords, ClockAndSelectorLinesHoldTheSettingsAndComeBack)
{
    HeadlessContext ctx;
    FileSession files;
    auto dev = SmallDevice();
    dev->SetContext(&files.ctx);
    PllFamily& pll = Pll(*dev);
    ASSERT_TRUE(dev->SaveDeviceSettings());
    const std::string fresh = ReadFileBytes(files.ctx.projectFile);
    EXPECT_EQ(LinesOf(fresh, 'c'), std::vector<std::string>{"c 1 0 0 0 8000000.000000 0.000000 0 0"});
    EXPECT_EQ(LinesOf(fresh, '-'), std::vector<std::string>{"- 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1"});

    // These values do not fit together: XIN at 12.5 MHz / 4 * 33 / 2 is about 51.6 MHz, not 33.
    // They come back as set all the same, so saving and loading copy the fields and leave the
    // recalculation to the caller.
    pll.oscEnable = 0x1D;
    pll.pllInSel = 6;
    pll.pllCon = 0x32001;
    pll.mclkSel = 7;
    pll.xinHz = 12.5e6;
    pll.pllOutHz = 33e6;
    pll.clkoEnable = 1;
    pll.clkoDiv = 15;
    // A different divisor for each selector makes the order on the line visible.
    for (int k = 0; k < 10; ++k) {
        pll.mccrSrc[static_cast<std::size_t>(k)] = k % 6;
        pll.mccrDiv[static_cast<std::size_t>(k)] = k + 1;
    }
    ASSERT_TRUE(dev->SaveDeviceSettings());
    const std::string saved = ReadFileBytes(files.ctx.projectFile);
    // Integers are written in decimal: 0x1D is 29 and 0x32001 is 204801.
    EXPECT_EQ(LinesOf(saved, 'c'), std::vector<std::string>{"c 29 6 204801 7 12500000.000000 33000000.000000 1 15"});
    // The sources come first, then the divisors, and in each half the even selectors precede the
    // odd ones. The divisors k + 1 therefore appear as 1 3 5 7 9 for selectors 0, 2, 4, 6, 8 and
    // then 2 4 6 8 10. The loader has to use the same order.
    EXPECT_EQ(LinesOf(saved, '-'), std::vector<std::string>{"- 0 2 4 0 2 1 3 5 1 3 1 3 5 7 9 2 4 6 8 10"});

    auto back = SmallDevice();
    back->SetContext(&files.ctx);
    ASSERT_TRUE(back->LoadDeviceSettings());
    PllFamily& b = Pll(*back);
    EXPECT_EQ(b.oscEnable, 0x1D);
    EXPECT_EQ(b.pllInSel, 6);
    EXPECT_EQ(b.pllCon, 0x32001u);
    EXPECT_EQ(b.mclkSel, 7);
    EXPECT_DOUBLE_EQ(b.xinHz, 12.5e6);
    EXPECT_DOUBLE_EQ(b.pllOutHz, 33e6);
    EXPECT_EQ(b.mccrSrc, pll.mccrSrc);
    EXPECT_EQ(b.mccrDiv, pll.mccrDiv);
    EXPECT_EQ(b.clkoEnable, 1);
    EXPECT_EQ(b.clkoDiv, 15);
}

// Frequencies typed in MHz and the output the search finds are kept as the project file keeps
// them, so that the project opened again searches from the same ones and finds the same PLL
// setting (XIN 15.112 MHz halved, 7.728 MHz asked: another setting of the same output before).
TEST(PllClockRecords, TypedFrequenciesGiveTheSamePllWhenOpenedAgain)
{
    struct Case {
        const char* xin;
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"15.112", "MOSC(XIN/2)", "7.728"},
        {"4.1", "MOSC(XIN)", "33.3"},
        {"12.345678", "MOSC(XIN/4)", "19.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xin) + " " + c.input + " " + c.output);
        HeadlessContext ctx;
        FileSession files;
        auto dev = SmallDevice();
        dev->SetContext(&files.ctx);
        Select(*dev, ctx.grid, "Clock");
        // Naming std::tuple in the first entry fixes the element type for the bare braces after
        // it. The sequence turns the oscillator and PLL on before the output is asked for and
        // picks the MCLK source last.
        for (const auto& [group, item, value] :
             {std::tuple{"Clock source", "MainOSC", "Use"}, {"Clock source", "PLL", "Use"},
              {"Clock source", "XIN (MHz)", c.xin}, {"PLL", "PLL input", c.input}, {"PLL", "ouput (MHz)", c.output},
              {"MCLK OSC", "MCLK input", "PLL output"}})
            ASSERT_TRUE(Edit(*dev, ctx.grid, group, item, value)) << item;
        const PllFamily& before = Pll(*dev);
        // Without this, two searches that both failed would compare equal further down and prove
        // nothing.
        ASSERT_NE(before.pllCon, 0u);
        ASSERT_TRUE(dev->SaveDeviceSettings());

        auto back = SmallDevice();
        back->SetContext(&files.ctx);
        ASSERT_TRUE(back->LoadDeviceSettings());
        // Loading restores the stored fields; this is the step that searches again, from the
        // frequencies read from the file.
        back->RecalcDerived();
        const PllFamily& after = Pll(*back);
        // Compared exactly, not within the tolerance of EXPECT_DOUBLE_EQ, since the smallest
        // deviation is what could lead the search elsewhere.
        EXPECT_EQ(after.xinHz, before.xinHz);
        EXPECT_EQ(after.pllCon, before.pllCon);
        EXPECT_EQ(after.pllOutHz, before.pllOutHz);
        EXPECT_EQ(after.mclkHz, before.mclkHz);
    }
}

// A clock line needs its first six numbers and a selector line all twenty, or the line is dropped
// as a whole. Numbers that can be read but are out of range are treated differently: they are held
// to the nearest valid choice.
TEST(PllClockRecords, ADamagedOrMissingLineChangesNothing)
{
    struct Case {
        const char* what;
        const char* lines;
        std::function<void(PllFamily&)> expect;
    };
    // The values of a new device. The damaged lines carry other values in these places, so a line
    // applied in part would be noticed.
    auto unchanged = [](PllFamily& p) {
        EXPECT_EQ(p.oscEnable, 1);
        EXPECT_EQ(p.pllInSel, 0);
        EXPECT_DOUBLE_EQ(p.xinHz, 8e6);
        EXPECT_EQ(p.mccrDiv[9], 1);
        EXPECT_EQ(p.mccrSrc[0], 0);
    };
    // In the line with out-of-range choices, 9 and -1 are the sources of selectors 0 and 9 and
    // become 5 and 0, while 0 and 999 are their divisors and become 1 and 255. Oscillator bits
    // above the five known ones are dropped: 255 becomes 0x1F.
    const Case cases[] = {
        {"no clock lines", "ProjectPath x\n", unchanged},
        {"a clock line of five numbers", "c 3 6 0 7 12000000.0\n", unchanged},
        {"a clock line with a word", "c 3 six 0 7 12000000.0 0.0\n", unchanged},
        {"a negative crystal", "c 3 6 0 7 -12000000.0 0.0\n", unchanged},
        {"a selector line of nineteen numbers", "- 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2\n", unchanged},
        {"choices beyond their lists are held to them", "c 255 12 0 9 8000000.0 0.0\n- 9 0 0 0 0 0 0 0 0 -1 0 1 1 1 1 1 1 1 1 999\n",
         [](PllFamily& p) {
             EXPECT_EQ(p.oscEnable, 0x1F);
             EXPECT_EQ(p.pllInSel, 8);
             EXPECT_EQ(p.mclkSel, 7);
             EXPECT_EQ(p.mccrSrc[0], 5);
             EXPECT_EQ(p.mccrSrc[9], 0);
             EXPECT_EQ(p.mccrDiv[0], 1);
             EXPECT_EQ(p.mccrDiv[9], 255);
         }},
        {"the first of two clock lines counts", "c 3 1 0 6 9000000.0 0.0\nc 9 7 0 7 10000000.0 0.0\n",
         [](PllFamily& p) {
             // The second line would give 9 and 10 MHz.
             EXPECT_EQ(p.oscEnable, 3);
             EXPECT_DOUBLE_EQ(p.xinHz, 9e6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallDevice();
        LoadText(*dev, c.lines);
        c.expect(Pll(*dev));
    }
}

// ---- The same frame on the fourteen selectors of the TQ6B65x ------------------------------------

TEST(PllClockShared, FourteenSelectorsOnThePageAndInTheFile)
{
    HeadlessContext ctx;
    FileSession files;
    FourteenSelectorFamily f;
    f.SetContext(&files.ctx);
    // Before the page is filled, since the frequencies shown are those of the last calculation.
    f.CalcClockTree();
    PropertyGrid grid;
    f.BuildClockGrid(&grid);
    f.RefreshClockGrid(&grid);
    // Four groups of the clock tree and eleven for selectors; three of the fourteen selectors have
    // no group.
    EXPECT_EQ(grid.topLevelCount(), 4 + 11);
    EXPECT_NE(grid.findTopLevel("LCD (MCCR5)"), nullptr);
    EXPECT_EQ(Value(grid, "ADC (MCCR7)", "Freq. (MHz)"), "0.500");
    // The item texts of this family differ in their capitals from those of the small device, and
    // the edits below are matched by them.
    EXPECT_NE(grid.findItem("PLL", "Ouput (MHz)"), nullptr);
    EXPECT_EQ(grid.findItem("MCLK OSC", "MCLK Input")->option(6), "PLL Input");

    // An edit of the last selector through its own texts.
    f.OnClockPropChanged(PageEdit{"ADC (MCCR7)", "Input", "", 2});
    f.OnClockPropChanged(PageEdit{"ADC (MCCR7)", "Divisor (1~255)", "4", 0, 4, true});
    f.CalcClockTree();
    EXPECT_DOUBLE_EQ(f.SelectorHz(13), 125000.0);

    ASSERT_TRUE(f.SaveDeviceSettings());
    EXPECT_EQ(LinesOf(ReadFileBytes(files.ctx.projectFile), '-'),
              std::vector<std::string>{"- 0 0 0 0 0 0 0 0 0 0 0 0 0 2 1 1 1 1 1 1 1 1 1 1 1 1 1 4"});

    // This family's short selector line stores 0 for what it lacks (a divisor is held to 1);
    // a short clock line keeps the fields it lacks.
    WriteFileBytes(files.ctx.projectFile, "c 3 1 5\n- 1 1 1 1 1 1 1 2 2 2 2 2 2 2 9 9 9 9 9 9\n");
    // Set to something other than the default 0, so that a kept value can be told from a reset
    // one.
    f.mclkSel = 4;
    ASSERT_TRUE(f.LoadDeviceSettings());
    // Unlike the small device, which drops a clock line that is too short, this family takes the
    // three numbers that are there.
    EXPECT_EQ(f.oscEnable, 3);
    EXPECT_EQ(f.pllInSel, 1);
    EXPECT_EQ(f.pllCon, 5u);
    EXPECT_EQ(f.mclkSel, 4);
    EXPECT_DOUBLE_EQ(f.xinHz, 8e6);
    // The line has fourteen sources, seven for the even selectors and seven for the odd ones, but
    // only six divisors. These reach selectors 0 to 10 of the even half; selector 12 and the odd
    // ones lack theirs.
    EXPECT_EQ(f.mccrSrc[12], 1);
    EXPECT_EQ(f.mccrSrc[13], 2);
    EXPECT_EQ(f.mccrDiv[10], 9);
    EXPECT_EQ(f.mccrDiv[12], 1);
    EXPECT_EQ(f.mccrDiv[1], 1);
    // The divisor was 4 before the load, so 1 proves that the missing number was stored as 0 and
    // then held to the minimum, not skipped.
    EXPECT_EQ(f.mccrDiv[13], 1);
}

// ---- SystemClock_Config ---------------------------------------------------------------------------


TEST(PllSystemClock, LinesFollowTheClockSettings)
{
    // With XIN / 2 the PLL gets 4 MHz, and 4 / 2 * 24 = 48 MHz gives 0x00011700, written together
    // with 0x00C00000. MCLK comes from the PLL input, so SystemCoreClock is 4000000 and not
    // 48000000. SubOSC / 4 is 32768 / 4 = 8192 Hz.
    const SystemClockCase cases[] = {
        {"PLL off: no PLL lines, the input divider all the same",
         [](CDev_Parent&, PllFamily& p) { p.pllInSel = 3; },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 4))) | (0x3 << 4);"},
         {"\tdo {\t// wait PLL locking", "\t\tcnt++;"}},
        {"PLL on from XIN / 2",
         [](CDev_Parent&, PllFamily& p) {
             p.oscEnable |= kMainOscOn | kPllOn;
             p.pllInSel = 7;
             p.pllOutHz = 48e6;
             p.mclkSel = 6;
         },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~0x7)) | 0x1;",
          "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~(0x1 << 2))) | (0x1 << 2);",
          "\tSCU->PLLCON = 0x00C11700;\t// enable PLL", "\t\tSCU->PLLCON = 0x00E11700;\t// PLL bypass disable",
          "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~0x3)) | 0x2;", "\tSystemCoreClock = 4000000uL;"},
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 8))) | (0x0 << 8);"}},
        {"MCLK from SubOSC / 4",
         [](CDev_Parent&, PllFamily& p) {
             p.oscEnable |= kSubOscOn;
             p.mclkSel = 5;
         },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 12))) | (0x2 << 12);",
          "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~0x3)) | 0x1;", "\tHAL_SCU_LSE_ClockMonitoring();",
          "\tSystemCoreClock = 8192uL;"},
         {}},
        {"a clock output switched off on its pin",
         [](CDev_Parent& d, PllFamily& p) {
             // The CLKO line depends on the pin, not on the enable: with the pin in use it is
             // written even to switch the output off, and without the pin an enabled output writes
             // nothing.
             UsePin(d, "CLKO");
             p.clkoDiv = 5;
         },
         {"\tHAL_SCU_ClockOutput(5, DISABLE);\t// enable CLKO"}, {}},
        {"a clock output without its pin", [](CDev_Parent&, PllFamily& p) { p.clkoEnable = 1; }, {},
         {"\tHAL_SCU_ClockOutput(0, ENABLE);\t// enable CLKO"}},
    };
    // The function that makes the device is handed over, not a device.
    ExpectSystemClockLines(cases, SmallDevice);
}

// Compares the complete text, so the order of the lines is checked too: oscillators first, then
// the PLL, and MCLK switched to it after the wait for the lock.
TEST(PllSystemClock, TheFourteenSelectorFormOfTheSameFunction)
{
    HeadlessContext ctx;
    FourteenSelectorFamily f;
    f.oscEnable |= kHsiOn | kPllOn;
    f.pllInSel = 1;
    f.pllOutHz = 48e6;
    f.mclkSel = 7;
    // Selectors 12 and 13 share the last register, so different settings in the two show which
    // half belongs to which.
    f.mccrSrc[13] = 1;
    f.mccrDiv[13] = 3;
    f.mccrSrc[12] = 5;
    // The lines print the PLL register value and the frequencies, both of which are results of
    // this call.
    f.CalcClockTree();
    // Each MCCR register holds two selectors, the odd one in the upper half, with the source code
    // above the divisor. In MCCR7, 0x0303 is selector 13 with source choice 1 written as 3 and
    // divisor 3; 0x0701 is selector 12 with choice 5 written as 7 and divisor 1. The bypass is
    // disabled inside the if, so a PLL that did not lock before the timeout keeps its first
    // register value.
    const std::vector<std::string> expected = {
        "void\tSystemClock_Config(void)",
        "{",
        "\t__IO uint32_t cnt = 0, status;",
        "\t",
        "\tSCU->CMR &= ~(1<<7);\t// disable MCLK monitoring",
        "\tHAL_SCU_LSI_ClockConfig(LSI_EN);\t// enable LSI",
        "\tHAL_SCU_HSI_ClockConfig(HSI_EN);\t// enable HSI",
        "\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 4))) | (0x1 << 4);",
        "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~(0x1 << 2))) | (0x0 << 2);",
        "\tSCU->PLLCON = 0x00C71700;\t// enable PLL",
        "\tdo {\t// wait PLL locking",
        "\t\tstatus = (SCU->PLLCON & (1UL<<31));",
        "\t\tcnt++;",
        "\t} while((cnt != PLL_STARTUP_TIMEOUT) && (status != (1UL<<31)));",
        "\t",
        "\tif (cnt < PLL_STARTUP_TIMEOUT) {",
        "\t\tSCU->PLLCON = 0x00E71700;\t// PLL bypass disable",
        "\t}",
        "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~0x3)) | 0x3;",
        "\tSystemCoreClock = 48000000uL;",
        "\tSystemPeriClock = 48000000uL;",
        "\t",
        "\tSCU->MCCR1 = 0x00010001;",
        "\tSCU->MCCR2 = 0x00010001;",
        "\tSCU->MCCR3 = 0x00010001;",
        "\tSCU->MCCR4 = 0x00010001;",
        "\tSCU->MCCR5 = 0x00010001;",
        "\tSCU->MCCR6 = 0x00010001;",
        "\tSCU->MCCR7 = 0x03030701;",
        "\t",
        "}",
        "",
    };
    EXPECT_EQ(SystemClockLines(f), expected);
}
