// The Properties pane as the user works it, every click and key through the X server: groups
// opened and closed by a double-click or the arrow keys are what the toolbar's Expand/Collapse
// goes by (its rule: any group open, all close, else all open), and the page's model and the
// grid agree on every group at every step; a value refused keeps the text typed in its editor,
// selected, to be put right where it stands, Escape giving the value back; a page kept with its
// groups comes back with them after the page was shown sorted.
#include <cstring>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "CommandIds.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "PropertyGrid.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"

namespace {

class PropertiesPaneUserTest : public DesktopTestBase {
protected:
    // A new project of the device, its window given the keyboard, the entry's line clicked.
    CMainFrame* Open(VantrixDesktop& desktop, const char* series, const char* part, const char* package,
                     const char* entry)
    {
        CMainFrame* frame = StartNewProject(desktop, series, part, package, std::string("pane-") + part);
        if (!frame || !FocusWindowOnDisplay(nullptr, static_cast<int>(::getpid()), frame->GetTitle().utf8_string()))
            return nullptr;
        ClickLine(*frame, entry);
        return g_nSelPeri == CurrentDevice()->FindPeri(entry) ? frame : nullptr;
    }

    void ClickLine(CMainFrame& frame, const char* entry)
    {
        PeriListBox& list = *frame.periPane()->listBox();
        const int line = CurrentDevice()->FindPeri(entry);
        list.ScrollToRow(static_cast<size_t>(line));
        PumpUntil([&] { return list.GetVisibleRowsBegin() <= static_cast<size_t>(line); }, 20000);
        const wxRect box = list.checkBoxRect(line);
        sim_.MouseMove(list.ClientToScreen({box.GetRight() + 30, box.y + box.height / 2}));
        sim_.MouseClick();
        PumpUntil([&] { return g_nSelPeri == line; }, 20000);
    }

    // The middle of a line's label, and of its value, on screen.
    static wxPoint LabelOf(wxPropertyGrid& grid, wxPGProperty* line)
    {
        const wxRect r = grid.GetPropertyRect(line, line);
        return grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(r.x + 60, r.y + r.height / 2)));
    }
    static wxPoint ValueOf(wxPropertyGrid& grid, wxPGProperty* line)
    {
        const wxRect r = grid.GetPropertyRect(line, line);
        return grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 24, r.y + r.height / 2)));
    }

    wxUIActionSimulator sim_;
    ClosedMessageBox boxes_;
};

// Where the page's model and the grid differ on a group: "" when they agree on every one.
std::string Disagreement(CPropertiesWnd& pane)
{
    const PropertyGrid& model = *pane.model();
    for (int i = 0; i < model.topLevelCount(); ++i) {
        const Property* group = model.topLevel(i);
        const wxPGProperty* shown = pane.adapter()->widgetItem(group);
        if (group->subItemCount() == 0)
            continue;
        if (!shown)
            return group->name() + " is not shown";
        if (shown->IsExpanded() != group->expanded())
            return group->name() + (group->expanded() ? " open in the model, closed on screen"
                                                      : " closed in the model, open on screen");
    }
    return {};
}

int OpenGroups(CPropertiesWnd& pane)
{
    int open = 0;
    for (int i = 0; i < pane.model()->topLevelCount(); ++i)
        if (const wxPGProperty* shown = pane.adapter()->widgetItem(pane.model()->topLevel(i)))
            open += shown->IsExpanded() ? 1 : 0;
    return open;
}

