// PLL families: the clock configurator on a headless clock view: the controls, model to controls
// and back (the read-back all three families use), and the recorded drawing of the clock tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PllClockViewSession.h"

using namespace plltest;
using namespace tdtest;

namespace {

// The TQ6B601 of the small fixture, current, with the clock view open on it and the Clock page selected.
struct Tq6b60ViewSession : ClockViewSession {
    // With current false the base constructor skips MakeCurrentDevice, yet it still computes the
    // clock and makes the controls, so the view starts out filled in either case.
    explicit Tq6b60ViewSession(bool current = true) : ClockViewSession(SmallDevice(), current) {}
};

}  // namespace

// A new project runs from the LSI alone, so MCLK and PCLK are both 500000 Hz, while the PLL output
// and the clock output read 0 because both are off.
TEST(PllClockView, ControlsShowANewProject)
{
    Tq6b60ViewSession s;
    ExpectPllControlPlaces(s, {640, 445, 690, 470});

    EXPECT_EQ(s.shown(2002), "ON");
    for (int id : {2000, 2001, 2003})
        EXPECT_EQ(s.shown(id), "OFF") << id;
    EXPECT_EQ(s.shown(2005), "HSI/1(32MHz)");
    EXPECT_EQ(s.combo(2005).items.size(), 9u);
    EXPECT_EQ(s.shown(2004), "LSI(500K)");
    EXPECT_EQ(s.combo(2004).items.back(), "PLL output");
    EXPECT_EQ(s.shown(2103), "OFF");
    // OFF and sixteen dividers. The dividers are the even numbers from 1/2 to 1/32, and the stored
    // code n stands for 2 * (n + 1), so code 15 is the last entry.
    EXPECT_EQ(s.combo(2103).items.size(), 17u);
    EXPECT_EQ(s.combo(2103).items.back(), "1/32");
    EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
    EXPECT_EQ(s.view.edits.at(2006)->value, "0.000");
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 500000.0);
    EXPECT_DOUBLE_EQ(s.view.pclkHz, 500000.0);
    EXPECT_DOUBLE_EQ(s.view.clkoHz, 0.0);
}

TEST(PllClockView, AControlThatCannotBeMadeIsReportedAndLeftAlone)
{
    // Declared before the device and the view so that it is destroyed after them.
    HeadlessContext ctx;
    auto dev = SmallDevice();
    HeadlessClockView view;
    // Has to be set before CreateClockControls, which is when the controls are made. One edit box
    // and one combo box fail, hence two messages below.
    view.failIds = {2008, 2005};
    dev->CreateClockControls(&view);
    ASSERT_EQ(ctx.messages.shown.size(), 2u);
    EXPECT_EQ(ctx.messages.shown[0].text, "combo box 생성 error!");
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::None);
    EXPECT_EQ(view.combos.count(2103), 1u) << "the controls after it are made";
    // A value other than the new project's, so that a read-back which wrote a default for the
    // absent combo box would show. The crystal likewise has to stay at 8 MHz without its edit box.
    Pll(*dev).pllInSel = 4;
    dev->ClockDlgToModel(&view);
    EXPECT_DOUBLE_EQ(Pll(*dev).xinHz, 8e6);
    EXPECT_EQ(Pll(*dev).pllInSel, 4);
}

