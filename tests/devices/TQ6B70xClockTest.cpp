// TQ6B70x: the clock tree on the PLL frame with its own description (HSI 48 MHz, twelve
// selectors, two of them "NC"): the PLL search and the PLL-input rule, the Clock page and its
// edits, the clock lines of the project data file, choices outside their lists, and its own
// SystemClock_Config.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Tq6b70Fixture.h"

using namespace plltest;
using namespace tdtest;
using namespace tq6b70test;

namespace {

// The tests compare this text whole, so the line break and the missing space in "24MHz" are part
// of what is checked.
constexpr const char* kPllInputMessage =
    "The PLL input must be at least 24MHz.\nThe PLL input clock will be changed to 24MHz.";

}  // namespace

// The expected pllCon values can be checked by hand: bits 16 and up, bits 8 to 15 and the low byte
// each hold a divider or multiplier less one. 0x00070F00 is R 8 and N 16, so 24 MHz / 8 = 3 MHz
// and 3 MHz * 16 = 48 MHz. 0x00070702 is R 8, N 8 and a final divide by 3: 24 / 8 * 8 / 3 = 8 MHz.
TEST(TQ6B70xClock, PllSearchOnTheFortyEightMegahertzHsi)
{
    struct Case {
        const char* what;
        int osc;
        int pllInSel;
        double requestHz;
        std::uint32_t pllCon;
        double outHz;
        const char* told = nullptr;  // the message of an output the PLL cannot make
    };
    const int hsiPll = kLsiOn | kHsiOn | kPllOn;
    const int xinPll = kLsiOn | kMainOscOn | kPllOn;
    // R has to bring the input within 1 MHz of 2 MHz, and the limit itself counts: 24 MHz / 8 = 3
    // MHz still passes. Undivided HSI gives 48 / 8 = 6 MHz at best, so that row expects a zero
    // pllCon, no output and a message. With the PLL off the result is also zero, but nothing is
    // told.
    const Case cases[] = {
        {"HSI / 2, 48 MHz: only R 8 qualifies, then N 16", hsiPll, 1, 48e6, 0x00070F00, 48e6},
        {"XIN 8 MHz: R 4 gives 2 MHz exactly", xinPll, 6, 48e6, 0x00031700, 48e6},
        {"HSI undivided: no pre-divider brings it near 2 MHz", hsiPll, 0, 48e6, 0, 0,
         "The PLL stops: it cannot make 48MHz from its input HSI(48M).\n"
         "The PLL takes an input of 1MHz to 24MHz; HSI(48M) is 48MHz.\nChoose the PLL input HSI(48M/2)."},
        {"a request of 100 MHz is held to 48 MHz", hsiPll, 1, 100e6, 0x00070F00, 48e6},
        {"a request of 1 MHz is held to 8 MHz", hsiPll, 1, 1e6, 0x00070702, 8e6},
        {"HSI / 32 is 1.5 MHz, within 1 MHz of 2 MHz", hsiPll, 5, 30e6, 0x00001300, 30e6},
        {"PLL off", kLsiOn | kHsiOn, 1, 48e6, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh context and device for each row keep messages and clock settings from leaking
        // into the next one.
        HeadlessContext ctx;
        auto dev = SmallTq6b70();
        PllFamily& pll = Pll(*dev);
        pll.oscEnable = c.osc;
        pll.pllInSel = c.pllInSel;
        // pllOutHz is both request and result: CalcClockTree reads the wanted frequency from it
        // and writes back what the PLL really gives, or 0 when it gives nothing. A caller that
        // needs the original request has to keep it elsewhere.
        pll.pllOutHz = c.requestHz;
        pll.CalcClockTree();
        EXPECT_EQ(pll.pllCon, c.pllCon);
        EXPECT_DOUBLE_EQ(pll.pllOutHz, c.outHz);
        // The full message list is compared, so a row without a text also fails if CalcClockTree
        // says anything at all.
        EXPECT_EQ(ctx.messageTexts(), c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    }
}

// pllInSel stays at its default 0, undivided HSI. While MCLK runs from the PLL output,
// CalcClockTree corrects that input to entry 1, 48 / 2 = 24 MHz, and says so. In the search test
// above MCLK is not on the PLL, and there the same input is left alone and the PLL stops.
TEST(TQ6B70xClock, MclkFromThePllOutputMovesAnUndividedHsiToHalfOnce)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    pll.oscEnable = kLsiOn | kHsiOn | kPllOn;
    // Entry 7 of the MCLK list is "PLL output"; this choice is what triggers the correction of the
    // input.
    pll.mclkSel = 7;
    pll.pllOutHz = 48e6;
    pll.CalcClockTree();
    // ASSERT rather than EXPECT, because the next line indexes the first message.
    ASSERT_EQ(ctx.messageTexts(), std::vector<std::string>{kPllInputMessage});
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(pll.pllInSel, 1);
    EXPECT_DOUBLE_EQ(pll.pllInHz, 24e6);
    EXPECT_DOUBLE_EQ(pll.mclkHz, 48e6);
    // The second pass finds the input already at entry 1, so the message must not come again.
    // Without this, recalculating the tree would repeat it to the user.
    pll.CalcClockTree();
    EXPECT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(pll.pllInSel, 1);
}

TEST(TQ6B70xClock, MclkClockOutputAndSelectors)
{
    struct Case {
        const char* what;
        // set changes a new device before CalcClockTree runs, and expect checks what the mclk and
        // clko columns do not cover.
        std::function<void(PllFamily&)> set;
        double mclk;
        double clko;
        std::function<void(PllFamily&)> expect;
    };
    const Case cases[] = {
        {"new project: LSI everywhere, no PLL", [](PllFamily&) {}, 500000, 0,
         [](PllFamily& p) {
             // The selectors are numbered 0 to 11, the NC pair being 10 and 11. Index 12 must
             // answer 0 Hz and not read past the arrays.
             for (int k = 0; k < 12; ++k)
                 EXPECT_DOUBLE_EQ(p.SelectorHz(k), 500000.0) << k;
             EXPECT_DOUBLE_EQ(p.pllOutHz, 0.0);
             EXPECT_DOUBLE_EQ(p.SelectorHz(12), 0.0) << "no thirteenth selector";
         }},
        {"CLKO 1/32 of a 32 MHz MCLK",
         [](PllFamily& p) {
             // The bits are added with |= so that LSI, on in a new project, stays on.
             p.oscEnable |= kHsiOn | kPllOn;
             p.pllInSel = 1;
             p.pllOutHz = 32e6;
             p.mclkSel = 7;
             p.clkoEnable = 1;
             // The divider is 2 * (clkoDiv + 1): 15 gives 1/32, and 32 MHz / 32 = 1 MHz.
             p.clkoDiv = 15;
         },
         32e6, 1e6, [](PllFamily&) {}},
        {"MCLK from the PLL input, HSI / 4", [](PllFamily& p) { p.oscEnable |= kHsiOn; p.pllInSel = 2; p.mclkSel = 6; },
         12e6, 0, [](PllFamily&) {}},
        {"an NC selector from HSI / 3",
         [](PllFamily& p) {
             // Source 3 is undivided HSI, and mccrDiv holds the divisor itself, not less one: 48
             // MHz / 3 = 16 MHz. MCLK is not touched and stays on LSI at 500 kHz.
             p.oscEnable |= kHsiOn;
             p.mccrSrc[11] = 3;
             p.mccrDiv[11] = 3;
         },
         500000, 0, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.SelectorHz(11), 16e6); }},
        {"choices outside their lists give no clock",
         [](PllFamily& p) {
             // The valid ranges are 0 to 8 for pllInSel, 0 to 5 for mccrSrc and 0 to 7 for
             // mclkSel. The oscillators are on here, so the zeros come from the bad choices and
             // not from a stopped source.
             p.oscEnable |= kHsiOn | kPllOn;
             p.pllInSel = 12;
             p.mccrSrc[3] = 6;
             p.mccrSrc[4] = -1;
             p.mclkSel = 8;
         },
         0, 0,
         [](PllFamily& p) {
             EXPECT_DOUBLE_EQ(p.pllInHz, 0.0);
             EXPECT_DOUBLE_EQ(p.SelectorHz(3), 0.0);
             EXPECT_DOUBLE_EQ(p.SelectorHz(4), 0.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallTq6b70();
        PllFamily& pll = Pll(*dev);
        c.set(pll);
        pll.CalcClockTree();
        EXPECT_DOUBLE_EQ(pll.mclkHz, c.mclk);
        EXPECT_DOUBLE_EQ(pll.clkoHz, c.clko);
        c.expect(pll);
    }
}

// ---- Clock page ----------------------------------------------------------------------------------

TEST(TQ6B70xClock, PageOfANewProject)
{
    // Everything down to the first Edit is the page of an untouched device, so these values also
    // pin the defaults that other tests in this file start from.
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    Select(*dev, ctx.grid, "Clock");
    // Four general groups come first, then ten selector groups in index order, so "LCD (MCCR5)" is
    // selector 9. Selectors 10 and 11 are the NC ones and get no group.
    EXPECT_EQ(TopLevelNames(ctx.grid),
              (std::vector<std::string>{"Clock source", "PLL", "MCLK OSC", "Clock Output", "SysTick (MCCR1)",
                                        "Timer1n (MCCR1)", "Timer2n (MCCR2)", "Timer30 (MCCR2)", "WDT (MCCR3)",
                                        "WT (MCCR3)", "port-ABC (MCCR4)", "port-DEF(MCCR4)", "LED (MCCR5)",
                                        "LCD (MCCR5)"}));
    // The items are matched by position, so this table must keep the page order.
    const std::pair<const char*, const char*> source[] = {
        {"LSI(500KHz)", "Use"}, {"SubOSC", "Not use"}, {"HSI(48MHz)", "Not use"},
        {"MainOSC", "Not use"}, {"XIN (MHz)", "8.000"}, {"PLL", "Not use"},
    };
    // A wrong count has to end the test here, since the loop below takes the sub-items by index.
    ASSERT_EQ(ctx.grid.findTopLevel("Clock source")->subItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Property* item = ctx.grid.findTopLevel("Clock source")->subItem(i);
        EXPECT_EQ(item->name(), source[i].first);
        EXPECT_EQ(item->valueText(), source[i].second) << source[i].first;
    }
    const Property* input = ctx.grid.findItem("PLL", "PLL input");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->valueText(), "HSI(48M)");
    // The position in this list is the value kept in pllInSel: "HSI(48M/2)" is 1 and "MOSC(XIN/4)"
    // is 8. Reordering the entries would change the meaning of saved projects.
    EXPECT_EQ(input->options(), (std::vector<std::string>{"HSI(48M)", "HSI(48M/2)", "HSI(48M/4)", "HSI(48M/8)",
                                                          "HSI(48M/16)", "HSI(48M/32)", "MOSC(XIN)", "MOSC(XIN/2)",
                                                          "MOSC(XIN/4)"}));
    EXPECT_EQ(Value(ctx.grid, "PLL", "Input (MHz)"), "Stop") << "HSI is off";
    EXPECT_FALSE(ctx.grid.findItem("PLL", "Input (MHz)")->enabled());
    const Property* out = ctx.grid.findItem("PLL", "Output (MHz)");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->valueText(), "Stop");
    EXPECT_FALSE(out->enabled()) << "the PLL is off";
    // The position is the mclkSel value: 0 to 2 are LSI, 3 to 5 SubOSC, 6 the PLL input and 7 the
    // PLL output.
    EXPECT_EQ(ctx.grid.findItem("MCLK OSC", "MCLK input")->options(),
              (std::vector<std::string>{"LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)",
                                        "SubOSC(SXIN/4)", "PLL input", "PLL output"}));
    EXPECT_EQ(Value(ctx.grid, "MCLK OSC", "MCLK (MHz)"), "0.500");
    EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO Enable"), "DISABLE");
    EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO Divider"), "1/2");
    EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO (MHz)"), "Stop");
    // These six entries are the mccrSrc values 0 to 5.
    EXPECT_EQ(ctx.grid.findItem("LCD (MCCR5)", "input")->options(),
              (std::vector<std::string>{"LSI(500K)", "SubOSC(SXIN)", "MCLK", "HSI(48M)", "MOSC(XIN)", "PLL output"}));
    EXPECT_EQ(Value(ctx.grid, "LCD (MCCR5)", "Divisor (1~255)"), "1");
    EXPECT_EQ(Value(ctx.grid, "LCD (MCCR5)", "Freq. (MHz)"), "0.500");

    // Switching on the PLL opens the output item, and switching on HSI gives the input its clock.
    // The input stays at 48 MHz, not 24, because MCLK still runs from LSI and the input rule does
    // not apply.
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "PLL", "Use"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock source", "HSI(48MHz)", "Use"));
    EXPECT_TRUE(ctx.grid.findItem("PLL", "Output (MHz)")->enabled());
    EXPECT_EQ(Value(ctx.grid, "PLL", "Input (MHz)"), "48.000");
}

