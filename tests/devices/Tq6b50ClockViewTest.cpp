// TQ6B50x, TQ6B40x and TQ6E55x: the clock configurator on a headless clock view: the controls,
// model to controls and back, and the recorded drawing of the clock tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ClockView.h"
#include "ShellSequences.h"
#include "Tq6b50Fixture.h"
#include "headless/Headless.h"

using namespace b50test;
using namespace tq6b50clock;

namespace {

// A device, current, with the clock view open on it.
struct ClockViewSession {
    // Takes over the device. The order matters: device and view are made known globally before a
    // shell sequence can run, and the clocks are computed before the controls are made, because a
    // new device reports 40 MHz until its first computation although every oscillator is off.
    explicit ClockViewSession(std::unique_ptr<Tq6b50Family> device) : dev(std::move(device))
    {
        MakeCurrentDevice(*dev);
        g_pClockView = &view;
        dev->RecalcDerived();
        dev->CreateClockControls(&view);
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while the
    // view still exists and never dangles.
    ~ClockViewSession() { g_pClockView = nullptr; }

    std::uint32_t field(int id) { return CDev_Parent::GetFieldValue(dev->ClockBlock(), kClockFieldsTq6b50, id); }
    // The user picks an entry of a combo box and closes its list.
    void Pick(int id, const std::string& text)
    {
        HeadlessCombo& combo = *view.combos.at(id);
        // The entry's position in the list becomes the selection. A text that is not in the list
        // ends just this helper and not the test, since an ASSERT returns from the function it
        // stands in.
        const auto at = std::find(combo.items.begin(), combo.items.end(), text);
        ASSERT_NE(at, combo.items.end()) << id << " " << text;
        combo.setSelection(static_cast<int>(at - combo.items.begin()));
        // The close carries over all controls, not just the one picked, so text waiting in the
        // crystal box is taken up here too.
        ShellSequences::ClockViewChanged(&view);
    }
    // A shell sequence that recomputes, and so shows the clock in the view.
    void Recompute() { ShellSequences::PeripheralSelected(); }
    std::vector<std::string> Drawing()
    {
        RecordingDrawContext dc;
        dev->DrawClockTree(&view, &dc);
        return dc.calls;
    }

    // Members are destroyed in reverse order, so the context, declared first, outlives the device
    // and the view.
    HeadlessContext ctx;
    std::unique_ptr<Tq6b50Family> dev;
    HeadlessClockView view;
};

// Device can also be called with a package name, so its bare name would not fit the parameterless
// std::function of the case tables. These wrappers do, and they give the three devices one return
// type.
std::unique_ptr<Tq6b50Family> B50() { return Device(); }
std::unique_ptr<Tq6b50Family> B40() { return Tq6b40Device(); }
std::unique_ptr<Tq6b50Family> E55() { return E55Device(); }

}  // namespace

TEST(Tq6b50ClockView, ControlsShowTheNewProject)
{
    ClockViewSession s(B50());
    std::vector<int> ids;
    for (const auto& [id, combo] : s.view.combos)
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2019, 2100, 2101, 2102, 2103}));
    ASSERT_EQ(s.view.edits.count(2018), 1u);
    EXPECT_EQ(s.view.edits.at(2018)->rect, (Rect{120, 480, 165, 500}));
    EXPECT_EQ(s.view.edits.at(2018)->value, "8.000");
    EXPECT_TRUE(s.view.edits.at(2018)->flags & EditCentred);

    struct Row {
        int id;
        Rect rect;
        std::vector<std::string> items;
        int selected;
    };
    // The position of an entry is the code stored, for example MCLK/16 at 0 and MCLK/1 at 4 in
    // 2100. List 2103 differs: OFF at 0 stands for the enable field, so 1/1 to 1/128 at positions
    // 1 to 8 store the divider codes 0 to 7.
    const Row rows[] = {
        {2000, {350, 520, 430, 540}, {"OFF", "ON"}, 0},
        {2003, {350, 420, 430, 440}, {"OFF", "ON"}, 0},
        {2019, {480, 420, 560, 440}, {"1/1", "1/2", "1/4", "1/8"}, 0},
        {2004, {800, 370, 880, 390}, {"HIRC", "XMOSC", "XSOSC", "WDTRC"}, 0},
        {2100, {900, 285, 980, 305}, {"MCLK/16", "MCLK/8", "MCLK/4", "MCLK/2", "MCLK/1"}, 0},
        {2102, {1000, 210, 1080, 230}, {"MCLK", "WDTRC", "HIRC", "HCLK", "PCLK"}, 0},
        {2103, {1100, 110, 1180, 130}, {"OFF", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128"}, 0},
    };
    for (const Row& r : rows) {
        const HeadlessCombo& c = *s.view.combos.at(r.id);
        EXPECT_EQ(c.rect, r.rect) << r.id;
        EXPECT_EQ(c.items, r.items) << r.id;
        EXPECT_EQ(c.sel, r.selected) << r.id;
    }
    EXPECT_EQ(s.view.mclkHz, 0.0);  // every oscillator off
    EXPECT_EQ(s.view.clkoHz, 0.0);
}

TEST(Tq6b50ClockView, AControlThatCannotBeMadeIsReportedAndSkipped)
{
    HeadlessContext ctx;
    auto dev = Device();
    HeadlessClockView view;
    // This must be set before the controls are made, which rules out ClockViewSession here, as its
    // constructor creates them at once. One failing id is a combo box and the other the crystal's
    // edit box, yet both give the same message.
    view.failIds = {2019, 2018};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"combo box 생성 error!", "combo box 생성 error!"}));
    EXPECT_EQ(view.combos.count(2019), 0u);
    EXPECT_EQ(view.combos.count(2103), 1u);
    // The code is not the default: if the missing box were read as entry 0, the field would drop
    // from 2 to 0.
    SetClock(*dev, kHircsel, 2);
    dev->ClockDlgToModel(&view);  // the missing controls leave their fields alone
    EXPECT_EQ(CDev_Parent::GetFieldValue(dev->ClockBlock(), kClockFieldsTq6b50, kHircsel), 2u);
    EXPECT_EQ(dev->ClockBlock().value[6], 8.0);
}

