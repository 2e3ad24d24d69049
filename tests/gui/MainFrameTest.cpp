// The main window: caption text, the commands' enabled and checked states, the panes, the
// window look kept in the profile, and the one-time start-up step.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/image.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/propgrid/manager.h>
#include <wx/toolbar.h>

#include "AppContext.h"
#include "CAboutDlg.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "COutputList.h"
#include "CPeriList.h"
#include "CPropertiesWnd.h"
#include "PropertyGrid.h"
#include "WxPropertyGrid.h"
#include "CTQx_VtxApp.h"
#include "CaptionBar.h"
#include "CCreate_CProject_Dlg.h"
#include "CommandIds.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "WxProfile.h"

namespace {

// The device is a function-local static, so one object outlives every test that registers it. Each
// call writes the four fields again, so a test that changed one of them does not affect the next.
CDev_Parent& SampleDevice()
{
    static CDev_Parent dev;
    dev.family = "TQ4D20x";
    dev.partName = "TQ4D201";
    dev.packageType = "LQFP";
    dev.pinCount = 128;
    return dev;
}

// Goes through the table by setting the globals that CaptionText reads; no window is created.
TEST(CaptionTextTest, NamesTheDeviceAndTheProjectFile)
{
    HeadlessContext context;
    struct Case {
        const char* what;
        bool device;
        int current;
        const char* vprPath;
        const char* caption;
    };
    // The last three rows share one device: pin count 128 and package "LQFP" are joined as
    // "128-LQFP", and the path is cut to what follows its last slash, so
    // "/home/u/KIRO/Vantrix/.list/demo.vpr" shows as "demo.vpr". An empty path still prints its
    // pair of quotes.
    const Case cases[] = {
        {"no device", false, -1, "/d/demo.vpr", "No device information !"},
        {"index past the registry", true, 1, "/d/demo.vpr", "No device information !"},
        {"negative index", true, -1, "/d/demo.vpr", "No device information !"},
        {"device and project", true, 0, "/home/u/KIRO/Vantrix/.list/demo.vpr",
         "TQ4D20x Series: TQ4D201    128-LQFP     <Project File: \"demo.vpr\">"},
        {"path without a folder", true, 0, "demo.vpr",
         "TQ4D20x Series: TQ4D201    128-LQFP     <Project File: \"demo.vpr\">"},
        {"empty path", true, 0, "", "TQ4D20x Series: TQ4D201    128-LQFP     <Project File: \"\">"},
    };
    for (const Case& c : cases) {
        if (c.device)
            MakeCurrentDevice(SampleDevice());
        else
            g_nDevices = 0;
        // Set after MakeCurrentDevice, which selects the device itself; the other way round, the
        // rows with index 1 and -1 would lose their value.
        g_nCurDevice = c.current;
        g_strVprPath = c.vprPath;
        EXPECT_EQ(CMainFrame::CaptionText(), c.caption) << c.what;
    }
}

TEST(AboutBoxTest, ShowsTheVersionAndTheReleaseDate)
{
    CAboutDlg about(nullptr);
    EXPECT_EQ(about.GetTitle(), "About TQx_Vtx");
    EXPECT_EQ(about.FindWindow(1019)->GetLabel(), "Code Generator V1.019.10");
    const std::string date = about.FindWindow(1020)->GetLabel().utf8_string();
    // The expected date is ten characters long, its month padded with a space, so only the end of
    // the label is compared and the words before it are free to change.
    EXPECT_EQ(date.substr(date.size() - 10), "2025. 1.10") << date;
    about.Destroy();
}

// Gives each test a fresh application, profile and shown main window. The frame holds on to the
// application, the profile and the dialog runner, so all three must exist before MakeFrame and
// stay until DestroyFrame is done.
class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        app_ = std::make_unique<CTQx_VtxApp>(work_.path());
        profile_ = std::make_unique<WxProfile>(home_ / "Vantrix.conf");
        frame_ = MakeFrame();
    }

    void TearDown() override
    {
        // The device selection is global and would otherwise carry over into the next test.
        g_nCurDevice = -1;
        g_nDevices = 0;
        DestroyFrame();
        app_.reset();
    }

    CMainFrame* MakeFrame()
    {
        auto* frame = new CMainFrame(*app_, profile_.get(), dialog_);
        frame->Show();
        PumpEvents(30);
        return frame;
    }

    // Destroy only queues a top-level window for deletion, and the event loop deletes it when
    // idle. Pumping here means the destructor has run on return. The null check lets TearDown
    // follow a test that already destroyed its frame.
    void DestroyFrame()
    {
        if (frame_)
            frame_->Destroy();
        frame_ = nullptr;
        PumpEvents(30);
    }

    // What the frame's update handler says for a command, as its ribbon button asks it.
    wxUpdateUIEvent UpdateOf(int id)
    {
        // A new event starts as neither enabled nor checked; the handler runs synchronously and
        // records its answer in this object.
        wxUpdateUIEvent event(id);
        frame_->ProcessWindowEvent(event);
        return event;
    }

    HeadlessContext context_;
    TempDir work_;
    TempDir home_;
    std::unique_ptr<CTQx_VtxApp> app_;
    std::unique_ptr<WxProfile> profile_;
    WxCreateProjectDialogRunner dialog_;
    CMainFrame* frame_ = nullptr;
};

