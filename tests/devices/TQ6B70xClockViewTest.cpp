// TQ6B70x: the clock configurator on a headless clock view: its controls and texts, the shown
// frequencies kept in MHz, the read-back it shares with the other PLL families, and the recorded
// drawing with the red rule (below 1 MHz or above 48 MHz).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PllClockViewSession.h"
#include "Tq6b70Fixture.h"

using namespace plltest;
using namespace tdtest;

namespace {

// Binds the shared clock-view session to the small package, so the controls and the computed
// clocks in these tests come from that one part. The session has already made the controls when
// its constructor returns, and the tests read them straight away.
struct Tq6b70ViewSession : ClockViewSession {
    explicit Tq6b70ViewSession(bool current = true) : ClockViewSession(tq6b70test::SmallTq6b70(), current) {}
};

// The call before the text `text` of a drawing: its colour.
std::string ColourOf(const std::vector<std::string>& calls, const std::string& text)
{
    // The recorder keeps each drawing call as one string in call order, so the colour in force is
    // the entry just before the text. If a text is drawn twice, the first one is taken.
    const auto at = std::find(calls.begin(), calls.end(), text);
    // A text that is missing, or that is the first call, has nothing before it. Stepping back from
    // begin() would be undefined, so the marker string is returned and shows up in the failed
    // comparison.
    if (at == calls.end() || at == calls.begin())
        return "<no " + text + ">";
    return *(at - 1);
}

}  // namespace

TEST(TQ6B70xClockView, ControlsShowANewProject)
{
    Tq6b70ViewSession s;
    ExpectPllControlPlaces(s, {640, 445, 690, 470});

    // 2002 is the LSI switch, the one oscillator that a new project has running.
    EXPECT_EQ(s.shown(2002), "ON");
    for (int id : {2000, 2001, 2003})
        EXPECT_EQ(s.shown(id), "OFF") << id;
    // The position in this list is the stored pllInSel: HSI/1 is 0, HSI/2 is 1 and HSE/1 is 6.
    // Moving an entry would change the meaning of saved projects.
    EXPECT_EQ(s.combo(2005).items,
              (std::vector<std::string>{"HSI/1(48MHz)", "HSI/2(24MHz)", "HSI/4(12MHz)", "HSI/8(6MHz)", "HSI/16(3MHz)",
                                        "HSI/32(1.5MHz)", "HSE/1", "HSE/2", "HSE/4"}));
    EXPECT_EQ(s.shown(2005), "HSI/1(48MHz)");
    // The position is mclkSel in the same way: LSI is 0, SubOSC(SXIN) is 3, PLL input is 6 and PLL
    // output is 7.
    EXPECT_EQ(s.combo(2004).items,
              (std::vector<std::string>{"LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)",
                                        "SubOSC(SXIN/4)", "PLL input", "PLL output"}));
    EXPECT_EQ(s.shown(2004), "LSI(500K)");
    EXPECT_EQ(s.shown(2103), "OFF");
    // OFF shares the list with the ratios, so an item's position is one more than clkoDiv: item 3,
    // "1/6", stores 2.
    EXPECT_EQ(s.combo(2103).items.size(), 17u);
    EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
    EXPECT_EQ(s.view.edits.at(2006)->value, "0.000");
    // The shown frequencies are kept in MHz.
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 0.5);
    // PCLK follows MCLK undivided here: LSI at 500 kHz gives 0.5 for both, although the field
    // names end in Hz.
    EXPECT_DOUBLE_EQ(s.view.pclkHz, 0.5);
    EXPECT_DOUBLE_EQ(s.view.clkoHz, 0.0);
}

TEST(TQ6B70xClockView, AControlThatCannotBeMadeIsReportedAndNeverAddressed)
{
    HeadlessContext ctx;
    auto dev = tq6b70test::SmallTq6b70();
    HeadlessClockView view;
    // The failing id has to be set before the controls are created, which is why this test builds
    // the device and the view by hand and does not use the session.
    view.failIds = {2002};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"combo box 생성 error!"});
    EXPECT_EQ(view.combos.count(2002), 0u);
    EXPECT_EQ(view.combos.count(2103), 1u) << "the controls after it are made";
    // A combo box closing while one control is missing reads the others and leaves the LSI bit.
    view.combos.at(2000)->setSelection(1);
    dev->ClockDlgToModel(&view);
    // The LSI bit is still set from the defaults. Had the missing box been read as OFF, kMainOscOn
    // would stand alone here.
    EXPECT_EQ(Pll(*dev).oscEnable, kLsiOn | kMainOscOn);
}

