// TQ6N families: the clock configurator on a headless clock view: the eleven controls, model to
// controls and back through the shell's sequence, and the recorded drawing of TQ6N50x and
// TQ6W90x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ClockView.h"
#include "ShellSequences.h"
#include "Tq6b50Fixture.h"
#include "Tq6nFixture.h"
#include "headless/Headless.h"

using namespace tdtest;
using namespace tq6ntest;
using namespace tq6b50clock;
using b50test::ColourOf;
using b50test::Messages;

namespace {

// A sample device, current, with the clock page selected and the clock view open on it.
struct ClockViewSession {
    // The view has to be in g_pClockView and the page selected before the controls are made,
    // because Pick then goes through the shell's sequence with this same view. The controls are
    // created last, so a test that needs some of them to fail cannot use this session and builds
    // its own view.
    explicit ClockViewSession(const char* family) : dev(SampleOf(family))
    {
        MakeCurrentDevice(*dev);
        g_pClockView = &view;
        Select(*dev, ctx.grid, "Clock");
        dev->CreateClockControls(&view);
    }
    // Runs before the members are destroyed, so the global never points at a view that is already
    // gone.
    ~ClockViewSession() { g_pClockView = nullptr; }

    Tq6nFamily& family() { return Frame(*dev); }
    // The user picks an entry of a combo box and closes its list.
    void Pick(int id, const std::string& text)
    {
        // An id without a combo box makes at() throw, which fails the test. A text missing from
        // the list ends only Pick itself: the ASSERT returns from this function and the calling
        // test goes on with the old selection.
        HeadlessCombo& combo = *view.combos.at(id);
        const auto at = std::find(combo.items.begin(), combo.items.end(), text);
        ASSERT_NE(at, combo.items.end()) << id << " " << text;
        combo.setSelection(static_cast<int>(at - combo.items.begin()));
        // Setting the selection changes the list alone; this call is what carries the controls to
        // the model and recomputes the clocks.
        ShellSequences::ClockViewChanged(&view);
    }
    // Changes the text of the crystal's edit and nothing else. The model keeps its old value until
    // a later Pick closes a list.
    void Type(const std::string& text) { view.edits.at(2018)->value = text; }
    std::vector<std::string> Drawing()
    {
        // A fresh context for each call, so the result holds one complete drawing and nothing left
        // from an earlier one.
        RecordingDrawContext dc;
        dev->DrawClockTree(&view, &dc);
        return dc.calls;
    }
    // Draws again each time and compares whole recorded calls, coordinates included, so part of a
    // label does not match.
    bool Drawn(const std::string& call)
    {
        const std::vector<std::string> calls = Drawing();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Members are built in this order and destroyed in reverse: the view goes first, then the
    // device, and the context outlives both.
    HeadlessContext ctx;
    std::unique_ptr<CDev_Parent> dev;
    HeadlessClockView view;
};

}  // namespace

TEST(Tq6nClockView, TheControlsOfANewProject)
{
    for (const char* family : {"TQ6N50x", "TQ6W90x"}) {
        SCOPED_TRACE(family);
        ClockViewSession s(family);
        std::vector<int> ids;
        for (const auto& [id, combo] : s.view.combos)
            ids.push_back(id);
        // Ten lists here and the edit 2018 below make up the eleven controls.
        EXPECT_EQ(ids, (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2019, 2100, 2101, 2102, 2103}));
        ASSERT_EQ(s.view.edits.count(2018), 1u);
        EXPECT_EQ(s.view.edits.at(2018)->rect, (Rect{120, 480, 165, 500}));
        EXPECT_EQ(s.view.edits.at(2018)->value, "8.000");
        EXPECT_TRUE(s.view.edits.at(2018)->flags & EditCentred);
        struct Row {
            int id;
            Rect rect;
            std::vector<std::string> items;
        };
        const std::vector<std::string> offOn = {"OFF", "ON"};
        const std::vector<std::string> quarters = {"1/1", "1/2", "1/4", "1/8"};
        // The order of the entries matters, since a list's index is what gets stored. 2100 starts
        // with the largest divider, so index 0 is MCLK/16 and index 4 is MCLK/1. 2103 puts OFF
        // before its dividers, so its index is one more than the divider field: 1/4 is entry 3 and
        // is stored as 2.
        const Row rows[] = {
            {2000, {350, 520, 430, 540}, offOn},
            {2001, {350, 320, 430, 340}, offOn},
            {2002, {350, 220, 430, 240}, offOn},
            {2003, {350, 420, 430, 440}, offOn},
            {2019, {480, 420, 560, 440}, quarters},
            {2004, {800, 370, 880, 390}, {"HIRC", "XMOSC", "XSOSC", "WDTRC"}},
            {2100, {900, 285, 980, 305}, {"MCLK/16", "MCLK/8", "MCLK/4", "MCLK/2", "MCLK/1"}},
            {2101, {1000, 360, 1080, 380}, quarters},
            {2102, {1000, 210, 1080, 230}, {"MCLK", "WDTRC", "HIRC", "HCLK", "PCLK"}},
            {2103, {1100, 110, 1180, 130}, {"OFF", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64", "1/128"}},
        };
        for (const Row& r : rows) {
            const HeadlessCombo& c = *s.view.combos.at(r.id);
            EXPECT_EQ(c.rect, r.rect) << r.id;
            EXPECT_EQ(c.items, r.items) << r.id;
            EXPECT_EQ(c.sel, 0) << r.id;  // the new project's settings are the first entries
        }
        // MCLK is set to HIRC, the first entry of 2004, but HIRC is OFF, so there is no clock yet.
        // CLKO is OFF as well.
        EXPECT_EQ(s.view.mclkHz, 0.0);
        EXPECT_EQ(s.view.clkoHz, 0.0);
    }
}

// A control that could not be made is reported once and never addressed again.
TEST(Tq6nClockView, AControlThatCannotBeMadeIsReportedAndLeftOut)
{
    HeadlessContext ctx;
    auto dev = SampleOf("TQ6W90x");
    HeadlessClockView view;
    // Must be set before CreateClockControls. One edit and one list fail here, and both give the
    // same message, hence two equal texts.
    view.failIds = {2018, 2103};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"combo box 생성 error!", "combo box 생성 error!"}));
    EXPECT_EQ(view.edits.count(2018), 0u);
    EXPECT_EQ(view.combos.count(2103), 0u);
    // Values other than a new project's, so that a store which treated the absent list as OFF or
    // as its first entry would show up in the checks below.
    SetClock(*dev, kClkoen, 1);
    SetClock(*dev, kClkodiv, 5);
    view.combos.at(2003)->setSelection(1);
    // Called directly because g_pClockView is not set for this view. HIRC must still be stored
    // from its list although two other controls are absent.
    dev->ClockDlgToModel(&view);
    EXPECT_EQ(HeldClockField(*dev, kHircen), 1u);
    EXPECT_EQ(HeldClockField(*dev, kClkoen), 1u);  // the missing list leaves the clock output alone
    EXPECT_EQ(HeldClockField(*dev, kClkodiv), 5u);
    // With no edit to read, the crystal keeps the new project's 8 MHz.
    EXPECT_DOUBLE_EQ(ClockValue(*dev, kXtal), 8.0);
    dev->ModelToClockDlg(&view);
    EXPECT_EQ(view.combos.at(2003)->sel, 1);
}

