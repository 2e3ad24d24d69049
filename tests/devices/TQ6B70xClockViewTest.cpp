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

struct Tq6b70ViewSession : ClockViewSession {
    explicit Tq6b70ViewSession(bool current = true) : ClockViewSession(tq6b70test::SmallTq6b70(), current) {}
};

// The call before the text `text` of a drawing: its colour.
std::string ColourOf(const std::vector<std::string>& calls, const std::string& text)
{
    const auto at = std::find(calls.begin(), calls.end(), text);
    if (at == calls.end() || at == calls.begin())
        return "<no " + text + ">";
    return *(at - 1);
}

}  // namespace

TEST(TQ6B70xClockView, ControlsShowANewProject)
{
    Tq6b70ViewSession s;
    const std::pair<int, Rect> rects[] = {
        {2000, {350, 520, 450, 540}}, {2001, {350, 320, 450, 340}}, {2002, {350, 220, 450, 240}},
        {2003, {350, 420, 450, 440}}, {2004, {800, 370, 900, 390}}, {2005, {500, 490, 600, 510}},
        {2103, {1000, 435, 1100, 455}},
    };
    for (const auto& [id, rect] : rects)
        EXPECT_EQ(s.combo(id).rect, rect) << id;
    EXPECT_EQ(s.view.edits.at(2008)->rect, (Rect{120, 480, 160, 500}));
    EXPECT_EQ(s.view.edits.at(2006)->rect, (Rect{640, 445, 690, 470}));
    EXPECT_EQ(s.view.combos.size() + s.view.edits.size(), 9u);

    EXPECT_EQ(s.shown(2002), "ON");
    for (int id : {2000, 2001, 2003})
        EXPECT_EQ(s.shown(id), "OFF") << id;
    EXPECT_EQ(s.combo(2005).items,
              (std::vector<std::string>{"HSI/1(48MHz)", "HSI/2(24MHz)", "HSI/4(12MHz)", "HSI/8(6MHz)", "HSI/16(3MHz)",
                                        "HSI/32(1.5MHz)", "HSE/1", "HSE/2", "HSE/4"}));
    EXPECT_EQ(s.shown(2005), "HSI/1(48MHz)");
    EXPECT_EQ(s.combo(2004).items,
              (std::vector<std::string>{"LSI(500K)", "LSI(500K/2)", "LSI(500K/4)", "SubOSC(SXIN)", "SubOSC(SXIN/2)",
                                        "SubOSC(SXIN/4)", "PLL input", "PLL output"}));
    EXPECT_EQ(s.shown(2004), "LSI(500K)");
    EXPECT_EQ(s.shown(2103), "OFF");
    EXPECT_EQ(s.combo(2103).items.size(), 17u);
    EXPECT_EQ(s.view.edits.at(2008)->value, "8.000");
    EXPECT_EQ(s.view.edits.at(2006)->value, "0.000");
    // The shown frequencies are kept in MHz.
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 0.5);
    EXPECT_DOUBLE_EQ(s.view.pclkHz, 0.5);
    EXPECT_DOUBLE_EQ(s.view.clkoHz, 0.0);
}

TEST(TQ6B70xClockView, AControlThatCannotBeMadeIsReportedAndNeverAddressed)
{
    HeadlessContext ctx;
    auto dev = tq6b70test::SmallTq6b70();
    HeadlessClockView view;
    view.failIds = {2002};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"combo box 생성 error!"});
    EXPECT_EQ(view.combos.count(2002), 0u);
    EXPECT_EQ(view.combos.count(2103), 1u) << "the controls after it are made";
    // A combo box closing while one control is missing reads the others and leaves the LSI bit.
    view.combos.at(2000)->setSelection(1);
    dev->ClockDlgToModel(&view);
    EXPECT_EQ(Pll(*dev).oscEnable, kLsiOn | kMainOscOn);
}

