// The wx property grid mirrors the page model: unique internal names, the model's labels,
// choices without free typing, greyed items, help texts, bold changed values, and user edits
// written back without deleting the edited item inside its own change event.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>

#include "GuiSupport.h"
#include "PropertyGrid.h"
#include "WxPropertyGrid.h"

namespace {

// Page changes are made on a PropertyGrid model, and the wx grid's own items are then read to see
// what the WxPropertyGrid between them put there. User edits run the other way: editAsUser writes
// the value into the model, then onEdited is called, and it may replace the whole page. A
// GridBatch holds the widgets back until its scope ends, and a page replaced during an edit
// appears only once events are handled, so those tests pump events before they look. The fixture
// uses a plain wxPropertyGrid; the two tests at the end build an EditorKeepingGridManager to check
// painted pixels and reused pages.
class PropertyGridAdapterTest : public testing::Test {
protected:
    // The view comes after the grid and the model because it is built from references to both.
    void SetUp() override
    {
        frame_ = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(400, 500));
        // The bold style makes wx draw items flagged wxPG_PROP_MODIFIED in bold; the tests read
        // that flag, not the font.
        grid_ = new wxPropertyGrid(frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED);
        view_ = std::make_unique<WxPropertyGrid>(model_, *grid_);
        frame_->Show();
    }

    void TearDown() override
    {
        // The view goes first, while the grid it refers to still exists. Destroy on a frame may
        // only queue the deletion, so events are pumped afterwards to let it happen before the
        // next test.
        view_.reset();
        frame_->Destroy();
        PumpEvents(20);
    }

    // Two groups that both hold a "Function" item, as port pages do.
    void BuildPage()
    {
        // Clearing first makes the page the same whatever the model held before.
        model_.removeAll();
        for (const char* title : {"#1  : PA0", "#2  : PA1"}) {
            auto group = Property::MakeGroup(title);
            // addSubItem gives back a plain pointer for further setup, while the group owns the
            // item. The order of these calls fixes the indexes the tests use: 0 is Function, 1 is
            // Comment, 2 is Level.
            Property* function = group->addSubItem(Property::MakeChoice("Function", "PA0", "Pin function"));
            function->addOption("PA0");
            function->addOption("UART0_TXD");
            Property* comment = group->addSubItem(Property::MakeText("Comment", "", "Free text"));
            (void)comment;
            Property* level = group->addSubItem(Property::MakeText("Level", "3.3", "Read only"));
            // Disabled before the group reaches the model, so the widget has to be created greyed
            // and not merely follow a later change.
            level->enable(false);
            // The group is handed over complete; after the move it is reached only through
            // topLevel().
            model_.addProperty(std::move(group));
        }
    }

    std::vector<wxPGProperty*> AllItems() const
    {
        std::vector<wxPGProperty*> items;
        // wxPG_ITERATE_ALL takes in category lines and hidden items too, so groups count as items
        // here.
        for (wxPropertyGridIterator it = grid_->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            items.push_back(*it);
        return items;
    }

    // The frame and the grid are plain pointers because wx owns them: the grid is a child of the
    // frame and goes with it.
    wxFrame* frame_ = nullptr;
    wxPropertyGrid* grid_ = nullptr;
    PropertyGrid model_;
    // Declared after the model so that, even without TearDown, it would be destroyed before the
    // model it refers to.
    std::unique_ptr<WxPropertyGrid> view_;
};

TEST_F(PropertyGridAdapterTest, RepeatedNamesGetUniqueInternalNamesAndKeepTheirLabels)
{
    BuildPage();
    std::set<wxString> names;
    // A multiset keeps repeated labels, whereas the set of names would shrink if two items shared
    // one.
    std::multiset<wxString> labels;
    for (wxPGProperty* item : AllItems()) {
        names.insert(item->GetName());
        labels.insert(item->GetLabel());
    }
    // Two groups with three items each give 2 + 6 = 8 lines, so 8 distinct names mean that none is
    // repeated.
    EXPECT_EQ(names.size(), 8u);
    EXPECT_EQ(labels.count("Function"), 2u);
    EXPECT_EQ(labels.count("#2  : PA1"), 1u);

    // The second Function is the telling one: a lookup by label could land on the first group's
    // item. Its parent and the way back to the model are checked as well.
    Property* second = model_.topLevel(1)->subItem(0);
    wxPGProperty* item = view_->widgetItem(second);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetParent(), view_->widgetItem(model_.topLevel(1)));
    EXPECT_EQ(view_->modelItem(item), second);
}