TEST_F(PropertiesPaneUserTest, TheToolbarGoesByTheGroupsTheUserOpenedAndClosed)
{
    VantrixDesktop desktop(Options());
    CMainFrame* frame = Open(desktop, "TQ6B50x", "TQ6B502", "80 LQFP", "GPIO-B");
    ASSERT_NE(frame, nullptr);
    CPropertiesWnd& pane = *frame->propertiesPane();
    wxPropertyGrid& grid = *pane.manager()->GetGrid();
    const int groups = pane.model()->topLevelCount();
    ASSERT_GT(groups, 8);
    EXPECT_EQ(Disagreement(pane), "") << "as the page opens";
    EXPECT_EQ(OpenGroups(pane), 0) << "a port page's pins come closed";
    const auto group = [&](int i) { return pane.adapter()->widgetItem(pane.model()->topLevel(i)); };
    // The toolbar's first button, Expand/Collapse.
    wxToolBar& tools = *pane.toolBar();
    ASSERT_EQ(tools.GetToolPos(ID_PROPERTIES_EXPAND), 0);
    const wxPoint toolbarButton = tools.ClientToScreen(wxPoint(tools.GetToolBitmapSize().x / 2 + 6, tools.GetClientSize().y / 2));
    const auto pressExpandCollapse = [&](int openAfter, const char* what) {
        sim_.MouseMove(toolbarButton);
        sim_.MouseClick();
        EXPECT_TRUE(PumpUntil([&] { return OpenGroups(pane) == openAfter; }, 20000))
            << what << ": " << OpenGroups(pane) << " of " << groups << " open";
        EXPECT_EQ(Disagreement(pane), "") << what;
    };

    // "#15" opened with a double-click: then the toolbar closes every group.
    sim_.MouseMove(LabelOf(grid, group(0)));
    sim_.MouseDblClick();
    ASSERT_TRUE(PumpUntil([&] { return group(0)->IsExpanded(); }, 20000)) << "the double-click opens #15";
    EXPECT_EQ(Disagreement(pane), "") << "after the double-click";
    EXPECT_FALSE(SaveScreenshot(frame, "properties-groups-double-click.png").empty());
    pressExpandCollapse(0, "Expand/Collapse with #15 open");
    EXPECT_FALSE(SaveScreenshot(frame, "properties-groups-collapsed.png").empty());
    pressExpandCollapse(groups, "Expand/Collapse with none open");
    EXPECT_FALSE(SaveScreenshot(frame, "properties-groups-expanded.png").empty());

    // All open, the second closed with Left: the rest stay open, the toolbar closes them.
    sim_.MouseMove(LabelOf(grid, group(1)));
    sim_.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return grid.GetSelection() == group(1); }, 20000));
    sim_.Char(WXK_LEFT);
    ASSERT_TRUE(PumpUntil([&] { return !group(1)->IsExpanded(); }, 20000)) << "Left closes the group";
    EXPECT_EQ(Disagreement(pane), "") << "after Left";
    pressExpandCollapse(0, "Expand/Collapse with all but one open");

    // All closed, one opened with Right: the toolbar closes it again.
    sim_.MouseMove(LabelOf(grid, group(2)));
    sim_.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return grid.GetSelection() == group(2); }, 20000));
    sim_.Char(WXK_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return group(2)->IsExpanded(); }, 20000)) << "Right opens the group";
    EXPECT_EQ(Disagreement(pane), "") << "after Right";
    pressExpandCollapse(0, "Expand/Collapse with one opened by Right");

    // Another page and back: the page as it is built, on screen as in the model.
    ClickLine(*frame, "Clock");
    EXPECT_EQ(Disagreement(pane), "") << "the clock page";
    ClickLine(*frame, "GPIO-B");
    EXPECT_EQ(Disagreement(pane), "") << "the port page again";
    EXPECT_EQ(OpenGroups(pane), 0);
    desktop.Stop();
}

// A page shown with its groups, then sorted, then another page sorted and the first one again
// (sorted) and back to groups: the page comes back with its groups, as its model holds them.
TEST_F(PropertiesPaneUserTest, APageKeptWithItsGroupsComesBackAfterSorting)
{
    VantrixDesktop desktop(Options());
    CMainFrame* frame = Open(desktop, "TQ6B50x", "TQ6B502", "80 LQFP", "GPIO-B");
    ASSERT_NE(frame, nullptr);
    CPropertiesWnd& pane = *frame->propertiesPane();
    wxToolBar& tools = *pane.toolBar();
    const auto pressSort = [&] {
        const bool sorted = pane.model()->alphabetic();
        tools.ToggleTool(ID_PROPERTIES_SORT, !sorted);
        wxCommandEvent click(wxEVT_TOOL, ID_PROPERTIES_SORT);
        click.SetEventObject(&tools);
        click.SetInt(sorted ? 0 : 1);
        tools.GetEventHandler()->ProcessEvent(click);
        PumpUntil([&] { return pane.model()->alphabetic() != sorted; }, 20000);
    };
    pressSort();
    pressSort();
    ClickLine(*frame, "Clock");
    pressSort();
    ClickLine(*frame, "GPIO-B");
    ASSERT_TRUE(pane.model()->alphabetic());
    pressSort();
    ASSERT_FALSE(pane.model()->alphabetic());
    wxPropertyGrid& grid = *pane.manager()->GetGrid();
    for (int i = 0; i < pane.model()->topLevelCount(); ++i) {
        const wxPGProperty* shown = pane.adapter()->widgetItem(pane.model()->topLevel(i));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->IsCategory()) << pane.model()->topLevel(i)->name();
        EXPECT_EQ(shown->GetChildCount(), static_cast<unsigned>(pane.model()->topLevel(i)->subItemCount()));
    }
    EXPECT_EQ(Disagreement(pane), "");
    EXPECT_EQ(grid.GetRoot()->GetChildCount(), static_cast<unsigned>(pane.model()->topLevelCount()));
    EXPECT_FALSE(SaveScreenshot(frame, "properties-groups-after-sorting.png").empty());
    desktop.Stop();
}

struct RefusedCase {
    const char* series;
    const char* part;
    const char* package;
    const char* entry;
    const char* group;
    const char* item;
    const char* typed;
    const char* corrected;  // typed over the refused text, selected
    const char* committed;  // what the item then shows
};

const RefusedCase kRefused[] = {
    {"TQ8B80x", "TQ8B807", "100 LQFP", "SPI0", "Delay reg.", "Start length", "FFG", "0A", "0x0A"},
    {"TQ6H60x", "TQ6H606", "64 LQFP", "Clock", "Clock control reg.", "XIN(MHz)", "-1", "12", "12.000"},
};