// Each case gets a new session: act changes the model or the controls and goes through the shell
// at least once, then expect looks at the model, the view and the messages.
TEST(PllClockView, ClosingAComboReadsEveryControlBack)
{
    struct Case {
        const char* what;
        std::function<void(Tq6b60ViewSession&)> act;
        std::function<void(Tq6b60ViewSession&)> expect;
    };
    const Case cases[] = {
        {"XIN / 4 is shown as HSE/4 and stored as 8",
         [](Tq6b60ViewSession& s) {
             s.pll().pllInSel = 8;
             // A field set directly in the model must be shown before the next Pick, because
             // closing a combo box reads all the controls back and would overwrite the field with
             // the old selection.
             s.dev->ModelToClockDlg(&s.view);
             EXPECT_EQ(s.shown(2005), "HSE/4");
             // The detour over another entry makes the second pick a real change, so the 8 checked
             // at the end was written by the read-back and is not just the value set above.
             s.Pick(2005, "HSI/8(4MHz)");
             s.Pick(2005, "HSE/4");
         },
         [](Tq6b60ViewSession& s) { EXPECT_EQ(s.pll().pllInSel, 8); }},
        {"HSI/1 while MCLK comes from the PLL output becomes HSI/2",
         [](Tq6b60ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             // Starts from HSI/2, so the 1 expected at the end also proves that HSI/1 was not
             // stored. The change is made without a message, unlike the case below where HSI/1 is
             // already in place when MCLK moves to the PLL.
             s.pll().pllInSel = 1;
             s.dev->ModelToClockDlg(&s.view);
             s.Pick(2004, "PLL output");
             s.Pick(2005, "HSI/1(32MHz)");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_EQ(s.pll().pllInSel, 1);
             EXPECT_EQ(s.shown(2005), "HSI/2(16MHz)");
             EXPECT_TRUE(s.ctx.messages.shown.empty());
         }},
        {"another PLL input while MCLK comes from the PLL output",
         [](Tq6b60ViewSession& s) {
             s.pll().mclkSel = 7;
             s.pll().pllInSel = 1;
             s.dev->ModelToClockDlg(&s.view);
             s.Pick(2005, "HSE/2");
         },
         [](Tq6b60ViewSession& s) { EXPECT_EQ(s.pll().pllInSel, 7); }},
        {"picking PLL output over HSI/1 asks for HSI/2 once the clock is computed",
         [](Tq6b60ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.dev->ModelToClockDlg(&s.view);
             s.Pick(2004, "PLL output");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_EQ(s.ctx.messageTexts().size(), 1u);
             EXPECT_EQ(s.shown(2005), "HSI/2(16MHz)");
             // The PLL was switched on without a requested output, and the computed 8 MHz is shown
             // in the box and reaches MCLK.
             EXPECT_EQ(s.view.edits.at(2006)->value, "8.000");
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 8e6);
         }},
        {"a crystal of 20 MHz is refused as the page's XIN (MHz) refuses it, once, and the box shows 8 again",
         [](Tq6b60ViewSession& s) {
             s.view.edits.at(2008)->value = "20";
             s.Pick(2000, "ON");
             // The first close has put 8.000 back into the box, so this one reads a valid crystal
             // and adds no second message.
             s.Pick(2000, "ON");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().xinHz, 8e6);
             // The refusal concerns the crystal alone: the pick that triggered the read-back is
             // still stored.
             EXPECT_NE(s.pll().oscEnable & kMainOscOn, 0);
             EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XIN (MHz) takes a number from 2 to 16MHz."});
             EXPECT_EQ(s.ctx.messages.shown.at(0).icon, MsgIcon::Exclamation);
         }},
        {"a crystal without digits is refused with the range and keeps its value",
         [](Tq6b60ViewSession& s) {
             s.view.edits.at(2008)->value = "MHz";
             s.Pick(2001, "ON");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().xinHz, 8e6);
             EXPECT_NE(s.pll().oscEnable & kSubOscOn, 0);
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XIN (MHz) takes a number from 2 to 16MHz."});
         }},
        {"a crystal the page takes is stored",
         [](Tq6b60ViewSession& s) {
             s.view.edits.at(2008)->value = "12.5";
             s.Pick(2001, "ON");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().xinHz, 12.5e6);
             EXPECT_EQ(s.view.edits.at(2008)->value, "12.500");
             EXPECT_TRUE(s.ctx.messages.shown.empty());
         }},
        {"the PLL output box is greyed while the PLL is off, as its page item is",
         [](Tq6b60ViewSession& s) {
             // Checked here, before the PLL is switched on, since expect sees just the state after
             // it. The new bit reaches the box through Recompute.
             EXPECT_FALSE(s.view.edits.at(2006)->enabled);
             s.pll().oscEnable |= kPllOn;
             s.Recompute();
         },
         [](Tq6b60ViewSession& s) { EXPECT_TRUE(s.view.edits.at(2006)->enabled); }},
        {"a PLL output that is no number is refused as the page's item refuses it",
         [](Tq6b60ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.pll().pllInSel = 1;
             s.pll().pllOutHz = 24e6;
             s.Recompute();
             s.view.edits.at(2006)->value = "fast";
             // Picked for its close, which is what reads the typed text; HSI is on already, so
             // nothing else changes.
             s.Pick(2003, "ON");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().pllOutHz, 24e6);
             EXPECT_EQ(s.view.edits.at(2006)->value, "24.000");
             EXPECT_EQ(s.ctx.messageTexts(),
                       std::vector<std::string>{"ouput (MHz) takes a number above 0 up to 1000MHz."});
         }},
        {"a PLL output of 0 or below, or past what a request keeps, is refused: a request is above 0, never the "
         "PLL's least, and its Hz a number",
         [](Tq6b60ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.pll().pllInSel = 1;
             s.pll().pllOutHz = 24e6;
             s.Recompute();
             // Every refusal restores 24.000 in the box, so the three texts are judged
             // independently and give three messages. 1e299 MHz is 1e305 Hz, still a finite
             // double, so a check for overflow alone would let it through.
             for (const char* text : {"-1", "0", "1e299"}) {
                 s.view.edits.at(2006)->value = text;
                 s.Pick(2003, "ON");
             }
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().PllOutRequest(), 24e6);
             EXPECT_EQ(s.view.edits.at(2006)->value, "24.000");
             EXPECT_EQ(s.ctx.messageTexts(),
                       std::vector<std::string>(3, "ouput (MHz) takes a number above 0 up to 1000MHz."));
         }},
        {"a PLL output typed is read at the next close",
         [](Tq6b60ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.pll().pllInSel = 1;
             s.dev->ModelToClockDlg(&s.view);
             s.view.edits.at(2006)->value = "24";
             s.Pick(2003, "ON");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().pllOutHz, 24e6);
             EXPECT_EQ(s.view.edits.at(2006)->value, "24.000");
         }},
        {"CLKO off keeps its divider, a divider turns it on again",
         [](Tq6b60ViewSession& s) {
             s.Pick(2103, "1/10");
             s.Pick(2103, "OFF");
         },
         [](Tq6b60ViewSession& s) {
             EXPECT_EQ(s.pll().clkoEnable, 0);
             // Code 4 is the divider 2 * (4 + 1) = 10 picked before OFF. The pick of 1/6 below
             // stores code 2 and gives 500000 / 6, about 83333 Hz.
             EXPECT_EQ(s.pll().clkoDiv, 4);
             s.Pick(2103, "1/6");
             EXPECT_EQ(s.pll().clkoEnable, 1);
             EXPECT_EQ(s.pll().clkoDiv, 2);
             EXPECT_DOUBLE_EQ(s.view.clkoHz, 500000.0 / 6);
         }},
        {"LSI off", [](Tq6b60ViewSession& s) { s.Pick(2002, "OFF"); },
         [](Tq6b60ViewSession& s) {
             EXPECT_EQ(s.pll().oscEnable & kLsiOn, 0);
             // The LSI was the source of MCLK, so switching it off leaves no clock.
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 0.0);
             EXPECT_EQ(s.ctx.output.lines.front(), "Message count is 1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tq6b60ViewSession s;
        // Empties the grid first, so that finding "Clock source" after act proves the page was
        // built again rather than left over.
        s.ctx.grid.removeAll();
        c.act(s);
        // Comes before expect, because an expect may pick again and would then build the page
        // itself.
        EXPECT_EQ(s.ctx.grid.findTopLevel("Clock source") != nullptr, true) << "the selected page is built again";
        c.expect(s);
    }
}

