// TQ6B75x: the clock configurator on a headless clock view: the controls, model to controls and
// back, and the recorded drawing of the clock tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ClockView.h"
#include "ShellSequences.h"
#include "Tq6b75xFixture.h"
#include "headless/Headless.h"

using namespace b75test;
using namespace tq6b75;

namespace {

// The small fixture's device, current, with the clock view open on it and the Clock page shown.
struct ClockViewSession {
    // The order matters: the device becomes current and the view is registered before anything is
    // computed, and RecalcDerived runs before the controls are made so that they open with
    // up-to-date frequencies. Selecting the Clock entry makes the grid show the page that some
    // cases read.
    ClockViewSession() : dev(SmallTq6b75())
    {
        MakeCurrentDevice(*dev);
        g_pClockView = &view;
        g_nSelPeri = dev->FindPeri("Clock");
        dev->RecalcDerived();
        dev->CreateClockControls(&view);
    }
    // The global points into this object. The destructor body runs before the members are
    // destroyed, so the pointer is cleared while the view still exists and the next session starts
    // without a stale one.
    ~ClockViewSession()
    {
        g_pClockView = nullptr;
        g_nSelPeri = 0;
    }

    // The user picks an entry of a combo box and closes its list.
    void Pick(int id, const std::string& text)
    {
        HeadlessCombo& combo = *view.combos.at(id);
        // Looks the entry up by its text, so a case reads like the user's choice and a changed
        // list fails with the id and text. The ASSERT leaves only Pick, not the calling test.
        const auto at = std::find(combo.items.begin(), combo.items.end(), text);
        ASSERT_NE(at, combo.items.end()) << id << " " << text;
        combo.setSelection(static_cast<int>(at - combo.items.begin()));
        // Setting the selection changes just the control. This call stands for the closing of the
        // list, which moves the controls into the model and recomputes.
        ShellSequences::ClockViewChanged(&view);
    }
    // A shell sequence that recomputes, and so shows the clock in the view.
    void Recompute() { ShellSequences::PeripheralSelected(); }
    int Selected(int id) const { return view.combos.at(id)->sel; }

