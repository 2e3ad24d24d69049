// The mouse's wheel over an open drop-down editor of the Properties pane, through the X server:
// with its list closed the wheel scrolls the grid and leaves the item, its page and the
// device's setting as they were (a user scrolling the page changes no register); with its
// list popped up the wheel stays in the list, and a choice made there is the setting.
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/combo.h>
#include <wx/eventfilter.h>
#include <wx/odcombo.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "PropertyGrid.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"

namespace {

// Counts the wheel steps the X server delivered to the program anywhere but on the grid itself
// (an editor, its list): a step has been handled once it is counted and its dispatch returned.
class WheelSteps : public wxEventFilter {
public:
    explicit WheelSteps(wxWindow& grid) : grid_(grid) { wxEvtHandler::AddFilter(this); }
    ~WheelSteps() override { wxEvtHandler::RemoveFilter(this); }
    WheelSteps(const WheelSteps&) = delete;
    WheelSteps& operator=(const WheelSteps&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetEventObject() != &grid_)
            ++count;
        return Event_Skip;
    }

    int count = 0;

private:
    wxWindow& grid_;
};

struct WheelCase {
    const char* entry;
    const char* group;
    const char* item;
    bool up;  // the way the wheel turns the shown entry away from the setting
};

// The Mode of I2C0 at Slave, the first of its two entries: down once would make it Master. The
// Clock page is longer than its pane: the wheel has the grid to scroll, and its PLL Mode (x1 of
// x1 and x2) lies far enough down the pane to stay under the pointer for three steps.
const WheelCase kClosed[] = {
    {"I2C0", "Control reg.", "Mode", false},
    {"Clock", "PLL control reg.", "PLL Mode", false},
};

class GridWheelTest : public DesktopTestBase {
protected:
    // A new TQ6H606 project, its window given the keyboard, the entry's line clicked.
    CMainFrame* Open(VantrixDesktop& desktop, const std::string& name, const char* entry)
    {
        CMainFrame* frame = StartNewProject(desktop, "TQ6H60x", "TQ6H606", "64 LQFP", name);
        if (!frame || !FocusWindowOnDisplay(nullptr, static_cast<int>(::getpid()), frame->GetTitle().utf8_string()))
            return nullptr;
        PeriListBox& list = *frame->periPane()->listBox();
        const int line = CurrentDevice()->FindPeri(entry);
        list.ScrollToRow(static_cast<size_t>(line));
        PumpUntil([&] { return list.GetVisibleRowsBegin() <= static_cast<size_t>(line); }, 20000);
        const wxRect box = list.checkBoxRect(line);
        sim_.MouseMove(list.ClientToScreen({box.GetRight() + 30, box.y + box.height / 2}));
        sim_.MouseClick();
        PumpUntil([&] { return g_nSelPeri == line; }, 20000);
        return g_nSelPeri == line ? frame : nullptr;
    }

    // One click on the middle of an item's value: its editor opens, its list closed.
    wxOwnerDrawnComboBox* OpenEditor(wxPropertyGrid& grid, wxPGProperty* shown)
    {
        grid.EnsureVisible(shown);
        PumpEvents(50);
        const wxRect r = grid.GetPropertyRect(shown, shown);
        const int valueMiddle = (grid.GetSplitterPosition() + grid.GetClientSize().x) / 2;
        sim_.MouseMove(grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(valueMiddle, r.y + r.height / 2))));
        sim_.MouseClick();
        const auto editor = [&] { return dynamic_cast<wxOwnerDrawnComboBox*>(grid.GetEditorControl()); };
        if (!PumpUntil([&] { return editor() && grid.GetSelection() == shown; }, 20000))
            return nullptr;
        return editor();
    }

    // One wheel step over the middle of a window shown within `area` (screen coordinates),
    // handled before this returns.
    void WheelOver(wxWindow& window, const wxRect& area, WheelSteps& steps, bool up)
    {
        const int before = steps.count;
        const wxRect on = window.GetScreenRect();
        const wxPoint middle(on.x + on.width / 2, on.y + on.height / 2);
        ASSERT_TRUE(area.Contains(middle)) << "the pointer would miss the window";
        ASSERT_TRUE(WheelOnDisplay(nullptr, middle, up, false));
        ASSERT_TRUE(PumpUntil([&] { return steps.count > before; }, 20000)) << "the wheel step never came";
    }

    wxUIActionSimulator sim_;
};

