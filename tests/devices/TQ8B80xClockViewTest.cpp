// TQ8B80x: the clock configurator on a headless clock view: its twelve controls, model to
// controls and back, and the recorded drawing of the clock tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "AppContext.h"
#include "ClockView.h"
#include "EditAcceptance.h"
#include "ShellSequences.h"
#include "TQ8B80xFixture.h"
#include "headless/Headless.h"

using namespace tq8b80test;
using namespace tq8b80;

namespace {

// The sample device, current, with its clock view open and the Clock page selected.
struct ViewSession : Session {
    // The view is a member, so it already exists when this body runs. It is published in the
    // global before the Clock page is selected and the controls are made, so nothing here runs
    // without a view. The selection and the control values asserted later all start from this
    // state.
    ViewSession()
    {
        g_pClockView = &view;
        Select("Clock");
        dev->CreateClockControls(&view);
    }
    // The body of a destructor runs before the members go, so the global is cleared while the view
    // still exists and never points at a dead one.
    ~ViewSession() { g_pClockView = nullptr; }

    // The user picks an entry of a list and closes it.
    void Pick(int id, const std::string& text)
    {
        // An unknown id makes at() throw, so a mistyped id fails the test instead of passing
        // unseen.
        HeadlessCombo& list = *view.combos.at(id);
        const auto at = std::find(list.items.begin(), list.items.end(), text);
        // A failed ASSERT returns from Pick only. The calling test goes on, with the list left as
        // it was and no close played.
        ASSERT_NE(at, list.items.end()) << id << " " << text;
        // The selection is the entry's zero-based place in the list: "PLL" in list 2004 gives 2.
        list.setSelection(static_cast<int>(at - list.items.begin()));
        // Setting the selection is only half of the user's action. This call plays the closing of
        // the list, at which the device reads all the controls, the PLL box included, and
        // recomputes.
        ShellSequences::ClockViewChanged(&view);
    }
    // A shell sequence that recomputes, and so shows the clock in the view.
    void Recompute() { ShellSequences::PeripheralSelected(); }
    // Gives the zero-based entry, or -1 when the list shows no selection.
    int Selected(int id) const { return view.combos.at(id)->sel; }

    HeadlessClockView view;
};

}  // namespace

// Compares place, entries and initial selection of the eleven lists, then the one edit box, which
// makes twelve controls. The frequencies at the end follow from the selections: MCLK is on ROSC at
// 1 MHz and both bus dividers are 1/1.
TEST(TQ8B80xClockView, ControlsOfANewProject)
{
    ViewSession s;
    struct Control {
        int id;
        Rect rect;
        std::vector<std::string> items;
        // Zero-based index into items, so 1 for the crystal list means "8MHz".
        int selected;
    };
    const Control controls[] = {
        {2019, {90, 458, 170, 478}, {"4MHz", "8MHz", "10MHz"}, 1},  // above the crystal, left of the edge
        {2000, {350, 520, 430, 540}, {"OFF", "ON"}, 1},
        {2001, {350, 320, 430, 340}, {"OFF", "1/1", "1/2"}, 1},
        {2002, {350, 220, 430, 240}, {"OFF", "1/1", "1/2"}, 1},
        {2003, {350, 420, 430, 440}, {"OFF", "ON"}, 1},
        {2004, {800, 370, 880, 390}, {"ROSC", "SXOSC", "PLL", "PLL bypass"}, 0},
        {2005, {500, 490, 580, 510}, {"IOSC16", "MXOSC"}, 0},
        {2100, {900, 285, 980, 305}, {"1/1", "1/2", "1/4"}, 0},
        {2101, {1000, 360, 1080, 380}, {"1/1", "1/2"}, 0},
        {2102, {1000, 165, 1080, 185}, {"PLL", "MCLK"}, 0},
        {2103, {1100, 110, 1180, 130}, {"OFF", "1/1", "1/2", "1/4", "1/6", "1/8", "1/10", "1/12", "1/14", "1/16",
                                        "1/18", "1/20", "1/22", "1/24", "1/26", "1/28", "1/30"}, 0},
    };
    // The loop below finds only missing or wrong lists; this count also catches one too many.
    EXPECT_EQ(s.view.combos.size(), std::size(controls));
    for (const Control& c : controls) {
        SCOPED_TRACE(c.id);
        // Has to stop the test here, because the at() calls below would throw for a missing list.
        ASSERT_EQ(s.view.combos.count(c.id), 1u);
        EXPECT_EQ(s.view.combos.at(c.id)->rect, c.rect);
        EXPECT_EQ(s.view.combos.at(c.id)->items, c.items);
        EXPECT_EQ(s.Selected(c.id), c.selected);
    }
    ASSERT_EQ(s.view.edits.size(), 1u);
    const HeadlessEdit& pll = *s.view.edits.at(2006);
    EXPECT_EQ(pll.rect, (Rect{690, 445, 725, 470}));
    EXPECT_EQ(pll.flags, EditCentred);  // takes what is typed: "48.4" reaches the device whole
    EXPECT_EQ(pll.value, "32");
    // These three are in Hz. The clock output below is held in MHz in spite of its name, and is 0
    // because its list stands at "OFF".
    EXPECT_EQ(s.view.mclkHz, 1e6);
    EXPECT_EQ(s.view.hclkHz, 1e6);
    EXPECT_EQ(s.view.pclkHz, 1e6);
    EXPECT_EQ(s.view.clkoHz, 0.0);
}