TEST_F(PropertyGridAdapterTest, ItemsShowChoicesStateAndHelp)
{
    BuildPage();
    Property* function = model_.topLevel(0)->subItem(0);
    wxPGProperty* choice = view_->widgetItem(function);
    ASSERT_NE(choice, nullptr);
    // A choice picks from its list: no free typing.
    EXPECT_EQ(choice->GetEditorClass(), wxPGEditor_Choice);
    ASSERT_EQ(choice->GetChoices().GetCount(), 2u);
    EXPECT_EQ(choice->GetChoices().GetLabel(1), "UART0_TXD");
    EXPECT_EQ(choice->GetValueAsString(), "PA0");
    EXPECT_EQ(choice->GetHelpString(), "Pin function");

    // Index 2 is Level, disabled in BuildPage; its neighbour Comment must stay enabled.
    EXPECT_FALSE(view_->widgetItem(model_.topLevel(0)->subItem(2))->IsEnabled());
    EXPECT_TRUE(view_->widgetItem(model_.topLevel(0)->subItem(1))->IsEnabled());
    EXPECT_TRUE(view_->widgetItem(model_.topLevel(0))->IsCategory());
}

TEST_F(PropertyGridAdapterTest, ModelChangesReachTheWidgetAndChangedValuesShowBold)
{
    BuildPage();
    Property* level = model_.topLevel(1)->subItem(2);
    // Fetched once and used to the end, so the changes below must reach this same widget item in
    // place.
    wxPGProperty* item = view_->widgetItem(level);

    level->setValueText("5.0");
    EXPECT_EQ(item->GetValueAsString(), "5.0");
    EXPECT_TRUE(item->HasFlag(wxPG_PROP_MODIFIED));

    // The flag compares with the original value and does not record that an edit took place: 3.3
    // to 5.0 sets it, back to 3.3 clears it.
    level->setValueText("3.3");
    EXPECT_FALSE(item->HasFlag(wxPG_PROP_MODIFIED));

    level->enable(true);
    EXPECT_TRUE(item->IsEnabled());
    level->show(false);
    EXPECT_FALSE(item->IsVisible());
}

TEST_F(PropertyGridAdapterTest, APageReplacedInABatchIsShownWholeAtItsEnd)
{
    BuildPage();
    {
        // The inner braces matter: the page reaches the grid when this object is destroyed, so the
        // checks after them see the finished page.
        GridBatch batch(&model_);
        model_.removeAll();
        auto group = Property::MakeGroup("UART0");
        group->addSubItem(Property::MakeText("Baud", "9600", ""));
        model_.addProperty(std::move(group));
        // Changed while no widget exists yet, so the bold mark checked below has to come from
        // comparing 115200 with the original 9600.
        model_.topLevel(0)->subItem(0)->setValueText("115200");
        // Nothing is drawn meanwhile, and nothing leads back to the old page's items.
        EXPECT_TRUE(grid_->IsFrozen());
        EXPECT_EQ(view_->widgetItem(model_.topLevel(0)->subItem(0)), nullptr);
    }
    EXPECT_FALSE(grid_->IsFrozen());
    // One child is left under the root: the two old groups are gone and only UART0 remains.
    EXPECT_EQ(grid_->GetRoot()->GetChildCount(), 1u);
    wxPGProperty* baud = view_->widgetItem(model_.topLevel(0)->subItem(0));
    ASSERT_NE(baud, nullptr);
    EXPECT_EQ(baud->GetValueAsString(), "115200");
    // Changed after it was made: bold, as when the page was shown item by item.
    EXPECT_TRUE(baud->HasFlag(wxPG_PROP_MODIFIED));
}

TEST_F(PropertyGridAdapterTest, AUserEditGoesIntoTheModelThenToTheEditSequence)
{
    BuildPage();
    std::vector<std::string> edited;
    // The text is read inside the callback, so the recorded value also shows that the model was
    // updated before onEdited ran.
    view_->onEdited = [&](Property& p) { edited.push_back(p.parentName() + "/" + p.name() + "=" + p.valueText()); };

    view_->editAsUser(*model_.topLevel(1)->subItem(0), "UART0_TXD");

    EXPECT_EQ(model_.topLevel(1)->subItem(0)->valueText(), "UART0_TXD");
    // The item of the same name in the other group must not take the edit.
    EXPECT_EQ(model_.topLevel(0)->subItem(0)->valueText(), "PA0");
    ASSERT_EQ(edited.size(), 1u);
    EXPECT_EQ(edited[0], "#2  : PA1/Function=UART0_TXD");
}

