// The keys go to the pane that was clicked: a click on a group's line of the Properties pane,
// as on an item's line, gives the pane the keyboard, so that the arrows move through the page's
// lines and the peripheral list keeps its selection (its page does not change under the user).
// Every click and key goes through the X server.
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <X11/keysym.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "VantrixDesktop.h"

namespace {

// The first line of the grid whose label begins with `label`, nullptr when none.
wxPGProperty* LineOf(wxPropertyGrid& grid, const std::string& label)
{
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); it.Next())
        if (it.GetProperty()->GetLabel().utf8_string().rfind(label, 0) == 0)
            return it.GetProperty();
    return nullptr;
}

// The middle of a line's label on screen.
wxPoint LabelOnScreen(wxPropertyGrid& grid, wxPGProperty* line)
{
    const wxRect r = grid.GetPropertyRect(line, line);
    const wxPoint at = grid.CalcScrolledPosition(wxPoint(r.x + 60, r.y + r.height / 2));
    return grid.ClientToScreen(at);
}

struct ClickCase {
    const char* what;
    const char* series;
    const char* part;
    const char* package;
    const char* entry;    // the peripheral-list line clicked first
    bool collapsed;       // the page's groups collapsed first
    const char* clicked;  // the label of the line clicked
    const char* after;    // the label of the line selected after Down, Down
};

const ClickCase kCases[] = {
    {"TQ8B807, a group's line", "TQ8B80x", "TQ8B807", "100 LQFP", "GPIO-A", true, "#4 ", "#6 "},
    {"TQ6N605, a group's line", "TQ6N60x", "TQ6N605", "80 LQFP", "GPIO-A", true, "#4 ", "#6 "},
    {"TQ8B807, an item's line", "TQ8B80x", "TQ8B807", "100 LQFP", "Clock", false, "IOSC16EN", "MXOSCEN"},
};

class PropertiesPaneKeysTest : public DesktopTestBase {};

TEST_F(PropertiesPaneKeysTest, TheArrowsMoveThroughThePageAfterAClickOnItsLines)
{
    for (const ClickCase& c : kCases) {
        SCOPED_TRACE(c.what);
        VantrixDesktop desktop(Options());
        CMainFrame* frame =
            StartNewProject(desktop, c.series, c.part, c.package, std::string("keys-") + c.part + (c.collapsed ? "-g" : "-i"));
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(FocusWindowOnDisplay(nullptr, static_cast<int>(::getpid()), frame->GetTitle().utf8_string()));
        PeriListBox& list = *frame->periPane()->listBox();
        const int entry = CurrentDevice()->FindPeri(c.entry);
        ASSERT_GE(entry, 0);
        // The entry's line clicked: the list has the keys and shows its page.
        list.ScrollToRow(static_cast<size_t>(entry));
        PumpEvents(50);
        const wxRect box = list.checkBoxRect(entry);
        ASSERT_TRUE(ClickOnDisplay(nullptr, list.ClientToScreen({box.GetRight() + 30, box.y + box.height / 2})));
        ASSERT_TRUE(PumpUntil([&] { return g_nSelPeri == entry; }, 3000));
        PumpEvents(200);
        CPropertiesWnd& pane = *frame->propertiesPane();
        wxPropertyGrid& grid = *pane.manager()->GetGrid();
        wxPGProperty* clicked = LineOf(grid, c.clicked);
        ASSERT_NE(clicked, nullptr);
        // The page's groups closed with the toolbar's expand/collapse where they show open.
        for (int press = 0; press < 2 && c.collapsed && clicked->IsExpanded(); ++press) {
            pane.expandOrCollapseAll();
            PumpEvents(100);
            clicked = LineOf(grid, c.clicked);
            ASSERT_NE(clicked, nullptr);
        }
        ASSERT_EQ(clicked->IsCategory(), c.collapsed);
        if (c.collapsed) {
            ASSERT_FALSE(clicked->IsExpanded()) << "the groups as the toolbar left them";
        }
        ASSERT_TRUE(wxWindow::FindFocus() == &list || list.IsDescendant(wxWindow::FindFocus()))
            << "the list has the keys before";

        ASSERT_TRUE(ClickOnDisplay(nullptr, LabelOnScreen(grid, clicked)));
        PumpEvents(200);
        ASSERT_TRUE(PressKeyOnDisplay(nullptr, XK_Down));
        PumpEvents(200);
        ASSERT_TRUE(PressKeyOnDisplay(nullptr, XK_Down));
        PumpEvents(300);

        EXPECT_EQ(g_nSelPeri, entry) << "the peripheral list moved: its page changed under the user";
        wxWindow* focus = wxWindow::FindFocus();
        EXPECT_TRUE(focus == &grid || grid.IsDescendant(focus)) << "the keys stayed elsewhere";
        wxPGProperty* selected = grid.GetSelection();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->GetLabel().utf8_string().rfind(c.after, 0), 0u) << selected->GetLabel().utf8_string();
        EXPECT_FALSE(
            SaveScreenshot(frame, std::string("properties-keys-") + c.part + (c.collapsed ? "-group" : "-item") + ".png")
                .empty());
        desktop.Stop();
        FreeDeviceRegistry();
    }
}

}  // namespace