TEST(PllClockView, WithoutACurrentDeviceTheFieldsAreStoredAndNothingIsComputed)
{
    Tq6b60ViewSession s(false);
    // Choose and not Pick, so that the return value of ClockViewChanged can be checked on the next
    // line.
    s.Choose(2004, "LSI(500K/4)");
    EXPECT_FALSE(ShellSequences::ClockViewChanged(&s.view));  // no device to rerun
    s.dev->ClockDlgToModel(&s.view);
    EXPECT_EQ(s.pll().mclkSel, 2);
    // Still the value from the session's start; a recomputation with LSI/4 would have given 125000
    // Hz.
    EXPECT_DOUBLE_EQ(s.pll().mclkHz, 500000.0);
    EXPECT_EQ(s.ctx.grid.topLevelCount(), 0);
}

TEST(PllClockView, DrawingOfANewProject)
{
    Tq6b60ViewSession s;
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    // The clock output is off, so red; the bus clocks are red below 1 Hz only.
    EXPECT_EQ(dc.calls, PllTreeDrawing({.hsiNote = "(32MHz)",
                                        .mclk = {"MCLK=500.000kHz", false},
                                        .pclk = {"PCLK=500.000kHz", false},
                                        .clko = {"CLKO=0.000kHz", true}}));
}