TEST(TQ6B70xClockView, ClosingAComboReadsEveryControlBack)
{
    struct Case {
        // act brings the model and the view to a state and closes one combo box; expect then looks
        // at the model, the view and the messages.
        const char* what;
        std::function<void(Tq6b70ViewSession&)> act;
        std::function<void(Tq6b70ViewSession&)> expect;
    };
    const Case cases[] = {
        {"picking PLL output over HSI/1 asks for HSI/2 once the clock is computed",
         [](Tq6b70ViewSession& s) {
             // The bits go into the model first and are then pushed to the view. Closing a combo
             // reads the controls back, so without ModelToClockDlg the old switch positions would
             // overwrite them.
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.dev->ModelToClockDlg(&s.view);
             s.Pick(2004, "PLL output");
         },
         [](Tq6b70ViewSession& s) {
             EXPECT_EQ(s.ctx.messageTexts(),
                       std::vector<std::string>{
                           "The PLL input must be at least 24MHz.\nThe PLL input clock will be changed to 24MHz."});
             EXPECT_EQ(s.pll().pllInSel, 1);
             EXPECT_EQ(s.shown(2005), "HSI/2(24MHz)");
             // The PLL output stood at 0.000 and comes back as 8 MHz, and MCLK follows because it
             // is now taken from the PLL output.
             EXPECT_EQ(s.view.edits.at(2006)->value, "8.000");
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 8.0);
         }},
        {"HSI/1 while MCLK comes from the PLL output becomes HSI/2 in the view",
         [](Tq6b70ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.pll().pllInSel = 1;
             s.pll().mclkSel = 7;
             s.dev->ModelToClockDlg(&s.view);
             s.Pick(2005, "HSI/1(48MHz)");
         },
         [](Tq6b70ViewSession& s) {
             // MCLK already comes from the PLL output here, so the choice is corrected while the
             // view is read. The clock computation never sees HSI/1, and no message appears.
             EXPECT_EQ(s.pll().pllInSel, 1);
             EXPECT_EQ(s.shown(2005), "HSI/2(24MHz)");
             EXPECT_TRUE(s.ctx.messages.shown.empty());
         }},
        {"item 3 of the clock output enables it at 1/6",
         [](Tq6b70ViewSession& s) { s.Pick(2103, "1/6"); },
         [](Tq6b70ViewSession& s) {
             EXPECT_EQ(s.pll().clkoEnable, 1);
             EXPECT_EQ(s.pll().clkoDiv, 2);
             // The divider is 2 * (clkoDiv + 1): a stored 2 gives 6, and the 0.5 MHz of LSI is
             // divided by it.
             EXPECT_DOUBLE_EQ(s.view.clkoHz, 0.5 / 6);
         }},
        {"a PLL output of 48 typed and read at the next close",
         [](Tq6b70ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.pll().pllInSel = 1;
             s.pll().mclkSel = 7;
             s.dev->ModelToClockDlg(&s.view);
             s.view.edits.at(2006)->value = "48";
             // Typing alone changes nothing in the model. Closing this combo is what gets the edit
             // box read.
             s.Pick(2003, "ON");
         },
         [](Tq6b70ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().pllOutHz, 48e6);
             EXPECT_EQ(s.pll().pllCon, 0x00070F00u);
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 48.0);
             EXPECT_EQ(s.view.edits.at(2006)->value, "48.000");
         }},
        {"an empty crystal text is refused as the page's XIN (MHz) refuses it",
         [](Tq6b70ViewSession& s) {
             s.view.edits.at(2008)->value = "";
             s.Pick(2000, "ON");
         },
         [](Tq6b70ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().xinHz, 8e6);
             EXPECT_EQ(Value(s.ctx.grid, "Clock source", "XIN (MHz)"), "8.000");
             // The refused text is replaced by the value still in force, so the view and the model
             // agree again.
             EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XIN (MHz) takes a number from 2 to 16MHz."});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh session for each case keeps the oscillator bits and messages of one case out of
        // the next.
        Tq6b70ViewSession s;
        c.act(s);
        EXPECT_NE(s.ctx.grid.findTopLevel("Clock source"), nullptr) << "the selected page is built again";
        c.expect(s);
    }
}

