// However the user leaves a clock-view edit box (Enter, Tab, a click on another peripheral's
// line, or Enter after a click on the drawing or a peripheral line that leaves the box the focus,
// which recomputes the page but leaves the box its typed value), a value the Clock page's item
// of the same setting takes is taken, and one it refuses is told once with the page's message,
// in the program's own message box: the setting keeps its value and the box shows it again.
// The same holds when the program is left with the value still in the box: closed (the next
// start shows what was taken), or ended with the session, where nobody can answer and the
// refusal goes to stderr. Every input goes through the X server.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "ClockViewWindow.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "VantrixDesktop.h"
#include "pll/PllFamily.h"
#include "tq6b50/CDev_TQ6H60x.h"
#include "tq6b50/TQ6H60x_ClockTables.h"

namespace {

// Enter, Tab, a click on the drawing, a click on a peripheral line that leaves the box the
// focus (the list's own click handling, without the pointer), and a click with the pointer on
// another peripheral's line, which takes the focus from the box.
enum class Leave {
    Enter, Tab, TheDrawing, ThePeripheralList, AnotherPeripheral,
    // The program is left with the value in the box: the main window closed as its close button
    // closes it, the session ended by a signal, the session ended by its display going away.
    Close, SessionEnd, DisplayGone
};

bool LeavesTheProgram(Leave leave)
{
    return leave == Leave::Close || leave == Leave::SessionEnd || leave == Leave::DisplayGone;
}

// The crystal's setting in MHz of the two families, whose box is control 2008.
double Tq6h60xXin()
{
    auto* dev = dynamic_cast<CDev_TQ6H60x*>(CurrentDevice());
    return dev ? dev->ClockValue(tq6h60::kXin) : -1;
}

double PllXin()
{
    auto* dev = dynamic_cast<PllFamily*>(CurrentDevice());
    return dev ? dev->xinHz / 1e6 : -1;
}

struct BoxCase {
    const char* series;
    const char* part;
    const char* package;
    double (*xinMHz)();
    const char* typed;
    const char* message;  // nullptr: taken, and then shown as `shown`
    const char* shown;
    double xinAfter;      // the setting afterwards
};

const BoxCase kTq6h606Refused{"TQ6H60x", "TQ6H606", "64 LQFP", Tq6h60xXin, "999",
                              "XIN(MHz) takes a number above 0 up to 16MHz.", "8.000", 8.0};
const BoxCase kTq6h606Taken{"TQ6H60x", "TQ6H606", "64 LQFP", Tq6h60xXin, "12.5", nullptr, "12.500", 12.5};
const BoxCase kTq6b652Refused{"TQ6B65x", "TQ6B652", "80 LQFP", PllXin, "999",
                              "XIN (MHz) takes a number from 2 to 16MHz.", "8.000", 8.0};
const BoxCase kTq6b652Taken{"TQ6B65x", "TQ6B652", "80 LQFP", PllXin, "12", nullptr, "12.000", 12.0};

const char* LeaveName(Leave leave)
{
    switch (leave) {
    case Leave::Enter: return "Enter";
    case Leave::Tab: return "Tab";
    case Leave::TheDrawing: return "TheDrawing";
    case Leave::ThePeripheralList: return "ThePeripheralList";
    case Leave::AnotherPeripheral: return "AnotherPeripheral";
    case Leave::Close: return "Close";
    case Leave::SessionEnd: return "SessionEnd";
    case Leave::DisplayGone: return "DisplayGone";
    }
    return "";
}

// Every way out for the TQ6H606; a click on another peripheral for the TQ6B652 too.
std::vector<std::tuple<BoxCase, Leave>> Cases()
{
    std::vector<std::tuple<BoxCase, Leave>> cases;
    for (const BoxCase& c : {kTq6h606Refused, kTq6h606Taken})
        for (Leave leave : {Leave::Enter, Leave::Tab, Leave::TheDrawing, Leave::ThePeripheralList,
                            Leave::AnotherPeripheral, Leave::Close, Leave::SessionEnd, Leave::DisplayGone})
            cases.emplace_back(c, leave);
    for (const BoxCase& c : {kTq6b652Refused, kTq6b652Taken})
        cases.emplace_back(c, Leave::AnotherPeripheral);
    return cases;
}

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.part << " \"" << c.typed << "\"";
}

