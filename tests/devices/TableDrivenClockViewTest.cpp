// Table-driven families: the clock configurator on a headless clock view: the controls, model
// to controls and back, and the recorded drawing of the clock tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClockView.h"
#include "ShellSequences.h"
#include "TableDrivenFixture.h"
#include "headless/Headless.h"
#include "table_driven/ClockTables.h"

using namespace tdtest;
using namespace td;

namespace {

// A device of the fixture, current, with the clock view open on it.
struct ClockViewSession {
    // The family name picks the device. The body runs once all members exist, so the view can be
    // published in g_pClockView before RecalcDerived, and the controls are created after it from
    // frequencies already worked out.
    explicit ClockViewSession(const std::string& family) : dev(SmallDevice(family))
    {
        MakeCurrentDevice(*dev);
        g_pClockView = &view;
        dev->RecalcDerived();
        dev->CreateClockControls(&view);
    }
    // The global is cleared before the members are destroyed, so it never points at a dead view.
    ~ClockViewSession() { g_pClockView = nullptr; }

    TableDrivenFamily& family() { return Family(*dev); }
    // Reads the stored bit field from the clock block, not from a control, so a test can tell what
    // reached the model from what the view shows.
    std::uint32_t field(int id) { return CDev_Parent::GetFieldValue(family().clock, family().desc().clockFields, id); }
    // The user picks an entry of a combo box and closes its list.
    void Pick(int id, const std::string& text)
    {
        // at() throws for an id without a combo box, so a control the family lacks fails the test
        // instead of being created by the lookup.
        HeadlessCombo& combo = *view.combos.at(id);
        const auto at = std::find(combo.items.begin(), combo.items.end(), text);
        // The assertion leaves Pick alone, not the calling test. It keeps a past-the-end position
        // from being used as a selection index.
        ASSERT_NE(at, combo.items.end()) << id << " " << text;
        combo.setSelection(static_cast<int>(at - combo.items.begin()));
        // Setting the selection is half of the user's action. This call stands for the list
        // closing, which makes the model read the controls.
        ShellSequences::ClockViewChanged(&view);
    }
    // A shell sequence that recomputes, and so shows the clock in the view.
    void Recompute() { ShellSequences::PeripheralSelected(); }