TEST(TQ6B70xClockView, ClosingAComboReadsEveryControlBack)
{
    struct Case {
        const char* what;
        std::function<void(Tq6b70ViewSession&)> act;
        std::function<void(Tq6b70ViewSession&)> expect;
    };
    const Case cases[] = {
        {"picking PLL output over HSI/1 asks for HSI/2 once the clock is computed",
         [](Tq6b70ViewSession& s) {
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
             EXPECT_EQ(s.pll().pllInSel, 1);
             EXPECT_EQ(s.shown(2005), "HSI/2(24MHz)");
             EXPECT_TRUE(s.ctx.messages.shown.empty());
         }},
        {"item 3 of the clock output enables it at 1/6",
         [](Tq6b70ViewSession& s) { s.Pick(2103, "1/6"); },
         [](Tq6b70ViewSession& s) {
             EXPECT_EQ(s.pll().clkoEnable, 1);
             EXPECT_EQ(s.pll().clkoDiv, 2);
             EXPECT_DOUBLE_EQ(s.view.clkoHz, 0.5 / 6);
         }},
        {"a PLL output of 48 typed and read at the next close",
         [](Tq6b70ViewSession& s) {
             s.pll().oscEnable |= kHsiOn | kPllOn;
             s.pll().pllInSel = 1;
             s.pll().mclkSel = 7;
             s.dev->ModelToClockDlg(&s.view);
             s.view.edits.at(2006)->value = "48";
             s.Pick(2003, "ON");
         },
         [](Tq6b70ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().pllOutHz, 48e6);
             EXPECT_EQ(s.pll().pllCon, 0x00070F00u);
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 48.0);
             EXPECT_EQ(s.view.edits.at(2006)->value, "48.000");
         }},
        {"an empty crystal text is 0 Hz, shown as Stop on the page",
         [](Tq6b70ViewSession& s) {
             s.view.edits.at(2008)->value = "";
             s.Pick(2000, "ON");
         },
         [](Tq6b70ViewSession& s) {
             EXPECT_DOUBLE_EQ(s.pll().xinHz, 0.0);
             EXPECT_EQ(Value(s.ctx.grid, "Clock source", "XIN (MHz)"), "Stop");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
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
    s.pll().pllInSel = 11;
    s.pll().mclkSel = 8;
    s.Recompute();
    EXPECT_EQ(s.combo(2005).sel, -1);
    EXPECT_EQ(s.combo(2004).sel, -1);
    s.Pick(2003, "ON");
    EXPECT_EQ(s.pll().pllInSel, 11);
    EXPECT_EQ(s.pll().mclkSel, 8);
    EXPECT_DOUBLE_EQ(s.view.mclkHz, 0.0);
}

TEST(TQ6B70xClockView, DrawingOfANewProject)
{
    Tq6b70ViewSession s;
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    const std::vector<std::string> expected = {
        // 1: the chip's edge, then the thin pen
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900", "setPen 1 0,0,0",
        // 2, 3: crystals and their texts
        "drawBitmap 327 157 500 255,255,255", "drawBitmap 327 157 300 255,255,255", "textOut 120 460 MainOSC",
        "textOut 165 480 MHz", "textOut 120 260 SubOSC", "textOut 120 280 32kHz",
        // 4: oscillator boxes
        "rectangle 220 500 300 560", "textOut 230 510 HSE", "textOut 230 530 8.000MHz",
        "rectangle 220 300 300 360", "textOut 230 310 LSE", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 LSI", "textOut 230 230 (500kHz)",
        "rectangle 220 400 300 460", "textOut 230 410 HSI", "textOut 230 430 (48MHz)",
        // 5: MCLK selector and LSI and LSE to it
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 LSI", "textOut 805 270 LSE", "textOut 805 300 HSI/HSE", "textOut 805 330 PLL",
        "setPen 1 0,0,0",
        "moveTo 300 230", "lineTo 500 230", "lineTo 500 250", "lineTo 800 250",
        "moveTo 300 330", "lineTo 500 330", "lineTo 500 280", "lineTo 800 280",
        // 6: PLL input selector, HSI and HSE to it
        "setPen 2 0,0,0", "moveTo 500 400", "lineTo 500 490", "lineTo 580 460", "lineTo 580 430", "lineTo 500 400",
        "textOut 505 420 HSI", "textOut 505 450 HSE", "setPen 1 0,0,0",
        "moveTo 300 430", "lineTo 500 430", "moveTo 300 530", "lineTo 470 530", "lineTo 470 460", "lineTo 500 460",
        // 7: its output to the MCLK selector
        "moveTo 580 445", "lineTo 600 445", "lineTo 600 310", "lineTo 800 310",
        "moveTo 580 445", "lineTo 750 445", "lineTo 750 340", "lineTo 800 340",
        // 8: PLL box
        "rectangle 630 415 730 475", "textOut 640 425 PLL", "textOut 690 445 MHz",
        // 9: MCLK to the buses and the clock output
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370",
        "moveTo 990 295", "lineTo 990 445", "lineTo 1200 445",
        // 10: output boxes
        "setTextColour 0,0,0", "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK", "rectangle 1200 430 1320 460",
        "textOut 1210 435 CLKO Output",
        // 11: frequencies, all below 1 MHz, so red
        "setTextColour 255,0,0", "textOut 1200 310 MCLK (500.000kHz)", "setTextColour 255,0,0",
        "textOut 1200 385 PCLK (500.000kHz)", "setTextColour 255,0,0", "textOut 1200 460 CLKO (0.000kHz)",
        // 12: the context's pen back
        "setPen 1 0,0,0",
    };
    EXPECT_EQ(dc.calls, expected);
}

TEST(TQ6B70xClockView, OutputTextsAreRedBelowOneOrAboveFortyEightMegahertz)
{
    struct Case {
        const char* what;
        std::function<void(PllFamily&)> set;
        const char* text;
        bool red;
    };
    // MCLK from the PLL input, XIN undivided: a crystal typed into the view is not held.
    auto fromXin = [](double mhz) {
        return [mhz](PllFamily& p) {
            p.oscEnable |= kMainOscOn;
            p.xinHz = mhz * 1e6;
            p.pllInSel = 6;
            p.mclkSel = 6;
        };
    };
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
        s.Recompute();
        RecordingDrawContext dc;
        s.dev->DrawClockTree(&s.view, &dc);
        EXPECT_EQ(ColourOf(dc.calls, c.text),
                  c.red ? "setTextColour 255,0,0" : "setTextColour 0,0,0");
    }
}
