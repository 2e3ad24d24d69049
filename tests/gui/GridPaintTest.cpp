// The property grid paints as wx's own grid paints: beside a stock grid of the same items, size
// and font, its screenshot is the same pixel row for pixel row (crisp one-pixel lines, captions
// filled in the line colour), with nothing selected and with an editor open. A group collapsed
// by a click on its box while its Function editor is open shows the groups below it whole, as
// a fresh paint of the grid shows them. Every click of the collapse goes through the X server.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "PropertyGrid.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"

namespace {

// The first pixel row in which two images of one size differ, -1 when none does; `rows` counts
// the rows that differ.
int FirstDifferentRow(const wxImage& a, const wxImage& b, int* rows = nullptr)
{
    int first = -1;
    int count = 0;
    const int width = a.GetWidth();
    for (int y = 0; y < a.GetHeight(); ++y) {
        const unsigned char* ra = a.GetData() + static_cast<std::size_t>(y) * width * 3;
        const unsigned char* rb = b.GetData() + static_cast<std::size_t>(y) * width * 3;
        if (!std::equal(ra, ra + width * 3, rb)) {
            first = first < 0 ? y : first;
            ++count;
        }
    }
    if (rows)
        *rows = count;
    return first;
}

// Where the two images of a row differ first, for the message.
std::string RowDifference(const wxImage& a, const wxImage& b, int y)
{
    for (int x = 0; x < a.GetWidth(); ++x) {
        if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) || a.GetBlue(x, y) != b.GetBlue(x, y))
            return "row " + std::to_string(y) + ", column " + std::to_string(x) + ": (" + std::to_string(a.GetRed(x, y)) +
                   "," + std::to_string(a.GetGreen(x, y)) + "," + std::to_string(a.GetBlue(x, y)) + ") against (" +
                   std::to_string(b.GetRed(x, y)) + "," + std::to_string(b.GetGreen(x, y)) + "," +
                   std::to_string(b.GetBlue(x, y)) + ")";
    }
    return "row " + std::to_string(y);
}