TEST(Tq6b50ClockView, ClosingAComboStoresEveryControlAndRecomputes)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Tq6b50Family>()> device;
        std::function<void(ClockViewSession&)> act;
        std::function<void(ClockViewSession&)> expect;
    };
    const Case cases[] = {
        {"HIRC on at 1/2 as MCLK", B50,
         [](ClockViewSession& s) {
             // 40 MHz at 1/2 is 20 MHz, and MCLK/1 hands it on to HCLK undivided; the default
             // MCLK/16 would leave 1.25 MHz.
             s.Pick(2003, "ON");
             s.Pick(2019, "1/2");
             s.Pick(2100, "MCLK/1");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.field(kHircen), 1u);
             EXPECT_EQ(s.field(kHircsel), 1u);
             EXPECT_EQ(s.dev->MclkHz(), 20e6);
             EXPECT_EQ(s.view.hclkHz, 20e6);
             EXPECT_EQ(Value(s.ctx.grid, "External Oscillator", "HCLK(MHz)"), "20.000");
         }},
        {"CLKO off keeps the divider", B50,
         [](ClockViewSession& s) {
             // The entry 1/8 both enables CLKO and stores code 3. OFF then clears just the enable
             // field.
             s.Pick(2103, "1/8");
             s.Pick(2103, "OFF");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.field(kClkoen), 0u);
             EXPECT_EQ(s.field(kClkodiv), 3u);
             EXPECT_EQ(Value(s.ctx.grid, "Clock out", "CLKODIV"), "1/8");
         }},
        {"TQ6B40x: CLKO off puts the divider to 1/1", B40,
         [](ClockViewSession& s) {
             // The picks are those of the case before, but on this device OFF also resets the code
             // from 3 to 0.
             s.Pick(2103, "1/8");
             s.Pick(2103, "OFF");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.field(kClkoen), 0u);
             EXPECT_EQ(s.field(kClkodiv), 0u);
             EXPECT_EQ(Value(s.ctx.grid, "Clock out", "CLKOEN"), "Disable");
             EXPECT_EQ(Value(s.ctx.grid, "Clock out", "CLKODIV"), "1/1");
         }},
        {"a crystal typed takes effect at the next close", B50,
         [](ClockViewSession& s) {
             // Setting the text triggers nothing by itself; the close in the first Pick stores it,
             // and the box is rewritten with three decimals.
             s.view.edits.at(2018)->value = "12";
             s.Pick(2000, "ON");
             s.Pick(2004, "XMOSC");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.dev->ClockBlock().value[6], 12.0);
             EXPECT_EQ(s.view.edits.at(2018)->value, "12.000");
             EXPECT_EQ(s.dev->MclkHz(), 12e6);
             EXPECT_EQ(s.view.mclkHz, 12e6);
         }},
        {"TQ6E55x: HIRC on at 1/2", E55,
         [](ClockViewSession& s) {
             // The internal oscillator runs at 32 MHz here, so 1/2 gives 16 MHz where the TQ6B50x
             // gives 20.
             s.Pick(2003, "ON");
             s.Pick(2019, "1/2");
             s.Pick(2103, "1/4");
             s.Pick(2103, "OFF");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.dev->MclkHz(), 16e6);
             EXPECT_EQ(s.field(kClkodiv), 2u);  // "OFF" keeps the divider
             EXPECT_EQ(Value(s.ctx.grid, "External Oscillator", "HIRCSEL"), "16MHz HIRC");
         }},
        {"a crystal that is no number, or below the 4 MHz of XTAL(MHz), is refused as the page refuses it", B50,
         [](ClockViewSession& s) {
             // The two texts are refused for different reasons: abc cannot be read, while 3.6864
             // is a number below the range. Each close reports once, hence two equal messages.
             s.view.edits.at(2018)->value = "abc";
             s.Pick(2001, "ON");
             s.view.edits.at(2018)->value = "3.6864";
             s.Pick(2001, "ON");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.dev->ClockBlock().value[6], 8.0);
             EXPECT_EQ(s.view.edits.at(2018)->value, "8.000");
             // A refused crystal does not hold back the other controls: XSOSC was switched on in
             // the same close.
             EXPECT_EQ(s.field(kXsoscen), 1u);
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>(2, "XTAL(MHz) takes a number from 4 to 16MHz."));
         }},
        {"CLKO from HIRC at 1/4", B50,
         [](ClockViewSession& s) {
             s.Pick(2003, "ON");
             s.Pick(2102, "HIRC");
             s.Pick(2103, "1/4");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.field(kClkoen), 1u);
             EXPECT_EQ(s.field(kClkodiv), 2u);
             EXPECT_EQ(s.view.clkoHz, 10e6);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockViewSession s(c.device());
        // The position is looked up on the case's own device, and it must be set before act
        // because the close rebuilds the page it selects.
        g_nSelPeri = s.dev->FindPeri("Clock");
        c.act(s);
        EXPECT_GT(s.ctx.grid.topLevelCount(), 0) << "the selected page is rebuilt";
        c.expect(s);
        // The selection is global and would otherwise be carried into later tests.
        g_nSelPeri = 0;
    }
}