// The fields are set directly in the model, then the drawing is searched for the output's text and
// the colour call recorded just before it is compared.
TEST(PllClockView, OutputTextsAreRedOutsideWhatTheChipRunsAt)
{
    struct Case {
        const char* what;
        std::function<void(PllFamily&)> set;
        const char* text;
        bool red;
    };
    const Case cases[] = {
        {"MCLK 48 MHz from the PLL",
         [](PllFamily& p) {
             p.oscEnable |= kHsiOn | kPllOn;
             p.pllInSel = 1;
             p.pllOutHz = 48e6;
             p.mclkSel = 7;
         },
         "MCLK=48.000MHz", false},
        {"MCLK 60 MHz from a crystal the view let through",
         [](PllFamily& p) {
             p.oscEnable |= kMainOscOn;
             // Written past the edit box, which takes 16 MHz at most, to get a bus clock of 60 MHz
             // that is drawn red.
             p.xinHz = 60e6;
             p.pllInSel = 6;
             p.mclkSel = 6;
         },
         "PCLK=60.000MHz", true},
        {"MCLK 0 Hz", [](PllFamily& p) { p.mclkSel = 3; }, "MCLK=0.000kHz", true},
        {"CLKO 250 kHz",
         [](PllFamily& p) {
             p.clkoEnable = 1;
             // Code 0 divides by 2, so 500 kHz gives 250 kHz.
             p.clkoDiv = 0;
         },
         "CLKO=250.000kHz", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tq6b60ViewSession s;
        c.set(s.pll());
        s.Recompute();
        RecordingDrawContext dc;
        s.dev->DrawClockTree(&s.view, &dc);
        // The leading space stands between the coordinates and the text, so the whole text has to
        // match while its position is left open.
        const auto at = std::find_if(dc.calls.begin(), dc.calls.end(),
                                     [&](const std::string& call) { return call.ends_with(std::string(" ") + c.text); });
        ASSERT_NE(at, dc.calls.end()) << c.text;
        // Guards the step back to the previous call, which would be undefined at the first
        // element.
        ASSERT_NE(at, dc.calls.begin());
        EXPECT_EQ(*(at - 1), c.red ? "setTextColour 255,0,0" : "setTextColour 0,0,0");
    }
}

TEST(PllClockView, TheFourteenSelectorTreeHasItsOwnPllOutputEditAndFormats)
{
    HeadlessContext ctx;
    FourteenSelectorFamily f;
    // No session is used here, so the clock has to be computed by hand before the controls and the
    // drawing show it.
    f.CalcClockTree();
    HeadlessClockView view;
    f.CreateClockControls(&view);
    // The edit is 40 wide here, from 640 to 680, against 50 for the TQ6B601.
    EXPECT_EQ(view.edits.at(2006)->rect, (Rect{640, 445, 680, 470}));
    RecordingDrawContext dc;
    f.DrawClockTree(&view, &dc);
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "textOut 1200 310 MCLK=500.000kHz"), dc.calls.end());
}