TEST(Tq6nClockView, ClosingAListStoresEveryControlAndRecomputes)
{
    {
        SCOPED_TRACE("HIRC on: MCLK 32 MHz on the page, in the checks and in the drawing");
        ClockViewSession s("TQ6N50x");
        s.Pick(2003, "ON");
        EXPECT_EQ(Value(s.ctx.grid, "External Oscillator", "HIRCEN"), "Enable");
        EXPECT_TRUE(Messages(s.ctx).empty());
        // Switching HIRC on is enough, as the MCLK list already stands on HIRC.
        EXPECT_EQ(s.view.mclkHz, 32e6);
        EXPECT_EQ(s.view.hclkHz, 2e6);  // MCLK/16
        EXPECT_TRUE(s.Drawn("textOut 820 50 MCLK (32.000MHz)"));
    }
    {
        SCOPED_TRACE("CLKO 1/4, then OFF, keeps the divider for the next time it is on");
        ClockViewSession s("TQ6N60x");
        // Entry 3 of the list splits into two fields: CLKOEN becomes 1 and CLKODIV 3 - 1 = 2.
        // Picking OFF clears only the first of them.
        s.Pick(2103, "1/4");
        EXPECT_EQ(HeldClockField(*s.dev, kClkoen), 1u);
        EXPECT_EQ(HeldClockField(*s.dev, kClkodiv), 2u);
        s.Pick(2103, "OFF");
        EXPECT_EQ(HeldClockField(*s.dev, kClkoen), 0u);
        EXPECT_EQ(HeldClockField(*s.dev, kClkodiv), 2u);
        EXPECT_EQ(Value(s.ctx.grid, "Clock out", "CLKODIV"), "1/4");
        // The opposite direction: an edit on the property page must move the list in the open
        // view. The kept divider 2 gives entry 2 + 1 = 3, which is 1/4 again.
        ASSERT_TRUE(ShellSequences::EditProperty("Clock out", "CLKOEN", "Enable"));  // on the page
        EXPECT_EQ(s.view.combos.at(2103)->sel, 3);
    }
    for (const char* family : {"TQ6N65x", "TQ6W90x"}) {
        SCOPED_TRACE(std::string(family) + ": a crystal typed is read at the next close of a list");
        ClockViewSession s(family);
        s.Type("12");
        EXPECT_DOUBLE_EQ(ClockValue(*s.dev, kXtal), 8.0);
        // Any list will do to have the typed crystal read, since closing one stores all the
        // controls. The second pick then makes XMOSC the source, so MCLK follows the 12 MHz, and
        // the edit shows the number again with three decimals.
        s.Pick(2000, "ON");
        s.Pick(2004, "XMOSC");
        EXPECT_DOUBLE_EQ(ClockValue(*s.dev, kXtal), 12.0);
        EXPECT_EQ(s.view.edits.at(2018)->value, "12.000");
        EXPECT_EQ(s.view.mclkHz, 12e6);
        EXPECT_EQ(Value(s.ctx.grid, "External Oscillator", "XTAL(MHz)"), "12.000");
    }
    {
        SCOPED_TRACE("every list in its field, in the order of the controls");
        ClockViewSession s("TQ6W90x");
        const std::pair<int, const char*> picks[] = {
            {2001, "ON"},      {2002, "ON"},  {2003, "ON"},  {2019, "1/8"},   {2004, "WDTRC"},
            {2100, "MCLK/2"},  {2101, "1/2"}, {2102, "HCLK"}, {2103, "1/128"},
        };
        // Each pick stores all the lists again, so checking the fields only after the last one
        // also shows that no later pick disturbed an earlier field. 2000 is left out on purpose,
        // and kXmoscen must stay 0.
        for (const auto& [id, text] : picks)
            s.Pick(id, text);
        // The values are the list indexes, except for 2103: 1/128 is entry 8, stored as CLKOEN 1
        // and CLKODIV 7.
        const std::pair<int, std::uint32_t> fields[] = {
            {kXsoscen, 1}, {kWdtrcen, 1}, {kHircen, 1}, {kHircsel, 3}, {kMclksel, 3}, {kHclkdiv, 3},
            {kPclkdiv, 1}, {kClkos, 3},   {kClkoen, 1}, {kClkodiv, 7}, {kXmoscen, 0},
        };
        for (const auto& [id, value] : fields)
            EXPECT_EQ(HeldClockField(*s.dev, id), value) << id;
        // WDTRC is 40 kHz on this family. MCLK/2 gives HCLK 20 kHz, 1/2 of that gives PCLK 10 kHz,
        // and CLKO takes HCLK through 1/128, which is 156.25 Hz.
        EXPECT_EQ(s.view.mclkHz, 40000);
        EXPECT_EQ(s.view.hclkHz, 20000);
        EXPECT_EQ(s.view.pclkHz, 10000);
        EXPECT_DOUBLE_EQ(s.view.clkoHz, 20000.0 / 128);
    }
    {
        SCOPED_TRACE("a crystal that is no number is refused as the page's XTAL(MHz) refuses it, and keeps its value");
        ClockViewSession s("TQ6N50x");
        s.Type("abc");
        s.Pick(2000, "ON");
        s.Pick(2004, "XMOSC");
        EXPECT_DOUBLE_EQ(ClockValue(*s.dev, kXtal), 8.0);
        EXPECT_EQ(s.view.mclkHz, 8e6);
        EXPECT_EQ(s.view.edits.at(2018)->value, "8.000");
        // Two lists are closed but one message is expected, so the refused text must not be read a
        // second time.
        EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XTAL(MHz) takes a number from 4 to 16MHz."});
    }
}