void SaveImage(const wxImage& image, const std::string& name)
{
    static const bool handlers = [] {
        wxInitAllImageHandlers();
        return true;
    }();
    (void)handlers;
    std::error_code ec;
    std::filesystem::create_directories(VANTRIX_SCREENSHOT_DIR, ec);
    const std::string path = std::string(VANTRIX_SCREENSHOT_DIR) + "/" + name;
    // A folder the test may not write keeps no screenshot, and no message box waits for it.
    wxLogNull quiet;
    if (image.IsOk() && image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        std::printf("Screenshot: %s\n", path.c_str());
}

// The grid's client area as the screen shows it, read as it is: raising a window would paint
// it whole again, over whatever a partial repaint left.
wxImage GridOnScreen(wxPropertyGrid& grid)
{
    PumpEvents(100);
    return ReadScreen(wxRect(grid.ClientToScreen(wxPoint(0, 0)), grid.GetClientSize()));
}

// What the grids show: a port page's pin groups (one open, with a choice, a comment and a
// greyed item; the next two closed, so two captions meet), and a clock group with a changed
// value in bold and a typed number.
struct Item {
    const char* group;  // a group of its own when `name` is null
    const char* name;
    const char* value;
    bool enabled;
    bool changed;
    bool choice;
    bool expanded;
};

const Item kItems[] = {
    {"#20 : PB5/RXD1/SEG34", nullptr, nullptr, true, false, false, true},
    {"#20 : PB5/RXD1/SEG34", "Function", "PB5", true, false, true, false},
    {"#20 : PB5/RXD1/SEG34", "Comment", "", true, false, false, false},
    {"#20 : PB5/RXD1/SEG34", "Level", "3.300", false, false, false, false},
    {"#21 : PB6/TXD1/SEG35", nullptr, nullptr, true, false, false, false},
    {"#21 : PB6/TXD1/SEG35", "Function", "PB6", true, false, true, false},
    {"#22 : PB7/SEG36", nullptr, nullptr, true, false, false, false},
    {"#22 : PB7/SEG36", "Function", "PB7", true, false, true, false},
    {"Clock source control", nullptr, nullptr, true, false, false, true},
    {"Clock source control", "XTAL(MHz)", "12.000", true, true, false, false},
    {"Clock source control", "HCLKDIV", "MCLK/2", true, true, true, false},
    {"Clock source control", "HCLK(MHz)", "6.000", false, false, false, false},
};

const char* const kOptions[] = {"PB5", "PB6", "PB7", "MCLK/1", "MCLK/2", "TXD1", "RXD1"};

// The program's page model of the items.
void FillModel(PropertyGrid& model)
{
    std::unique_ptr<Property> group;
    const auto flush = [&] {
        if (group)
            model.addProperty(std::move(group));
    };
    for (const Item& item : kItems) {
        if (!item.name) {
            flush();
            group = Property::MakeGroup(item.group);
            group->expand(item.expanded);
            continue;
        }
        // A changed item was made with another value.
        const char* made = !item.changed ? item.value : item.choice ? "MCLK/1" : "1.000";
        Property* p = group->addSubItem(item.choice ? Property::MakeChoice(item.name, made, "help")
                                                    : Property::MakeText(item.name, made, "help"));
        if (item.choice) {
            for (const char* option : kOptions)
                p->addOption(option);
            p->allowEdit(false);
        }
        p->enable(item.enabled);
        if (item.changed)
            p->setValueText(item.value);
    }
    flush();
}

// The same items put into a stock grid with wx's own calls.
void FillStock(wxPropertyGrid& grid)
{
    wxPGProperty* group = nullptr;
    for (const Item& item : kItems) {
        if (!item.name) {
            group = grid.Append(new wxPropertyCategory(item.group, wxString::Format("g%p", static_cast<const void*>(&item))));
            continue;
        }
        const wxString name = wxString::Format("i%p", static_cast<const void*>(&item));
        wxPGProperty* p = nullptr;
        if (item.choice) {
            wxArrayString options;
            for (const char* option : kOptions)
                options.Add(option);
            p = new wxEditEnumProperty(item.name, name, options, wxArrayInt(), item.value);
            p->SetEditor(wxPGEditor_Choice);
        } else {
            p = new wxStringProperty(item.name, name, item.value);
        }
        p->SetHelpString("help");
        grid.AppendIn(group, p);
        if (!item.enabled)
            grid.EnableProperty(p, false);
        if (item.changed)
            p->SetModifiedStatus(true);
    }
    for (const Item& item : kItems) {
        if (!item.name && !item.expanded)
            grid.Collapse(wxString::Format("g%p", static_cast<const void*>(&item)));
    }
}

// The program's grid (its pane's style and font) beside a stock grid manager made alike.
class GridPaintTest : public testing::Test {
protected:
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "grids", wxPoint(0, 0), wxSize(920, 520));
        const long style = wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER;
        const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        ours_ = new EditorKeepingGridManager;
        ours_->Create(frame_, wxID_ANY, wxDefaultPosition, wxSize(400, 480), style);
        stock_ = new wxPropertyGridManager(frame_, wxID_ANY, wxDefaultPosition, wxSize(400, 480), style);
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (wxPropertyGridManager* manager : {static_cast<wxPropertyGridManager*>(ours_), stock_}) {
            manager->ShowHeader(false);
            manager->GetGrid()->SetOwnFont(font);
            sizer->Add(manager, 0, wxALL, 4);
        }
        // Takes the focus away from both grids, so that they paint a selection alike.
        elsewhere_ = new wxButton(frame_, wxID_ANY, "elsewhere");
        sizer->Add(elsewhere_, 0, wxALL, 4);
        frame_->SetSizer(sizer);
        FillModel(model_);
        adapter_ = std::make_unique<WxPropertyGrid>(model_, *ours_->GetGrid(), ours_);
        FillStock(*stock_->GetGrid());
        frame_->Layout();
        frame_->Show();
        frame_->Raise();
        PumpEvents(300);
        // The same divider in both: wx centres it once the grid has its size.
        stock_->GetGrid()->SetSplitterPosition(ours_->GetGrid()->GetSplitterPosition());
        PumpEvents(100);
    }

    void TearDown() override
    {
        adapter_.reset();
        frame_->Destroy();
        PumpEvents(50);
    }

    // Both grids' screenshots are the same row for row.
    void ExpectSameRows(const std::string& what)
    {
        wxPropertyGrid& ours = *ours_->GetGrid();
        wxPropertyGrid& stock = *stock_->GetGrid();
        ASSERT_EQ(ours.GetClientSize(), stock.GetClientSize());
        ASSERT_EQ(ours.GetRowHeight(), stock.GetRowHeight());
        // Each painted whole, as it paints itself.
        ours.Refresh();
        stock.Refresh();
        PumpEvents(200);
        const wxImage a = GridOnScreen(ours);
        const wxImage b = GridOnScreen(stock);
        ASSERT_TRUE(a.IsOk() && b.IsOk());
        SaveImage(a, "grid-paint-ours-" + what + ".png");
        SaveImage(b, "grid-paint-stock-" + what + ".png");
        int rows = 0;
        const int first = FirstDifferentRow(a, b, &rows);
        EXPECT_EQ(first, -1) << what << ": " << rows << " pixel rows differ, the first at " << RowDifference(a, b, first)
                             << " (grid rows are " << ours.GetRowHeight() << " pixels high)";
    }

    wxFrame* frame_ = nullptr;
    wxButton* elsewhere_ = nullptr;
    EditorKeepingGridManager* ours_ = nullptr;
    wxPropertyGridManager* stock_ = nullptr;
    PropertyGrid model_;
    std::unique_ptr<WxPropertyGrid> adapter_;
};

TEST_F(GridPaintTest, PaintsAsAStockGridOfTheSameItems)
{
    ExpectSameRows("idle");
}