// One list and the edit box fail to be made. Each failure gives one message, the other controls
// are still made, and reading the view back must cope with the gaps.
TEST(TQ8B80xClockView, AControlThatCannotBeMadeIsReportedAndSkipped)
{
    // Built by hand instead of with ViewSession, whose constructor makes the controls at once:
    // failIds has to be set before that.
    HeadlessContext ctx;
    auto dev = SampleDevice();
    HeadlessClockView view;
    view.failIds = {2004, 2006};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"combo box 생성 error!", "combo box 생성 error!"}));
    EXPECT_EQ(view.combos.count(2004), 0u);
    EXPECT_EQ(view.combos.count(2103), 1u);
    // A value other than the initial 0, so that a missing list read as its first entry would show
    // up as a change.
    SetClock(*dev, kMclksel, 2);
    dev->ClockDlgToModel(&view);  // the missing controls leave their fields alone
    EXPECT_EQ(dev->ClockField(kMclksel), 2u);
    EXPECT_EQ(dev->ClockValue(kPllOutMHz), 32.0);
}

// Each case acts on a fresh session and then checks it. The checks get the session non-const
// because some go on picking entries to test a second step.
TEST(TQ8B80xClockView, ClosingAListStoresEveryControlAndRecomputes)
{
    struct Case {
        const char* what;
        std::function<void(ViewSession&)> act;
        std::function<void(ViewSession&)> expect;
    };
    const Case cases[] = {
        {"MCLK from the PLL", [](ViewSession& s) { s.Pick(2004, "PLL"); },
         [](ViewSession& s) {
             // The field holds the place of the entry in the list: ROSC 0, SXOSC 1, PLL 2, PLL
             // bypass 3.
             EXPECT_EQ(s.dev->ClockField(kMclksel), 2u);
             EXPECT_EQ(s.dev->mclkHz, 32e6);
             EXPECT_EQ(s.view.mclkHz, 32e6);
             EXPECT_EQ(s.Value("BUS Clock Settings", "MCLKSEL"), "PLL");
             EXPECT_EQ(s.Value("BUS Clock Settings", "MCLK(MHz)"), "32.000");
         }},
        {"a PLL output typed takes effect at the next close",
         [](ViewSession& s) {
             // Writing the text plays no event, so the device learns of it only when some list
             // closes, here one that has nothing to do with the PLL.
             s.view.edits.at(2006)->value = "100";
             s.Pick(2102, "MCLK");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockValue(kPllOutMHz), 100.0);
             EXPECT_EQ(s.Value("PLL Control", "PLL Out(MHz)"), "100");
             EXPECT_EQ(s.dev->ClockField(kClkosel), 1u);
         }},
        {"a PLL output without digits, or of 0, is refused as the page's PLL Out(MHz) refuses it",
         [](ViewSession& s) {
             // Two refusals in a row, hence two copies of the message below. The stored 32
             // survives both and is put back into the box.
             s.view.edits.at(2006)->value = "";
             s.Pick(2004, "PLL");
             s.view.edits.at(2006)->value = "0";
             s.Pick(2004, "PLL");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockValue(kPllOutMHz), 32.0);
             EXPECT_EQ(s.view.edits.at(2006)->value, "32");
             const auto m = s.Messages();
             // The check for a stopped PLL must stay silent, since the refused 0 never became the
             // setting.
             EXPECT_EQ(std::find(m.begin(), m.end(), "Clock : PLL clock output frequency is 0Hz"), m.end());
             EXPECT_EQ(s.ctx.messageTexts(),
                       std::vector<std::string>(2, "PLL Out(MHz) takes a whole number from 8 to 100MHz."));
         }},
        {"a PLL output of endless digits is refused as the page refuses it",
         [](ViewSession& s) {
             // Forty digits fit no built-in integer type, so the reading has to refuse an overflow
             // and not wrap or clamp it into the range.
             s.view.edits.at(2006)->value = std::string(40, '9');
             // ROSC is already selected in a new project: closing a list without a change still
             // reads the box.
             s.Pick(2004, "ROSC");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockValue(kPllOutMHz), 32.0);
             EXPECT_EQ(s.ctx.messageTexts(),
                       std::vector<std::string>{"PLL Out(MHz) takes a whole number from 8 to 100MHz."});
         }},
        {"clock output off keeps its divider; the next entry sets it anew",
         [](ViewSession& s) {
             // Even dividers are stored as their half, so 1/10 gives 5 and 1/6 gives 3. "OFF"
             // clears the enable field only and leaves the 5 in place.
             s.Pick(2103, "1/10");
             s.Pick(2103, "OFF");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kClkoen), 0u);
             EXPECT_EQ(s.dev->ClockField(kClkodiv), 5u);
             s.Pick(2103, "1/6");
             EXPECT_EQ(s.dev->ClockField(kClkoen), 1u);
             EXPECT_EQ(s.dev->ClockField(kClkodiv), 3u);
             // "OFF" and "1/1" come first in the list, so the stored divider 3 is shown by entry
             // 4.
             EXPECT_EQ(s.Selected(2103), 4);
             EXPECT_EQ(s.view.clkoHz, 32.0 / 6.0);  // the PLL's 32 MHz, in MHz
         }},
        {"oscillators, crystal and buses",
         [](ViewSession& s) {
             s.Pick(2019, "4MHz");
             s.Pick(2005, "MXOSC");
             // With the bypass MCLK takes the PLL's input directly, here the 4 MHz crystal chosen
             // above. Switching the crystal off at the end of this sequence therefore stops MCLK.
             s.Pick(2004, "PLL bypass");
             s.Pick(2100, "1/2");
             s.Pick(2101, "1/2");
             s.Pick(2001, "OFF");
             s.Pick(2002, "1/2");
             s.Pick(2003, "OFF");
             s.Pick(2000, "OFF");
         },
         [](ViewSession& s) {
             EXPECT_EQ(s.dev->ClockField(kMainXtal), 0u);
             EXPECT_EQ(s.dev->ClockField(kRoscen), 2u);
             EXPECT_EQ(s.dev->ClockField(kIosc16en), 0u);
             EXPECT_EQ(s.dev->ClockField(kSxoscen), 0u);
             EXPECT_EQ(s.dev->ClockField(kMxoscen), 0u);
             EXPECT_EQ(s.dev->mclkHz, 0.0);  // the stopped crystal
             // With the crystal back, the bus dividers picked earlier work in a chain: 4 MHz,
             // halved to 2 MHz for HCLK, halved again to 1 MHz for PCLK.
             s.Pick(2000, "ON");
             EXPECT_EQ(s.dev->mclkHz, 4e6);
             EXPECT_EQ(s.view.hclkHz, 2e6);
             EXPECT_EQ(s.view.pclkHz, 1e6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so that settings and messages of one case cannot leak into the
        // next.
        ViewSession s;
        c.act(s);
        EXPECT_GT(s.ctx.grid.topLevelCount(), 0) << "the selected page is rebuilt";
        c.expect(s);
    }
}

// The PLL box takes what the page's PLL Out(MHz) takes, a whole MHz of the PLL's range, and
// refuses what the page refuses, whole, with the page's message: typed into the box (the list
// of MCLK closed after) or into the page's item (MCLK then set there), each text leaves the same
// setting, the same message and the same check lines.
TEST(TQ8B80xClockView, ThePllBoxTakesWhatThePagesItemTakes)
{
    struct Case {
        const char* typed;
        double kept;  // the setting afterwards (32: refused)
    };
    // 8 and 100 are the ends of the range and 101 lies just above it. Blanks around the number and
    // a fraction of zero are accepted, while "48.4" is refused and not rounded. No text here may
    // be 32 itself, because a kept value of 32 stands for a refusal in the check below.
    const Case cases[] = {{"48.4", 32.0}, {"4x8", 32.0}, {"abc", 32.0}, {"-5", 32.0},        {"0", 32.0},
                          {"64", 64.0},   {"1000000000", 32.0}, {"101", 32.0}, {" 100 ", 100.0}, {"8.0", 8.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ViewSession box;
        box.view.edits.at(2006)->value = c.typed;
        box.Pick(2004, "PLL");

        // From here on the global view pointer names this session's view, so everything the first
        // session has to do must be done before this line. Afterwards it is only read.
        ViewSession page;
        Property* item = page.ctx.grid.findItem("PLL Control", "PLL Out(MHz)");
        ASSERT_NE(item, nullptr);
        // Empty when the item accepts the text, otherwise the message to show.
        const std::string refusal = EditRefusal(*item, c.typed);
        EXPECT_EQ(refusal.empty(), c.kept != 32.0);
        // A refused text is never handed to Edit. The test shows the refusal itself, so that both
        // sessions end up with message lists that can be compared.
        if (refusal.empty())
            ASSERT_TRUE(page.Edit("PLL Control", "PLL Out(MHz)", c.typed));
        else
            ShowMessage(refusal, MsgIcon::Exclamation);
        ASSERT_TRUE(page.Edit("BUS Clock Settings", "MCLKSEL", "PLL"));
        // Picking in the other session recomputes by itself; the page's edits need this call
        // before the check lines and the view can be compared.
        page.Recompute();

        EXPECT_EQ(box.dev->ClockValue(kPllOutMHz), c.kept);
        EXPECT_EQ(page.dev->ClockValue(kPllOutMHz), c.kept);
        // The setting is in MHz and the derived clock in Hz: 64 gives 64e6.
        EXPECT_EQ(box.dev->pllOutHz, c.kept * 1e6);
        EXPECT_EQ(box.ctx.messageTexts(), page.ctx.messageTexts());
        EXPECT_EQ(box.Messages(), page.Messages());
        EXPECT_EQ(box.Value("PLL Control", "PLL Out(MHz)"), page.Value("PLL Control", "PLL Out(MHz)"));
        EXPECT_EQ(box.view.edits.at(2006)->value, page.view.edits.at(2006)->value);
    }
}

// A fraction a project file of an earlier version holds is no output the PLL makes: the page and
// the clock view show the whole MHz the code would name, the check tells the value, and no clock
// runs from the PLL; the output the page shows, typed again, runs everywhere.
TEST(TQ8B80xClockView, AFractionReadIsToldAndNotRunAt)
{
    ViewSession s;
    ASSERT_TRUE(s.Configure("Clock", {{"Clock source control", "SXOSCEN", "Disable"},
                                      {"Clock source control", "MXOSCEN", "Disable"},
                                      {"PLL Control", "PLLEN", "Enable"},
                                      {"BUS Clock Settings", "MCLKSEL", "PLL"}}));
    // Written straight into the block, since the page's item would refuse 48.4 as typed text.
    CDev_Parent::SetFieldDouble(s.dev->ClockBlock(), kClockFields, kPllOutMHz, 48.4);
    // The write above bypasses the page, so the page is selected again and the clock recomputed
    // before either is read.
    ASSERT_TRUE(s.Select("Clock"));
    s.Recompute();
    EXPECT_EQ(s.Value("PLL Control", "PLL Out(MHz)"), "48");
    EXPECT_EQ(s.view.edits.at(2006)->value, "48");
    EXPECT_EQ(s.Value("BUS Clock Settings", "MCLK(MHz)"), "Error");
    EXPECT_EQ(s.dev->ClockHz({Clock::Pclk}), 0.0);
    const std::vector<std::string> messages = s.Messages();
    // The check names the stored 48.4, although page and view both show 48.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Clock : PLL Out(MHz) 48.4 is no PLL output, set PLL Out(MHz) (8 to 100)"),
              messages.end());
    // The typed text equals the one already shown, yet it must be stored: it turns 48.4 into 48
    // and so clears the message and starts the clocks.
    ASSERT_TRUE(s.Edit("PLL Control", "PLL Out(MHz)", "48"));
    s.Recompute();
    EXPECT_EQ(s.Messages(), std::vector<std::string>{});
    EXPECT_EQ(s.view.mclkHz, 48e6);
    EXPECT_EQ(s.view.pclkHz, 48e6);
    EXPECT_EQ(s.dev->ClockHz({Clock::Pclk}), 48e6);
}

// The list must not fall back to some entry, as that would show a setting the device does not
// hold.
TEST(TQ8B80xClockView, AStoredValueWithoutAnEntryLeavesNoSelection)
{
    ViewSession s;
    SetClock(*s.dev, kMxoscen, 2);  // three values, two entries
    s.Recompute();
    EXPECT_EQ(s.Selected(2000), -1);
    EXPECT_GT(s.view.invalidations, 0);
}

// The drawing is recorded call by call as text and compared whole, so a changed coordinate, an
// extra call or a different order fails. Order matters because pen and text colour stay in force
// until they are set again. The frequencies in the texts come from the new project: PLL 32 MHz,
// MCLK 1 MHz, clock output stopped.
TEST(TQ8B80xClockView, DrawingOfANewProject)
{
    ViewSession s;
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    const std::vector<std::string> expected = {
        // 1: the chip's edge
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900",
        // 2, 3: crystals and their names
        "setPen 1 0,0,0", "drawBitmap 327 157 500 255,255,255", "drawBitmap 327 157 300 255,255,255",
        "setTextColour 0,0,0", "textOut 90 438 MainOSC", "textOut 120 260 SubOSC", "textOut 120 280 (32kHz)",
        // 4 to 7: oscillator boxes
        "rectangle 220 500 300 560", "textOut 230 510 MXOSC", "textOut 230 530 8MHz",
        "rectangle 220 300 300 360", "textOut 230 310 SXOSC", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 ROSC", "textOut 230 230 (1MHz)",
        "rectangle 220 400 300 460", "textOut 230 410 IOSC16", "textOut 230 430 (16MHz)",
        // 8: MCLK selector
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 ROSC", "textOut 805 270 SXOSC", "textOut 805 300 PLL", "textOut 805 330 PLL bypass",
        "setPen 1 0,0,0",
        // 9: ring and sub oscillator to it
        "moveTo 300 230", "lineTo 500 230", "lineTo 500 250", "lineTo 800 250",
        "moveTo 300 330", "lineTo 500 330", "lineTo 500 280", "lineTo 800 280",
        // 10: IOSC16 and the crystal to the PLL input selector
        "moveTo 300 430", "lineTo 500 430", "moveTo 300 530", "lineTo 450 530", "lineTo 450 460", "lineTo 500 460",
        // 11: PLL input selector
        "setPen 2 0,0,0", "moveTo 500 400", "lineTo 500 490", "lineTo 580 460", "lineTo 580 430", "lineTo 500 400",
        "textOut 505 420 IOSC16", "textOut 505 450 MXOSC", "setPen 1 0,0,0",
        // 12: PLL bypass, and through the PLL to MCLK
        "moveTo 675 445", "lineTo 675 340", "lineTo 800 340",
        "moveTo 580 445", "lineTo 780 445", "lineTo 780 310", "lineTo 800 310",
        // 13: the PLL box
        "rectangle 680 415 760 475", "textOut 690 425 PLL", "textOut 725 445 MHz",
        // 14: buses
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370",
        // 15: bus boxes
        "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK",
        // 16: clock output selector
        "setPen 2 0,0,0", "moveTo 1000 75", "lineTo 1000 165", "lineTo 1080 135", "lineTo 1080 105",
        "lineTo 1000 75", "textOut 1005 95 PLL", "textOut 1005 125 MCLK", "setPen 2 0,0,0",
        // 17, 18: its lines and inputs
        "setPen 1 0,0,0", "moveTo 1080 120", "lineTo 1200 120", "moveTo 950 105", "lineTo 1000 105",
        "moveTo 950 135", "lineTo 1000 135", "textOut 820 95 PLL (32.000MHz)", "textOut 820 125 MCLK (1.000MHz)",
        // 19: clock output box
        "setPen 2 0,0,0", "rectangle 1200 105 1320 135", "textOut 1210 110 CLKO",
        // 20 to 22: frequencies, the stopped output in red
        "setTextColour 0,0,0", "textOut 1200 310 HCLK=1.000MHz", "setTextColour 0,0,0",
        "textOut 1200 385 PCLK=1.000MHz", "setTextColour 255,0,0", "textOut 1200 135 CLKO=0.000kHz",
        // the pen of the caller
        "setPen 1 0,0,0",
    };
    EXPECT_EQ(dc.calls, expected);
}

// Covers both sides of the colour change. For the clock output 40 MHz is still black and 40.5 MHz
// red; zero and negative values are red too. Below 1 MHz its text changes to kHz, so 0.25 gives
// 250.000kHz.
TEST(TQ8B80xClockView, FrequencyTextsTurnRedOutsideTheirRange)
{
    struct Case {
        double hclk, pclk, clkoMHz;
        const char* hclkColour;
        const char* pclkColour;
        const char* clkoColour;
        const char* clkoText;
    };
    const Case cases[] = {
        {80e6, 75e6, 40.0, "255,0,0", "0,0,0", "0,0,0", "CLKO=40.000MHz"},
        {0.0, -1.0, 40.5, "255,0,0", "255,0,0", "255,0,0", "CLKO=40.500MHz"},
        {500e3, 1e6, 0.25, "0,0,0", "0,0,0", "0,0,0", "CLKO=250.000kHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hclk);
        ViewSession s;
        // Set in the view after the session is built and drawn without a recompute, which would
        // replace them with the device's own clocks.
        s.view.hclkHz = c.hclk;
        s.view.pclkHz = c.pclk;
        s.view.clkoHz = c.clkoMHz;
        RecordingDrawContext dc;
        s.dev->DrawClockTree(&s.view, &dc);
        // The drawing ends with a colour and a text for each of HCLK, PCLK and CLKO, then the
        // caller's pen. Leaving out that last call gives six strings: colours at 0, 2 and 4, texts
        // at 1, 3 and 5. A call added at the end of the drawing shifts these places.
        const std::vector<std::string> tail(dc.calls.end() - 7, dc.calls.end() - 1);
        EXPECT_EQ(tail[0], std::string("setTextColour ") + c.hclkColour);
        EXPECT_EQ(tail[2], std::string("setTextColour ") + c.pclkColour);
        EXPECT_EQ(tail[4], std::string("setTextColour ") + c.clkoColour);
        EXPECT_EQ(tail[5], std::string("textOut 1200 135 ") + c.clkoText);
    }
}