TEST_F(GridWheelTest, TheWheelOverAClosedListScrollsTheGridAndLeavesTheSetting)
{
    for (const WheelCase& c : kClosed) {
        SCOPED_TRACE(std::string(c.entry) + " " + c.item);
        const std::string project = std::string("wheel-") + c.entry;
        std::string kept;
        {
            VantrixDesktop desktop(Options());
            CMainFrame* frame = Open(desktop, project, c.entry);
            ASSERT_NE(frame, nullptr);
            PropertyGrid& page = *frame->GetPropertyGrid();
            WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
            wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
            Property* item = page.findItem(c.group, c.item);
            ASSERT_NE(item, nullptr);
            kept = item->valueText();
            wxPGProperty* shown = adapter.widgetItem(item);
            ASSERT_NE(shown, nullptr);
            wxOwnerDrawnComboBox* combo = OpenEditor(grid, shown);
            ASSERT_NE(combo, nullptr) << "no drop-down editor opened";
            ASSERT_FALSE(combo->IsPopupShown());
            ASSERT_EQ(combo->GetValue().utf8_string(), kept);
            const int pageLines = grid.GetVirtualSize().y;
            const bool scrolls = pageLines > grid.GetClientSize().y;
            if (std::string(c.entry) == "Clock") {
                ASSERT_TRUE(scrolls) << "the Clock page is longer than its pane";
            }
            WheelSteps steps(grid);
            // How far a step of the wheel moves the page over a line's name, as the toolkit
            // scrolls the grid; then back where it was.
            const int top = grid.GetViewStart().y;
            int stepOverName = 0;
            if (scrolls) {
                const wxRect r = grid.GetPropertyRect(shown, shown);
                const wxPoint name = grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(r.x + 30, r.y + r.height / 2)));
                ASSERT_TRUE(WheelOnDisplay(nullptr, name, c.up, false));
                ASSERT_TRUE(PumpUntil([&] { return grid.GetViewStart().y != top; }, 20000));
                stepOverName = grid.GetViewStart().y - top;
                ASSERT_TRUE(WheelOnDisplay(nullptr, name, !c.up, false));
                ASSERT_TRUE(PumpUntil([&] { return grid.GetViewStart().y == top; }, 20000));
                ASSERT_EQ(grid.GetSelection(), shown);
                ASSERT_EQ(grid.GetEditorControl(), combo);
            }
            for (int notch = 0; notch < 3; ++notch) {
                // A change would make the page and its editor again.
                combo = dynamic_cast<wxOwnerDrawnComboBox*>(grid.GetEditorControl());
                ASSERT_NE(combo, nullptr) << notch;
                const int before = grid.GetViewStart().y;
                WheelOver(*combo, grid.GetScreenRect(), steps, c.up);
                const Property* now = page.findItem(c.group, c.item);
                EXPECT_EQ(now->valueText(), kept) << notch;
                EXPECT_EQ(adapter.widgetItem(now)->GetValueAsString().utf8_string(), kept) << notch;
                if (auto* open = dynamic_cast<wxOwnerDrawnComboBox*>(grid.GetEditorControl())) {
                    EXPECT_FALSE(open->IsPopupShown()) << notch;
                    EXPECT_EQ(open->GetValue().utf8_string(), kept) << notch;
                }
                // The wheel moved the page as it does over any other line, the editor with it.
                if (scrolls && notch == 0) {
                    EXPECT_EQ(grid.GetViewStart().y - before, stepOverName) << "the grid did not scroll as elsewhere";
                }
            }
            EXPECT_FALSE(SaveScreenshot(frame, project + "-after-wheel.png").empty());
            ASSERT_TRUE(CloseAndStop(desktop));
        }
        FreeDeviceRegistry();
        // What the device keeps: the project as saved at the window's close.
        EXPECT_EQ(ItemAtNextStart(docs_.path(), project, c.entry, c.item), kept);
    }
}

