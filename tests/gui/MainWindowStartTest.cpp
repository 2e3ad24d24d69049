// The main window as it first shows: its document views open, laid out and drawn with their
// tabs before the first paint, with no size event needed; its place, size and pane layout are
// kept in the profile and come back at the next start.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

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
#include "PackageOnScreen.h"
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


// A project opens with its package fitted to the pane: whole, as large as the pane allows; a
// package too large even at the least level that shows its pins opens at that level with the
// chip centred. Every sample device, in the default pane and in the package view's group held
// at its least width (a width remembered from the last run), with its pins on screen.
TEST_F(MainWindowStartTest, ThePackageIsFittedToItsPaneWhenTheProjectOpens)
{
    // Narrowed beside the clock view: the clock view's group was left far wider than the
    // window allows. Without a clock view: the window was left narrow, beside the side panes.
    struct Pane {
        const char* name;
        int storedSplit;
        const char* storedWindow;
    };
    const Pane panes[] = {{"default", 0, ""}, {"narrowed", 5000, "20 20 720 760"}};
    StderrCapture errors;
    for (const Pane& pane : panes) {
        for (const SampleDevice& d : kSampleDevices) {
            const std::string what = std::string(d.part) + " in the " + pane.name + " pane";
            const bool clockView = std::string(d.series).rfind("TZ", 0) != 0;
            {
                WxProfile profile(ProfilePath());
                profile.setInt(CMainFrame::kDocumentSplitKey, pane.storedSplit);
                profile.setString(CMainFrame::kWindowRectKey, clockView ? "" : pane.storedWindow);
                profile.setString(CMainFrame::kWindowClientSizeKey, "");
            }
            VantrixDesktop desktop(Options());
            AnswerStartDialogWithNewProject(d.series, d.part, d.package, std::string(d.part) + "-" + pane.name);
            ASSERT_TRUE(desktop.Start()) << what;
            CMainFrame* frame = desktop.frame();
            ASSERT_NE(frame, nullptr);
            auto* package = Page<PackageViewWindow>(*frame);
            ASSERT_NE(package, nullptr);
            ASSERT_TRUE(SettledOnScreen(*package)) << what;
            const CDev_Parent* dev = CurrentDevice();
            ASSERT_NE(dev, nullptr);
            ASSERT_EQ(dev->partName, d.part);
            ASSERT_EQ(dev->hasClockView, clockView) << what;
            const wxSize client = package->GetClientSize();
            if (pane.storedSplit > 0) {
                EXPECT_LT(client.x, 200) << what;
            }
            const int level = package->view().zoomLevel;
            EXPECT_GE(level, CPackageView::kLeastFitLevel) << what;
            EXPECT_EQ(level, package->FitZoomLevel(client)) << what;
            const Size drawing = package->DrawingSize(level);
            const wxSize area = package->GetVirtualSize();
            EXPECT_GE(area.x, drawing.width) << what;
            EXPECT_GE(area.y, drawing.height) << what;
            // Shown from its corner where it fits, else scrolled to the chip (to a scroll step),
            // whose centre is in the pane.
            const Size reach = package->DrawingReach(level);
            const Point expected = CPackageView::FitScrollPosition(*dev, level, {client.x, client.y}, reach);
            const wxPoint scrolled = package->CalcUnscrolledPosition(wxPoint(0, 0));
            EXPECT_NEAR(scrolled.x, expected.x, 8) << what;
            EXPECT_NEAR(scrolled.y, expected.y, 8) << what;
            if (reach.width < client.x && reach.height < client.y) {
                EXPECT_EQ(scrolled, wxPoint(0, 0)) << what;
            }
            const PackageMetrics m = CPackageView::MetricsAt(*dev, level);
            const wxPoint centre = package->CalcScrolledPosition(wxPoint(
                m.originX + CPackageView::BodyWidth(*dev, m) / 2, m.originY + CPackageView::BodyHeight(*dev, m) / 2));
            EXPECT_TRUE(wxRect(client).Contains(centre)) << what;
            std::string problem;
            const int seen = PinsOnScreen(*package, *dev, problem);
            EXPECT_GE(seen, std::min(dev->pinCount, 8)) << what << ": " << problem;
            EXPECT_EQ(problem, "") << what;
            const std::string shot = "package-fitted-" + std::string(d.part) + "-" + pane.name + ".png";
            EXPECT_FALSE(SaveScreenshot(package, shot).empty());
            ExpectFittedOnScreen(*package, what, "package-fitted-larger-" + std::string(d.part) + "-" + pane.name + ".png");
            desktop.Stop();
            FreeDeviceRegistry();
        }
    }
    EXPECT_EQ(errors.text(), "");
}