// A PLL input or MCLK select from a file that lies outside the lists selects nothing in the view,
// and closing another list leaves them as they are.
TEST(TQ6B70xClockView, ChoicesOutsideTheirListsSelectNothing)
{
    Tq6b70ViewSession s;
    // The PLL input list has nine entries, 0 to 8, and the MCLK list eight, 0 to 7, so 11 and 8
    // both lie outside.
    s.pll().pllInSel = 11;
    s.pll().mclkSel = 8;
    s.Recompute();
    EXPECT_EQ(s.combo(2005).sel, -1);
    EXPECT_EQ(s.combo(2004).sel, -1);
    s.Pick(2003, "ON");
    // The selection of -1 must not be written back as a choice; that would lose the file's value
    // as soon as another list is closed.
    EXPECT_EQ(s.pll().pllInSel, 11);
    EXPECT_EQ(s.pll().mclkSel, 8);
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 0.0);
}

TEST(TQ6B70xClockView, DrawingOfANewProject)
{
    Tq6b70ViewSession s;
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    // The shown frequencies, in MHz, are all below 1 MHz, so red.
    EXPECT_EQ(dc.calls, PllTreeDrawing({.hsiNote = "(48MHz)",
                                        .mclk = {"MCLK (500.000kHz)", true},
                                        .pclk = {"PCLK (500.000kHz)", true},
                                        .clko = {"CLKO (0.000kHz)", true}}));
}

TEST(TQ6B70xClockView, OutputTextsAreRedBelowOneOrAboveFortyEightMegahertz)
{
    struct Case {
        const char* what;
        std::function<void(PllFamily&)> set;
        // The whole recorded call, with its position, so that the MCLK, PCLK and CLKO texts cannot
        // be mistaken for one another.
        const char* text;
        bool red;
    };
    // MCLK from the PLL input, XIN undivided: a crystal typed into the view is not held.
    auto fromXin = [](double mhz) {
        // mhz is captured by value because the returned function runs long after fromXin has
        // returned.
        return [mhz](PllFamily& p) {
            p.oscEnable |= kMainOscOn;
            p.xinHz = mhz * 1e6;
            // Input 6 is HSE/1 and MCLK select 6 is the PLL input, so MCLK equals XIN and the PLL
            // itself plays no part.
            p.pllInSel = 6;
            p.mclkSel = 6;
        };
    };
    // Both limits belong to the black range: exactly 1 and exactly 48 MHz are not red. CLKO with
    // clkoDiv 0 halves MCLK, so 2 MHz gives 1 MHz and the 500 kHz of LSI gives 250 kHz, shown in
    // kHz because it is below 1 MHz.
    const Case cases[] = {
        {"MCLK 48 MHz", fromXin(48), "textOut 1200 310 MCLK (48.000MHz)", false},
        {"MCLK 48.5 MHz", fromXin(48.5), "textOut 1200 385 PCLK (48.500MHz)", true},
        {"MCLK 1 MHz", fromXin(1), "textOut 1200 310 MCLK (1.000MHz)", false},
        {"CLKO 1 MHz of a 2 MHz MCLK",
         [fromXin](PllFamily& p) {
             fromXin(2)(p);
             p.clkoEnable = 1;
         },
         "textOut 1200 460 CLKO (1.000MHz)", false},
        {"CLKO 250 kHz", [](PllFamily& p) { p.clkoEnable = 1; }, "textOut 1200 460 CLKO (250.000kHz)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tq6b70ViewSession s;
        c.set(s.pll());
        // The drawing uses the frequencies held by the view, so they must be recomputed after the
        // model is changed directly.
        s.Recompute();
        RecordingDrawContext dc;
        s.dev->DrawClockTree(&s.view, &dc);
        EXPECT_EQ(ColourOf(dc.calls, c.text),
                  c.red ? "setTextColour 255,0,0" : "setTextColour 0,0,0");
    }
}
