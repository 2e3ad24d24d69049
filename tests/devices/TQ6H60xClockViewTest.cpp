// TQ6H60x: the clock configurator on a headless clock view: its controls, model to controls and
// back, and the recorded drawing of the clock tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ClockView.h"
#include "ShellSequences.h"
#include "TQ6H60xFixture.h"
#include "headless/Headless.h"

using namespace h60test;
using namespace tq6h60;

namespace {

// The sample device, current, with its clock view open and the Clock page selected.
struct ViewSession : Session {
    // The Session base and the view member exist before this body runs, so the global pointer can
    // be set first. The page is selected before the controls are made, and each test starts with
    // both the page and the view in place.
    ViewSession()
    {
        g_pClockView = &view;
        Select("Clock");
        dev->CreateClockControls(&view);
    }
    // The body runs before the view member is destroyed, so the global pointer is cleared while
    // the view still exists.
    ~ViewSession() { g_pClockView = nullptr; }

    // The user picks an entry of a list and closes it.
    void Pick(int id, const std::string& text)
    {
        // at() throws for an id that has no list, so a wrong id ends the test instead of creating
        // an empty entry.
        HeadlessCombo& list = *view.combos.at(id);
        const auto at = std::find(list.items.begin(), list.items.end(), text);
        // A failed ASSERT returns from Pick() only; the calling test goes on, with neither the
        // selection nor the change sent to the shell.
        ASSERT_NE(at, list.items.end()) << id << " " << text;
        list.setSelection(static_cast<int>(at - list.items.begin()));
        // Setting the selection alone does not reach the model. This call is the closing of the
        // list, on which the controls are stored and the clock is recomputed.
        ShellSequences::ClockViewChanged(&view);
    }
    // A shell sequence that recomputes, and so shows the clock in the view.
    void Recompute() { ShellSequences::PeripheralSelected(); }

    HeadlessClockView view;
};

}  // namespace

// Pins down the ids, places, entries and first values of the controls for a device on which
// nothing has been set.
TEST(TQ6H60xClockView, ControlsOfANewProject)
{
    ViewSession s;
    std::vector<int> ids;
    for (const auto& [id, list] : s.view.combos)
        ids.push_back(id);
    for (const auto& [id, edit] : s.view.edits)
        ids.push_back(id);
    // Lists and edits are gathered from two maps, so their ids are sorted together before the
    // comparison.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2005, 2006, 2008, 2103}));
    // The list starts at (800, 370), the lower left corner of the MCLK selector in the drawing.
    // Moving one without the other would pull them apart on the screen.
    EXPECT_EQ(s.view.combos.at(2004)->rect, (Rect{800, 370, 920, 390}));
    // The order of the entries is the encoding: the index of an entry is the value of the MCLK
    // source field.
    EXPECT_EQ(s.view.combos.at(2004)->items, (std::vector<std::string>{"LSI", "LSE", "PLL input", "PLL output"}));
    EXPECT_EQ(s.view.combos.at(2005)->rect, (Rect{500, 490, 620, 510}));
    // "OFF" comes first, then the sixteen dividers 1/2 to 1/32 in steps of 2, so entry n stands
    // for CLKODIV n - 1.
    EXPECT_EQ(s.view.combos.at(2103)->items.size(), 17u);
    EXPECT_EQ(s.view.combos.at(2103)->items.back(), "1/32");
    EXPECT_EQ(s.view.edits.at(2008)->rect, (Rect{120, 480, 160, 500}));
    EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
    EXPECT_EQ(s.view.edits.at(2008)->flags, EditCentred);  // no key filter: "7.3728" reaches the page's rule
    // Only the one bit is tested here, so other style flags may be set beside it; the crystal's
    // edit above has to match its flags exactly.
    EXPECT_TRUE(s.view.edits.at(2006)->flags & EditReadOnly);
    EXPECT_EQ(s.view.edits.at(2006)->value, "0.0");
    EXPECT_FALSE(s.view.edits.at(2006)->enabled);  // the PLL is off
    for (int id : {2000, 2001, 2002, 2003, 2004, 2005, 2103})
        EXPECT_EQ(s.view.combos.at(id)->sel, 0) << id;
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 0.0);
}

// One list and one edit fail to be created. Each failure gives one message, the remaining controls
// are still made, and storing the controls later copes with the gap.
TEST(TQ6H60xClockView, AControlThatCannotBeMadeIsReportedAndSkipped)
{
    HeadlessContext ctx;
    auto dev = SampleDevice();
    HeadlessClockView view;
    view.failIds = {2003, 2006};
    dev->CreateClockControls(&view);
    // The text is the same for both failures, although 2003 is a list and 2006 an edit.
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"combo box 생성 error!", "combo box 생성 error!"}));
    EXPECT_EQ(view.combos.count(2003), 0u);
    EXPECT_EQ(view.combos.count(2103), 1u);
    // Set to 1 on purpose: if the missing list were read as entry 0, storing the controls would
    // turn the HSI off and the check below would see it.
    SetClock(*dev, kHsicon, 1);
    dev->ClockDlgToModel(&view);  // the missing list leaves its field alone
    EXPECT_EQ(dev->ClockField(kHsicon), 1u);
}