TEST_F(MainFrameTest, PanesAreWhatTheDeviceModelReaches)
{
    EXPECT_EQ(App().grid, frame_->GetPropertyGrid());
    EXPECT_EQ(App().output, frame_->GetOutputList());
    EXPECT_EQ(App().periList, static_cast<IPeriList*>(frame_->GetPeriList()));
    EXPECT_EQ(frame_->GetTitle(), "Vantrix - KIRO 32-bit MCU Source Code Generator V1.019.10");
    EXPECT_EQ(frame_->GetOutputList()->line(0), "Warning message being displayed here.");
    EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(0), "Pane 1");
    EXPECT_EQ(frame_->GetStatusBar()->GetStatusText(1), "Pane 2");

    // The panes die with the frame, so the pointers the device model uses must be cleared, not
    // left dangling.
    DestroyFrame();
    EXPECT_EQ(App().grid, nullptr);
    EXPECT_EQ(App().output, nullptr);
    EXPECT_EQ(App().periList, nullptr);
}

TEST_F(MainFrameTest, SourceGenerationIsEnabledWhileADeviceIsCurrent)
{
    EXPECT_FALSE(UpdateOf(ID_BTN_sourceGeneration).GetEnabled());
    MakeCurrentDevice(SampleDevice());
    EXPECT_TRUE(UpdateOf(ID_BTN_sourceGeneration).GetEnabled());
    // Only the index moves, past the single registered device, so the handler has to check the
    // range at each update.
    g_nCurDevice = 1;
    EXPECT_FALSE(UpdateOf(ID_BTN_sourceGeneration).GetEnabled());
}

TEST_F(MainFrameTest, NewProjectHasNoActionAndShowsDisabled)
{
    // With a device current, the disabled state cannot come from a missing device.
    MakeCurrentDevice(SampleDevice());
    EXPECT_FALSE(UpdateOf(ID_BTN_newProject).GetEnabled());
    EXPECT_FALSE(frame_->IsCommandEnabled(ID_BTN_newProject));
}

// The button bar holding a button, nullptr when none does.
wxRibbonButtonBar* ButtonBarOf(wxWindow* window, int id)
{
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(window); bar && bar->GetItemById(id))
        return bar;
    // Depth-first search through the children; a window without children falls through to nullptr.
    for (wxWindow* child : window->GetChildren())
        if (wxRibbonButtonBar* bar = ButtonBarOf(child, id))
            return bar;
    return nullptr;
}