    // Members are built in this order and destroyed in reverse, so the headless context is there
    // before the device is made and outlives both the device and the view.
    HeadlessContext ctx;
    std::unique_ptr<CDev_Parent> dev;
    HeadlessClockView view;
};

// Merges the ids of both control maps into one sorted list. An id present as a combo box and as an
// edit would appear twice and so fail the comparison with the expected list.
std::vector<int> Ids(const HeadlessClockView& view)
{
    std::vector<int> ids;
    for (const auto& [id, combo] : view.combos)
        ids.push_back(id);
    for (const auto& [id, edit] : view.edits)
        ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// The two families differ by one control each way: the first has 2001 (LSE) and no 2007, the
// second has 2007 (PLL input divider) and no 2001.
TEST(TableDrivenClockView, ControlsOfEachFamilyShowTheNewProject)
{
    ClockViewSession tq4d("TQ4D35x");
    EXPECT_EQ(Ids(tq4d.view), (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2005, 2006, 2018, 2100, 2101, 2102, 2103}));
    EXPECT_EQ(tq4d.view.combos.at(2004)->rect, (Rect{800, 400, 880, 420}));
    EXPECT_EQ(tq4d.view.combos.at(2103)->items.size(), 17u);
    EXPECT_EQ(tq4d.view.edits.at(2018)->value, "8.000");
    EXPECT_EQ(tq4d.view.edits.at(2018)->flags, EditCentred);  // no key filter: a decimal crystal too
    EXPECT_TRUE(tq4d.view.edits.at(2006)->flags & EditDisabled);
    EXPECT_EQ(tq4d.view.edits.at(2006)->value, "8.000");
    EXPECT_EQ(tq4d.view.combos.at(2000)->sel, 1);  // HSE on
    EXPECT_EQ(tq4d.view.combos.at(2001)->sel, 0);  // LSE off
    EXPECT_EQ(tq4d.view.combos.at(2103)->sel, 0);  // CLKO off
    // A new project of this family runs at 500 kHz, the rate the drawing gives for LSI, and HCLK
    // follows undivided.
    EXPECT_DOUBLE_EQ(tq4d.view.mclkHz, 500000.0);
    EXPECT_DOUBLE_EQ(tq4d.view.hclkHz, 500000.0);

    ClockViewSession tq8("TQ8D40x");
    EXPECT_EQ(Ids(tq8.view), (std::vector<int>{2000, 2002, 2003, 2004, 2005, 2006, 2007, 2018, 2100, 2101, 2102, 2103}));
    EXPECT_EQ(tq8.view.combos.at(2004)->items, (std::vector<std::string>{"LSI", "HSI", "HSE", "PLL"}));
    EXPECT_EQ(tq8.view.combos.at(2102)->rect, (Rect{1000, 210, 1080, 230}));
    EXPECT_TRUE(tq8.view.edits.at(2006)->flags & EditReadOnly);
    EXPECT_DOUBLE_EQ(tq8.view.mclkHz, 0.0);  // this family leaves the MCLK field alone
}

TEST(TableDrivenClockView, AControlThatCannotBeMadeIsReportedAndSkipped)
{
    // ClockViewSession cannot serve here: its constructor creates the controls at once, and the
    // failing ids have to be set on the view before that.
    HeadlessContext ctx;
    auto dev = SmallDevice("TQ4D25x");
    HeadlessClockView view;
    // One combo box and one edit fail. Both report the same text, so the two expected messages are
    // equal although the kinds of control differ.
    view.failIds = {2001, 2018};
    dev->CreateClockControls(&view);
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"combo box 생성 error!", "combo box 생성 error!"}));
    EXPECT_EQ(view.combos.count(2001), 0u);
    // A combo box that was not told to fail is still made, so one failure does not end the
    // creation.
    EXPECT_EQ(view.combos.count(2102), 1u);
    // The field is read before the store, so the later comparison holds whatever value a new
    // project gives it.
    const std::uint32_t lse = CDev_Parent::GetFieldValue(Family(*dev).clock, Family(*dev).desc().clockFields, kLsecon);
    dev->ClockDlgToModel(&view);  // the missing controls leave their fields alone
    EXPECT_EQ(CDev_Parent::GetFieldValue(Family(*dev).clock, Family(*dev).desc().clockFields, kLsecon), lse);
    EXPECT_DOUBLE_EQ(Family(*dev).clock.value[kXtalValue], 8.0);
}