// The direction from model to controls: fields are set directly, and one shell sequence must carry
// them into lists, edits and the view's frequencies.
TEST(TQ6H60xClockView, ControlsShowTheModel)
{
    ViewSession s;
    SetClock(*s.dev, kHsicon, 1);
    SetClock(*s.dev, kPllEnable, 1);
    SetClock(*s.dev, kPostdiv1, 7);
    SetClock(*s.dev, kOutdiv, 1);
    SetClock(*s.dev, kMclkSource, kMclkPllOut);
    SetClock(*s.dev, kClkoen, 1);
    SetClock(*s.dev, kClkodiv, 1);
    s.Recompute();  // repaints the open view
    // Edit 2006 shows the PLL before OUTDIV, 32 MHz x 8 = 256 MHz, while MCLK below is the output
    // after it, 128 MHz.
    EXPECT_EQ(s.view.edits.at(2006)->value, "256.0");
    EXPECT_TRUE(s.view.edits.at(2006)->enabled);
    EXPECT_EQ(s.view.combos.at(2003)->sel, 1);
    // Entry 3 is "PLL output", the same number as the field value.
    EXPECT_EQ(s.view.combos.at(2004)->sel, 3);
    EXPECT_EQ(s.view.combos.at(2103)->sel, 2);  // "1/4"
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 128e6);
    EXPECT_DOUBLE_EQ(s.view.pclkHz, 128e6);
    // 128 MHz / 4 = 32 MHz. The view holds this in Hz, unlike the page's CLKO value in MHz.
    EXPECT_DOUBLE_EQ(s.view.clkoHz, 32e6);
}

// The direction from controls to model. Each row acts as the user on its own session, then checks
// fields, frequencies and messages; one close stores the edits along with the lists.
TEST(TQ6H60xClockView, ClosingAListStoresEveryControlAndRecomputes)
{
    struct Case {
        const char* what;
        std::function<void(ViewSession&)> act;
        // Takes the session by reference that can be changed, because the CLKO row goes on picking
        // entries between its checks.
        std::function<void(ViewSession&)> expect;
    };
    const Case cases[] = {
        {"HSE on from its list",
         [](ViewSession& s) { s.Pick(2000, "ON"); },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kHsecon), 1u);
             EXPECT_DOUBLE_EQ(s.dev->hseHz, 8e6);
             // Turning the HSE on brings up a message about its pin, which is not selected in the
             // sample device.
             EXPECT_EQ(s.Messages().front(), "Clock : Select XIN(PF6) port");
         }},
        {"MCLK from the PLL input on the HSE",
         [](ViewSession& s) {
             // Every Pick() is a close of its own, so the model passes through the states in
             // between: after the second pick the PLL input is the HSE, while MCLK still comes
             // from the LSI.
             s.Pick(2000, "ON");
             s.Pick(2005, "HSE");
             s.Pick(2004, "PLL input");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kPllSource), 1u);
             EXPECT_DOUBLE_EQ(s.dev->mclkHz, 8e6);
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 8e6);
             EXPECT_EQ(s.Value("Clock control reg.", "MCLK(MHz)"), "8.000");
         }},
        {"a crystal typed takes effect at the next close",
         [](ViewSession& s) {
             // Writing the edit's value sends nothing to the shell; the model takes it over when
             // the next list is closed, whichever list that is.
             s.view.edits.at(2008)->value = "12.5";
             s.Pick(2000, "ON");
         },
         [](ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.dev->ClockValue(kXin), 12.5);
             EXPECT_DOUBLE_EQ(s.dev->hseHz, 12.5e6);
             // The edit is rewritten from the model after the close, so the typed text comes back
             // with three decimals.
             EXPECT_EQ(s.view.edits.at(2008)->value, "12.500");
         }},
        {"a crystal that is no number is refused as the page's XIN(MHz) refuses it, and keeps its value",
         [](ViewSession& s) {
             s.view.edits.at(2008)->value = "abc";
             s.Pick(2000, "ON");
         },
         [](ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.dev->ClockValue(kXin), 8.0);
             // Refusing the crystal does not stop the rest of the store: the HSE picked in the
             // same close is on and runs at the old 8 MHz.
             EXPECT_DOUBLE_EQ(s.dev->hseHz, 8e6);
             EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
             // The whole list of messages is compared, so the refusal must be reported exactly
             // once and the pin message must not appear in this list.
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XIN(MHz) takes a number above 0 up to 16MHz."});
         }},
        {"CLKO OFF keeps the divider, 1/6 turns the output on",
         [](ViewSession& s) {
             // "1/10" is entry 5, so CLKODIV becomes 4. "OFF" then clears CLKOEN only and leaves
             // the 4 in place.
             s.Pick(2103, "1/10");
             s.Pick(2103, "OFF");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kClkoen), 0u);
             EXPECT_EQ(s.dev->ClockField(kClkodiv), 4u);
             s.Pick(2103, "1/6");
             EXPECT_EQ(s.dev->ClockField(kClkoen), 1u);
             EXPECT_EQ(s.dev->ClockField(kClkodiv), 2u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewSession s;
        // The grid is emptied after the session is set up, so rows found after the action can only
        // come from a rebuild of the page.
        s.ctx.grid.removeAll();
        c.act(s);
        EXPECT_GT(s.ctx.grid.topLevelCount(), 0) << "the selected page is rebuilt";
        c.expect(s);
    }
}

