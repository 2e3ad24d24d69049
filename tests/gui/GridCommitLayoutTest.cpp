// A commit in the property grid, typed into its editor with the keyboard as the user does, lays
// nothing out again: no window of the main window gets a size event for it (the frame may be
// told of its unchanged size by the toolkit, and keeps its layout), while the page shows the
// committed and the derived values at once. The clock view repaints only when its drawing
// changed, the package view not at all.
#include <string>

#include <gtest/gtest.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "ClockViewWindow.h"
#include "CommandIds.h"
#include "COutputWnd.h"
#include "PackageViewWindow.h"
#include "PeriListBox.h"
#include "CPropertiesWnd.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PropertyGrid.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"

namespace {

// Counts the size events that reach any window but the frame and the grid's editor (which
// may take the bold font of a changed value), and the paints of the two views, while it lives.
class SizeEventCounter : public wxEventFilter {
public:
    SizeEventCounter(wxWindow* frame, wxPropertyGrid& grid) : frame_(frame), grid_(grid)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~SizeEventCounter() override { wxEvtHandler::RemoveFilter(this); }
    SizeEventCounter(const SizeEventCounter&) = delete;
    SizeEventCounter& operator=(const SizeEventCounter&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (event.GetEventType() == wxEVT_PAINT) {
            clockPaints += dynamic_cast<ClockViewWindow*>(window) ? 1 : 0;
            packagePaints += dynamic_cast<PackageViewWindow*>(window) ? 1 : 0;
        }
        if (event.GetEventType() != wxEVT_SIZE || !window || window == frame_)
            return Event_Skip;
        wxWindow* editor = grid_.GetEditorControl();
        if (editor && (window == editor || editor->IsDescendant(window)))
            return Event_Skip;
        ++count;
        resized += wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " ";
        return Event_Skip;
    }

    int count = 0;
    std::string resized;
    int clockPaints = 0;
    int packagePaints = 0;

private:
    wxWindow* frame_;
    wxPropertyGrid& grid_;
};

struct CommitCase {
    const char* what;
    const char* entry;  // the peripheral-list line of the page
    const char* group;
    const char* item;
    // Keys after the editor has the focus: a number typed over the old one, or an arrow key.
    const char* typed;
    int key;
    const char* committed;
    // A value the page derives from the committed one, and what it becomes.
    const char* derived;
    const char* derivedValue;
    bool clockDrawingChanges;
};

const CommitCase kCommits[] = {
    {"typed number", "Clock", "Clock source control", "XTAL(MHz)", "12", WXK_RETURN, "12.000", "XTAL(MHz)", "12.000",
     true},
    {"choice", "Clock", "Clock source control", "HCLKDIV", nullptr, WXK_DOWN, "MCLK/2", "HCLK(MHz)", "0.250", true},
    {"peripheral choice", "UART0", "Line Control reg.", "Parity", nullptr, WXK_DOWN, "Odd", "Parity", "Odd", false},
};

class GridCommitLayoutTest : public DesktopTestBase, public testing::WithParamInterface<CommitCase> {};

TEST_P(GridCommitLayoutTest, ACommitLaysNothingOutAgain)
{
    const CommitCase& c = GetParam();
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewTQ4D201(desktop, "commit");
    ASSERT_NE(frame, nullptr);

    PeriListBox& list = *frame->periPane()->listBox();
    const int line = CurrentDevice()->FindPeri(c.entry);
    ASSERT_GE(line, 0);
    ClickLineText(list, line);
    PumpEvents(200);

    PropertyGrid& page = *frame->GetPropertyGrid();
    WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
    wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
    Property* item = page.findItem(c.group, c.item);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->valueText(), c.committed);

    // The editor opened on the item, with the focus, as a click on its value leaves it.
    grid.SetFocus();
    grid.SelectProperty(adapter.widgetItem(item), true);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetEditorControl() != nullptr; }, 2000));
    wxWindow* editor = grid.GetEditorControl();
    editor->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == editor; }, 2000));
    wxUIActionSimulator keys;
    if (c.typed) {
        keys.Char('a', wxMOD_CONTROL);
        keys.Text(c.typed);
        PumpEvents(100);
    }

    SizeEventCounter sizes(frame, grid);
    keys.Char(c.key);
    ASSERT_TRUE(PumpUntil([&] { return page.findItem(c.group, c.item)->valueText() == c.committed; },
                          3000))
        << c.what;
    PumpEvents(300);
    EXPECT_EQ(sizes.count, 0) << c.what << ": resized " << sizes.resized;
    EXPECT_EQ(sizes.packagePaints, 0) << c.what;
    if (c.clockDrawingChanges)
        EXPECT_GT(sizes.clockPaints, 0) << c.what;
    else
        EXPECT_EQ(sizes.clockPaints, 0) << c.what;

    // The page shows what the model holds, the derived value included.
    for (const char* name : {c.item, c.derived}) {
        Property* shown = page.findItem(c.group, name);
        ASSERT_NE(shown, nullptr) << name;
        ASSERT_NE(adapter.widgetItem(shown), nullptr) << name;
        EXPECT_EQ(adapter.widgetItem(shown)->GetValueAsString().utf8_string(), shown->valueText()) << name;
    }
    EXPECT_EQ(page.findItem(c.group, c.derived)->valueText(), c.derivedValue) << c.what;
    EXPECT_FALSE(SaveScreenshot(frame->propertiesPane(), std::string("grid-after-commit-") + c.item + ".png").empty());
    desktop.Stop();
}

// The window still lays itself out when the room for its panes changes: hiding the status bar
// or the caption bar gives the panes that room.
TEST_F(GridCommitLayoutTest, HiddenBarsGiveTheirRoomToThePanes)
{
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewTQ4D201(desktop, "bars");
    ASSERT_NE(frame, nullptr);
    wxWindow* output = frame->outputPane();
    wxWindow* properties = frame->propertiesPane();
    const int bottom = output->GetScreenRect().GetBottom();
    const int top = properties->GetScreenRect().GetTop();

    frame->RunCommand(ID_VIEW_STATUS_BAR);
    PumpEvents(200);
    EXPECT_GT(output->GetScreenRect().GetBottom(), bottom);
    frame->RunCommand(ID_VIEW_CAPTION_BAR);
    PumpEvents(200);
    EXPECT_LT(properties->GetScreenRect().GetTop(), top);

    frame->RunCommand(ID_VIEW_STATUS_BAR);
    frame->RunCommand(ID_VIEW_CAPTION_BAR);
    PumpEvents(200);
    EXPECT_EQ(output->GetScreenRect().GetBottom(), bottom);
    EXPECT_EQ(properties->GetScreenRect().GetTop(), top);
    desktop.Stop();
}

std::string CaseName(const testing::TestParamInfo<CommitCase>& param)
{
    const char* const names[] = {"TypedNumber", "Choice", "PeripheralChoice"};
    return names[param.index];
}

INSTANTIATE_TEST_SUITE_P(Commits, GridCommitLayoutTest, testing::ValuesIn(kCommits), CaseName);

} // namespace