    // Members are built in this order: the context has to exist before the constructor's
    // initialiser loads the device, and destruction runs the other way round.
    HeadlessContext ctx;
    std::unique_ptr<CDev_TQ6B75x> dev;
    HeadlessClockView view;
};

// Matches a complete line including its leading blanks; a part of a line does not count.
bool HasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(Tq6b75xClockView, ControlsShowTheNewProject)
{
    ClockViewSession s;
    struct Combo {
        int id;
        Rect rect;
        std::vector<std::string> items;
        int selected;
    };
    const std::vector<std::string> osc4 = {"OFF", "1/1", "1/2", "1/4"};
    // Each row gives the control id, its rectangle, the list and the entry selected for a new
    // project. For the source and oscillator boxes the selected position equals the field's value,
    // such as HSECON 1 for "1/1". Box 2103 joins two fields: position 0 is CLKO off, and position
    // n stands for CLKODIV n - 1, a division by 2n.
    const Combo combos[] = {
        {2000, {350, 520, 450, 540}, osc4, 1},
        {2001, {350, 320, 450, 340}, {"OFF", "1/1", "1/2", "1/4", "1/1 DeepSleep", "1/2 DeepSleep", "1/4 DeepSleep"}, 0},
        {2002, {350, 220, 450, 240}, osc4, 1},
        {2003, {350, 420, 450, 440}, {"OFF", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32"}, 1},
        {2005, {500, 490, 600, 510}, {"HSI", "HSE"}, 0},
        {2004, {800, 370, 900, 390}, {"LSI", "LSE", "PLL In", "PLL Out"}, 0},
        {2103, {1000, 435, 1100, 455}, {"OFF", "1/2", "1/4", "1/6", "1/8", "1/10", "1/12", "1/14", "1/16", "1/18",
                                        "1/20", "1/22", "1/24", "1/26", "1/28", "1/30", "1/32"}, 0},
    };
    // Checks the number of boxes first, so that one not in the table is noticed too.
    EXPECT_EQ(s.view.combos.size(), std::size(combos));
    for (const Combo& c : combos) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(s.view.combos.count(c.id), 1u);
        EXPECT_EQ(s.view.combos.at(c.id)->rect, c.rect);
        EXPECT_EQ(s.view.combos.at(c.id)->items, c.items);
        EXPECT_EQ(s.Selected(c.id), c.selected);
    }
    ASSERT_EQ(s.view.edits.size(), 2u);
    const HeadlessEdit& xtal = *s.view.edits.at(2018);
    EXPECT_EQ(xtal.rect, (Rect{120, 480, 160, 500}));
    // Compared for equality, not by mask, so that an added flag such as a key filter would fail.
    EXPECT_EQ(xtal.flags, EditCentred);  // no key filter: "12.5" reaches the page's rule
    EXPECT_EQ(xtal.value, "8.000");
    const HeadlessEdit& pll = *s.view.edits.at(2006);
    EXPECT_EQ(pll.rect, (Rect{640, 445, 690, 470}));
    EXPECT_TRUE(pll.flags & EditDisabled);
    EXPECT_EQ(pll.value, "0.000");  // the PLL is off
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 750000.0);
    EXPECT_DOUBLE_EQ(s.view.pclkHz, 750000.0);
    // CLKO is off in a new project and has never been computed, so the view gets 0 and not 750 kHz
    // over some divider.
    EXPECT_DOUBLE_EQ(s.view.clkoHz, 0.0);
}

TEST(Tq6b75xClockView, AControlThatCannotBeMadeIsReportedAndLeftAlone)
{
    HeadlessContext ctx;
    auto dev = SmallTq6b75();
    MakeCurrentDevice(*dev);
    HeadlessClockView view;
    // One combo box and one edit are made to fail. Both failures report the same text, hence two
    // equal messages below.
    view.failIds = {2001, 2018};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"combo box 생성 error!", "combo box 생성 error!"}));
    EXPECT_EQ(view.combos.count(2001), 0u);
    EXPECT_EQ(view.combos.count(2103), 1u);  // the ones after it are still made
    // Set in the model after the controls were made, so no control knows of it. If the absent box
    // were read as "nothing selected", the transfer below would overwrite the 2.
    SetClock(*dev, kLsecon, 2);
    // Called directly because this view was never registered as the open one; only the transfer
    // from controls to model is under test.
    dev->ClockDlgToModel(&view);
    EXPECT_EQ(dev->ClockField(kLsecon), 2u);
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtalValue), 8.0);
    EXPECT_EQ(dev->ClockField(kHsecon), 1u);  // read back from its combo box
}

