// The Peripherals pane's logic and the shell's call orders, on a device that logs its calls.
#include <functional>

#include "CPeriList.h"
#include "HeadlessPeriListWidget.h"
#include "PropertyGrid.h"
#include "CallLogDevice.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "headless/Headless.h"

namespace {

using namespace shelltest;
using Log = std::vector<std::string>;

// Starts each test with a logging device that is current and has its entries built, while the list
// has not shown it yet. The log is emptied after that, so the tests see only their own calls. The
// device has four entries: Clock, GPIO-A, UART0 and SPI0.
class PeriListTest : public ::testing::Test {
protected:
    PeriListTest() : dev(log), list(&widget)
    {
        App().periList = &list;
        MakeCurrentDevice(dev);
        // As the open builds it.
        dev.BuildPeriList();
        log.clear();
    }
    // The log since the last call.
    Log Take()
    {
        Log taken;
        // The swap leaves the log empty, so each check covers only the calls since the one before.
        taken.swap(log);
        return taken;
    }

    HeadlessContext ctx;
    Log log;
    CallLogDevice dev;
    HeadlessPeriListWidget widget;
    CPeriList list;
};

TEST_F(PeriListTest, TheOpenBuildsAndReadsTheDeviceAndTheFirstRefreshShowsIt)
{
    // A selection left from earlier; the first refresh must put it back to 0.
    g_nSelPeri = 3;
    ShellSequences::ReadProjectData();
    EXPECT_EQ(Take(), (Log{"BuildPeriList", "LoadDeviceSettings"}));
    list.RefreshPeriList();
    // The list reads the device's entries directly, so a refresh makes no logged device call.
    EXPECT_TRUE(Take().empty());
    ASSERT_EQ(widget.count(), 4);
    EXPECT_EQ(widget.lines[0].text, "Clock");
    EXPECT_EQ(widget.lines[0].check, kPeriChecked);
    EXPECT_EQ(widget.lines[2].check, kPeriUnchecked);
    EXPECT_EQ(widget.lines[2].colour, kPeriDisabledColour);
    EXPECT_EQ(widget.lines[1].colour, kPeriNormalColour);
    EXPECT_EQ(widget.sel, 0);
    EXPECT_EQ(g_nSelPeri, 0);
    // Remembers which device the lines were built for. While it equals the current index, a
    // refresh updates the lines in place instead of rebuilding them.
    EXPECT_EQ(g_nPeriListDevice, 0);

    // Moves the selection as a user would. The second refresh keeps it, and the clear count
    // staying at 1 shows there was no rebuild.
    widget.sel = 2;
    list.RefreshPeriList();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(widget.sel, 2);
    EXPECT_EQ(widget.count(), 4);
    EXPECT_EQ(widget.clears, 1);
}

TEST_F(PeriListTest, ConflictsShowTextStateAndColour)
{
    list.RefreshPeriList();
    // errTarget is the index of the blamed entry. A conflict shows only while both the blaming and
    // the blamed entry are enabled; an entry that names its own index reads "Conflict itself".
    dev.peris[2].enabled = true;   // UART0 blames itself
    dev.peris[2].errTarget = 2;
    dev.peris[3].enabled = true;   // SPI0 blames the clock
    dev.peris[3].errTarget = 0;
    dev.peris[1].errTarget = 3;    // GPIO-A blames SPI0, enabled: a conflict too
    list.RefreshPeriList();
    EXPECT_EQ(widget.lines[2].text, "UART0 Conflict itself");
    EXPECT_EQ(widget.lines[2].check, kPeriConflict);
    EXPECT_EQ(widget.lines[2].colour, kPeriConflictColour);
    EXPECT_EQ(widget.lines[3].text, "SPI0 Conflict Clock");
    EXPECT_EQ(widget.lines[1].text, "GPIO-A Conflict SPI0");

    // One change clears two lines: SPI0 is off, so its blame of the clock no longer counts, and
    // GPIO-A blames an entry that is now off. Both errTarget values stay as they were.
    dev.peris[3].enabled = false;  // a disabled entry with a stale blame, and one blaming it
    list.RefreshPeriList();
    EXPECT_EQ(widget.lines[3].text, "SPI0");
    EXPECT_EQ(widget.lines[3].check, kPeriUnchecked);
    EXPECT_EQ(widget.lines[3].colour, kPeriDisabledColour);
    EXPECT_EQ(widget.lines[1].text, "GPIO-A");
    EXPECT_EQ(widget.lines[1].check, kPeriChecked);
    EXPECT_EQ(widget.lines[1].colour, kPeriNormalColour);

    // The list ends at index 3, so 99 names no entry and UART0 shows its plain name although it is
    // enabled.
    dev.peris[2].errTarget = 99;   // a blame outside the list is no conflict
    list.RefreshPeriList();
    EXPECT_EQ(widget.lines[2].text, "UART0");
}

TEST_F(PeriListTest, AnUpdateRewritesOnlyWhatChangedOnEachLine)
{
    // Lines: 0 Clock, 1 GPIO-A (both always enabled), 2 UART0, 3 SPI0 (disabled at first).
    using Change = std::function<void(CDev_Parent&, HeadlessPeriListWidget&)>;
    const Change none = [](CDev_Parent&, HeadlessPeriListWidget&) {};
    // The state from before is shown by a refresh of its own, so only the effect of after is
    // compared with the expected writes. Each write is noted as its kind and line number.
    struct Case {
        const char* what;
        Change before;  // the state the list already shows
        Change after;   // what changes before the refresh
        Log changes;
    };
    const Case cases[] = {
        {"nothing changed: nothing written", none, none, {}},
        {"a ticked entry: its box and colour", none,
         [](CDev_Parent& d, HeadlessPeriListWidget&) { d.peris[2].enabled = true; }, {"check 2", "colour 2"}},
        {"an entry blaming itself: its text, box and colour", none,
         [](CDev_Parent& d, HeadlessPeriListWidget&) {
             d.peris[2].enabled = true;
             d.peris[2].errTarget = 2;
         },
         {"text 2", "check 2", "colour 2"}},
        {"a blame of a disabled entry shows nothing", none,
         [](CDev_Parent& d, HeadlessPeriListWidget&) { d.peris[3].errTarget = 0; }, {}},
        {"the blamed entry disabled: both lines, nothing else",
         [](CDev_Parent& d, HeadlessPeriListWidget&) {
             d.peris[3].enabled = true;
             d.peris[1].errTarget = 3;
         },
         [](CDev_Parent& d, HeadlessPeriListWidget&) { d.peris[3].enabled = false; },
         {"text 1", "check 1", "colour 1", "check 3", "colour 3"}},
        {"the same conflict blamed on another entry: only the text", [](CDev_Parent& d, HeadlessPeriListWidget&) {
             // Moving the blame from SPI0 to the clock changes the name in the text; box and
             // colour already show a conflict and must not be written again.
             d.peris[3].enabled = true;
             d.peris[1].errTarget = 3;
         },
         [](CDev_Parent& d, HeadlessPeriListWidget&) { d.peris[1].errTarget = 0; }, {"text 1"}},
        {"a line the device does not have goes, with its selection", none,
         [](CDev_Parent&, HeadlessPeriListWidget& w) {
             w.append("stale");
             w.sel = 4;
         },
         {"delete 4", "select"}},
        {"a moved selection is kept as the user left it", none,
         [](CDev_Parent&, HeadlessPeriListWidget& w) { w.sel = 3; }, {}},
    };
    for (const Case& c : cases) {
        Log devLog;
        CallLogDevice device(devLog);
        HeadlessPeriListWidget lines;
        CPeriList periList(&lines);
        // Needed in each pass, as the refresh works on the current device and ItemColour is given
        // only a line number.
        MakeCurrentDevice(device);
        device.BuildPeriList();
        // Every pass uses the same registry index with a new, empty widget. Without this reset the
        // list would pass for already built for that device.
        g_nPeriListDevice = -1;
        periList.RefreshPeriList();
        c.before(device, lines);
        periList.RefreshPeriList();
        c.after(device, lines);
        // Drops the writes of the setup, including those made by the case itself, so only the last
        // refresh is measured.
        lines.changes.clear();
        const int selected = lines.sel;
        periList.RefreshPeriList();
        EXPECT_EQ(lines.changes, c.changes) << c.what;
        // Few writes are not enough: every line must also end up as the device's state demands, so
        // a skipped write that was needed shows here.
        for (int i = 0; i < lines.count(); ++i) {
            EXPECT_EQ(lines.text(i), CPeriList::ItemText(device, i)) << c.what << ", line " << i;
            EXPECT_EQ(lines.checkState(i), CPeriList::ItemCheckState(device, i)) << c.what << ", line " << i;
            EXPECT_EQ(lines.textColour(i), CPeriList::ItemColour(i)) << c.what << ", line " << i;
        }
        EXPECT_EQ(lines.count(), 4) << c.what;
        EXPECT_EQ(lines.sel, selected < 4 ? selected : -1) << c.what;
    }
}

TEST_F(PeriListTest, SelectingALineRunsThePageSequenceOnce)
{
    list.RefreshPeriList();
    Take();
    list.OnSelChange(2);
    EXPECT_EQ(Take(), (Log{"BuildPeriGrid 2", "RecalcDerived", "RunChecks", "RefreshPeriGrid"}));
    EXPECT_EQ(ctx.packageViewInvalidations, 1);
    // The line is already the selected one, so neither the device sequence nor the repaint runs
    // again.
    list.OnSelChange(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(ctx.packageViewInvalidations, 1);
}

TEST_F(PeriListTest, TickingTogglesChecksAndRefreshes)
{
    list.RefreshPeriList();
    Take();
    list.OnCheckChange(2);
    EXPECT_EQ(Take(), (Log{"BuildPeriGrid 2", "RecalcDerived", "RunChecks", "RefreshPeriGrid", "RunChecks"}));
    EXPECT_TRUE(dev.peris[2].enabled);
    EXPECT_EQ(widget.lines[2].check, kPeriChecked);
    EXPECT_EQ(widget.sel, 2);
    list.OnCheckChange(2);
    EXPECT_EQ(Take(), Log{"RunChecks"});
    EXPECT_FALSE(dev.peris[2].enabled);
    // Clock and the ports stay enabled: the tick comes back.
    list.OnCheckChange(0);
    list.OnCheckChange(1);
    EXPECT_EQ(widget.lines[0].check, kPeriChecked);
    EXPECT_EQ(widget.lines[1].check, kPeriChecked);
}

TEST_F(PeriListTest, WithoutADeviceRefreshesDoNothingAndSelectionsStillRepaint)
{
    g_nCurDevice = -1;
    list.RefreshPeriList();
    EXPECT_EQ(widget.count(), 0);
    // The selected index is stored and the package view repainted even with no device to build a
    // page for.
    list.OnSelChange(3);
    EXPECT_EQ(g_nSelPeri, 3);
    EXPECT_EQ(ctx.packageViewInvalidations, 1);
    list.OnCheckChange(1);
    EXPECT_TRUE(Take().empty());
    // The registry holds one device, at index 0, so 1 must be treated like having no device.
    g_nCurDevice = 1;  // beyond the registry
    list.RefreshPeriList();
    EXPECT_EQ(widget.count(), 0);
}

TEST_F(PeriListTest, ANewCurrentDeviceRebuildsTheList)
{
    list.RefreshPeriList();
    Log other;
    CallLogDevice second(other);
    second.BuildPeriList();
    // Removes the BuildPeriList call made above, so an empty log later proves that the refresh
    // called nothing.
    other.clear();
    g_pDevices[1] = &second;
    g_nDevices = 2;
    g_nCurDevice = 1;
    widget.sel = 3;
    list.RefreshPeriList();
    EXPECT_TRUE(other.empty()) << "the list only shows the device";
    EXPECT_EQ(widget.sel, 0);
    EXPECT_EQ(widget.count(), 4);
}

TEST_F(PeriListTest, PropertyEditRunsApplyRecomputeCheckRefresh)
{
    list.RefreshPeriList();
    Take();
    Property* g = ctx.grid.addProperty(Property::MakeGroup("Mode"));
    Property* item = g->addSubItem(Property::MakeChoice("Parity", "None", ""));
    item->addOption("None");
    item->addOption("Even");
    // Limits the item to its listed options, which is what makes "Odd" below a refused value.
    item->allowEdit(false);
    // Group and item are found without regard to case: "mode" matches "Mode".
    EXPECT_TRUE(ShellSequences::EditProperty("mode", "parity", "Even"));
    EXPECT_EQ(item->valueText(), "Even");
    EXPECT_EQ(Take(), (Log{"OnPeriPropChanged", "RecalcDerived", "RunChecks", "RefreshPeriGrid"}));
    // An unknown value and an unknown item are both refused before any device call, as the empty
    // log shows.
    EXPECT_FALSE(ShellSequences::EditProperty("Mode", "Parity", "Odd"));
    EXPECT_FALSE(ShellSequences::EditProperty("Mode", "Stop bits", "1"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(PeriListTest, PinFunctionRefreshesThePortPageOnlyWhenAPortIsSelected)
{
    list.RefreshPeriList();
    Take();
    g_nSelPeri = 1;  // GPIO-A
    // The port page shows pin functions, so it is refreshed before the checks; for UART0 below
    // only the checks run.
    ShellSequences::PinFunctionChosen();
    EXPECT_EQ(Take(), (Log{"RefreshPinGrid", "RunChecks"}));
    g_nSelPeri = 2;
    ShellSequences::PinFunctionChosen();
    EXPECT_EQ(Take(), Log{"RunChecks"});
    // One repaint for each choice, whether or not a port is selected.
    EXPECT_EQ(ctx.packageViewInvalidations, 2);
}

TEST_F(PeriListTest, StartupRefreshShowsCaptionListPageAndMarks)
{
    // The caption callback writes into the device's log, which lets the test see that it runs
    // before the project data is read.
    ShellSequences::StartupRefresh([this] { log.push_back("caption"); });
    EXPECT_EQ(Take(), (Log{"caption", "BuildPeriList", "LoadDeviceSettings", "BuildPeriGrid 0", "RecalcDerived",
                           "RunChecks", "RefreshPeriGrid"}));
    EXPECT_EQ(widget.count(), 4);
    EXPECT_EQ(widget.sel, 0);
}

// A clock view that logs its repaints into the device's log.
class LoggingClockView : public HeadlessClockView {
public:
    // Shares the device's log, so repaints can be placed between device calls.
    explicit LoggingClockView(Log& log) : log_(log) {}
    void invalidate(bool erase) override
    {
        log_.push_back(erase ? "invalidate" : "invalidate without erase");
        HeadlessClockView::invalidate(erase);
    }

private:
    Log& log_;
};

TEST_F(PeriListTest, AClockViewChangeReadsTheViewThenRerunsThePageAndShowsTheClockOnce)
{
    list.RefreshPeriList();
    Take();
    LoggingClockView view(log);
    // Setting the global pointer is what makes the view count as open.
    g_pClockView = &view;
    g_nSelPeri = 2;
    EXPECT_TRUE(ShellSequences::ClockViewChanged(&view));
    // The view's values go into the model first, since the page and the recompute build on them.
    // The recomputed clock is then written back before the checks run.
    EXPECT_EQ(Take(), (Log{"ClockDlgToModel", "BuildPeriGrid 2", "RecalcDerived", "invalidate", "ModelToClockDlg",
                           "RunChecks", "RefreshPeriGrid"}));
    g_nCurDevice = -1;
    EXPECT_FALSE(ShellSequences::ClockViewChanged(&view));
    EXPECT_TRUE(Take().empty());
    // The view is a local object, so the global pointer must be cleared before it goes out of
    // scope.
    g_pClockView = nullptr;
}

// Every sequence that recomputes shows the recomputed clock in the open view, once, right
// after the recompute; without an open view nothing is shown.
TEST_F(PeriListTest, EveryRecomputeShowsTheClockInTheOpenViewOnce)
{
    struct Case {
        const char* what;
        std::function<void()> run;
        Log expected;
    };
    Property* item = ctx.grid.addProperty(Property::MakeGroup("Mode"))->addSubItem(Property::MakeText("Name", "a", ""));
    const Case cases[] = {
        {"peripheral selected", [] { ShellSequences::PeripheralSelected(); },
         {"BuildPeriGrid 0", "RecalcDerived", "invalidate", "ModelToClockDlg", "RunChecks", "RefreshPeriGrid"}},
        {"property edited", [item] { ShellSequences::PropertyEdited(item); },
         {"OnPeriPropChanged", "RecalcDerived", "invalidate", "ModelToClockDlg", "RunChecks", "RefreshPeriGrid"}},
        {"start-up refresh", [] { ShellSequences::StartupRefresh(nullptr); },
         {"BuildPeriList", "LoadDeviceSettings", "BuildPeriGrid 0", "RecalcDerived", "invalidate", "ModelToClockDlg",
          "RunChecks", "RefreshPeriGrid"}},
        {"entry toggled: no recompute", [] { ShellSequences::EntryToggled(2); }, {"RunChecks"}},
    };
    list.RefreshPeriList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Take();
        LoggingClockView view(log);
        g_pClockView = &view;
        c.run();
        EXPECT_EQ(Take(), c.expected);
        g_pClockView = nullptr;
        // The same sequence runs again with the view closed. For the toggle case this second run
        // also puts UART0 back to its first state.
        c.run();
        Log closed = c.expected;
        // Derives the second expectation from the first by removing the two entries that belong to
        // the view; the order of the remaining calls must not change.
        std::erase(closed, "invalidate");
        std::erase(closed, "ModelToClockDlg");
        EXPECT_EQ(Take(), closed) << "no clock view open";
    }
}

TEST_F(PeriListTest, SaveCurrentProjectSavesOnlyWithADevice)
{
    g_strVdaPath = "/p/a.vda";
    EXPECT_TRUE(ShellSequences::SaveCurrentProject());
    EXPECT_EQ(Take(), Log{"SaveDeviceSettings /p/a.vda"});
    // With no current device the path alone is not enough: the save reports false and the device
    // is not called.
    g_nCurDevice = -1;
    EXPECT_FALSE(ShellSequences::SaveCurrentProject());
    EXPECT_TRUE(Take().empty());
}

} // namespace
