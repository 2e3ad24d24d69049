// The property grid model: look-ups, options and change notifications.
#include <gtest/gtest.h>

#include "PropertyGrid.h"

namespace {

// Batch marks and property names go into one list, so a test can check their order against each
// other; rebuilds are counted apart and leave that list alone.
struct RecordingView : PropertyGridView {
    void gridRebuilt() override { ++rebuilds; }
    void propertyChanged(Property& p) override { changed.push_back(p.name()); }
    void beginBatch() override { changed.push_back("begin"); }
    void endBatch() override { changed.push_back("end"); }
    int rebuilds = 0;
    std::vector<std::string> changed;
};

// Sub-items keep the order of the list, so subItem(0) is its first name. The caller owns the group
// until addProperty takes it over; the tests then work with the raw pointer the grid gives back.
std::unique_ptr<Property> GroupWith(const std::string& title, std::initializer_list<const char*> items)
{
    auto g = Property::MakeGroup(title);
    for (const char* i : items)
        g->addSubItem(Property::MakeText(i, "", ""));
    return g;
}

} // namespace

TEST(PropertyGrid, LooksUpNamesWithoutRegardToCaseFirstMatchWins)
{
    PropertyGrid grid;
    grid.addProperty(GroupWith("Control reg.", {"Prescaler", "Mode"}));
    grid.addProperty(GroupWith("Control reg.", {"Prescaler"}));

    // Both groups bear the same title, so comparing the pointer with topLevel(0) is what proves
    // that the first one wins.
    EXPECT_EQ(grid.findTopLevel("CONTROL REG."), grid.topLevel(0));
    EXPECT_EQ(grid.findItem("prescaler"), grid.topLevel(0)->subItem(0));
    EXPECT_EQ(grid.findItem("control reg.", "MODE"), grid.topLevel(0)->subItem(1));
    EXPECT_EQ(grid.findItem("nothing"), nullptr);
    EXPECT_EQ(grid.topLevel(2), nullptr);
    EXPECT_EQ(grid.topLevel(-1), nullptr);
}

TEST(PropertyGrid, ChoiceOptionsAreDeduplicatedAndOutOfRangeOptionIsEmpty)
{
    auto c = Property::MakeChoice("Mode", "A", "");
    for (const char* o : {"A", "B", "A", "C"})
        c->addOption(o);
    // Of the four adds the second "A" leaves no trace, and the options stand in the order they
    // were first added.
    EXPECT_EQ(c->options(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(c->editable());
    EXPECT_EQ(c->option(3), "");
    EXPECT_EQ(c->option(-1), "");
}

TEST(PropertyGrid, TellsItsViewAboutRebuildsAndValueChanges)
{
    PropertyGrid grid;
    RecordingView view;
    grid.setView(&view);
    Property* g = grid.addProperty(GroupWith("Clock", {"HCLK"}));
    // This edit is the single "HCLK" expected below; the group added and the grid cleared account
    // for the two rebuilds.
    g->subItem(0)->setValueText("48.000");
    g->subItem(0)->setValueText("48.000");  // unchanged: no notification
    grid.removeAll();

    EXPECT_EQ(view.rebuilds, 2);
    EXPECT_EQ(view.changed, (std::vector<std::string>{"HCLK"}));
    EXPECT_EQ(grid.topLevelCount(), 0);
}

TEST(PropertyGrid, ParentNameIsEmptyAtTopLevel)
{
    PropertyGrid grid;
    Property* g = grid.addProperty(GroupWith("UART0", {"Baudrate"}));
    EXPECT_EQ(g->parentName(), "");
    EXPECT_EQ(g->subItem(0)->parentName(), "UART0");
    EXPECT_EQ(g->subItem(0)->grid(), &grid);
}

TEST(PropertyGrid, SubItemsByNameFirstMatchWithAnAsciiFold)
{
    auto g = GroupWith("Clock", {"HCLK", "hclk", "Stufe \xC3\x84"});
    EXPECT_EQ(g->findSubItem("Hclk"), g->subItem(0));
    // The two bytes beyond ASCII are given exactly as stored, so folding the letters before them
    // is enough for a match.
    EXPECT_EQ(g->findSubItem("STUFE \xC3\x84"), g->subItem(2));
    EXPECT_EQ(g->findSubItem("stufe \xC3\xA4"), nullptr) << "bytes beyond ASCII compare as they are";
    EXPECT_EQ(g->findSubItem("HCL"), nullptr);
    EXPECT_EQ(g->findSubItem(""), nullptr);
}

TEST(PropertyGrid, ExpandAllAndGreyedOrHiddenItemsAreToldToTheView)
{
    PropertyGrid grid;
    RecordingView view;
    grid.setView(&view);
    Property* g = grid.addProperty(GroupWith("Pins", {"Function"}));
    grid.addProperty(GroupWith("Other", {}));
    // Both groups are closed here, so the one opened next is enough to turn anyExpanded() true.
    grid.expandAll(false);
    EXPECT_FALSE(grid.anyExpanded());
    g->expand(true);
    EXPECT_TRUE(grid.anyExpanded());

    g->subItem(0)->enable(false);
    g->subItem(0)->enable(false);
    g->subItem(0)->show(false);
    EXPECT_FALSE(g->subItem(0)->enabled());
    EXPECT_FALSE(g->subItem(0)->visible());
    // Three calls leave two records: the second enable(false) finds the item already disabled and
    // tells nothing, while hiding it counts as a change of its own.
    EXPECT_EQ(view.changed, (std::vector<std::string>{"Function", "Function"}));
}

TEST(PropertyGrid, NestedBatchesReachTheViewAsOne)
{
    PropertyGrid grid;
    RecordingView view;
    grid.setView(&view);
    Property* item = grid.addProperty(GroupWith("Clock", {"HCLK"}))->subItem(0);
    {
        // The outer batch still runs after the inner one has ended, so "3" is set inside it too
        // and "end" comes after the third "HCLK".
        GridBatch outer(&grid);
        item->setValueText("1");
        {
            GridBatch inner(&grid);
            item->setValueText("2");
        }
        item->setValueText("3");
    }
    // A batch on no grid is allowed and adds no mark to the view's list.
    GridBatch none(nullptr);
    EXPECT_EQ(view.changed, (std::vector<std::string>{"begin", "HCLK", "HCLK", "HCLK", "end"}));
}