// Each case acts on a session of its own and then inspects it. One closed list has to store the
// other controls as well, which the cases with a typed crystal rely on.
TEST(Tq6b75xClockView, ClosingAComboStoresEveryControlAndRecomputes)
{
    struct Case {
        const char* what;
        std::function<void(ClockViewSession&)> act;
        std::function<void(ClockViewSession&)> expect;
    };
    const Case cases[] = {
        {"MCLK from the PLL input",
         [](ClockViewSession& s) { s.Pick(2004, "PLL In"); },
         [](ClockViewSession& s) {
             // The choice must arrive in the field, in the computed 48 MHz of the HSI, in the view
             // and in the property page, which shows it without being selected again.
             EXPECT_EQ(s.dev->ClockField(kMclksel), 2u);
             EXPECT_DOUBLE_EQ(s.dev->mclkFreq, 48e6);
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 48e6);
             EXPECT_EQ(Value(s.ctx.grid, "Clock source control", "MCLKSEL"), "PLL In");
             EXPECT_EQ(Value(s.ctx.grid, "Clock source control", "MCLK(MHz)"), "48.000");
         }},
        {"LSE 1/2 in deep sleep",
         [](ClockViewSession& s) { s.Pick(2001, "1/2 DeepSleep"); },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kLsecon), 5u);
             EXPECT_DOUBLE_EQ(s.dev->lseFreq, 16384.0);
         }},
        {"CLKO off keeps its divider",
         [](ClockViewSession& s) {
             // "1/6" is stored as CLKODIV 2, since (2 + 1) x 2 = 6. "OFF" then clears CLKOEN
             // alone; deriving the divider from list position 0 would lose the 2.
             s.Pick(2103, "1/6");
             s.Pick(2103, "OFF");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kClkoen), 0u);
             EXPECT_EQ(s.dev->ClockField(kClkodiv), 2u);
             EXPECT_DOUBLE_EQ(s.view.clkoHz, 125000.0);  // the value it had, 750 kHz / 6
             s.Pick(2103, "1/32");
             // Picking a divider also switches the output back on: 1/32 is CLKODIV 15, at position
             // 16 because "OFF" takes position 0.
             EXPECT_EQ(s.dev->ClockField(kClkoen), 1u);
             EXPECT_EQ(s.dev->ClockField(kClkodiv), 15u);
             EXPECT_EQ(s.Selected(2103), 16);
         }},
        {"a crystal typed takes effect at the next close",
         [](ClockViewSession& s) {
             // Typing alone stores nothing. The first Pick carries the text into the model along
             // with its own choice, and the recompute writes it back with three decimals,
             // "12.500".
             s.view.edits.at(2018)->value = "12.5";
             s.Pick(2005, "HSE");
             s.Pick(2004, "PLL In");
         },
         [](ClockViewSession& s) {
             EXPECT_DOUBLE_EQ(ClockValue(*s.dev, kXtalValue), 12.5);
             EXPECT_EQ(s.view.edits.at(2018)->value, "12.500");
             EXPECT_DOUBLE_EQ(s.dev->mclkFreq, 12.5e6);
             EXPECT_EQ(s.Selected(2005), 1);
         }},
        {"a crystal that is no number is refused as the page's XTAL(MHz) refuses it",
         [](ClockViewSession& s) {
             s.view.edits.at(2018)->value = "abc";
             s.Pick(2000, "1/2");
         },
         [](ClockViewSession& s) {
             EXPECT_DOUBLE_EQ(ClockValue(*s.dev, kXtalValue), 8.0);
             EXPECT_EQ(s.view.edits.at(2018)->value, "8.000");
             // Only the crystal is refused: the HSE divider picked in the same close is still
             // stored, and the edit returns to the model's 8.000.
             EXPECT_EQ(s.dev->ClockField(kHsecon), 2u);
             EXPECT_FALSE(HasLine(s.ctx.output.lines, "    Clock : Set XTAL value error"));
             // One refusal gives one message box, and the check list stays free of a crystal error
             // because the bad text never reached the model.
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XTAL(MHz) takes a number from 2 to 16MHz."});
         }},
        {"the PLL output shows in its edit",
         [](ClockViewSession& s) {
             // This writes to the model behind the controls' back. Without the Recompute that
             // follows, Pick would store the old selections, among them HSI as the PLL source,
             // over the settings just made.
             Pll48FromHse(*s.dev);
             s.Recompute();  // the page's edit: the controls follow
             s.Pick(2004, "PLL Out");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.view.edits.at(2006)->value, "48.000");
             EXPECT_EQ(s.Selected(2005), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockViewSession s;
        c.act(s);
        c.expect(s);
        EXPECT_GT(s.view.invalidations, 0) << "the recompute repaints the view";
    }
}