TEST_F(PropertiesPaneUserTest, ARefusedTextStaysInItsEditorToBePutRight)
{
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(std::string(c.part) + " " + c.item + " \"" + c.typed + "\"");
        DesktopOptions options = Options();
        options.messageBox = &boxes_;
        VantrixDesktop desktop(options);
        CMainFrame* frame = Open(desktop, c.series, c.part, c.package, c.entry);
        ASSERT_NE(frame, nullptr);
        boxes_.texts.clear();
        PropertyGrid& page = *frame->GetPropertyGrid();
        WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
        wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
        Property* item = page.findItem(c.group, c.item);
        ASSERT_NE(item, nullptr);
        const std::string kept = item->valueText();
        wxPGProperty* shown = adapter.widgetItem(item);
        ASSERT_NE(shown, nullptr);
        grid.EnsureVisible(shown);
        const auto editor = [&] { return dynamic_cast<wxTextCtrl*>(grid.GetEditorControl()); };
        const auto typeAndEnter = [&](const char* text, bool overWhatIsThere) {
            if (overWhatIsThere)
                sim_.Char('a', wxMOD_CONTROL);
            sim_.Text(text);
            PumpUntil([&] { return editor() && editor()->GetValue().utf8_string().find(text) != std::string::npos; }, 20000);
            sim_.Char(WXK_RETURN);
        };
        sim_.MouseMove(ValueOf(grid, shown));
        sim_.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return editor() && wxWindow::FindFocus() == editor(); }, 20000));
        typeAndEnter(c.typed, true);
        ASSERT_TRUE(PumpUntil([&] { return !boxes_.texts.empty(); }, 20000)) << "the refusal is told";
        // The box closed, the editor has the keys again with the text refused, selected.
        ASSERT_TRUE(PumpUntil([&] { return editor() && wxWindow::FindFocus() == editor(); }, 20000));
        ASSERT_TRUE(PumpUntil([&] { return editor()->GetValue().utf8_string() == c.typed; }, 20000))
            << "the editor shows \"" << editor()->GetValue().utf8_string() << "\"";
        long from = 0, to = 0;
        editor()->GetSelection(&from, &to);
        EXPECT_EQ(from, 0);
        EXPECT_EQ(to, static_cast<long>(std::strlen(c.typed)));
        EXPECT_EQ(item->valueText(), kept);
        EXPECT_EQ(shown->GetValueAsString().utf8_string(), kept);
        EXPECT_EQ(boxes_.texts.size(), 1u);
        EXPECT_FALSE(SaveScreenshot(frame, std::string("refused-kept-") + c.part + ".png").empty());

        // Escape gives the value back; nothing more is told.
        sim_.Char(WXK_ESCAPE);
        ASSERT_TRUE(PumpUntil([&] { return editor() && editor()->GetValue().utf8_string() == kept; }, 20000))
            << "Escape leaves \"" << (editor() ? editor()->GetValue().utf8_string() : std::string()) << "\"";
        EXPECT_EQ(item->valueText(), kept);

        // Typed again and refused again, then put right in place: the keys replace the text.
        sim_.MouseMove(ValueOf(grid, shown));
        sim_.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return editor() && wxWindow::FindFocus() == editor(); }, 20000));
        typeAndEnter(c.typed, true);
        ASSERT_TRUE(PumpUntil([&] { return boxes_.texts.size() == 2; }, 20000)) << "a new try is told again";
        ASSERT_TRUE(PumpUntil([&] { return editor() && wxWindow::FindFocus() == editor() &&
                                           editor()->GetValue().utf8_string() == c.typed; },
                              20000));
        typeAndEnter(c.corrected, false);
        ASSERT_TRUE(PumpUntil([&] { return item->valueText() == c.committed; }, 20000))
            << "the item shows " << item->valueText();
        // The page's items after the edit (the page may have been made again).
        item = page.findItem(c.group, c.item);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(adapter.widgetItem(item)->GetValueAsString().utf8_string(), c.committed);
        EXPECT_FALSE(SaveScreenshot(frame, std::string("refused-put-right-") + c.part + ".png").empty());
        // Refused once more and left in the editor as the program is left: told once, the item
        // keeps the value it took.
        shown = adapter.widgetItem(item);
        grid.EnsureVisible(shown);
        sim_.MouseMove(ValueOf(grid, shown));
        sim_.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return editor() && wxWindow::FindFocus() == editor(); }, 20000));
        typeAndEnter(c.typed, true);
        ASSERT_TRUE(PumpUntil([&] { return boxes_.texts.size() == 3; }, 20000));
        ASSERT_TRUE(PumpUntil([&] { return editor() && editor()->GetValue().utf8_string() == c.typed; }, 20000));
        desktop.Stop();
        EXPECT_EQ(boxes_.texts.size(), 3u);
        EXPECT_EQ(item->valueText(), c.committed);
        FreeDeviceRegistry();
    }
}

}  // namespace
