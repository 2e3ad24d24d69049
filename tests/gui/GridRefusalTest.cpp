// However the user leaves a property grid editor (Enter, a click on another row, a click outside
// the grid, Tab, a click on another peripheral's line), a value the item takes is committed to
// its own page, and one it refuses is told once, in the program's own message box: the item
// keeps the value it had; where the editor stays on the item (Enter, Tab, a click outside the
// grid) it keeps the text refused, selected and with the keys, to be put right in place.
// Every input goes through the X server.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "PropertyGrid.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"

namespace {

enum class Leave { Enter, OtherRow, OutsideTheGrid, Tab, OtherPeripheral };

struct EditCase {
    const char* series;
    const char* part;
    const char* package;
    const char* entry;  // the peripheral-list line of the page
    const char* group;
    const char* item;
    const char* typed;
    // The refusal told, or nullptr when the item takes the value and then shows `committed`.
    const char* message;
    const char* committed;
};

const EditCase kEdits[] = {
    {"TQ6H60x", "TQ6H606", "64 LQFP", "Clock", "Clock control reg.", "XIN(MHz)", "abc",
     "XIN(MHz) takes a number above 0 up to 16MHz.", nullptr},
    {"TQ8B80x", "TQ8B807", "100 LQFP", "PWM0", "Period, Duty", "Duty (%)", "150",
     "Duty (%) takes a number above 0 up to 100.", nullptr},
    {"TQ6H60x", "TQ6H606", "64 LQFP", "Clock", "Clock control reg.", "XIN(MHz)", "12", nullptr, "12.000"},
};

const Leave kLeaves[] = {Leave::Enter, Leave::OtherRow, Leave::OutsideTheGrid, Leave::Tab, Leave::OtherPeripheral};

const char* LeaveName(Leave leave)
{
    switch (leave) {
    case Leave::Enter: return "Enter";
    case Leave::OtherRow: return "OtherRow";
    case Leave::OutsideTheGrid: return "OutsideTheGrid";
    case Leave::Tab: return "Tab";
    case Leave::OtherPeripheral: return "OtherPeripheral";
    }
    return "";
}

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.part << " " << c.item << " \"" << c.typed << "\"";
}

void PrintTo(Leave leave, std::ostream* os)
{
    *os << LeaveName(leave);
}

wxPoint LineTextOnScreen(PeriListBox& list, int line)
{
    list.ScrollToRow(static_cast<size_t>(line));
    PumpEvents(20);
    const wxRect box = list.checkBoxRect(line);
    return list.ClientToScreen({box.GetRight() + 30, box.y + box.height / 2});
}

class GridRefusalTest : public DesktopTestBase,
                        public testing::WithParamInterface<std::tuple<EditCase, Leave>> {
protected:
    DesktopOptions CountedOptions()
    {
        DesktopOptions options = Options();
        options.messageBox = &boxes_;
        return options;
    }

    ClosedMessageBox boxes_;
};