void PrintTo(Leave leave, std::ostream* os)
{
    *os << LeaveName(leave);
}

class ClockViewRefusalTest : public DesktopTestBase, public testing::WithParamInterface<std::tuple<BoxCase, Leave>> {
protected:
    DesktopOptions BoxOptions()
    {
        DesktopOptions options = Options();
        options.messageBox = &boxes_;
        return options;
    }

    ClosedMessageBox boxes_;
};

TEST_P(ClockViewRefusalTest, LeavingTheCrystalBoxTakesOrRefusesOnce)
{
    const auto& [c, leave] = GetParam();
    auto desktop = std::make_unique<VantrixDesktop>(BoxOptions());
    CMainFrame* frame = StartNewProject(*desktop, c.series, c.part, c.package, "crystal");
    ASSERT_NE(frame, nullptr);
    ClockViewWindow* view = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            view = dynamic_cast<ClockViewWindow*>(g_pClockView);
            return view && view->controlWindow(2008) && view->controlWindow(2008)->IsShownOnScreen();
        },
        5000));
    auto* box = dynamic_cast<wxTextCtrl*>(view->controlWindow(2008));
    ASSERT_NE(box, nullptr);
    ASSERT_DOUBLE_EQ(c.xinMHz(), 8.0);
    boxes_.texts.clear();
    boxes_.whileShown = [c, leave] {
        if (wxWindow* focus = wxWindow::FindFocus())
            SaveScreenshot(wxGetTopLevelParent(focus),
                           std::string("clock-box-") + c.part + "-" + c.typed + "-" + LeaveName(leave) + "-told.png");
    };
    // The box in sight: the view scrolled to its part of the drawing.
    int stepX = 1, stepY = 1;
    view->GetScrollPixelsPerUnit(&stepX, &stepY);
    view->Scroll(0, 380 / std::max(stepY, 1));
    PumpEvents(200);
    const wxRect shownRect = view->GetScreenRect();
    const wxRect boxRect = box->GetScreenRect();
    ASSERT_TRUE(shownRect.Contains(boxRect)) << "the box is shown whole: " << boxRect.x << "," << boxRect.y << " "
                                             << boxRect.width << "x" << boxRect.height << " in " << shownRect.x << ","
                                             << shownRect.y << " " << shownRect.width << "x" << shownRect.height;

    wxUIActionSimulator sim;
    ASSERT_TRUE(TypeIntoBox(*box, c.typed));
    ASSERT_EQ(box->GetValue().utf8_string(), c.typed);

    if (LeavesTheProgram(leave)) {
        StderrCapture errors;
        if (leave == Leave::Close) {
            ASSERT_TRUE(CloseAndStop(*desktop));
        } else {
            desktop->SaveAtSessionEnd(leave == Leave::DisplayGone);
            desktop->Stop();
        }
        // The project is this program's until it ends.
        desktop.reset();
        const std::string told = errors.text();
        if (leave == Leave::Close) {
            // Told in the message box, closed as the user closes it, and the window went.
            if (c.message) {
                ASSERT_EQ(boxes_.texts.size(), 1u);
                EXPECT_EQ(boxes_.texts[0], c.message);
            } else {
                EXPECT_TRUE(boxes_.texts.empty());
            }
        } else {
            // Nobody to ask: told on stderr, with what became of the value typed.
            EXPECT_TRUE(boxes_.texts.empty());
            const std::string kept = std::string("\"") + c.typed +
                                     "\" typed into a box of the clock view was not taken as the session ended: the "
                                     "setting keeps the value it had.\n";
            if (c.message) {
                EXPECT_NE(told.find(std::string("[exclamation] ") + c.message + "\n"), std::string::npos) << told;
                EXPECT_NE(told.find(kept), std::string::npos) << told;
            } else {
                EXPECT_EQ(told.find(kept), std::string::npos) << told;
            }
        }
        EXPECT_DOUBLE_EQ(c.xinMHz(), c.xinAfter);
        EXPECT_EQ(ItemAtNextStart(docs_.path(), "crystal", "Clock", "XIN(MHz)"), c.shown);
        return;
    }

    PeriListBox& list = *frame->periPane()->listBox();
    switch (leave) {
    case Leave::Enter:
        sim.Char(WXK_RETURN);
        break;
    case Leave::Tab:
        sim.Char(WXK_TAB);
        break;
    case Leave::TheDrawing:
        sim.MouseMove(view->ClientToScreen(view->CalcScrolledPosition(wxPoint(700, 560))));
        sim.MouseClick();
        break;
    case Leave::ThePeripheralList:
        ClickLineText(list, CurrentDevice()->FindPeri("GPIO-A"));
        break;
    case Leave::AnotherPeripheral: {
        const int line = CurrentDevice()->FindPeri("GPIO-A");
        list.ScrollToRow(static_cast<size_t>(line));
        PumpEvents(20);
        const wxRect lineBox = list.checkBoxRect(line);
        sim.MouseMove(list.ClientToScreen({lineBox.GetRight() + 30, lineBox.y + lineBox.height / 2}));
        sim.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return g_nSelPeri == line; }, 2000));
        break;
    }
    case Leave::Close:
    case Leave::SessionEnd:
    case Leave::DisplayGone:
        break;  // left above
    }
    // A click that leaves the focus in the box (the drawing takes none) leaves the typed value
    // in it, untold and unread, whatever the click recomputes; Enter then leaves the box.
    PumpEvents(300);
    const bool click = leave == Leave::TheDrawing || leave == Leave::ThePeripheralList;
    if (click && wxWindow::FindFocus() == box && boxes_.texts.empty()) {
        EXPECT_EQ(box->GetValue().utf8_string(), c.typed) << "the typed value stays while the box is not left";
        EXPECT_DOUBLE_EQ(c.xinMHz(), 8.0);
        sim.Char(WXK_RETURN);
    }
    if (c.message)
        PumpUntil([&] { return !boxes_.texts.empty(); }, 2000);
    // Long enough for any second box: each waits for the one before it to close.
    PumpEvents(1500);
    EXPECT_FALSE(
        SaveScreenshot(frame, std::string("clock-box-") + c.part + "-" + c.typed + "-" + LeaveName(leave) + ".png").empty());

    if (c.message) {
        ASSERT_EQ(boxes_.texts.size(), 1u);
        EXPECT_EQ(boxes_.texts[0], c.message);
    } else {
        EXPECT_TRUE(boxes_.texts.empty());
    }
    EXPECT_DOUBLE_EQ(c.xinMHz(), c.xinAfter);
    EXPECT_EQ(box->GetValue().utf8_string(), c.shown);

    // Nothing more is told once the user goes on.
    const std::size_t told = boxes_.texts.size();
    ClickLineText(list, CurrentDevice()->FindPeri("Clock"));
    PumpEvents(300);
    sim.MouseMove(view->ClientToScreen(view->CalcScrolledPosition(wxPoint(700, 560))));
    sim.MouseClick();
    PumpEvents(500);
    EXPECT_EQ(boxes_.texts.size(), told);
    EXPECT_EQ(box->GetValue().utf8_string(), c.shown);
    desktop->Stop();
}

std::string CaseName(const testing::TestParamInfo<std::tuple<BoxCase, Leave>>& param)
{
    const BoxCase& c = std::get<0>(param.param);
    return std::string(c.part) + (c.message ? "_Refused_" : "_Taken_") + LeaveName(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Leaves, ClockViewRefusalTest, testing::ValuesIn(Cases()), CaseName);

}  // namespace