// CLKODIV offers 16 divisors; its list is given room for a few of them (as a screen with little
// room beside the editor gives it): the wheel over the open list, or over the editor while the
// list is open, moves through the list, and neither the setting nor the page moves until an
// entry is picked; the entry clicked then is the setting.
TEST_F(GridWheelTest, TheWheelOverAnOpenListMovesThroughItAndTheEntryPickedIsTheSetting)
{
    const std::string project = "wheel-open-list";
    std::string picked;
    {
        VantrixDesktop desktop(Options());
        CMainFrame* frame = Open(desktop, project, "Clock");
        ASSERT_NE(frame, nullptr);
        PropertyGrid& page = *frame->GetPropertyGrid();
        WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
        wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
        Property* item = page.findItem("Clock Monitoring reg.", "CLKODIV");
        ASSERT_NE(item, nullptr);
        const std::string kept = item->valueText();
        ASSERT_EQ(kept, "1/2");
        wxPGProperty* shown = adapter.widgetItem(item);
        ASSERT_NE(shown, nullptr);
        wxOwnerDrawnComboBox* combo = OpenEditor(grid, shown);
        ASSERT_NE(combo, nullptr) << "no drop-down editor opened";
        combo->SetPopupMaxHeight(5 * grid.GetRowHeight());
        // The list popped up by a click on the editor's button.
        const wxRect box = combo->GetScreenRect();
        sim_.MouseMove(wxPoint(box.GetRight() - combo->GetButtonSize().x / 2, box.y + box.height / 2));
        sim_.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return combo->IsPopupShown(); }, 20000)) << "the list did not open";
        auto* list = dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return list->IsShownOnScreen(); }, 20000));
        ASSERT_LT(list->GetVisibleRowsEnd() - list->GetVisibleRowsBegin(), list->GetItemCount())
            << "the list shows all its entries at once: nothing for the wheel to move through";
        const size_t firstShown = list->GetVisibleRowsBegin();
        const int gridTop = grid.GetViewStart().y;
        WheelSteps steps(grid);
        for (int notch = 0; notch < 2; ++notch) {
            WheelOver(*list, list->GetScreenRect(), steps, false);
            EXPECT_TRUE(combo->IsPopupShown()) << notch;
            EXPECT_EQ(shown->GetValueAsString().utf8_string(), kept) << notch;
            EXPECT_EQ(page.findItem("Clock Monitoring reg.", "CLKODIV")->valueText(), kept) << notch;
            EXPECT_EQ(grid.GetViewStart().y, gridTop) << notch << ": the page moved under the open list";
        }
        EXPECT_GT(list->GetVisibleRowsBegin(), firstShown) << "the wheel did not move through the list";
        // The screen as it shows the list over the window (a screenshot of the window alone
        // would raise the window over the list).
        SyncWithDisplay();
        EXPECT_FALSE(SaveScreenshotImage(ReadScreen(frame->GetScreenRect()), project + ".png").empty());
        // The entry below the first one shown, clicked.
        const size_t row = list->GetVisibleRowsBegin() + 1;
        picked = list->IsVisible(row) ? combo->GetString(static_cast<unsigned>(row)).utf8_string() : "";
        ASSERT_NE(picked, "");
        ASSERT_NE(picked, kept);
        const wxRect entry = list->GetItemRect(row);
        sim_.MouseMove(list->ClientToScreen(wxPoint(entry.x + entry.width / 2, entry.y + entry.height / 2)));
        sim_.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return page.findItem("Clock Monitoring reg.", "CLKODIV")->valueText() == picked; },
                              20000))
            << "the page shows " << page.findItem("Clock Monitoring reg.", "CLKODIV")->valueText();
        // The change may have made the page and its editor again.
        auto* editor = dynamic_cast<wxComboCtrl*>(grid.GetEditorControl());
        EXPECT_TRUE(!editor || !editor->IsPopupShown());
        ASSERT_TRUE(CloseAndStop(desktop));
    }
    FreeDeviceRegistry();
    EXPECT_EQ(ItemAtNextStart(docs_.path(), project, "Clock", "CLKODIV"), picked);
}

}  // namespace