// Each number item takes what it states, read whole, or refuses it with that range and keeps
// its value.
TEST(TQ6B70xClock, PageEditsTakeWhatTheItemsStateOrAreRefused)
{
    struct Case {
        const char* group;
        const char* item;
        const char* value;
        // An empty text means that no refusal is expected. That covers accepted values and also
        // the greyed item, so expect has to show whether the value arrived.
        const char* refusal;
        std::function<void(PllFamily&)> expect;
    };
    constexpr const char* kXin = "XIN (MHz) takes a number from 2 to 16MHz.";
    constexpr const char* kDivisor = "Divisor (1~255) takes a whole number from 1 to 255.";
    // Numbers are tried on both sides of a limit and as text with letters. XIN accepts its lower
    // bound 2, and "7.0" passes as a divisor because it is a whole number. "CLKO Enable" gives 250
    // kHz from the defaults: 500 kHz MCLK through 1/2.
    const Case cases[] = {
        {"Clock source", "XIN (MHz)", "20", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "1", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "abc", kXin, [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 8e6); }},
        {"Clock source", "XIN (MHz)", "2", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.xinHz, 2e6); }},
        {"Clock source", "HSI(48MHz)", "Use", "", [](PllFamily& p) { EXPECT_EQ(p.oscEnable, kLsiOn | kHsiOn); }},
        {"PLL", "PLL input", "MOSC(XIN/4)", "", [](PllFamily& p) { EXPECT_EQ(p.pllInSel, 8); }},
        // Greyed while the PLL is off: nothing typed reaches it.
        {"PLL", "Output (MHz)", "100", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.pllOutHz, 0.0) << "PLL off"; }},
        {"MCLK OSC", "MCLK input", "LSI(500K/2)", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.mclkHz, 250000.0); }},
        {"Clock Output", "CLKO Divider", "1/6", "", [](PllFamily& p) { EXPECT_EQ(p.clkoDiv, 2); }},
        {"Clock Output", "CLKO Enable", "ENABLE", "", [](PllFamily& p) { EXPECT_DOUBLE_EQ(p.clkoHz, 250000.0); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "300", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 1); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "0", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 1); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "x7", kDivisor, [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 1); }},
        {"Timer2n (MCCR2)", "Divisor (1~255)", "7.0", "", [](PllFamily& p) { EXPECT_EQ(p.mccrDiv[2], 7); }},
        {"LCD (MCCR5)", "input", "MCLK", "", [](PllFamily& p) { EXPECT_EQ(p.mccrSrc[9], 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + " " + c.item + "=" + c.value);
        HeadlessContext ctx;
        // A new device per row means that no edit builds on the one before; the CLKO row would
        // otherwise see the MCLK and divider changed above it.
        auto dev = SmallTq6b70();
        Select(*dev, ctx.grid, "Clock");
        EXPECT_EQ(TypeInto(*dev, ctx.grid, c.group, c.item, c.value), c.refusal);
        c.expect(Pll(*dev));
    }

    // The request is held to the PLL's range once the PLL runs; "NC" has no group to edit.
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    // The PLL is set up before the page is selected, so that its output item is open for editing,
    // unlike in the greyed row above.
    pll.oscEnable |= kHsiOn | kPllOn;
    pll.pllInSel = 1;
    Select(*dev, ctx.grid, "Clock");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "PLL", "Output (MHz)", "100"));
    EXPECT_DOUBLE_EQ(pll.pllOutHz, 48e6);
    EXPECT_EQ(Value(ctx.grid, "PLL", "Output (MHz)"), "48.000");
    // The page offers no NC group, so the handler is called directly. An edit naming "NC" must
    // change neither selector, and both keep the defaults, source 0 and divisor 1.
    pll.OnClockPropChanged(PageEdit{"NC", "input", "", 3});
    pll.OnClockPropChanged(PageEdit{"NC", "Divisor (1~255)", "9", 0, 9, true});
    EXPECT_EQ(pll.mccrSrc[10], 0);
    EXPECT_EQ(pll.mccrDiv[11], 1);
}