TEST_F(GridPaintTest, PaintsAnOpenEditorsRowAsAStockGrid)
{
    // The same item selected in both, its editor open: its row, the lines about it and the
    // captions stay as wx draws them.
    Property* function = model_.findItem("#20 : PB5/RXD1/SEG34", "Function");
    ASSERT_NE(function, nullptr);
    wxPGProperty* ourItem = adapter_->widgetItem(function);
    ASSERT_NE(ourItem, nullptr);
    ours_->GetGrid()->SelectProperty(ourItem, false);
    stock_->GetGrid()->SelectProperty(stock_->GetGrid()->GetPropertyByLabel("Function"), false);
    ASSERT_TRUE(PumpUntil([&] { return ours_->GetGrid()->GetEditorControl() && stock_->GetGrid()->GetEditorControl(); },
                          2000));
    elsewhere_->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == elsewhere_; }, 2000));
    PumpEvents(200);
    ExpectSameRows("editor");
}

// A pin group of a port page whose Function editor is open while a click on its box closes it:
// the group after it moves up into the rows the editor covered.
struct CollapseCase {
    const char* series;
    const char* part;
    const char* package;
    const char* entry;
    const char* next;  // the beginning of the caption of the group after the one closed
};

const CollapseCase kCollapses[] = {
    {"TQ6B40x", "TQ6B402", "64 LQFP", "GPIO-B", "#21 "},
    {"TZ73Dx072", "TZ73D2072", "48 LQFP", "GPIO-A", "#6 "},
};

void PrintTo(const CollapseCase& c, std::ostream* os)
{
    *os << c.part << " " << c.entry << ", the group before " << c.next;
}

class GridCollapseTest : public DesktopTestBase, public testing::WithParamInterface<CollapseCase> {};

// The index of the top-level widget item whose caption begins with `prefix`, -1 when none does.
int GroupStartingWith(wxPropertyGrid& grid, const std::string& prefix)
{
    for (unsigned i = 0; i < grid.GetRoot()->GetChildCount(); ++i) {
        if (grid.GetRoot()->Item(i)->GetLabel().utf8_string().rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

TEST_P(GridCollapseTest, CollapsingUnderAnOpenEditorShowsTheNextGroupWhole)
{
    const CollapseCase& c = GetParam();
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewProject(desktop, c.series, c.part, c.package, "collapse");
    ASSERT_NE(frame, nullptr);
    PeriListBox& list = *frame->periPane()->listBox();
    const int line = CurrentDevice()->FindPeri(c.entry);
    ASSERT_GE(line, 0);
    wxUIActionSimulator sim;
    list.ScrollToRow(static_cast<size_t>(line));
    PumpEvents(50);
    const wxRect box = list.checkBoxRect(line);
    sim.MouseMove(list.ClientToScreen({box.GetRight() + 30, box.y + box.height / 2}));
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return g_nSelPeri == line; }, 3000));
    PumpEvents(200);

    wxPropertyGrid& grid = *frame->propertiesPane()->manager()->GetGrid();
    const int next = GroupStartingWith(grid, c.next);
    ASSERT_GT(next, 0) << c.next;
    wxPGProperty* group = grid.GetRoot()->Item(static_cast<unsigned>(next - 1));
    ASSERT_GT(group->GetChildCount(), 0u);
    grid.EnsureVisible(group);
    PumpEvents(100);
    // A point of a row of the grid on the screen: in its box, or in its value cell.
    const auto rowPoint = [&](wxPGProperty* item, bool onBox) {
        const wxRect row = grid.GetPropertyRect(item, item);
        const int x = onBox ? grid.GetMarginWidth() / 2 : grid.GetSplitterPosition() + 24;
        return grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(x, row.y + row.height / 2)));
    };

    // Open the group, then the editor of its Function, as the user does.
    if (!group->IsExpanded()) {
        sim.MouseMove(rowPoint(group, true));
        sim.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return group->IsExpanded(); }, 2000));
        PumpEvents(200);
    }
    wxPGProperty* function = group->Item(0);
    ASSERT_EQ(function->GetLabel(), "Function");
    sim.MouseMove(rowPoint(function, false));
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return grid.GetSelection() == function && grid.GetEditorControl(); }, 2000));
    PumpEvents(300);

    sim.MouseMove(rowPoint(group, true));
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return !group->IsExpanded(); }, 2000));
    PumpEvents(400);
    const wxImage shown = GridOnScreen(grid);

    grid.Refresh();
    grid.Update();
    PumpEvents(300);
    const wxImage fresh = GridOnScreen(grid);
    ASSERT_TRUE(shown.IsOk() && fresh.IsOk());
    SaveImage(shown, std::string("grid-collapse-") + c.part + ".png");
    SaveImage(fresh, std::string("grid-collapse-") + c.part + "-fresh.png");
    int rows = 0;
    const int first = FirstDifferentRow(shown, fresh, &rows);
    EXPECT_EQ(first, -1) << rows << " pixel rows differ from a fresh paint, the first at "
                         << RowDifference(shown, fresh, first);
    desktop.Stop();
}

INSTANTIATE_TEST_SUITE_P(PortPages, GridCollapseTest, testing::ValuesIn(kCollapses),
                         [](const testing::TestParamInfo<CollapseCase>& param) { return std::string(param.param.part); });

} // namespace