TEST_F(PropertyGridAdapterTest, APageRebuiltFromInsideAnEditIsShownAfterTheEvent)
{
    BuildPage();
    Property* function = model_.topLevel(0)->subItem(0);
    // Kept as a copied name because the handler removes the model item and the widget is deleted
    // later; a lookup by name stays valid where a pointer would dangle.
    const wxString editedName = view_->widgetItem(function)->GetName();
    view_->onEdited = [&](Property&) {
        // This destroys the very property being edited, so `function` must not be used once the
        // edit has returned.
        model_.removeAll();
        auto group = Property::MakeGroup("Rebuilt");
        group->addSubItem(Property::MakeText("Speed", "1", ""));
        model_.addProperty(std::move(group));
    };

    view_->editAsUser(*function, "UART0_TXD");

    // The edited widget item outlives its change event ...
    EXPECT_NE(grid_->GetPropertyByName(editedName), nullptr);
    // ... and the new page follows right after.
    ASSERT_TRUE(PumpUntil([&] { return grid_->GetPropertyByLabel("Rebuilt") != nullptr; }, 2000));
    // Besides the deletion, this requires that no item of the new page takes over the old internal
    // name.
    EXPECT_EQ(grid_->GetPropertyByName(editedName), nullptr);
    EXPECT_NE(view_->widgetItem(model_.topLevel(0)->subItem(0)), nullptr);
}

TEST_F(PropertyGridAdapterTest, AnEventLoopInsideTheEditDoesNotRebuildUnderTheEditedItem)
{
    BuildPage();
    Property* function = model_.topLevel(0)->subItem(0);
    const wxString editedName = view_->widgetItem(function)->GetName();
    // Recorded inside the callback, since after the edit returns the item may properly be gone.
    bool editedItemLived = false;
    view_->onEdited = [&](Property&) {
        model_.removeAll();
        auto group = Property::MakeGroup("Rebuilt");
        group->addSubItem(Property::MakeText("Speed", "1", ""));
        model_.addProperty(std::move(group));
        // What a modal message box does while the edit is still running: handle events.
        PumpEvents(100);
        // The page was already replaced in the model and events were handled for 100 ms, yet the
        // edited item must still be in the grid because its edit has not returned.
        editedItemLived = grid_->GetPropertyByName(editedName) != nullptr;
    };

    view_->editAsUser(*function, "UART0_TXD");

    EXPECT_TRUE(editedItemLived);
    ASSERT_TRUE(PumpUntil([&] { return grid_->GetPropertyByLabel("Rebuilt") != nullptr; }, 2000));
    EXPECT_EQ(grid_->GetPropertyByName(editedName), nullptr);
}

TEST_F(PropertyGridAdapterTest, GroupsAddedOneByOneKeepTheItemsAlreadyShown)
{
    auto first = Property::MakeGroup("Clock");
    first->addSubItem(Property::MakeText("HCLK", "32", ""));
    model_.addProperty(std::move(first));
    wxPGProperty* shown = view_->widgetItem(model_.topLevel(0)->subItem(0));

    auto second = Property::MakeGroup("UART0");
    second->addSubItem(Property::MakeText("Baud", "9600", ""));
    model_.addProperty(std::move(second));

    // The same pointer as before: the second group must be appended, not shown by making the whole
    // page again.
    EXPECT_EQ(view_->widgetItem(model_.topLevel(0)->subItem(0)), shown);
    EXPECT_NE(view_->widgetItem(model_.topLevel(1)->subItem(0)), nullptr);

    // Outside a batch and an edit the grid empties at once, so no events are pumped before the
    // check.
    model_.removeAll();
    EXPECT_EQ(grid_->GetRoot()->GetChildCount(), 0u);
}

