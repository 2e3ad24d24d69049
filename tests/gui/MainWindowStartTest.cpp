// The main window as it first shows: its document views open, laid out and drawn with their
// tabs before the first paint, with no size event needed; its place, size and pane layout are
// kept in the profile and come back at the next start.
#include <filesystem>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>

#include <wx/button.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CSW_startDlg.h"
#include "COutputWnd.h"
#include "ClockViewWindow.h"
#include "CommandIds.h"
#include "DeviceDatabase.h"
#include "DocumentViews.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "TestSupport.h"
#include "VantrixDesktop.h"
#include "WxProfile.h"

namespace fs = std::filesystem;

namespace {

class MainWindowStartTest : public DesktopTestBase {
protected:
    // A window of the page kind among the documents, nullptr when none.
    template <class View>
    View* Page(CMainFrame& frame)
    {
        for (size_t i = 0; i < frame.documents()->GetPageCount(); ++i)
            if (auto* view = dynamic_cast<View*>(frame.documents()->GetPage(i)))
                return view;
        return nullptr;
    }
};

TEST_F(MainWindowStartTest, TheViewsAreOpenAndLaidOutWhenTheWindowFirstShows)
{
    VantrixDesktop desktop(Options());
    AnswerStartDialogWithNewProject("TQ4D20x", "TQ4D201", "128 LQFP", "first");
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    // Right after start-up, before any event ran: both views are there, each in a tab group
    // of its own, with a size to draw in.
    EXPECT_TRUE(frame->IsShown());
    ASSERT_EQ(frame->documents()->GetPageCount(), 2u);
    auto* package = Page<PackageViewWindow>(*frame);
    auto* clock = Page<ClockViewWindow>(*frame);
    ASSERT_NE(package, nullptr);
    ASSERT_NE(clock, nullptr);
    for (wxWindow* view : {static_cast<wxWindow*>(package), static_cast<wxWindow*>(clock)}) {
        EXPECT_GT(view->GetSize().x, 200);
        EXPECT_GT(view->GetSize().y, 200);
        EXPECT_TRUE(view->IsShown());
    }
    // Beside each other, not one over the other.
    EXPECT_LT(package->GetScreenRect().GetRight(), clock->GetScreenRect().GetLeft());
    EXPECT_TRUE(package->IsShownOnScreen());
    EXPECT_TRUE(clock->IsShownOnScreen());
    EXPECT_FALSE(SaveScreenshot(frame, "main-window-at-start.png").empty());
    desktop.Stop();
}

// A project opens with its package fitted to the pane: whole, as large as the pane allows
// (also the packages whose names make them larger than the pane at H 12).
TEST_F(MainWindowStartTest, ThePackageIsFittedToItsPaneWhenTheProjectOpens)
{
    struct Case {
        const char* series;
        const char* part;
        const char* package;
        const char* shot;
    };
    const Case cases[] = {
        {"TQ6B75x", "TQ6B754", "64 LQFP", "package-fitted-tq6b754.png"},
        {"TQ6N60x", "TQ6N605", "80 LQFP", "package-fitted-tq6n605.png"},
        {"TQ6N65x", "TQ6N651", "20 TSSOP", "package-fitted-tq6n651.png"},
        {"TQ4D20x", "TQ4D201", "128 LQFP", "package-fitted-tq4d201.png"},
    };
    for (const Case& c : cases) {
        VantrixDesktop desktop(Options());
        AnswerStartDialogWithNewProject(c.series, c.part, c.package, "fit");
        messages_.answerWhen("Project file exist.", MsgAnswer::Yes);
        ASSERT_TRUE(desktop.Start()) << c.part;
        CMainFrame* frame = desktop.frame();
        ASSERT_NE(frame, nullptr);
        auto* package = Page<PackageViewWindow>(*frame);
        ASSERT_NE(package, nullptr);
        PumpEvents(100);
        const CDev_Parent* dev = CurrentDevice();
        ASSERT_NE(dev, nullptr);
        const wxSize client = package->GetClientSize();
        const int level = package->view().zoomLevel;
        const Size drawing = CPackageView::DrawingSize(*dev, level);
        EXPECT_EQ(level, CPackageView::FitZoomLevel(*dev, {client.x, client.y})) << c.part;
        EXPECT_LE(drawing.width, client.x) << c.part;
        EXPECT_LE(drawing.height, client.y) << c.part;
        const wxSize area = package->GetVirtualSize();
        EXPECT_GE(area.x, drawing.width) << c.part;
        EXPECT_GE(area.y, drawing.height) << c.part;
        EXPECT_EQ(package->CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(0, 0)) << c.part;
        EXPECT_FALSE(SaveScreenshot(package, c.shot).empty());
        desktop.Stop();
        FreeDeviceRegistry();
    }
}

TEST_F(MainWindowStartTest, PlaceSizeAndPanesComeBackAtTheNextStart)
{
    const wxRect placed(60, 40, 1100, 760);
    {
        VantrixDesktop desktop(Options());
        AnswerStartDialogWithNewProject("TQ4D20x", "TQ4D201", "128 LQFP", "kept");
        ASSERT_TRUE(desktop.Start());
        CMainFrame* frame = desktop.frame();
        ASSERT_NE(frame, nullptr);
        frame->SetSize(placed);
        frame->RunCommand(ID_VIEW_OUTPUTWND);
        PumpEvents(100);
        ASSERT_FALSE(frame->IsPaneShown(ID_VIEW_OUTPUTWND));
        frame->Close();
        ASSERT_TRUE(PumpUntil([&] { return desktop.frame() == nullptr; }, 3000));
        desktop.Stop();
    }
    FreeDeviceRegistry();
    {
        WxProfile profile(ProfilePath());
        EXPECT_EQ(profile.getString(CMainFrame::kWindowRectKey, ""), "60 40 1100 760");
        EXPECT_FALSE(profile.getString(CMainFrame::kPaneLayoutKey, "").empty());
    }
    VantrixDesktop desktop(Options());
    WhenOpen<CSW_startDlg>([](CSW_startDlg& dialog) { ClickButton(dialog.startButton()); });
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    PumpEvents(100);
    EXPECT_EQ(frame->GetSize(), placed.GetSize());
    EXPECT_EQ(frame->GetPosition(), placed.GetPosition());
    EXPECT_FALSE(frame->IsPaneShown(ID_VIEW_OUTPUTWND));
    EXPECT_TRUE(frame->IsPaneShown(ID_myVIEW_PERI_WND));
    EXPECT_EQ(frame->documents()->GetPageCount(), 2u);
    desktop.Stop();
}

// Started three times, the window and the split of its documents area come back exactly as
// they were left: no pixel gained or lost at each start.
TEST_F(MainWindowStartTest, TheWindowAndTheDocumentSplitComeBackExactlyAsLeft)
{
    wxSize client;
    int split = 0;
    for (int start = 0; start < 3; ++start) {
        VantrixDesktop desktop(Options());
        if (start == 0)
            AnswerStartDialogWithNewProject("TQ6B60x", "TQ6B602", "48 LQFP", "again");
        else
            WhenOpen<CSW_startDlg>([](CSW_startDlg& dialog) { ClickButton(dialog.startButton()); });
        ASSERT_TRUE(desktop.Start()) << start;
        CMainFrame* frame = desktop.frame();
        ASSERT_NE(frame, nullptr);
        PumpEvents(150);
        if (start == 0) {
            frame->SetSize(wxRect(50, 30, 1180, 820));
            PumpEvents(100);
            SetDocumentSplitWidth(frame->documents(), 300);
            PumpEvents(100);
            client = frame->GetClientSize();
            split = DocumentSplitWidth(frame->documents());
            ASSERT_EQ(split, 300);
        } else {
            EXPECT_EQ(frame->GetClientSize(), client) << start;
            EXPECT_EQ(DocumentSplitWidth(frame->documents()), split) << start;
            auto* package = Page<PackageViewWindow>(*frame);
            auto* clock = Page<ClockViewWindow>(*frame);
            ASSERT_NE(package, nullptr);
            ASSERT_NE(clock, nullptr);
            EXPECT_LT(package->GetScreenRect().GetRight(), clock->GetScreenRect().GetLeft()) << start;
        }
        frame->Close();
        ASSERT_TRUE(PumpUntil([&] { return desktop.frame() == nullptr; }, 3000));
        desktop.Stop();
        FreeDeviceRegistry();
    }
    WxProfile profile(ProfilePath());
    EXPECT_EQ(profile.getInt(CMainFrame::kDocumentSplitKey, 0), split);
}

// The package view's group narrowed while the side panes are hidden, then the panes shown: the
// package view stays in sight. A closed view opens again from the "Viewer" menu.
TEST_F(MainWindowStartTest, AViewIsNeverLostAndAClosedOneOpensAgain)
{
    VantrixDesktop desktop(Options());
    AnswerStartDialogWithNewProject("TQ6B60x", "TQ6B602", "48 LQFP", "views");
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    PumpEvents(150);
    const int panes[] = {ID_myVIEW_PERI_WND, ID_VIEW_PROPERTIESWND, ID_VIEW_OUTPUTWND};
    for (int pane : panes)
        frame->RunCommand(pane);
    PumpEvents(100);
    wxAuiNotebook* documents = frame->documents();
    SetDocumentSplitWidth(documents, documents->GetClientSize().x);
    PumpEvents(100);
    for (int pane : panes)
        frame->RunCommand(pane);
    PumpEvents(200);
    auto* package = Page<PackageViewWindow>(*frame);
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(package->IsShownOnScreen());
    EXPECT_GE(package->GetSize().x, kLeastDocumentGroupWidth - 20);
    EXPECT_LE(package->GetScreenRect().GetRight(), documents->GetScreenRect().GetRight());
    EXPECT_FALSE(SaveScreenshot(frame, "views-kept-in-sight.png").empty());

    // Both views closed, then opened again: the package view and the clock view beside it.
    while (documents->GetPageCount() > 0)
        documents->DeletePage(0);
    EXPECT_TRUE(frame->IsCommandEnabled(ID_VIEW_CLOCK));
    frame->RunCommand(ID_VIEW_PACKAGE);
    frame->RunCommand(ID_VIEW_CLOCK);
    PumpEvents(200);
    package = Page<PackageViewWindow>(*frame);
    auto* clock = Page<ClockViewWindow>(*frame);
    ASSERT_NE(package, nullptr);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(package->IsShownOnScreen());
    EXPECT_TRUE(clock->IsShownOnScreen());
    EXPECT_LT(package->GetScreenRect().GetRight(), clock->GetScreenRect().GetLeft());
    // Asked again, they are raised, not opened twice.
    frame->RunCommand(ID_VIEW_PACKAGE);
    frame->RunCommand(ID_VIEW_CLOCK);
    EXPECT_EQ(documents->GetPageCount(), 2u);
    desktop.Stop();
}

TEST_F(MainWindowStartTest, ADamagedOrOffScreenLayoutLeavesTheDefaults)
{
    {
        WxProfile profile(ProfilePath());
        profile.setString(CMainFrame::kWindowRectKey, "9000 9000 800 600");
        profile.setString(CMainFrame::kPaneLayoutKey, "layout2|name=nosuchpane;dir=1|garbage");
    }
    VantrixDesktop desktop(Options());
    AnswerStartDialogWithNewProject("TQ4D20x", "TQ4D201", "128 LQFP", "damaged");
    ASSERT_TRUE(desktop.Start());
    CMainFrame* frame = desktop.frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetSize(), wxSize(1280, 860));
    for (int pane : {ID_myVIEW_PERI_WND, ID_VIEW_OUTPUTWND, ID_VIEW_PROPERTIESWND})
        EXPECT_TRUE(frame->IsPaneShown(pane)) << pane;
    desktop.Stop();
}

} // namespace