TEST_P(GridRefusalTest, LeavingTheEditorCommitsOrRefusesOnce)
{
    const auto& [c, leave] = GetParam();
    VantrixDesktop desktop(CountedOptions());
    CMainFrame* frame = StartNewProject(desktop, c.series, c.part, c.package, "refusal");
    ASSERT_NE(frame, nullptr);
    boxes_.texts.clear();
    wxUIActionSimulator sim;
    PeriListBox& list = *frame->periPane()->listBox();
    const int line = CurrentDevice()->FindPeri(c.entry);
    ASSERT_GE(line, 0);
    sim.MouseMove(LineTextOnScreen(list, line));
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return g_nSelPeri == line; }, 2000));
    PumpEvents(200);

    PropertyGrid& page = *frame->GetPropertyGrid();
    WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
    wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
    Property* item = page.findItem(c.group, c.item);
    ASSERT_NE(item, nullptr);
    const std::string kept = item->valueText();
    wxPGProperty* shown = adapter.widgetItem(item);
    ASSERT_NE(shown, nullptr);
    grid.EnsureVisible(shown);
    PumpEvents(50);

    // A click on the value opens its editor; the text typed over the value.
    const wxRect row = grid.GetPropertyRect(shown, shown);
    const wxPoint value = grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 24, row.y + row.height / 2));
    sim.MouseMove(grid.ClientToScreen(value));
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return grid.GetEditorControl() && wxWindow::FindFocus() == grid.GetEditorControl(); },
                          2000));
    sim.Char('a', wxMOD_CONTROL);
    sim.Text(c.typed);
    PumpEvents(100);

    const int other = CurrentDevice()->FindPeri(std::string(c.entry) == "Clock" ? "GPIO-A" : "Clock");
    StderrCapture errors;
    switch (leave) {
    case Leave::Enter:
        sim.Char(WXK_RETURN);
        break;
    case Leave::OtherRow:
        // The row above the item, in the label column.
        sim.MouseMove(grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(20, row.y - row.height / 2))));
        sim.MouseClick();
        break;
    case Leave::OutsideTheGrid:
        sim.MouseMove(frame->outputPane()->GetScreenRect().GetTopLeft() + wxPoint(80, 60));
        sim.MouseClick();
        break;
    case Leave::Tab:
        sim.Char(WXK_TAB);
        break;
    case Leave::OtherPeripheral:
        sim.MouseMove(LineTextOnScreen(list, other));
        sim.MouseClick();
        break;
    }
    if (c.message)
        PumpUntil([&] { return !boxes_.texts.empty(); }, 2000);
    // Long enough for any second box: each waits for the one before it to close.
    PumpEvents(1500);
    EXPECT_FALSE(SaveScreenshot(frame, std::string("leave-") + c.part + "-" + c.typed + "-" + LeaveName(leave) + ".png")
                     .empty());

    if (c.message) {
        ASSERT_EQ(boxes_.texts.size(), 1u);
        EXPECT_EQ(boxes_.texts[0], c.message);
    } else {
        EXPECT_TRUE(boxes_.texts.empty());
    }
    if (leave == Leave::OtherPeripheral) {
        EXPECT_EQ(g_nSelPeri, other);
        sim.MouseMove(LineTextOnScreen(list, line));
        sim.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return g_nSelPeri == line; }, 2000));
        PumpEvents(200);
    }
    // The item, the grid and its editor show the value the item had, or the one committed.
    const std::string want = c.committed ? c.committed : kept;
    item = page.findItem(c.group, c.item);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->valueText(), want);
    shown = adapter.widgetItem(item);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetValueAsString().utf8_string(), want);
    const bool staysInTheEditor = leave == Leave::Enter || leave == Leave::Tab || leave == Leave::OutsideTheGrid;
    if (c.message && staysInTheEditor) {
        EXPECT_EQ(grid.GetSelection(), shown);
        auto* editor = dynamic_cast<wxTextCtrl*>(grid.GetEditorControl());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetValue().utf8_string(), c.typed);
        long from = 0, to = 0;
        editor->GetSelection(&from, &to);
        EXPECT_EQ(to - from, static_cast<long>(std::string(c.typed).size()));
        EXPECT_EQ(wxWindow::FindFocus(), editor);
    }
    // Nothing more is told once the user goes on.
    const std::size_t told = boxes_.texts.size();
    sim.MouseMove(LineTextOnScreen(list, other));
    sim.MouseClick();
    PumpEvents(500);
    EXPECT_EQ(boxes_.texts.size(), told);
    EXPECT_EQ(errors.text(), "");
    desktop.Stop();
}

std::string CaseName(const testing::TestParamInfo<std::tuple<EditCase, Leave>>& param)
{
    const EditCase& c = std::get<0>(param.param);
    return std::string(c.part) + (c.message ? "_Refused_" : "_Taken_") + LeaveName(std::get<1>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Leaves, GridRefusalTest, testing::Combine(testing::ValuesIn(kEdits), testing::ValuesIn(kLeaves)),
                         CaseName);

} // namespace
