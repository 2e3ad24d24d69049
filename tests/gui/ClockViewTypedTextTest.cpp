// A clock-view box takes the text as typed, every key of it, and the Clock page's item of the
// same setting takes or refuses it whole: a fraction typed into a box whose item takes one is
// the setting (the XTAL boxes keep 12.5), one typed into a box whose item takes a whole number is
// refused (TQ8B807's PLL makes whole MHz: 48.4 is no output of it), and a text that is no number
// as a whole ("4x8", never 48 nor 4) or letters are refused with the item's message, the box then
// showing the setting again. One box
// of every family whose boxes take a number; every key and click goes through the X server, and
// the data file is read back (the next start, through the scripted-session driver).
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CMainFrame.h"
#include "ClockViewWindow.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PropertyGrid.h"
#include "VantrixDesktop.h"

namespace {

struct TypedCase {
    const char* series;
    const char* part;
    const char* package;
    int box;
    const char* item;      // the Clock page's item of the box's setting
    const char* typed;
    const char* message;   // nullptr: taken
    const char* shown;     // the box and the page afterwards
    const char* checked;   // a check line the next start shows (nullptr: none asked)
};

const TypedCase kCases[] = {
    {"TQ8B80x", "TQ8B807", "100 LQFP", 2006, "PLL Out(MHz)", "48.4",
     "PLL Out(MHz) takes a whole number from 8 to 100MHz.", "32", nullptr},
    {"TQ8B80x", "TQ8B807", "100 LQFP", 2006, "PLL Out(MHz)", "48", nullptr, "48", nullptr},
    {"TQ8B80x", "TQ8B807", "100 LQFP", 2006, "PLL Out(MHz)", "4x8",
     "PLL Out(MHz) takes a whole number from 8 to 100MHz.", "32", nullptr},
    {"TQ8B80x", "TQ8B807", "100 LQFP", 2006, "PLL Out(MHz)", "abc",
     "PLL Out(MHz) takes a whole number from 8 to 100MHz.", "32", nullptr},
    {"TQ6B50x", "TQ6B502", "80 LQFP", 2018, "XTAL(MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ6B50x", "TQ6B502", "80 LQFP", 2018, "XTAL(MHz)", "abc", "XTAL(MHz) takes a number from 4 to 16MHz.", "8.000",
     nullptr},
    {"TQ6H60x", "TQ6H606", "64 LQFP", 2008, "XIN(MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ6H60x", "TQ6H606", "64 LQFP", 2008, "XIN(MHz)", "abc", "XIN(MHz) takes a number above 0 up to 16MHz.",
     "8.000", nullptr},
    {"TQ6B60x", "TQ6B602", "48 LQFP", 2008, "XIN (MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ6B60x", "TQ6B602", "48 LQFP", 2008, "XIN (MHz)", "abc", "XIN (MHz) takes a number from 2 to 16MHz.", "8.000", nullptr},
    {"TQ6B75x", "TQ6B754", "64 LQFP", 2018, "XTAL(MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ6B75x", "TQ6B754", "64 LQFP", 2018, "XTAL(MHz)", "abc", "XTAL(MHz) takes a number from 2 to 16MHz.", "8.000", nullptr},
    {"TQ6N60x", "TQ6N605", "80 LQFP", 2018, "XTAL(MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ6N60x", "TQ6N605", "80 LQFP", 2018, "XTAL(MHz)", "abc", "XTAL(MHz) takes a number from 4 to 16MHz.", "8.000",
     nullptr},
    {"TQ4D20x", "TQ4D201", "128 LQFP", 2018, "XTAL(MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ4D20x", "TQ4D201", "128 LQFP", 2018, "XTAL(MHz)", "abc", "XTAL(MHz) takes a number from 4 to 16MHz.", "8.000", nullptr},
    {"TQ8D40x", "TQ8D406", "64 LQFP", 2018, "XTAL(MHz)", "12.5", nullptr, "12.500", nullptr},
    {"TQ8D40x", "TQ8D406", "64 LQFP", 2018, "XTAL(MHz)", "abc", "XTAL(MHz) takes a number from 4 to 16MHz.", "8.000", nullptr},
};

class ClockViewTypedTextTest : public DesktopTestBase {};

TEST_F(ClockViewTypedTextTest, EveryFamilysBoxTakesTheTextAsTypedByItsItemsRule)
{
    int run = 0;
    for (const TypedCase& c : kCases) {
        const std::string what = std::string(c.part) + " box " + std::to_string(c.box) + " \"" + c.typed + "\"";
        SCOPED_TRACE(what);
        ClosedMessageBox boxes;
        DesktopOptions options = Options();
        options.messageBox = &boxes;
        auto desktop = std::make_unique<VantrixDesktop>(options);
        const std::string project = "typed" + std::to_string(++run);
        CMainFrame* frame = StartNewProject(*desktop, c.series, c.part, c.package, project);
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(g_nSelPeri, CurrentDevice()->FindPeri("Clock"));
        ClockViewWindow* view = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&] {
                view = dynamic_cast<ClockViewWindow*>(g_pClockView);
                return view && view->controlWindow(c.box) && view->controlWindow(c.box)->IsShownOnScreen();
            },
            5000));
        auto* box = dynamic_cast<wxTextCtrl*>(view->controlWindow(c.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsEnabled() && box->IsEditable());
        boxes.texts.clear();
        // The box in sight.
        int stepX = 1, stepY = 1;
        view->GetScrollPixelsPerUnit(&stepX, &stepY);
        const wxPoint at = view->CalcUnscrolledPosition(box->GetPosition());
        view->Scroll(std::max(0, at.x - 200) / std::max(stepX, 1), std::max(0, at.y - 150) / std::max(stepY, 1));
        PumpEvents(200);
        ASSERT_TRUE(view->GetScreenRect().Contains(box->GetScreenRect())) << "the box is shown whole";

        ASSERT_TRUE(TypeIntoBox(*box, c.typed));
        EXPECT_EQ(box->GetValue().utf8_string(), c.typed) << "every key typed is in the box";
        wxUIActionSimulator().Char(WXK_RETURN);
        if (c.message)
            PumpUntil([&] { return !boxes.texts.empty(); }, 2000);
        PumpEvents(500);

        if (c.message) {
            ASSERT_EQ(boxes.texts.size(), 1u);
            EXPECT_EQ(boxes.texts[0], c.message);
        } else {
            EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
        }
        EXPECT_EQ(box->GetValue().utf8_string(), c.shown);
        const Property* item = frame->GetPropertyGrid()->findItem(c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->valueText(), c.shown) << "the Clock page";
        EXPECT_FALSE(SaveScreenshot(frame, std::string("clock-typed-") + c.part + "-" + std::to_string(run) + ".png").empty());

        ASSERT_TRUE(CloseAndStop(*desktop));
        desktop.reset();
        FreeDeviceRegistry();
        // The data file read back.
        const std::string next = PrintAtNextStart(docs_.path(), project, "select Clock\ngrid\n");
        EXPECT_NE(next.find(std::string("    ") + c.item + " = " + c.shown + "\n"), std::string::npos) << next;
        if (c.checked) {
            EXPECT_NE(next.find(c.checked), std::string::npos) << next;
        }
    }
}

}  // namespace