TEST_F(PropertyGridAdapterTest, ExpandAllAndCollapseAllFollowTheModel)
{
    BuildPage();
    model_.expandAll(false);
    EXPECT_FALSE(view_->widgetItem(model_.topLevel(0))->IsExpanded());
    EXPECT_FALSE(view_->widgetItem(model_.topLevel(1))->IsExpanded());
    model_.expandAll(true);
    EXPECT_TRUE(view_->widgetItem(model_.topLevel(1))->IsExpanded());
}

// The program's grid paints its own way (each text measured once): every line of a page shows
// its name and its value, and a changed value shows in place.
TEST(KeepingGridPaintTest, EveryLineShowsItsNameAndValue)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(400, 500));
    // Built in two steps: the grid is available from GetGrid() only after Create, which is why the
    // view is made last.
    auto* manager = new EditorKeepingGridManager;
    manager->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED);
    PropertyGrid model;
    // Held by pointer so that it can be released before the frame and its grid are destroyed.
    auto owned = std::make_unique<WxPropertyGrid>(model, *manager->GetGrid(), manager);
    WxPropertyGrid& view = *owned;
    frame->Show();
    {
        GridBatch batch(&model);
        auto group = Property::MakeGroup("Clock source control");
        for (const char* name : {"LSECON", "LSICON", "HSICON", "HSECON", "XTAL(MHz)"})
            group->addSubItem(Property::MakeText(name, "Enable", ""));
        model.addProperty(std::move(group));
    }
    // The check reads pixels from the screen, so the page must have been painted first.
    PumpEvents(200);
    wxPropertyGrid& grid = *manager->GetGrid();
    // Counts how many pixels near the left of a cell differ in colour from its background; an
    // empty cell gives about zero. Only columns 2 to 59 are scanned, so a long text counts no
    // further.
    const auto inkOf = [&](const wxImage& screen, const wxRect& cell) {
        // Pixels of the cell that differ from its ground (its right end, past any text).
        const int gx = std::min(cell.GetRight() - 2, screen.GetWidth() - 1);
        const int gy = cell.y + cell.height / 2;
        int ink = 0;
        for (int y = cell.y + 2; y < cell.GetBottom() - 1 && y < screen.GetHeight(); ++y)
            for (int x = cell.x + 2; x < cell.x + 60 && x < screen.GetWidth(); ++x)
                ink += screen.GetRed(x, y) != screen.GetRed(gx, gy) || screen.GetGreen(x, y) != screen.GetGreen(gx, gy) ||
                       screen.GetBlue(x, y) != screen.GetBlue(gx, gy);
        return ink;
    };
    // A failed ASSERT in here leaves only this lambda; the test itself goes on.
    const auto check = [&](const char* when) {
        const wxImage screen = ReadScreenOf(&grid, wxRect(grid.GetClientSize()));
        ASSERT_TRUE(screen.IsOk()) << when;
        const int splitter = grid.GetSplitterPosition();
        for (int i = 0; i < model.topLevel(0)->subItemCount(); ++i) {
            wxPGProperty* item = view.widgetItem(model.topLevel(0)->subItem(i));
            ASSERT_NE(item, nullptr) << when;
            const wxRect row = grid.GetPropertyRect(item, item);
            // Property rectangles are in the scrolled page's coordinates, while the captured image
            // starts at the visible top left corner.
            const wxPoint at = grid.CalcScrolledPosition(row.GetPosition());
            // The name cell stops 6 pixels short of the divider (24 + splitter - 30), so that
            // neither the divider nor the value column is counted.
            EXPECT_GT(inkOf(screen, wxRect(at.x + 24, at.y, splitter - 30, row.height)), 20) << when << ": name " << i;
            EXPECT_GT(inkOf(screen, wxRect(splitter + 4, at.y, grid.GetClientSize().x - splitter - 8, row.height)), 20)
                << when << ": value " << i;
        }
    };
    check("built");
    // Index 4 is XTAL(MHz). The second check covers all five lines again, so repainting one must
    // not blank the others.
    model.topLevel(0)->subItem(4)->setValueText("12.000");
    PumpEvents(200);
    check("changed");
    EXPECT_FALSE(SaveScreenshot(frame, "keeping-grid-lines.png").empty());
    owned.reset();
    frame->Destroy();
    PumpEvents(20);
}