TEST(Tq6b75xClockView, DrawingOfANewProject)
{
    ClockViewSession s;
    RecordingDrawContext dc;
    // The constructor has already computed the clocks, so the tree can be drawn at once.
    s.dev->DrawClockTree(&s.view, &dc);
    // The recorded calls in drawing order, one string for each call. Thick shapes are drawn with
    // pen width 2 and followed by a return to width 1, so a lost or moved setPen would change the
    // lines after it. Frequencies below 1 MHz are written in kHz.
    const std::vector<std::string> expected = {
        // 1, 2: the chip's edge
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900", "setPen 1 0,0,0",
        // 3, 4: crystals and their texts
        "drawBitmap 327 157 500 255,255,255", "drawBitmap 327 157 300 255,255,255", "textOut 120 460 MainOSC",
        "textOut 165 480 MHz", "textOut 120 260 SubOSC", "textOut 120 280 32kHz",
        // 5 to 8: oscillator boxes
        "rectangle 220 500 300 560", "textOut 230 510 HSE", "textOut 230 530 8.000MHz",
        "rectangle 220 300 300 360", "textOut 230 310 LSE", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 LSI", "textOut 230 230 (750kHz)",
        "rectangle 220 400 300 460", "textOut 230 410 HSI", "textOut 230 430 (48MHz)",
        // 9: MCLK selector
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 LSI", "textOut 805 270 LSE", "textOut 805 300 PLL In", "textOut 805 330 PLL Out",
        "setPen 1 0,0,0",
        // 10: LSI and LSE to it
        "moveTo 300 230", "lineTo 500 230", "lineTo 500 250", "lineTo 800 250",
        "moveTo 300 330", "lineTo 500 330", "lineTo 500 280", "lineTo 800 280",
        // 11: PLL source selector
        "setPen 2 0,0,0", "moveTo 500 400", "lineTo 500 490", "lineTo 580 460", "lineTo 580 430", "lineTo 500 400",
        "textOut 505 420 HSI", "textOut 505 450 HSE", "setPen 1 0,0,0",
        // 12: HSI and HSE to it
        "moveTo 300 430", "lineTo 500 430", "moveTo 300 530", "lineTo 470 530", "lineTo 470 460", "lineTo 500 460",
        // 13: PLL In and PLL Out to the MCLK selector
        "moveTo 580 445", "lineTo 600 445", "lineTo 600 310", "lineTo 800 310",
        "moveTo 580 445", "lineTo 750 445", "lineTo 750 340", "lineTo 800 340",
        // 14: PLL box
        "rectangle 630 415 730 475", "textOut 640 425 PLL", "textOut 690 445 MHz",
        // 15: MCLK to the buses and the clock output
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370",
        "moveTo 990 295", "lineTo 990 445", "lineTo 1200 445",
        // 16, 17: output boxes
        "setTextColour 0,0,0", "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK", "rectangle 1200 430 1320 460",
        "textOut 1210 435 CLKO Output",
        // 18: frequencies; CLKO is off, so 0 and red
        "setTextColour 0,0,0", "textOut 1200 310 MCLK=750.000kHz", "setTextColour 0,0,0",
        "textOut 1200 385 PCLK=750.000kHz", "setTextColour 255,0,0", "textOut 1200 460 CLKO=0.000kHz",
        // 19: the context's pen back
        "setPen 1 0,0,0",
    };
    // An exact comparison: a call that is added, dropped or moved fails, even where the picture
    // would look the same.
    EXPECT_EQ(dc.calls, expected);
}

TEST(Tq6b75xClockView, FrequenciesAboveTheLimitAreRed)
{
    const struct {
        const char* what;
        std::uint32_t postdiv1;  // of the 48 MHz PLL from the HSE: (N1 + 1) MHz
        const char* mclk;
        bool red;
    } cases[] = {
        {"48 MHz is allowed", 47, "MCLK=48.000MHz", false},
        {"49 MHz is over", 48, "MCLK=49.000MHz", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClockViewSession s;
        Pll48FromHse(*s.dev);
        // Has to follow Pll48FromHse, which sets N1 to 47 itself. 48 then means 49 x 8 / 4 / 2 =
        // 49 MHz.
        SetClock(*s.dev, kPostdiv1, c.postdiv1);
        // Brings the frequencies up to date, in the view as well, before the tree is drawn.
        s.Recompute();
        RecordingDrawContext dc;
        s.dev->DrawClockTree(&s.view, &dc);
        const auto at = std::find(dc.calls.begin(), dc.calls.end(), std::string("textOut 1200 310 ") + c.mclk);
        ASSERT_NE(at, dc.calls.end());
        // The colour is set just before the frequency text, so the preceding call tells it. The
        // chip's edge is drawn first, so a call always precedes the text. The two cases place the
        // limit: exactly 48 MHz stays black.
        EXPECT_EQ(*(at - 1), c.red ? "setTextColour 255,0,0" : "setTextColour 0,0,0");
    }
}