// ---- Project data file ----------------------------------------------------------------------------

TEST(TQ6B70xClock, NcSelectorsKeepTheirValuesThroughSaveAndLoad)
{
    HeadlessContext ctx;
    FileSession files;
    auto dev = SmallTq6b70();
    dev->SetContext(&files.ctx);
    PllFamily& pll = Pll(*dev);
    // These values are not a consistent clock tree, and CalcClockTree is not called. Saving and
    // loading must carry the fields as they stand. In the file they are decimal: 0x1D is 29 and
    // 0x12001 is 73729.
    pll.oscEnable = 0x1D;
    pll.pllInSel = 7;
    pll.pllCon = 0x12001;
    pll.mclkSel = 7;
    pll.xinHz = 12.5e6;
    pll.pllOutHz = 33e6;
    pll.mccrSrc[10] = 5;
    pll.mccrDiv[10] = 200;
    pll.mccrSrc[11] = 3;
    pll.mccrDiv[11] = 4;
    ASSERT_TRUE(dev->SaveDeviceSettings());
    const std::string saved = ReadFileBytes(files.ctx.projectFile);
    EXPECT_EQ(LinesOf(saved, 'c'), std::vector<std::string>{"c 29 7 73729 7 12500000.000000 33000000.000000 0 0"});
    // The line holds twelve sources and then twelve divisors, but not in array order: within each
    // half the even selectors 0, 2, ... 10 come first, then the odd ones 1, 3, ... 11. So
    // mccrSrc[10] = 5 is the sixth number and mccrSrc[11] = 3 the twelfth. Reader and writer have
    // to agree on this order.
    EXPECT_EQ(LinesOf(saved, '-'),
              std::vector<std::string>{"- 0 0 0 0 0 5 0 0 0 0 0 3 1 1 1 1 1 200 1 1 1 1 1 4"});

    // A second device reads the same project file, so the values checked below can come from
    // nowhere but the file.
    auto back = SmallTq6b70();
    back->SetContext(&files.ctx);
    ASSERT_TRUE(back->LoadDeviceSettings());
    PllFamily& b = Pll(*back);
    EXPECT_EQ(b.oscEnable, 0x1D);
    EXPECT_EQ(b.pllInSel, 7);
    EXPECT_EQ(b.pllCon, 0x12001u);
    EXPECT_DOUBLE_EQ(b.xinHz, 12.5e6);
    EXPECT_DOUBLE_EQ(b.pllOutHz, 33e6);
    EXPECT_EQ(b.mccrSrc, pll.mccrSrc);
    EXPECT_EQ(b.mccrDiv, pll.mccrDiv);
}

