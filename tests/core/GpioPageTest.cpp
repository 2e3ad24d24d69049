// The shared port page: groups in bit order, the items a pin's capabilities offer, the edits
// that go into the pin record, and the refresh of the pin groups after a function is chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CDev_Parent.h"
#include "GpioPage.h"
#include "PropertyGrid.h"
#include "TestSupport.h"

namespace {

// Takes the group titles in display order, so one comparison checks both which groups exist and
// how they are sorted.
std::vector<std::string> Titles(const PropertyGrid& grid)
{
    std::vector<std::string> titles;
    for (int g = 0; g < grid.topLevelCount(); ++g)
        titles.push_back(grid.topLevel(g)->name());
    return titles;
}

// Flattens a group into "name = value" lines in display order, so a missing, extra or misplaced
// item shows up in a single comparison.
std::vector<std::string> Items(const Property* group)
{
    std::vector<std::string> items;
    for (int i = 0; i < group->subItemCount(); ++i)
        items.push_back(group->subItem(i)->name() + " = " + group->subItem(i)->valueText());
    return items;
}

// A device whose pin 3 carries PA1 with everything offered.
struct PortFixture : ::testing::Test {
    // The names fill pins 1 to 4 in order. All seven low caps bits are set: 0x01 push-pull, 0x02
    // open drain, 0x04 input, 0x10 the pull item, 0x20 debounce and 0x40 interrupt, with 0x08
    // standing for pull-up in attr. Tests that need fewer options lower caps themselves.
    PortFixture()
    {
        SetPinNames(dev, {"VDD", "PA0/TXD0/RXD1", "PA1/SCL0", "VSS"});
        pin3().caps = 0x7F;
    }
    // The pins vector counts from 0 while pin numbers count from 1, so pin 3 sits at index 2.
    pinStruct& pin3() { return dev.pins[2]; }
    // Rebuilds the page for port A (index 0) and returns the group of pin 3, or null if there is
    // none. The grid is emptied first so that the look-up cannot find a group of an earlier build.
    // Fetch the pointer again after each build, because the old groups are gone by then.
    const Property* BuildAndFind(bool withIrqVector)
    {
        grid.removeAll();
        BuildGpioGrid(dev, &grid, 0, withIrqVector);
        return grid.findTopLevel("#3   : PA1/SCL0");
    }

    HeadlessContext context;
    CDev_Parent dev;
    PropertyGrid grid;
};

} // namespace

TEST(GpioPage, GroupsComeInBitOrderOnePerPinOfThePort)
{
    CDev_Parent dev;
    // Index n holds pin n + 1, so names[9] becomes pin 10. The port B pins are set out of bit
    // order on purpose: pin 10 has bit 1, pin 11 bit 0 and pin 6 bit 2.
    std::vector<std::string> names(12, "VDD");
    names[9] = "PB1/TXD0";
    names[10] = "pb0";
    names[0] = "PA0";
    names[5] = "PB2";
    SetPinNames(dev, names);
    PropertyGrid grid;
    // Port index 1 is B, so PA0 and the VDD pins must stay out.
    ASSERT_TRUE(BuildGpioGrid(dev, &grid, 1, true));
    // Bits 0, 1, 2 give pins 11, 10, 6, which neither pin order nor text order would produce. The
    // lower-case "pb0" counts as a port pin and keeps its spelling. The number is padded to four
    // characters, so the colons line up.
    EXPECT_EQ(Titles(grid), (std::vector<std::string>{"#11  : pb0", "#10  : PB1/TXD0", "#6   : PB2"}));
    for (int g = 0; g < grid.topLevelCount(); ++g)
        EXPECT_FALSE(grid.topLevel(g)->expanded());
}