// Compares every drawing call with a recorded list. The order counts as much as the calls, since
// pens and text colours stay in force until they are changed.
TEST(TQ6H60xClockView, DrawingOfANewProject)
{
    ViewSession s;
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    // Coordinates belong together across the groups: the HSE box spans x 220 to 300 and y 500 to
    // 560, so its wire starts at (300, 530), the middle of its right edge. A box that moves needs
    // its texts, wires and lists moved with it.
    const std::vector<std::string> expected = {
        // 1: the chip's edge, then the thin pen
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900", "setPen 1 0,0,0",
        // 2, 3: crystals and their texts
        "drawBitmap 327 157 500 255,255,255", "drawBitmap 327 157 300 255,255,255", "textOut 120 460 MainOSC",
        "textOut 165 480 MHz", "textOut 120 260 SubOSC", "textOut 120 280 32kHz",
        // 4 to 7: oscillator boxes; the HSE shows its nominal frequency
        "rectangle 220 500 300 560", "textOut 230 510 HSE", "textOut 230 530 8.000MHz", "rectangle 220 300 300 360",
        "textOut 230 310 LSE", "textOut 230 330 (32kHz)", "rectangle 220 200 300 260", "textOut 230 210 LSI",
        "textOut 230 230 (500kHz)", "rectangle 220 400 300 460", "textOut 230 410 HSI", "textOut 230 430 (32MHz)",
        // 8: MCLK selector
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 LSI", "textOut 805 270 LSE", "textOut 805 300 PLL In", "textOut 805 330 PLL Out",
        "setPen 1 0,0,0",
        // 9: LSI and LSE to it
        "moveTo 300 230", "lineTo 500 230", "lineTo 500 250", "lineTo 800 250", "moveTo 300 330", "lineTo 500 330",
        "lineTo 500 280", "lineTo 800 280",
        // 10: PLL source selector, its inputs, the PLL input and output to the MCLK selector
        "setPen 2 0,0,0", "moveTo 500 400", "lineTo 500 490", "lineTo 580 460", "lineTo 580 430", "lineTo 500 400",
        "textOut 505 420 HSI", "textOut 505 450 HSE", "setPen 1 0,0,0", "moveTo 300 430", "lineTo 500 430",
        "moveTo 300 530", "lineTo 470 530", "lineTo 470 460", "lineTo 500 460", "moveTo 580 445", "lineTo 600 445",
        "lineTo 600 310", "lineTo 800 310", "moveTo 580 445", "lineTo 750 445", "lineTo 750 340", "lineTo 800 340",
        // 11: PLL box
        "rectangle 630 415 730 475", "textOut 640 425 PLL", "textOut 690 445 MHz",
        // 12: buses
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370", "moveTo 990 295",
        "lineTo 990 445", "lineTo 1200 445",
        // 13: output boxes
        "setTextColour 0,0,0", "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK", "rectangle 1200 430 1320 460",
        "textOut 1210 435 CLKO Output",
        // 14: nothing runs, so the three frequencies are red
        "setTextColour 255,0,0", "textOut 1200 310 MCLK=0.000kHz", "setTextColour 255,0,0",
        "textOut 1200 385 PCLK=0.000kHz", "setTextColour 255,0,0", "textOut 1200 460 CLKO=0.000kHz",
        // 15: the context's pen back
        "setPen 1 0,0,0",
    };
    EXPECT_EQ(dc.calls, expected);
}

// Checks the other colour of the frequency texts, with the LSI as MCLK and the HSE switched off.
TEST(TQ6H60xClockView, RunningClocksAreDrawnInBlack)
{
    ViewSession s;
    SetClock(*s.dev, kLsicon, 1);
    SetClock(*s.dev, kClkoen, 1);
    s.dev->SetClockDouble(kXin, 12.0);
    s.Recompute();
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    // The last seven calls are three pairs of colour and text, followed by the pen that is put
    // back.
    const std::vector<std::string> tail(dc.calls.end() - 7, dc.calls.end());
    // MCLK and PCLK are the LSI's 500 kHz; CLKODIV is still 0, which means 1/2, so CLKO is 250
    // kHz.
    EXPECT_EQ(tail, (std::vector<std::string>{"setTextColour 0,0,0", "textOut 1200 310 MCLK=500.000kHz",
                                               "setTextColour 0,0,0", "textOut 1200 385 PCLK=500.000kHz",
                                               "setTextColour 0,0,0", "textOut 1200 460 CLKO=250.000kHz",
                                               "setPen 1 0,0,0"}));
    // The HSE box shows the nominal frequency from XIN, so 12 MHz appears although the HSE is off.
    EXPECT_NE(std::find(dc.calls.begin(), dc.calls.end(), "textOut 230 530 12.000MHz"), dc.calls.end());
}