// A project opened in a window that was left maximized: the window shows at its normal size
// and the window manager then gives it the screen. The package is fitted to the pane it ends
// in, not to the one it first had: whole and as large as that pane allows, or at the least
// level with the chip centred.
TEST_F(MainWindowStartTest, APackageOpenedMaximizedIsFittedToThePaneItEndsIn)
{
    const SampleDevice devices[] = {
        {"TQ4D20x", "TQ4D201", "128 LQFP"}, {"TQ6N65x", "TQ6N651", "20 TSSOP"}, {"TZ73Dx072", "TZ73D2072", "48 LQFP"}};
    for (const SampleDevice& d : devices) {
        VantrixDesktop desktop(Options());
        wxSize first;
        PackageViewWindow* package = StartMaximized(desktop, d, ProfilePath(), &first);
        ASSERT_NE(package, nullptr) << d.part;
        CMainFrame* frame = desktop.frame();
        const CDev_Parent* dev = CurrentDevice();
        ASSERT_NE(dev, nullptr);
        const wxSize client = package->GetClientSize();
        ASSERT_GT(client.x, first.x + 200) << d.part << ": the pane grew with the window";
        const int level = package->view().zoomLevel;
        EXPECT_EQ(level, package->FitZoomLevel(client)) << d.part;
        const Point expected =
            CPackageView::FitScrollPosition(*dev, level, {client.x, client.y}, package->DrawingReach(level));
        const wxPoint scrolled = package->CalcUnscrolledPosition(wxPoint(0, 0));
        EXPECT_NEAR(scrolled.x, expected.x, 8) << d.part;
        EXPECT_NEAR(scrolled.y, expected.y, 8) << d.part;
        std::string problem;
        EXPECT_GE(PinsOnScreen(*package, *dev, problem), std::min(dev->pinCount, 8)) << d.part << ": " << problem;
        EXPECT_FALSE(SaveScreenshot(frame, std::string("package-maximized-") + d.part + ".png").empty());
        // A zoom or a scroll of the user's, then the pane shrinks: the view stays as the user
        // left it, not fitted again.
        const char* userAction = d.part == std::string("TQ6N651") ? "a scroll" : "a Ctrl+wheel zoom";
        if (d.part == std::string("TQ6N651")) {
            wxScrollWinEvent scroll(wxEVT_SCROLLWIN_LINEDOWN, 0, wxVERTICAL);
            scroll.SetEventObject(package);
            package->GetEventHandler()->ProcessEvent(scroll);
        } else {
            for (const int rotation : {120, -120}) {
                wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
                wheel.SetEventObject(package);
                wheel.SetPosition(wxPoint(client.x / 2, client.y / 2));
                wheel.m_wheelRotation = rotation;
                wheel.m_wheelDelta = 120;
                wheel.m_linesPerAction = 3;
                wheel.m_controlDown = true;
                package->GetEventHandler()->ProcessEvent(wheel);
                if (package->view().zoomLevel != level)
                    break;
            }
            ASSERT_NE(package->view().zoomLevel, level) << d.part << ": the wheel zooms";
        }
        PumpEvents(100);
        const int kept = package->view().zoomLevel;
        frame->Maximize(false);
        frame->SetSize(wxSize(1150, 820));
        ASSERT_TRUE(PumpUntil([&] { return package->GetClientSize().x < client.x - 300; }, 20000)) << d.part;
        ASSERT_TRUE(SettledOnScreen(*package)) << d.part;
        const wxSize smaller = package->GetClientSize();
        ASSERT_NE(package->FitZoomLevel(smaller), kept)
            << d.part << ": a fit would change the zoom";
        EXPECT_EQ(package->view().zoomLevel, kept) << d.part << ": after " << userAction;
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