TEST_F(PortFixture, EveryOptionOfferedShowsAllItems)
{
    pin3().func = 1;
    // Both pull bits (0x18), debounce (0x20) and open drain (0x02). With both pull bits set the
    // page shows PullUp.
    pin3().attr = 0x18 | 0x20 | 0x02;
    pin3().irqMode = 5;
    pin3().irqVector = 2;
    pin3().comment = "scl line";

    const Property* g = BuildAndFind(true);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Items(g), (std::vector<std::string>{
                            "Function = SCL0",
                            "PullUp/Down = PullUp",
                            "Debounce = Enable",
                            "In/Out = Open drain out",
                            "Interrupt = edge Rising",
                            "Interrupt Vector = EINT2",
                            "Comment = scl line",
                        }));
    // The choices of the Function item are the pin's own names, split at the slash, so func = 1
    // selects SCL0.
    EXPECT_EQ(g->subItem(0)->options(), (std::vector<std::string>{"PA1", "SCL0"}));
    EXPECT_EQ(g->subItem(0)->description(), "Select one of pin functions");
    EXPECT_FALSE(g->subItem(0)->editable());
    EXPECT_EQ(g->subItem(1)->options(), (std::vector<std::string>{"Disable", "PullUp", "PullDown"}));
    EXPECT_EQ(g->subItem(1)->description(), "Select pin pullup / pulldown");
    // Seven choices, "Disable" included, make 0 to 6 the valid range of irqMode.
    EXPECT_EQ(g->subItem(4)->optionCount(), 7);
    EXPECT_EQ(g->subItem(4)->description(), "Select pin interrupt");
    EXPECT_EQ(g->subItem(5)->options(), (std::vector<std::string>{"EINT0", "EINT1", "EINT2", "EINT3"}));
    EXPECT_EQ(g->subItem(5)->description(), "Select pin interrupt vector");
    EXPECT_EQ(g->subItem(6)->description(), "User comment for this port");
    EXPECT_EQ(g->subItem(6)->kind(), PropertyKind::Text);

    // Without the vector item the comment moves up from index 6 to 5, so code that addresses items
    // by position has to know which form was built.
    g = BuildAndFind(false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->subItemCount(), 6);
    EXPECT_EQ(g->subItem(5)->name(), "Comment");
}