TEST(Tq6b50ClockView, StoredValuesBeyondAListShowTheirHeldValues)
{
    ClockViewSession s(B50());
    // Both lists have five entries, so 4 is the last position; 7 or 6 used directly as a selection
    // would point past the end.
    SetClock(*s.dev, kClkos, 7);    // held at 4 (PCLK)
    SetClock(*s.dev, kHclkdiv, 6);  // held at 4 (MCLK/1)
    s.dev->ModelToClockDlg(&s.view);
    EXPECT_EQ(s.view.combos.at(2102)->sel, 4);
    EXPECT_EQ(s.view.combos.at(2100)->sel, 4);
}

TEST(Tq6b50ClockView, DrawingOfTQ6B50xOnHirc)
{
    ClockViewSession s(B50());
    RunOnHirc(*s.dev, 1);  // MCLK and HCLK 40 MHz, PCLK 20 MHz, CLKO off
    s.Recompute();
    // The calls are compared as a whole, so a changed order fails even if the picture is the same.
    // The coordinates fit the control rectangles: the HIRC line at y 430 runs through the combo
    // box from 420 to 440, and the HCLK divider box ends at x 980, just before the APB branch at
    // 990. Moving a control therefore means moving its line too.
    const std::vector<std::string> expected = {
        // 1, 2: the chip's edge
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900", "setPen 1 0,0,0",
        // 3 to 6: crystals
        "drawBitmap 327 157 500 255,255,255", "setTextColour 0,0,0", "textOut 120 460 XMOSC", "textOut 165 480 MHz",
        "drawBitmap 327 157 300 255,255,255", "setTextColour 0,0,0", "textOut 120 260 XSOSC",
        "textOut 120 280 (32kHz)",
        // 7 to 10: oscillator boxes; the disabled XMOSC runs at 0 Hz
        "rectangle 220 500 300 560", "textOut 230 510 XMOSC", "textOut 230 530 0.000MHz",
        "rectangle 220 300 300 360", "textOut 230 310 XSOSC", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 WDTRC", "textOut 230 230 (40kHz)",
        "rectangle 220 400 300 460", "textOut 230 410 HIRC", "textOut 230 430 (40MHz)",
        // 11: MCLK selector
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 WDTRC", "textOut 805 270 XSOSC", "textOut 805 300 HIRC", "textOut 805 330 XMOSC",
        "setPen 1 0,0,0",
        // 12: routes to it
        "moveTo 300 230", "lineTo 700 230", "lineTo 700 250", "lineTo 800 250", "moveTo 300 330", "lineTo 700 330",
        "lineTo 700 280", "lineTo 800 280", "moveTo 300 430", "lineTo 720 430", "lineTo 720 310", "lineTo 800 310",
        "moveTo 300 530", "lineTo 740 530", "lineTo 740 340", "lineTo 800 340",
        // 13: buses
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370",
        // 14, 15: bus boxes
        "setTextColour 0,0,0", "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK",
        // 16: CLKO selector
        "setPen 2 0,0,0", "moveTo 1000 30", "lineTo 1000 210", "lineTo 1080 180", "lineTo 1080 60", "lineTo 1000 30",
        "textOut 1005 50 MCLK", "textOut 1005 80 WDTRC", "textOut 1005 110 HIRC", "textOut 1005 140 HCLK",
        "textOut 1005 170 PCLK", "setPen 2 0,0,0",
        // 17: its output and inputs
        "setPen 1 0,0,0", "moveTo 1080 120", "lineTo 1200 120", "moveTo 950 60", "lineTo 1000 60", "moveTo 950 90",
        "lineTo 1000 90", "moveTo 950 120", "lineTo 1000 120", "moveTo 950 150", "lineTo 1000 150", "moveTo 950 180",
        "lineTo 1000 180",
        // 18: the input labels
        "textOut 820 50 MCLK (40.000MHz)", "textOut 820 80 WDTRC (40kHz)", "textOut 820 110 HIRC (40MHz)",
        "textOut 820 140 HCLK (40.000MHz)", "textOut 820 170 PCLK (20.000MHz)",
        // 19: CLKO box
        "setPen 2 0,0,0", "rectangle 1200 105 1320 135", "textOut 1210 110 CLKO",
        // 20 to 22: 40 MHz is not over the limit; CLKO is off, so red
        "setTextColour 0,0,0", "textOut 1200 310 HCLK=40.000MHz", "setTextColour 0,0,0",
        "textOut 1200 385 PCLK=20.000MHz", "setTextColour 255,0,0", "textOut 1200 135 CLKO=0.000kHz",
        // 23: the context's pen back
        "setPen 1 0,0,0",
    };
    EXPECT_EQ(s.Drawing(), expected);
}