// The darkest grey level of the label below a large button's image.
int DarkestLabelLevel(wxRibbonButtonBar& bar, int id)
{
    const wxRect button = bar.GetItemRect(id);
    // Takes the lower half with a margin. A button at y 20 and 80 high gives a label from y 64, 34
    // high, ending at 98, two pixels above the button's bottom edge.
    const wxRect label(button.x + 2, button.y + button.height / 2 + 4, button.width - 4, button.height / 2 - 6);
    const wxImage image = ReadScreenOf(&bar, label);
    // The darkest pixel is sought because text covers little of the area and an average would
    // mostly measure the background. An image without pixels leaves 255, which the check for a
    // black label rejects.
    int darkest = 255;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            darkest = std::min(darkest, (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3);
    return darkest;
}

TEST_F(MainFrameTest, TheDisabledNewProjectButtonShowsAGreyLabel)
{
    MakeCurrentDevice(SampleDevice());
    // Pushes the enabled states to the buttons now, so the pixels read below do not depend on when
    // idle updates happen.
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxRibbonButtonBar* bar = ButtonBarOf(frame_->ribbon(), ID_BTN_newProject);
    ASSERT_NE(bar, nullptr);
    // Both buttons must sit on this one bar, since the loop below measures both labels on it.
    ASSERT_NE(bar->GetItemById(ID_BTN_sourceGeneration), nullptr);
    PumpEvents(100);
    for (int look : {215, 216, 219}) {
        frame_->RunCommand(look);
        PumpEvents(50);
        // "Source Gen." is enabled and black; "New project" greyed, as a disabled button is.
        EXPECT_LT(DarkestLabelLevel(*bar, ID_BTN_sourceGeneration), 60) << look;
        EXPECT_GT(DarkestLabelLevel(*bar, ID_BTN_newProject), 100) << look;
    }
}

TEST_F(MainFrameTest, PaneCommandsHideAndShowWithTheirCheckMarks)
{
    // Each command runs twice, so every pane is back in view before the next one is tried.
    for (int id : {ID_myVIEW_PERI_WND, ID_VIEW_OUTPUTWND, ID_VIEW_PROPERTIESWND, ID_VIEW_CAPTION_BAR,
                   ID_VIEW_STATUS_BAR}) {
        EXPECT_TRUE(UpdateOf(id).GetChecked()) << id;
        frame_->RunCommand(id);
        EXPECT_FALSE(UpdateOf(id).GetChecked()) << id;
        frame_->RunCommand(id);
        EXPECT_TRUE(UpdateOf(id).GetChecked()) << id;
    }
}

TEST_F(MainFrameTest, HideOfTheOutputMenuHidesItsPane)
{
    // Run from the list's own menu, the command has to reach the frame, and only the output pane
    // may go.
    frame_->GetOutputList()->runMenuCommand(ID_VIEW_OUTPUTWND);
    EXPECT_FALSE(frame_->IsPaneShown(ID_VIEW_OUTPUTWND));
    EXPECT_TRUE(frame_->IsPaneShown(ID_myVIEW_PERI_WND));
}

TEST_F(MainFrameTest, TheLookIsKeptInTheProfileAndShownAsTheRadioMark)
{
    // Nothing stored: Windows 7.
    EXPECT_EQ(frame_->look(), 219);
    EXPECT_TRUE(UpdateOf(219).GetChecked());

    frame_->RunCommand(216);
    EXPECT_EQ(profile_->getInt("ApplicationLook", 0), 216);
    EXPECT_EQ(app_->m_nLook, 216u);
    // Written to the file at once: a program that never closes normally keeps it too.
    EXPECT_EQ(WxProfile(home_ / "Vantrix.conf").getInt("ApplicationLook", 0), 216);
    frame_->RunCommand(217);
    EXPECT_EQ(WxProfile(home_ / "Vantrix.conf").getInt("ApplicationLook", 0), 217);
    frame_->RunCommand(216);
    // Exactly one of the five marks may be set, that of the look run last.
    for (int id = 215; id <= 219; ++id)
        EXPECT_EQ(UpdateOf(id).GetChecked(), id == 216) << id;

    // A new window starts with the stored look, also one the Style menu does not offer.
    profile_->setInt("ApplicationLook", 205);
    // The old frame goes after 205 is stored, so this would also fail if closing a window wrote
    // its own look, 216, back.
    DestroyFrame();
    frame_ = MakeFrame();
    EXPECT_EQ(frame_->look(), 205);
    EXPECT_TRUE(UpdateOf(205).GetChecked());
}

TEST_F(MainFrameTest, PropertiesToolbarExpandsCollapsesAndSortsThePage)
{
    CPropertiesWnd& pane = *frame_->propertiesPane();
    PropertyGrid& page = *frame_->GetPropertyGrid();
    // An empty page "expands": nothing happens.
    pane.expandOrCollapseAll();
    EXPECT_EQ(page.topLevelCount(), 0);

    for (const char* title : {"Timer", "Clock"}) {
        auto group = Property::MakeGroup(title);
        group->addSubItem(Property::MakeText("Period", "10", ""));
        page.addProperty(std::move(group));
    }
    wxPropertyGrid& grid = *pane.manager()->GetGrid();
    WxPropertyGrid& view = *pane.adapter();
    // Groups start expanded, so the first call collapses them all and the second expands them. The
    // model and the widget are both checked, because the adapter has to carry the state across.
    pane.expandOrCollapseAll();
    EXPECT_FALSE(page.anyExpanded());
    EXPECT_FALSE(view.widgetItem(page.topLevel(0))->IsExpanded());
    pane.expandOrCollapseAll();
    EXPECT_TRUE(view.widgetItem(page.topLevel(1))->IsExpanded());

    pane.toggleAlphabetic();
    EXPECT_TRUE(page.alphabetic());
    EXPECT_TRUE(pane.toolBar()->GetToolState(ID_PROPERTIES_SORT));
    EXPECT_TRUE(grid.HasFlag(wxPG_HIDE_CATEGORIES));
    pane.toggleAlphabetic();
    EXPECT_FALSE(pane.toolBar()->GetToolState(ID_PROPERTIES_SORT));
    EXPECT_FALSE(grid.HasFlag(wxPG_HIDE_CATEGORIES));
    // "Timer" was added before "Clock", so finding it first shows that leaving alphabetic mode
    // restores the order of insertion.
    EXPECT_EQ(grid.GetFirstChild(grid.GetRoot())->GetLabel(), "Timer");
}

TEST_F(MainFrameTest, StartupStepOpensThePackageViewOnceWithoutAClockViewWhenNoDeviceIsCurrent)
{
    // The start-up step runs from the event loop, not from the frame's constructor, so the page
    // has to be waited for.
    ASSERT_TRUE(PumpUntil([&] { return frame_->documents()->GetPageCount() > 0; }, 3000));
    // Time for a second page to appear if the step ran again or opened a clock view; the count is
    // only meaningful after this.
    PumpEvents(300);
    EXPECT_EQ(frame_->documents()->GetPageCount(), 1u);
    EXPECT_EQ(frame_->captionBar()->text(), "No device information !");
}

} // namespace
