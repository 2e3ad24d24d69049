// The first select after the main window opened repaints only what it changes, as every later
// select does: the package view only the pin squares whose colour follows the selected line, the
// clock view nothing while its drawing stays the same. The click goes through the X server.
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/eventfilter.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "ClockViewWindow.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "PeriListBox.h"
#include "VantrixDesktop.h"

namespace {

// The area the package view's paints repaint, and the clock view's paints, while it lives.
class PaintedArea : public wxEventFilter {
public:
    PaintedArea() { wxEvtHandler::AddFilter(this); }
    ~PaintedArea() override { wxEvtHandler::RemoveFilter(this); }
    PaintedArea(const PaintedArea&) = delete;
    PaintedArea& operator=(const PaintedArea&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_PAINT)
            return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (dynamic_cast<ClockViewWindow*>(window))
            ++clockPaints;
        if (dynamic_cast<PackageViewWindow*>(window)) {
            for (wxRegionIterator it(window->GetUpdateRegion()); it; ++it)
                packagePixels += static_cast<long>(it.GetW()) * it.GetH();
        }
        return Event_Skip;
    }

    long packagePixels = 0;
    int clockPaints = 0;
};

struct FirstSelectCase {
    const char* series;
    const char* part;
    const char* package;
    const char* entry;
};

const FirstSelectCase kFirstSelects[] = {
    {"TQ8D40x", "TQ8D406", "64 LQFP", "UART0"},
    {"TQ4D25x", "TQ4D251", "128 LQFP", "GPIO-A"},
};

void PrintTo(const FirstSelectCase& c, std::ostream* os)
{
    *os << c.part << " " << c.entry;
}

class FirstSelectTest : public DesktopTestBase, public testing::WithParamInterface<FirstSelectCase> {};

TEST_P(FirstSelectTest, RepaintsOnlyWhatItChanges)
{
    const FirstSelectCase& c = GetParam();
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewProject(desktop, c.series, c.part, c.package, "first");
    ASSERT_NE(frame, nullptr);
    PackageViewWindow* view = PackageViewOf(*frame);
    ASSERT_NE(view, nullptr);
    PumpEvents(300);
    PeriListBox& list = *frame->periPane()->listBox();
    const int line = CurrentDevice()->FindPeri(c.entry);
    ASSERT_GE(line, 0);
    ASSERT_NE(g_nSelPeri, line);
    // A line the pane does not show is scrolled into view first, as the user does it.
    if (!wxRect(list.GetClientSize()).Contains(list.checkBoxRect(line))) {
        list.ScrollToRow(static_cast<size_t>(line));
        PumpEvents(300);
    }
    const wxRect box = list.checkBoxRect(line);

    PaintedArea painted;
    wxUIActionSimulator sim;
    sim.MouseMove(list.ClientToScreen({box.GetRight() + 30, box.y + box.height / 2}));
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return g_nSelPeri == line; }, 3000));
    PumpEvents(300);

    const wxSize client = view->GetClientSize();
    const long whole = static_cast<long>(client.x) * client.y;
    EXPECT_GT(painted.packagePixels, 0) << "the pins of the line change colour";
    EXPECT_LT(painted.packagePixels, whole / 2) << "of " << whole << " pixels the view shows";
    EXPECT_EQ(painted.clockPaints, 0);
    desktop.Stop();
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstSelectTest, testing::ValuesIn(kFirstSelects),
                         [](const testing::TestParamInfo<FirstSelectCase>& param) { return std::string(param.param.part); });

} // namespace