TEST(Tq6b50ClockView, RedMarksAndTheTq6b40xDifferences)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Tq6b50Family>()> device;
        std::function<void(Tq6b50Family&)> setup;
        // A leading space or the y coordinate makes the match unique: 530 picks the second line of
        // the XMOSC box, 430 that of the HIRC box.
        const char* text;    // the end of a text drawn
        const char* colour;  // the colour it is drawn in
    };
    // A 48 MHz crystal as MCLK, undivided.
    auto crystal48 = [](Tq6b50Family& f) {
        // Written straight into the block, past the 4 to 16 MHz range of the page, because a
        // permitted crystal cannot bring a clock over 40 MHz. PCLKDIV stays at its default of 1/1,
        // so PCLK reaches 48 MHz as well.
        f.ClockBlock().value[6] = 48.0;
        SetClock(f, kXmoscen, 1);
        SetClock(f, kMclksel, 1);
        SetClock(f, kHclkdiv, 4);
    };
    // The rows expect red for HCLK or PCLK above 40 MHz and for HCLK or CLKO at 0 Hz. The
    // oscillator texts stay black, whether the oscillator runs or not.
    const Case cases[] = {
        {"HCLK over 40 MHz", B50, crystal48, " HCLK=48.000MHz", "255,0,0"},
        {"PCLK over 40 MHz", B50, crystal48, " PCLK=48.000MHz", "255,0,0"},
        {"a running crystal", B50, crystal48, "530 48.000MHz", "0,0,0"},
        {"no clock at all", B50, [](Tq6b50Family&) {}, " HCLK=0.000kHz", "255,0,0"},
        {"a clock below 1 MHz is drawn in kHz", B50,
         [](Tq6b50Family& f) {
             SetClock(f, kWdtrcen, 1);
             SetClock(f, kMclksel, 3);
             SetClock(f, kHclkdiv, 4);
         },
         " HCLK=40.000kHz", "0,0,0"},
        {"CLKO on", B50,
         [](Tq6b50Family& f) {
             // Source 2 is HIRC, and CLKODIV left at 0 is 1/1, so CLKO carries the full 40 MHz.
             SetClock(f, kHircen, 1);
             SetClock(f, kClkoen, 1);
             SetClock(f, kClkos, 2);
         },
         " CLKO=40.000MHz", "0,0,0"},
        {"TQ6B50x: the disabled crystal at 0 Hz", B50, [](Tq6b50Family&) {}, "530 0.000MHz", "0,0,0"},
        {"TQ6B40x: the crystal setting while it is off", B40, [](Tq6b50Family&) {}, "530 8.000MHz", "0,0,0"},
        {"TQ6B40x: its CLKO text", B40, [](Tq6b50Family&) {}, " CLKO (0.000kHz)", "255,0,0"},
        {"TQ6E55x: its internal oscillator", E55, [](Tq6b50Family&) {}, "430 (32MHz)", "0,0,0"},
        {"TQ6E55x: the HIRC input of CLKO", E55, [](Tq6b50Family&) {}, "110 HIRC (32MHz)", "0,0,0"},
        {"TQ6E55x: HCLK over 40 MHz", E55, crystal48, " HCLK=48.000MHz", "255,0,0"},
        {"TQ6E55x: 32 MHz is within the limit", E55,
         [](Tq6b50Family& f) {
             SetClock(f, kHircen, 1);
             SetClock(f, kHclkdiv, 4);
         },
         " HCLK=32.000MHz", "0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockViewSession s(c.device());
        c.setup(*s.dev);
        // The settings went in after the session had computed its clocks, so they must be
        // recomputed before the drawing shows them.
        s.Recompute();
        EXPECT_EQ(ColourOf(s.Drawing(), c.text), c.colour);
    }
}