// Starts from the three mode bits (0x07) and adds one option bit per case. 0x10 by itself brings
// the pull item, and the single bit 0x40 brings both Interrupt and Interrupt Vector. Function,
// In/Out and Comment appear in each of these cases.
TEST_F(PortFixture, ItemsFollowTheCapabilities)
{
    struct Case {
        const char* what;
        int caps;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"modes only", 0x07, {"Function", "In/Out", "Comment"}},
        {"pull-down alone offers the pull item", 0x17, {"Function", "PullUp/Down", "In/Out", "Comment"}},
        {"debounce", 0x27, {"Function", "Debounce", "In/Out", "Comment"}},
        {"interrupt", 0x47, {"Function", "In/Out", "Interrupt", "Interrupt Vector", "Comment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pin3().caps = c.caps;
        const Property* g = BuildAndFind(true);
        ASSERT_NE(g, nullptr);
        std::vector<std::string> names;
        for (int i = 0; i < g->subItemCount(); ++i)
            names.push_back(g->subItem(i)->name());
        EXPECT_EQ(names, c.items);
    }
}

// Caps stay at 0x7F here, so the item positions are fixed: 1 is the pull item, 3 the mode and 4
// the interrupt.
TEST_F(PortFixture, ShownValuesOfPullModeAndOutOfRangeChoices)
{
    struct Case {
        const char* what;
        int attr;
        int irqMode;
        std::string pull, mode, irq;
    };
    // An attr without a mode bit, such as 0x18 or 0x10, falls back to "Pushpull out". In 0x06 the
    // bits 0x02 and 0x04 are both set, and the lower one, open drain, wins. The last two cases
    // step just outside 0 to 6 on either side, where the text must be empty.
    const Case cases[] = {
        {"pull-up and pull-down both set show PullUp", 0x18, 0, "PullUp", "Pushpull out", "Disable"},
        {"pull-down", 0x10, 6, "PullDown", "Pushpull out", "edge Both"},
        {"first mode whose bit is set wins", 0x06, 1, "Disable", "Open drain out", "level Low"},
        {"an interrupt choice past the list shows nothing", 0x04, 7, "Disable", "Input", ""},
        {"a negative interrupt choice shows nothing", 0x04, -1, "Disable", "Input", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pin3().attr = c.attr;
        pin3().irqMode = c.irqMode;
        const Property* g = BuildAndFind(true);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->subItem(1)->valueText(), c.pull);
        EXPECT_EQ(g->subItem(3)->valueText(), c.mode);
        EXPECT_EQ(g->subItem(4)->valueText(), c.irq);
    }
}

// Calls the two builders of the mode item directly, without a device or a grid. They differ in bit
// 0x08: the four-mode form reads it as Analog, while the three-mode form leaves it out.
TEST(GpioPage, ModeItemInItsTwoForms)
{
    struct Case {
        const char* what;
        bool fourModes;
        int caps, attr;
        std::string shown;
        std::vector<std::string> options;
    };
    // A mode is shown if its bit is set in both caps and attr. With caps 0x05 and attr 0x06, open
    // drain is chosen but not offered, so Input is shown. If no bit qualifies, the text is
    // "Pushpull out", even in the first case, where the option list holds just "Input".
    const Case cases[] = {
        {"no output offered and no mode chosen", false, 0x04, 0x00, "Pushpull out", {"Input"}},
        {"a chosen mode that is not offered is skipped", false, 0x05, 0x06, "Input", {"Pushpull out", "Input"}},
        {"three modes ignore the analog bit", false, 0x0F, 0x08, "Pushpull out",
         {"Pushpull out", "Open drain out", "Input"}},
        {"four modes show analog", true, 0x0F, 0x08, "Analog", {"Pushpull out", "Open drain out", "Input", "Analog"}},
        {"four modes, input offered and chosen", true, 0x0C, 0x04, "Input", {"Input", "Analog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pinStruct pin;
        pin.caps = c.caps;
        pin.attr = c.attr;
        auto group = Property::MakeGroup("G");
        (c.fourModes ? AddPinModeProp4 : AddPinModeProp)(group.get(), pin);
        ASSERT_EQ(group->subItemCount(), 1);
        const Property* p = group->subItem(0);
        EXPECT_EQ(p->name(), "In/Out");
        EXPECT_EQ(p->valueText(), c.shown);
        EXPECT_EQ(p->options(), c.options);
        EXPECT_EQ(p->description(), "Select Input/Output");
        EXPECT_FALSE(p->editable());
    }
}

// Each edit must change its own bits of attr and keep the others. For example, Input on 0x21
// clears the mode bit 0x01, sets 0x04 and keeps debounce 0x20, giving 0x24.
TEST_F(PortFixture, EditsGoIntoThePinRecord)
{
    struct Case {
        const char* what;
        const char* item;
        const char* value;
        int index;
        int attrBefore;
        int attrAfter;
    };
    // The mode goes by the text, not by the index: "open DRAIN out" comes with index 0 and still
    // sets 0x02, and "Sideways" with index 0 clears the mode bits instead of choosing push-pull.
    // The item name "pullup/down" shows that item names are matched without regard to case here.
    const Case cases[] = {
        {"PullDown on a pull-up pin", "PullUp/Down", "PullDown", 2, 0x0C, 0x14},
        {"PullUp", "pullup/down", "PullUp", 1, 0x14, 0x0C},
        {"Disable clears both", "PullUp/Down", "Disable", 0, 0x1C, 0x04},
        {"Input on 0x21", "In/Out", "Input", 2, 0x21, 0x24},
        {"mode text without regard to case", "In/Out", "open DRAIN out", 0, 0x04, 0x02},
        {"an unknown mode text clears the mode", "In/Out", "Sideways", 0, 0x25, 0x20},
        {"debounce on", "Debounce", "Enable", 1, 0x04, 0x24},
        {"debounce off", "Debounce", "Disable", 0, 0x24, 0x04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pin3().attr = c.attrBefore;
        EXPECT_TRUE(OnGpioPropChanged(dev, "#3   : PA1/SCL0", c.item, c.value, c.index, true));
        EXPECT_EQ(pin3().attr, c.attrAfter);
    }
}

TEST_F(PortFixture, FunctionInterruptAndVectorEdits)
{
    OnGpioPropChanged(dev, "#3   : PA1/SCL0", "Function", "SCL0", 1, false);
    EXPECT_EQ(pin3().func, 1);
    // The package view displays the chosen function, so this edit has to invalidate it once.
    EXPECT_EQ(context.packageViewInvalidations, 1);

    OnGpioPropChanged(dev, "#3   : PA1/SCL0", "Interrupt", "edge Falling", 4, false);
    EXPECT_EQ(pin3().irqMode, 4);

    OnGpioPropChanged(dev, "#3   : PA1/SCL0", "Interrupt Vector", "EINT3", 3, false);
    EXPECT_EQ(pin3().irqVector, 0) << "the form without the vector item ignores it";
    OnGpioPropChanged(dev, "#3   : PA1/SCL0", "Interrupt Vector", "EINT3", 3, true);
    EXPECT_EQ(pin3().irqVector, 3);
}

// Line breaks are removed before the test for an empty text, which is why "\r\n" keeps the old
// comment just as "" does.
TEST_F(PortFixture, CommentEdits)
{
    struct Case {
        const char* what;
        std::string value;
        std::string comment;
    };
    const Case cases[] = {
        {"a text replaces the comment", "LED", "LED"},
        {"an empty text keeps the old comment", "", "old"},
        {"line breaks are taken out", "red\r\nLED\n", "redLED"},
        {"only line breaks keep the old comment", "\r\n", "old"},
        {"a long text is cut to 127 characters", std::string(200, 'x'), std::string(127, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pin3().comment = "old";
        OnGpioPropChanged(dev, "#3   : PA1/SCL0", "Comment", c.value, 0, true);
        EXPECT_EQ(pin3().comment, c.comment);
    }
}

TEST_F(PortFixture, EditsOfOtherGroupsOrPinsChangeNothing)
{
    pin3().attr = 0x0C;
    // In turn: no "#", pin 0, a pin past the four of this device, an empty title and a "#" without
    // a number. None of them leads to a pin record, so neither edit may have an effect.
    for (const char* group : {"Port A", "#0   : PA1", "#5   : none", "", "#"}) {
        SCOPED_TRACE(group);
        OnGpioPropChanged(dev, group, "PullUp/Down", "PullDown", 2, true);
        OnGpioPropChanged(dev, group, "Function", "SCL0", 1, true);
    }
    EXPECT_EQ(pin3().attr, 0x0C);
    EXPECT_EQ(pin3().func, -1);
    EXPECT_EQ(context.packageViewInvalidations, 0);
}

// At most three digits after the "#" are read, so "#1234" gives 123, and reading stops at the
// first character that is no digit. The result 0 means no pin, which works because pin numbers
// start at 1.
TEST(GpioPage, PinNumberOfAGroupTitle)
{
    struct Case {
        const char* title;
        int pin;
    };
    for (const Case c : {Case{"#5   : PA3/TXD1", 5}, Case{"#12  : PB0", 12}, Case{"#300 : PH7", 300},
                         Case{"#1234", 123}, Case{"#0", 0}, Case{"#x5", 0}, Case{"5", 0}, Case{"", 0},
                         Case{"#", 0}}) {
        EXPECT_EQ(PinOfGroupTitle(c.title), c.pin) << c.title;
    }
}

// ---- Pin-group refresh ------------------------------------------------------------------

TEST(PinGridRefresh, RewritesFunctionAndCommentOfEveryPinGroup)
{
    HeadlessContext context;
    CDev_Parent dev;
    SetPinNames(dev, {"VDD", "PA0", "VSS", "PA2", "PA3/TXD1", "PA4/RXD1"});
    dev.pins[4].func = 1;
    // Pin 6 has two names, so index 9 selects nothing.
    dev.pins[5].func = 9;
    PropertyGrid grid;
    BuildGpioGrid(dev, &grid, 0, true);
    // The builder shows the stored choice, and func is still -1 here. The refresh below treats a
    // single name as chosen, so the same item then reads "PA0".
    EXPECT_EQ(grid.findItem("#2   : PA0", "Function")->valueText(), "") << "a single name with no choice";

    // The record changes after the grid was built, so the new text can reach the item through the
    // refresh alone.
    dev.pins[4].comment = "tx";
    ASSERT_TRUE(dev.RefreshPinGrid(&grid));
    EXPECT_EQ(grid.findItem("#2   : PA0", "Function")->valueText(), "PA0");
    EXPECT_EQ(grid.findItem("#5   : PA3/TXD1", "Function")->valueText(), "TXD1");
    EXPECT_EQ(grid.findItem("#5   : PA3/TXD1", "Comment")->valueText(), "tx");
    EXPECT_EQ(grid.findItem("#6   : PA4/RXD1", "Function")->valueText(), "") << "a choice past the names";

    // Dropping the choice must also clear the "TXD1" that the previous refresh wrote.
    dev.pins[4].func = -1;
    dev.RefreshPinGrid(&grid);
    EXPECT_EQ(grid.findItem("#5   : PA3/TXD1", "Function")->valueText(), "");
}

TEST(PinGridRefresh, LeavesOtherGroupsAlone)
{
    CDev_Parent dev;
    SetPinNames(dev, {"PA0/TXD0", "PA1/RXD0"});
    dev.pins[0].func = 1;
    dev.pins[0].comment = "new";
    PropertyGrid grid;
    // The first three titles name pin 0, a pin past the two of this device, and no "#" number at
    // all. The last one is the genuine group of pin 1.
    for (const char* title : {"#0   : PA0/TXD0", "#3   : PA1", "Pin 1", "#1   : PA0/TXD0"}) {
        auto g = Property::MakeGroup(title);
        auto f = Property::MakeChoice("Function", "old", "");
        f->addOption("PA0");
        f->addOption("TXD0");
        g->addSubItem(std::move(f));
        // A decoy that differs from the real item in case. Edits match item names without case,
        // but the refresh must leave this one at "old".
        g->addSubItem(Property::MakeText("comment", "old", ""));
        g->addSubItem(Property::MakeText("Comment", "old", ""));
        grid.addProperty(std::move(g));
    }
    ASSERT_TRUE(dev.RefreshPinGrid(&grid));
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(Items(grid.topLevel(g)), (std::vector<std::string>{"Function = old", "comment = old", "Comment = old"}))
            << grid.topLevel(g)->name();
    EXPECT_EQ(Items(grid.topLevel(3)), (std::vector<std::string>{"Function = TXD0", "comment = old", "Comment = new"}))
        << "the item names are compared exactly";
}