TEST(Tq6nClockView, StoredValuesBeyondAListShowTheirHeldValues)
{
    // SetClock writes numbers that no pick could produce. Both lists have five entries, so 4 is
    // the last valid index and the selection must not go beyond it.
    ClockViewSession s("TQ6N50x");
    SetClock(*s.dev, kClkos, 7);    // held at 4 (PCLK)
    SetClock(*s.dev, kHclkdiv, 6);  // held at 4 (MCLK/1)
    s.dev->ModelToClockDlg(&s.view);
    EXPECT_EQ(s.view.combos.at(2102)->sel, 4);
    EXPECT_EQ(s.view.combos.at(2100)->sel, 4);
}

TEST(Tq6nClockView, DrawingOfTq6n50xOnHirc)
{
    ClockViewSession s("TQ6N50x");
    s.Pick(2003, "ON");
    s.Pick(2100, "MCLK/1");
    s.Pick(2101, "1/2");  // MCLK and HCLK 32 MHz, PCLK 16 MHz, CLKO off
    // The whole sequence is compared, so a call added, dropped or moved fails the test. Order
    // counts: a lineTo starts where the previous call ended, and a pen or text colour stays in
    // force until the next one is set. Labels such as (32MHz) are fixed texts, while values with
    // three decimals are computed.
    const std::vector<std::string> expected = {
        // 1, 2: the chip's edge
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900", "setPen 1 0,0,0",
        // 3, 4: crystals
        "drawBitmap 327 157 500 255,255,255", "setTextColour 0,0,0", "textOut 120 460 XMOSC", "textOut 165 480 MHz",
        "drawBitmap 327 157 300 255,255,255", "setTextColour 0,0,0", "textOut 120 260 XSOSC",
        "textOut 120 280 (32kHz)",
        // 5 to 8: oscillator boxes; the crystal's frequency shows while it is off
        "rectangle 220 500 300 560", "textOut 230 510 XMOSC", "textOut 230 530 8.000MHz",
        "rectangle 220 300 300 360", "textOut 230 310 XSOSC", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 WDTRC", "textOut 230 230 (32kHz)",
        "rectangle 220 400 300 460", "textOut 230 410 HIRC", "textOut 230 430 (32MHz)",
        // 9: MCLK selector
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 370", "lineTo 880 340", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 WDTRC", "textOut 805 270 XSOSC", "textOut 805 300 HIRC", "textOut 805 330 XMOSC",
        "setPen 1 0,0,0",
        // 10: routes to it
        "moveTo 300 230", "lineTo 700 230", "lineTo 700 250", "lineTo 800 250", "moveTo 300 330", "lineTo 700 330",
        "lineTo 700 280", "lineTo 800 280", "moveTo 300 430", "lineTo 720 430", "lineTo 720 310", "lineTo 800 310",
        "moveTo 300 530", "lineTo 740 530", "lineTo 740 340", "lineTo 800 340",
        // 11: buses
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370",
        // 12: bus boxes
        "setTextColour 0,0,0", "setPen 2 0,0,0", "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK",
        "rectangle 1200 355 1320 385", "textOut 1210 360 APB CLOCK",
        // 13: CLKO selector
        "setPen 2 0,0,0", "moveTo 1000 30", "lineTo 1000 210", "lineTo 1080 180", "lineTo 1080 60", "lineTo 1000 30",
        "textOut 1005 50 MCLK", "textOut 1005 80 WDTRC", "textOut 1005 110 HIRC", "textOut 1005 140 HCLK",
        "textOut 1005 170 PCLK", "setPen 2 0,0,0",
        // 14: its output and inputs
        "setPen 1 0,0,0", "moveTo 1080 120", "lineTo 1200 120", "moveTo 950 60", "lineTo 1000 60", "moveTo 950 90",
        "lineTo 1000 90", "moveTo 950 120", "lineTo 1000 120", "moveTo 950 150", "lineTo 1000 150", "moveTo 950 180",
        "lineTo 1000 180",
        // 15: the input labels
        "textOut 820 50 MCLK (32.000MHz)", "textOut 820 80 WDTRC (32kHz)", "textOut 820 110 HIRC (32MHz)",
        "textOut 820 140 HCLK (32.000MHz)", "textOut 820 170 PCLK (16.000MHz)",
        // 16: CLKO box
        "setPen 2 0,0,0", "rectangle 1200 105 1320 135", "textOut 1210 110 CLKO",
        // 17: within the limit; CLKO is off, so red
        "setTextColour 0,0,0", "textOut 1200 310 HCLK=32.000MHz", "setTextColour 0,0,0",
        "textOut 1200 385 PCLK=16.000MHz", "setTextColour 255,0,0", "textOut 1200 135 CLKO (0.000kHz)",
        // 18: the context's pen back
        "setPen 1 0,0,0",
    };
    EXPECT_EQ(s.Drawing(), expected);
}