TEST(TQ6B70xClock, DamagedShortAndOutOfListClockLines)
{
    struct Case {
        const char* what;
        const char* lines;
        std::function<void(PllFamily&)> expect;
    };
    // These are the defaults of a new device. A line whose first field is not a number must leave
    // them all in place.
    auto unchanged = [](PllFamily& p) {
        EXPECT_EQ(p.oscEnable, kLsiOn);
        EXPECT_EQ(p.pllInSel, 0);
        EXPECT_DOUBLE_EQ(p.xinHz, 8e6);
        EXPECT_EQ(p.mccrSrc[0], 0);
        EXPECT_EQ(p.mccrDiv[11], 1);
    };
    const Case cases[] = {
        {"no clock lines", "ProjectPath x\n", unchanged},
        {"a clock line with a word first", "c three 6 0 7 12000000.0 0.0\n", unchanged},
        {"a selector line with a word first", "- x 1 1 1\n", unchanged},
        {"a clock line of three numbers keeps the rest", "c 3 6 4\n",
         [](PllFamily& p) {
             // Fields are taken from left to right as far as they go: 3, 6 and 4 land in
             // oscEnable, pllInSel and pllCon, and the rest keep their defaults.
             EXPECT_EQ(p.oscEnable, 3);
             EXPECT_EQ(p.pllInSel, 6);
             EXPECT_EQ(p.pllCon, 4u);
             EXPECT_EQ(p.mclkSel, 0);
             EXPECT_DOUBLE_EQ(p.xinHz, 8e6);
         }},
        {"a word in the middle ends the clock line", "c 3 6 zero 7 12000000.0 0.0\n",
         [](PllFamily& p) {
             // Reading stops at "zero", so the 7 behind it must not slip into mclkSel.
             EXPECT_EQ(p.pllInSel, 6);
             EXPECT_EQ(p.mclkSel, 0);
         }},
        {"a selector line of three sources keeps the rest", "- 2 2 2\n",
         [](PllFamily& p) {
             // Three sources fill selectors 0, 2 and 4, following the even-first order of the
             // line; selector 6 is the next in turn and stays at 0.
             EXPECT_EQ(p.mccrSrc[0], 2);
             EXPECT_EQ(p.mccrSrc[4], 2);
             EXPECT_EQ(p.mccrSrc[6], 0);
             EXPECT_EQ(p.mccrDiv[0], 1);
         }},
        {"choices outside their lists are kept, divisors held",
         "c 3 12 0 9 8000000.0 0.0\n- 9 0 0 0 0 0 -1 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1 999\n",
         [](PllFamily& p) {
             // Choices are loaded unchanged even when no list entry matches, while divisors are
             // held to 1 to 255: 0 becomes 1 and 999 becomes 255. The -1 is the seventh number,
             // which is the first odd selector.
             EXPECT_EQ(p.pllInSel, 12);
             EXPECT_EQ(p.mclkSel, 9);
             EXPECT_EQ(p.mccrSrc[0], 9);
             EXPECT_EQ(p.mccrSrc[1], -1);
             EXPECT_EQ(p.mccrDiv[0], 1);
             EXPECT_EQ(p.mccrDiv[11], 255);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        auto dev = SmallTq6b70();
        LoadText(*dev, c.lines);
        c.expect(Pll(*dev));
    }
}

// A PLL input, an MCLK select and a source outside their lists: no clock, and the page shows
// no choice for them and reads nothing past its lists.
TEST(TQ6B70xClock, ChoicesOutsideTheirListsOnThePage)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    // 9 and 6 are one past the end of their lists, and -3 lies before the start, so both ends of
    // the range check are covered.
    pll.pllInSel = 9;
    pll.mclkSel = -3;
    pll.mccrSrc[1] = 6;
    Select(*dev, ctx.grid, "Clock");
    EXPECT_EQ(Value(ctx.grid, "PLL", "PLL input"), "");
    EXPECT_EQ(Value(ctx.grid, "PLL", "Input (MHz)"), "Stop");
    EXPECT_EQ(Value(ctx.grid, "MCLK OSC", "MCLK input"), "");
    EXPECT_EQ(Value(ctx.grid, "MCLK OSC", "MCLK (MHz)"), "Stop");
    EXPECT_EQ(Value(ctx.grid, "Timer1n (MCCR1)", "input"), "");
    EXPECT_EQ(Value(ctx.grid, "Timer1n (MCCR1)", "Freq. (MHz)"), "Stop");
    // Selecting the page is enough to report the stopped MCLK. The advice names entry 0 of the
    // MCLK list, the source a new project runs from.
    EXPECT_EQ(ctx.output.lines, (std::vector<std::string>{"Message count is 1",
                                                          "    Clock : System clock frequency is 0Hz, set MCLK input LSI(500K)"}));
}

// ---- SystemClock_Config ----------------------------------------------------------------------------


TEST(TQ6B70xSystemClock, LinesFollowTheClockSettings)
{
    // Each row gives its settings, the lines that must appear and the lines that must not. The
    // unwanted ones are given by their opening text, so they match whatever values would follow.
    const SystemClockCase cases[] = {
        {"PLL off: its input divider all the same, no PLL lines",
         [](CDev_Parent&, PllFamily& p) { p.pllInSel = 2; },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 4))) | (0x2 << 4);"},
         {"\tif (SCU_SetPLLandWaitForPLLStartUp", "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~(0x1 << 2)))"}},
        {"PLL on from HSI / 2 at 48 MHz",
         [](CDev_Parent&, PllFamily& p) {
             // The call carries the same 7, 15 and 0 that the search test finds in pllCon
             // 0x00070F00. MCLK from the PLL output is written as 0x3 in the low bits of SCCR.
             p.oscEnable |= kHsiOn | kPllOn;
             p.pllInSel = 1;
             p.pllOutHz = 48e6;
             p.mclkSel = 7;
         },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 4))) | (0x1 << 4);",
          "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~(0x1 << 2))) | (0x0 << 2);",
          "\tif (SCU_SetPLLandWaitForPLLStartUp(ENABLE, 1, 0, 7, 15, 0, 0) != SUCCESS)"
          "\t//Bypass, Fin, PREDIV, POSTDIV1, POSTDIV2, OUTDIV",
          "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~0x3)) | 0x3;", "\tSystemCoreClock = 48000000uL;"},
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 8)))"}},
        {"MCLK from SubOSC / 2",
         [](CDev_Parent&, PllFamily& p) {
             // Entry 4 is split over two registers: its divider goes into CSCR from bit 12, its
             // source into the low bits of SCCR. 32768 Hz / 2 = 16384 Hz.
             p.oscEnable |= kSubOscOn;
             p.mclkSel = 4;
         },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 12))) | (0x1 << 12);",
          "\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~0x3)) | 0x1;", "\tSystemCoreClock = 16384uL;"},
         {}},
        {"MCLK from the PLL input: only the SCCR line",
         [](CDev_Parent&, PllFamily& p) {
             // 48 MHz / 32 = 1.5 MHz. The CSCR fields at bits 8 and 12 divide LSI and SubOSC for
             // MCLK, so neither is written for this source.
             p.oscEnable |= kHsiOn;
             p.pllInSel = 5;
             p.mclkSel = 6;
         },
         {"\tSCU->SCCR = 0x570A0000 | (SCU->SCCR & (~0x3)) | 0x2;", "\tSystemCoreClock = 1500000uL;"},
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 8)))",
          "\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 12)))"}},
        {"a clock output switched off on its pin",
         [](CDev_Parent& d, PllFamily& p) {
             // The pin decides whether the line is written, and clkoEnable only picks ENABLE or
             // DISABLE. The next row shows the reverse: enabled but without the pin, there is no
             // line.
             UsePin(d, "CLKO");
             p.clkoDiv = 5;
         },
         {"\t", "\tSCU_SetCOR(5, DISABLE);\t// enable CLKO"}, {}},
        {"a clock output without its pin", [](CDev_Parent&, PllFamily& p) { p.clkoEnable = 1; }, {},
         {"\tSCU_SetCOR"}},
        {"the NC selectors in MCCR6",
         [](CDev_Parent&, PllFamily& p) {
             // Each selector takes 16 bits, a source code above its divisor, with selector 10 in
             // the low half. 0x07C8 is source 5 with 200, and 0x0504 is source 3 with 4. The codes
             // differ from the list positions: 5 is written as 7 and 3 as 5.
             p.mccrSrc[10] = 5;
             p.mccrDiv[10] = 200;
             p.mccrSrc[11] = 3;
             p.mccrDiv[11] = 4;
         },
         {"\tSCU->MCCR6 = 0x050407C8;"}, {"\tSCU->MCCR7"}},
        {"choices outside their lists are written as the nearest entry",
         [](CDev_Parent&, PllFamily& p) {
             // 12 is written as entry 8, XIN / 4, -1 as entry 0, undivided LSI, and source 9 as
             // entry 5, whose code is 7. The calculated clock is not corrected in the same way, so
             // SystemCoreClock is still 0.
             p.pllInSel = 12;
             p.mclkSel = -1;
             p.mccrSrc[0] = 9;
         },
         {"\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~0x7)) | 0x2;",
          "\tSCU->CSCR = 0xA5070000 | (SCU->CSCR & (~(0x7 << 8))) | (0x0 << 8);", "\tSCU->MCCR1 = 0x00010701;",
          "\tSystemCoreClock = 0uL;"},
         {}},
    };
    ExpectSystemClockLines(cases, SmallTq6b70);
}

TEST(TQ6B70xSystemClock, ClockValuesAreTruncatedToWholeHertz)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b70();
    PllFamily& pll = Pll(*dev);
    // mclkHz is set by hand and the tree is not recalculated, so the fraction reaches the
    // generator. Rounding would give 24000001; the fraction has to be dropped.
    pll.mclkHz = 24000000.7;
    const std::vector<std::string> lines = SystemClockLines(pll);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"\tSystemCoreClock = 24000000uL;", "\tSystemPeriClock = 24000000uL;", "}",
                                        ""}));
}