// Pages of the program's grid are kept: a page whose items were made before is shown with them
// again, and shows the model as a page made afresh does (values, greyed and hidden items, bold
// changed values), from its first line, with the divider where it was.
TEST(KeptPagesTest, APageShownAgainShowsTheModelAsAFreshPage)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(400, 300));
    auto* manager = new EditorKeepingGridManager;
    manager->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED);
    PropertyGrid model;
    auto view = std::make_unique<WxPropertyGrid>(model, *manager->GetGrid(), manager);
    wxPropertyGrid& grid = *manager->GetGrid();
    frame->Show();
    // A page of many lines (to scroll) whose values and states differ from one build to another.
    const auto build = [&](const std::string& title, const std::string& value, bool greyed) {
        // The batch ends as the lambda returns, so each call shows its page whole. The value
        // passed in also becomes each item's original value.
        GridBatch batch(&model);
        model.removeAll();
        for (int g = 0; g < 4; ++g) {
            auto group = Property::MakeGroup(title + std::to_string(g));
            for (int i = 0; i < 6; ++i) {
                Property* item = group->addSubItem(Property::MakeText("Item" + std::to_string(i), value, "help"));
                // With greyed false every item is enabled and shown; with it true item 2 is
                // disabled and item 4 hidden in each group.
                item->enable(!greyed || i != 2);
                item->show(i != 4 || !greyed);
            }
            model.addProperty(std::move(group));
        }
    };
    // The internal names in page order identify the widget items: 4 groups of 6 items give 28
    // names.
    const auto namesShown = [&] {
        std::vector<wxString> names;
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            names.push_back((*it)->GetName());
        return names;
    };
    build("Clock", "1", false);
    PumpEvents(50);
    const std::vector<wxString> first = namesShown();
    // Scrolled away from the top and given a new divider position, so that the later checks can
    // tell the two apart: the scroll must be reset, the divider kept.
    grid.Scroll(0, 5);
    grid.SetSplitterPosition(150);
    // A page with other titles comes in between, so Clock is really left and then returned to.
    build("Timer", "7", false);
    PumpEvents(50);
    // The same titles and item names as the first build, but another value and other states, so
    // anything left over from the first showing would be seen.
    build("Clock", "2", true);
    // The only item that should show bold: its original is now 2, not the 1 of the first build,
    // and it becomes 3.
    model.topLevel(1)->subItem(0)->setValueText("3");
    PumpEvents(50);

    EXPECT_EQ(namesShown(), first) << "the items made before are shown again";
    EXPECT_EQ(grid.GetViewStart(), wxPoint(0, 0));
    EXPECT_EQ(grid.GetSplitterPosition(), 150);
    for (int g = 0; g < model.topLevelCount(); ++g) {
        for (int i = 0; i < model.topLevel(g)->subItemCount(); ++i) {
            Property* item = model.topLevel(g)->subItem(i);
            wxPGProperty* shown = view->widgetItem(item);
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(grid.GetPropertyByName(shown->GetName()), shown) << "on the page shown";
            EXPECT_EQ(shown->GetLabel().utf8_string(), item->name());
            EXPECT_EQ(shown->GetValueAsString().utf8_string(), item->valueText()) << g << "/" << i;
            EXPECT_EQ(shown->IsEnabled(), item->enabled()) << g << "/" << i;
            // Reads the item's own hidden flag, because IsVisible would also depend on whether its
            // group is open.
            EXPECT_EQ(!shown->HasFlag(wxPG_PROP_HIDDEN), item->visible()) << g << "/" << i;
            EXPECT_EQ(shown->HasFlag(wxPG_PROP_MODIFIED), item->valueText() != item->originalValueText())
                << g << "/" << i;
            // The model items of the first build were removed, so the reused widgets must lead to
            // the new ones.
            EXPECT_EQ(view->modelItem(shown), item);
        }
    }
    // An edit on the page shown again reaches the model.
    std::vector<std::string> edited;
    view->onEdited = [&](Property& p) { edited.push_back(p.parentName() + "/" + p.name() + "=" + p.valueText()); };
    // The last item of the last group, which is enabled in this build; the edit must arrive under
    // the names Clock3 and Item5.
    view->editAsUser(*model.topLevel(3)->subItem(5), "9");
    EXPECT_EQ(edited, std::vector<std::string>{"Clock3/Item5=9"});
    // Released while the grid still exists, as in the tests above.
    view.reset();
    frame->Destroy();
    PumpEvents(20);
}

} // namespace