TEST(Tq6nClockView, LabelsAndRedMarks)
{
    struct Case {
        const char* what;
        const char* family;
        std::vector<std::pair<int, const char*>> picks;
        const char* crystal;  // the crystal's MHz set before the picks (beyond what the page takes), nullptr: none
        // The y coordinate in front tells equal labels apart: 430 (40MHz) is the oscillator's box,
        // while 110 HIRC (40MHz) is the CLKO input.
        const char* text;     // the end of a text drawn
        const char* colour;   // the colour it is drawn in
    };
    // XMOSC becomes MCLK and HCLK is undivided. PCLK stays on its first entry, 1/1, so a crystal
    // of 48 reaches both buses as 48 MHz.
    const std::vector<std::pair<int, const char*>> crystalUndivided = {{2000, "ON"}, {2004, "XMOSC"}, {2100, "MCLK/1"}};
    // Red marks a bus clock over 40 MHz and also a clock of zero: 48 is red, exactly 40 is still
    // black, and a stopped bus or a disabled CLKO is red. Low values are written in kHz, so WDTRC
    // as MCLK reads 32.000kHz.
    const Case cases[] = {
        {"TQ6W90x: its internal oscillator", "TQ6W90x", {}, nullptr, "430 (40MHz)", "0,0,0"},
        {"TQ6W90x: its WDTRC", "TQ6W90x", {}, nullptr, "230 (40kHz)", "0,0,0"},
        {"TQ6W90x: the HIRC input of CLKO", "TQ6W90x", {}, nullptr, "110 HIRC (40MHz)", "0,0,0"},
        {"TQ6W90x: the WDTRC input of CLKO", "TQ6W90x", {}, nullptr, "80 WDTRC (40kHz)", "0,0,0"},
        {"TQ6W90x: the crystal setting while it is off", "TQ6W90x", {}, nullptr, "530 8.000MHz", "0,0,0"},
        {"HCLK over 40 MHz", "TQ6N50x", crystalUndivided, "48", " HCLK=48.000MHz", "255,0,0"},
        {"PCLK over 40 MHz on TQ6W90x", "TQ6W90x", crystalUndivided, "48", " PCLK=48.000MHz", "255,0,0"},
        {"40 MHz is within the limit", "TQ6W90x", {{2003, "ON"}, {2100, "MCLK/1"}}, nullptr, " HCLK=40.000MHz",
         "0,0,0"},
        {"no clock at all", "TQ6N65x", {}, nullptr, " PCLK=0.000kHz", "255,0,0"},
        {"CLKO disabled", "TQ6N50x", {{2003, "ON"}}, nullptr, " CLKO (0.000kHz)", "255,0,0"},
        {"CLKO of HIRC", "TQ6N60x", {{2003, "ON"}, {2102, "HIRC"}, {2103, "1/2"}}, nullptr, " CLKO (16.000MHz)",
         "0,0,0"},
        {"WDTRC as MCLK is drawn in kHz", "TQ6N50x", {{2002, "ON"}, {2004, "WDTRC"}}, nullptr,
         "50 MCLK (32.000kHz)", "0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockViewSession s(c.family);
        if (c.crystal) {
            // Goes straight into the clock block, since the page accepts only 4 to 16 MHz.
            CDev_Parent::SetFieldDouble(BlockOf(*s.dev, "Clock", 0), ClockFields(*s.dev), kXtal, std::atof(c.crystal));
            // The edit has to show the new crystal before the picks. Otherwise it would still hold
            // 8.000, and the first Pick, which stores all the controls, would write 8 over the 48.
            s.dev->ModelToClockDlg(&s.view);
        }
        for (const auto& [id, text] : c.picks)
            s.Pick(id, text);
        // A recorded textOut carries no colour of its own; that comes from an earlier
        // setTextColour, so the whole drawing is passed and not just the matching call.
        EXPECT_EQ(ColourOf(s.Drawing(), c.text), c.colour);
    }
}