TEST(TableDrivenClockView, ClosingAComboStoresEveryControlAndRecomputes)
{
    // The act function plays the user and the expect function checks the outcome. A check may pick
    // again, as the CLKO case does, to test a second step from the state the first one left.
    struct Case {
        const char* what;
        const char* family;
        std::function<void(ClockViewSession&)> act;
        std::function<void(ClockViewSession&)> expect;
    };
    const Case cases[] = {
        {"LSE on", "TQ4D35x", [](ClockViewSession& s) { s.Pick(2001, "ON"); },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.field(kLsecon), 1u);
             EXPECT_DOUBLE_EQ(s.family().freq[kActLse], 32000.0);
             const auto& out = s.ctx.output.lines;
             // The line is searched for anywhere in the output, so other lines around it do not
             // matter.
             EXPECT_NE(std::find(out.begin(), out.end(), "    Clock : Select SXIN(PD0) port"), out.end());
         }},
        {"CLKO off keeps the divider, 1/6 turns it on", "TQ4D25x",
         [](ClockViewSession& s) {
             // The pick of 1/10 stores divider 5. OFF then clears the enable bit and leaves the 5
             // in place, which is what the two checks below look for.
             s.Pick(2103, "1/10");
             s.Pick(2103, "OFF");
         },
         [](ClockViewSession& s) {
             EXPECT_EQ(s.field(kClkoen), 0u);
             EXPECT_EQ(s.field(kClkodiv), 5u);
             s.Pick(2103, "1/6");
             EXPECT_EQ(s.field(kClkoen), 1u);
             EXPECT_EQ(s.field(kClkodiv), 3u);
             // OFF takes index 0 and pushes the dividers down by one, so divider value 3 (1/6) is
             // shown at index 4.
             EXPECT_EQ(s.view.combos.at(2103)->sel, 4);
         }},
        {"a crystal typed takes effect at the next close", "TQ4D20x",
         [](ClockViewSession& s) {
             // Typing alone stores nothing. The pick below closes a list, and that store reads the
             // edit too: 12 becomes 12.0 in the model, comes back as "12.000", and with HSE
             // selected gives an MCLK of 12 MHz.
             s.view.edits.at(2018)->value = "12";
             s.Pick(2004, "HSE");
         },
         [](ClockViewSession& s) {
             EXPECT_DOUBLE_EQ(s.family().clock.value[kXtalValue], 12.0);
             EXPECT_EQ(s.view.edits.at(2018)->value, "12.000");
             EXPECT_DOUBLE_EQ(s.family().freq[kMclk], 12e6);
             EXPECT_DOUBLE_EQ(s.view.mclkHz, 12e6);
         }},
        {"a crystal that is no number is refused as the page's XTAL(MHz) refuses it", "TQ4D35x",
         [](ClockViewSession& s) {
             s.view.edits.at(2018)->value = "abc";
             // HSE is already on in a new project, so this pick changes no setting and serves to
             // trigger the store that reads the bad text.
             s.Pick(2000, "ON");
         },
         [](ClockViewSession& s) {
             EXPECT_DOUBLE_EQ(s.family().clock.value[kXtalValue], 8.0);
             EXPECT_EQ(s.view.edits.at(2018)->value, "8.000");
             // The whole message list is compared, so the refusal has to be reported exactly once.
             EXPECT_EQ(s.ctx.messageTexts(), std::vector<std::string>{"XTAL(MHz) takes a number from 4 to 16MHz."});
         }},
        {"TQ8D406 PLL input divider", "TQ8D40x", [](ClockViewSession& s) { s.Pick(2007, "1/4"); },
         [](ClockViewSession& s) {
             // The third entry, 1/4, is stored as 2. A PLL input of 8 MHz after division by four
             // means a 32 MHz source.
             EXPECT_EQ(s.field(kPllprediv), 2u);
             EXPECT_DOUBLE_EQ(s.family().freq[kPllIn], 8e6);
         }},
        {"TQ8D406 CLKO index is the divider itself", "TQ8D40x", [](ClockViewSession& s) { s.Pick(2103, "1/2"); },
         [](ClockViewSession& s) { EXPECT_EQ(s.field(kClkodiv), 2u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own device, context and view, so no setting carries over from the
        // case before.
        ClockViewSession s(c.family);
        // The grid is emptied and the Clock page made the selected one, so rows found after the
        // action can only come from a rebuild of that page.
        s.ctx.grid.removeAll();
        g_nSelPeri = s.dev->FindPeri("Clock");
        c.act(s);
        EXPECT_GT(s.ctx.grid.topLevelCount(), 0) << "the selected page is rebuilt";
        c.expect(s);
        // The selection is a global that the session does not restore, so it is reset here before
        // the next case builds its device.
        g_nSelPeri = 0;
    }
}

TEST(TableDrivenClockView, AStoredValueBeyondTheListLeavesNoSelection)
{
    ClockViewSession s("TQ4D35x");
    SetClock(s.family(), kHclkdiv, 12);  // the field holds 16 values, the combo box lists ten
    s.dev->ModelToClockDlg(&s.view);
    // The entries have indexes 0 to 9, so 12 has none. The box ends up with no selection instead
    // of showing a divider that the field does not hold.
    EXPECT_EQ(s.view.combos.at(2100)->sel, -1);
}

TEST(TableDrivenClockView, DrawingOfANewTQ4D35x)
{
    ClockViewSession s("TQ4D35x");
    // Keeps each drawing call as one string with its arguments. The list is compared whole, so an
    // extra pen change or a different order fails as much as a wrong coordinate.
    RecordingDrawContext dc;
    s.dev->DrawClockTree(&s.view, &dc);
    // The coordinates depend on each other, so moving one part means moving its partners. The LSI
    // box spans y 200 to 260, so its route leaves the right edge at x 300, y 230. The MCLK
    // selector's inputs are 30 apart, at y 250, 280, 310, 340 and 370, each with its label 10
    // higher. The PLL box spans y 615 to 675, centred on the route at 645, and the CLKO box spans
    // 105 to 135, centred on the output line at 120.
    const std::vector<std::string> expected = {
        // 1: the chip's edge
        "setPen 2 0,0,0", "moveTo 200 100", "lineTo 200 900",
        // 2, 3: crystals
        "setPen 1 0,0,0", "drawBitmap 327 157 500 255,255,255", "setTextColour 0,0,0", "textOut 120 460 MainOSC",
        "textOut 165 480 MHz", "drawBitmap 327 157 300 255,255,255", "textOut 120 260 SubOSC",
        "textOut 120 280 (32kHz)",
        // 4 to 7: oscillator boxes
        "rectangle 220 500 300 560", "textOut 230 510 HSE", "setTextColour 0,0,0", "textOut 230 530 8.000MHz",
        "setTextColour 0,0,0", "rectangle 220 300 300 360", "textOut 230 310 LSE", "textOut 230 330 (32kHz)",
        "rectangle 220 200 300 260", "textOut 230 210 LSI", "textOut 230 230 (500kHz)", "rectangle 220 400 300 460",
        "textOut 230 410 HSI", "textOut 230 430 (8MHz)",
        // 8: MCLK selector
        "setPen 2 0,0,0", "moveTo 800 220", "lineTo 800 400", "lineTo 880 370", "lineTo 880 250", "lineTo 800 220",
        "textOut 805 240 LSI", "textOut 805 270 LSE", "textOut 805 300 HSI", "textOut 805 330 HSE",
        "textOut 805 360 PLL", "setPen 1 0,0,0",
        // 9: routes to it
        "moveTo 300 230", "lineTo 500 230", "lineTo 500 250", "lineTo 800 250", "moveTo 300 330", "lineTo 500 330",
        "lineTo 500 280", "lineTo 800 280", "moveTo 300 430", "lineTo 520 430", "lineTo 520 310", "lineTo 800 310",
        "moveTo 300 530", "lineTo 540 530", "lineTo 540 340", "lineTo 800 340",
        // 10: PLL source selector
        "setPen 2 0,0,0", "moveTo 500 600", "lineTo 500 690", "lineTo 580 660", "lineTo 580 630", "lineTo 500 600",
        "textOut 505 620 HSI", "textOut 505 650 HSE", "setPen 1 0,0,0",
        // 11, 12: its inputs and the PLL route
        "moveTo 470 430", "lineTo 470 630", "lineTo 500 630", "moveTo 450 530", "lineTo 450 660", "lineTo 500 660",
        "moveTo 580 645", "lineTo 780 645", "lineTo 780 370", "lineTo 800 370",
        // 13: PLL box, 8 MHz is in range
        "rectangle 680 615 760 675", "setTextColour 0,0,0", "textOut 690 625 PLL", "textOut 725 645 MHz",
        "setTextColour 0,0,0",
        // 14, 15: buses
        "moveTo 880 295", "lineTo 1200 295", "moveTo 990 295", "lineTo 990 370", "lineTo 1200 370", "setPen 2 0,0,0",
        "rectangle 1200 280 1320 310", "textOut 1210 285 AHB CLOCK", "rectangle 1200 355 1320 385",
        "textOut 1210 360 APB CLOCK",
        // 16: CLKO selector
        "setPen 2 0,0,0", "moveTo 1000 30", "lineTo 1000 240", "lineTo 1080 210", "lineTo 1080 60", "lineTo 1000 30",
        "textOut 1005 50 LSI", "textOut 1005 80 LSE", "textOut 1005 110 MCLK", "textOut 1005 140 HSI",
        "textOut 1005 170 HSE", "textOut 1005 200 PLL", "setPen 2 0,0,0",
        // 17, 18: its output, input stubs and their labels
        "setPen 1 0,0,0", "moveTo 1080 120", "lineTo 1200 120", "moveTo 950 60", "lineTo 1000 60", "moveTo 950 90",
        "lineTo 1000 90", "moveTo 950 120", "lineTo 1000 120", "moveTo 950 150", "lineTo 1000 150", "moveTo 950 180",
        "lineTo 1000 180", "moveTo 950 210", "lineTo 1000 210", "textOut 820 50 LSI (500kHz)",
        "textOut 820 80 LSE (32kHz)", "textOut 820 110 MCLK (500.000kHz)", "textOut 820 140 HSI (8MHz)",
        "textOut 820 170 HSE (8.000MHz)", "textOut 820 200 PLL (8.000MHz)",
        // 19: CLKO box
        "setPen 2 0,0,0", "rectangle 1200 105 1320 135", "textOut 1210 110 CLKO",
        // 20, 21: bus and CLKO frequencies; CLKO is off, so red
        "setTextColour 0,0,0", "textOut 1200 310 HCLK=500.000kHz", "setTextColour 0,0,0",
        "textOut 1200 385 PCLK=500.000kHz", "setTextColour 255,0,0", "textOut 1200 135 CLKO (0.000kHz)",
        // the context's pen back
        "setPen 1 0,0,0",
    };
    EXPECT_EQ(dc.calls, expected);
}

TEST(TableDrivenClockView, RedMarksDependOnTheFamily)
{
    struct Case {
        const char* what;
        const char* family;
        std::function<void(TableDrivenFamily&)> setup;
        // The text may begin with its position. "690 625 PLL" means the label of the PLL box and
        // not the "PLL" entries of the two selectors.
        const char* text;   // the text drawn
        bool red;           // drawn in red
    };
    auto setClock = [](TableDrivenFamily& f, int id, std::uint32_t v) { SetClock(f, id, v); };
    // PLL from HSE 8 MHz, N1 = 35: 144 MHz.
    auto pll144 = [setClock](TableDrivenFamily& f) {
        setClock(f, kPllclksel, 1);
        setClock(f, kPostdiv1, 17);
    };
    // Most cases form pairs: equal settings on two families with opposite colours. In the HCLK
    // cases kMclksel 4 puts MCLK on the PLL, so HCLK shows the PLL rate.
    const Case cases[] = {
        {"TQ4D35x PLL 144 MHz", "TQ4D35x", pll144, "690 625 PLL", true},
        {"TQ4D25x PLL labels stay black", "TQ4D25x", pll144, "690 625 PLL", false},
        {"TQ4D35x HCLK 144 MHz", "TQ4D35x", [pll144, setClock](TableDrivenFamily& f) { pll144(f); setClock(f, kMclksel, 4); },
         "HCLK=144.000MHz", true},
        {"TQ4D20x HCLK 121 MHz is over its limit", "TQ4D20x",
         [setClock](TableDrivenFamily& f) { setClock(f, kPllclksel, 1); setClock(f, kPostdiv1, 120); setClock(f, kPostdiv2, 7); setClock(f, kMclksel, 4); },
         "HCLK=121.000MHz", true},
        {"TQ4D35x HSE off", "TQ4D35x", [setClock](TableDrivenFamily& f) { setClock(f, kHsecon, 0); }, "0.000MHz", true},
        {"TQ4D20x crystal always black", "TQ4D20x", [setClock](TableDrivenFamily& f) { setClock(f, kHsecon, 0); },
         "0.000MHz", false},
        {"TQ8D406 CLKO off stays black", "TQ8D40x", [](TableDrivenFamily&) {}, "CLKO (0.000kHz)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockViewSession s(c.family);
        c.setup(s.family());
        // The labels show frequencies derived from the fields, so the setup has to be followed by
        // a recompute before anything is drawn.
        s.Recompute();
        RecordingDrawContext dc;
        s.dev->DrawClockTree(&s.view, &dc);
        bool found = false;
        for (std::size_t i = 1; i < dc.calls.size(); ++i) {
            // The leading blank makes the text start at a word: " 0.000MHz" matches the oscillator
            // box, but not "10.000MHz" or the CLKO label "HSE (0.000MHz)".
            if (dc.calls[i].find(std::string(" ") + c.text) == std::string::npos || dc.calls[i].rfind("textOut", 0) != 0)
                continue;
            found = true;
            // The colour in force: the last setTextColour before the text.
            std::string colour = "0,0,0";
            // Later calls overwrite earlier ones, so the loop ends with the colour set last before
            // the text. The prefix is 14 characters long, which leaves "255,0,0" for red.
            for (std::size_t j = 0; j < i; ++j)
                if (dc.calls[j].rfind("setTextColour ", 0) == 0)
                    colour = dc.calls[j].substr(14);
            EXPECT_EQ(colour == "255,0,0", c.red) << dc.calls[i];
            // The first matching text decides, and later matches are not looked at.
            break;
        }
        // Without this check a label that was never drawn would pass, since no colour would have
        // been compared.
        EXPECT_TRUE(found) << c.text;
    }
}
