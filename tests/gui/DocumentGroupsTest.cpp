// The package view and the clock view side by side in the documents area, handled with the
// pointer as the user does: a view closed with its tab's close button and opened again from the
// "Viewer" menu stands beside the other as at start-up, and the sash between their tab groups,
// dragged as far as it goes, leaves each group its least width while it moves and once it is let
// go, with the side panes shown or hidden.
#include <string>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "ClockViewWindow.h"
#include "CommandIds.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "DocumentViews.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "VantrixDesktop.h"

namespace {

class DocumentGroupsTest : public DesktopTestBase {
protected:
    // A new TQ6B60x project (a family with a clock view) of that name, its window idle.
    CMainFrame* Start(VantrixDesktop& desktop, const std::string& name)
    {
        messages_.answerWhen("Project file exist.", MsgAnswer::Yes);
        CMainFrame* frame = StartNewProject(desktop, "TQ6B60x", "TQ6B602", "48 LQFP", name);
        if (frame)
            PumpEvents(150);
        return frame;
    }

    template <class View>
    static View* Page(CMainFrame& frame)
    {
        for (size_t i = 0; i < frame.documents()->GetPageCount(); ++i)
            if (auto* view = dynamic_cast<View*>(frame.documents()->GetPage(i)))
                return view;
        return nullptr;
    }

    // The tab bar of the group a page stands in.
    static wxAuiTabCtrl* GroupOf(wxAuiNotebook* documents, wxWindow* page)
    {
        wxAuiTabCtrl* tabs = nullptr;
        int index = 0;
        return page && documents->FindTab(page, &tabs, &index) ? tabs : nullptr;
    }

    // A click on the close button of the page's tab; false when the tab shows none.
    static bool ClickCloseButton(wxAuiNotebook* documents, wxWindow* page)
    {
        wxAuiTabCtrl* tabs = GroupOf(documents, page);
        if (!tabs)
            return false;
        const wxSize size = tabs->GetClientSize();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                wxAuiTabContainerButton* button = nullptr;
                if (tabs->ButtonHitTest(x, y, &button) && button->id == wxAUI_BUTTON_CLOSE) {
                    // The middle of the button.
                    const wxPoint at = tabs->ClientToScreen(button->rect.GetPosition() + button->rect.GetSize() / 2);
                    wxUIActionSimulator user;
                    user.MouseMove(at);
                    PumpEvents(50);
                    user.MouseClick();
                    return PumpUntil([&] { return documents->GetPageIndex(page) == wxNOT_FOUND; }, 2000);
                }
            }
        }
        return false;
    }
};

// A view closed with its tab's button and opened again from the "Viewer" menu: beside the other
// view, in a group of its own (package left, clock right), at the split it had when it closed;
// the package view fitted to its place.
TEST_F(DocumentGroupsTest, AClosedViewOpensAgainBesideTheOther)
{
    struct Case {
        const char* what;
        bool closePackage;
        int reopen;
    };
    const Case cases[] = {
        {"package", true, ID_VIEW_PACKAGE},
        {"clock", false, ID_VIEW_CLOCK},
    };
    StderrCapture errors;
    for (const Case& c : cases) {
        VantrixDesktop desktop(Options());
        CMainFrame* frame = Start(desktop, std::string("reopen-") + c.what);
        ASSERT_NE(frame, nullptr) << c.what;
        wxAuiNotebook* documents = frame->documents();
        SetDocumentSplitWidth(documents, 420);
        PumpEvents(100);
        ASSERT_EQ(DocumentSplitWidth(documents), 420);

        wxWindow* closing = c.closePackage ? static_cast<wxWindow*>(Page<PackageViewWindow>(*frame))
                                           : static_cast<wxWindow*>(Page<ClockViewWindow>(*frame));
        ASSERT_TRUE(ClickCloseButton(documents, closing)) << c.what;
        PumpEvents(100);
        ASSERT_EQ(documents->GetPageCount(), 1u) << c.what;
        ASSERT_EQ(DocumentSplitWidth(documents), 0) << c.what << ": the other view has the area alone";

        frame->RunCommand(c.reopen);
        PumpEvents(200);
        ASSERT_EQ(documents->GetPageCount(), 2u) << c.what;
        auto* package = Page<PackageViewWindow>(*frame);
        auto* clock = Page<ClockViewWindow>(*frame);
        ASSERT_NE(package, nullptr);
        ASSERT_NE(clock, nullptr);
        EXPECT_TRUE(package->IsShownOnScreen()) << c.what;
        EXPECT_TRUE(clock->IsShownOnScreen()) << c.what;
        EXPECT_NE(GroupOf(documents, package), GroupOf(documents, clock)) << c.what;
        EXPECT_LT(package->GetScreenRect().GetRight(), clock->GetScreenRect().GetLeft()) << c.what;
        EXPECT_EQ(DocumentSplitWidth(documents), 420) << c.what;
        const wxSize client = package->GetClientSize();
        if (c.closePackage) {
            EXPECT_EQ(package->view().zoomLevel, package->FitZoomLevel(client));
        }
        EXPECT_FALSE(SaveScreenshot(frame, std::string("view-opened-again-") + c.what + ".png").empty());
        // Asked again, it is raised, not opened a second time.
        frame->RunCommand(c.reopen);
        EXPECT_EQ(documents->GetPageCount(), 2u) << c.what;
        ASSERT_TRUE(CloseAndStop(desktop));
        FreeDeviceRegistry();
    }
    EXPECT_EQ(errors.text(), "");
}

// The sash between the package view's group and the clock view's, dragged to the far side and
// beyond: each group keeps its least width with its tab in sight, during the drag and after it.
TEST_F(DocumentGroupsTest, ASashDragLeavesEachGroupItsLeastWidth)
{
    struct Case {
        const char* what;
        bool sidePanes;
        bool towardPackage;  // the drag's direction: narrows the package view's group
    };
    const Case cases[] = {
        {"toward the package view", true, true},
        {"toward the clock view", true, false},
        {"toward the package view, side panes hidden", false, true},
        {"toward the clock view, side panes hidden", false, false},
    };
    const int panes[] = {ID_myVIEW_PERI_WND, ID_VIEW_PROPERTIESWND, ID_VIEW_OUTPUTWND};
    StderrCapture errors;
    int round = 0;
    for (const Case& c : cases) {
        VantrixDesktop desktop(Options());
        CMainFrame* frame = Start(desktop, "sash-" + std::to_string(round++));
        ASSERT_NE(frame, nullptr) << c.what;
        if (!c.sidePanes) {
            for (int pane : panes)
                frame->RunCommand(pane);
            PumpEvents(150);
        }
        wxAuiNotebook* documents = frame->documents();
        auto* package = Page<PackageViewWindow>(*frame);
        auto* clock = Page<ClockViewWindow>(*frame);
        ASSERT_NE(package, nullptr);
        ASSERT_NE(clock, nullptr);
        // The sash lies between the package view's group and the clock view's tab bar.
        const wxRect left = package->GetScreenRect();
        const wxRect right = GroupOf(documents, clock)->GetScreenRect();
        ASSERT_LT(left.GetRight(), right.GetLeft()) << c.what;
        const wxPoint grab((left.GetRight() + right.GetLeft()) / 2, left.y + left.height / 2);
        const wxRect area = documents->GetScreenRect();
        const int end = c.towardPackage ? area.GetLeft() + 5 : area.GetRight() - 5;

        const auto groupsHold = [&](const char* when) {
            for (wxWindow* view : {static_cast<wxWindow*>(package), static_cast<wxWindow*>(clock)}) {
                wxAuiTabCtrl* tabs = GroupOf(documents, view);
                ASSERT_NE(tabs, nullptr);
                EXPECT_GE(tabs->GetSize().x, kLeastDocumentGroupWidth - 2) << c.what << ", " << when;
                EXPECT_TRUE(view->IsShownOnScreen()) << c.what << ", " << when;
                EXPECT_GT(view->GetClientSize().x, kLeastDocumentGroupWidth - 30) << c.what << ", " << when;
            }
        };
        wxUIActionSimulator user;
        user.MouseMove(grab);
        PumpEvents(50);
        user.MouseDown();
        PumpEvents(50);
        const int step = c.towardPackage ? -40 : 40;
        for (int x = grab.x + step; c.towardPackage ? x > end : x < end; x += step) {
            user.MouseMove(x, grab.y);
            PumpEvents(20);
        }
        user.MouseMove(end, grab.y);
        PumpEvents(150);
        groupsHold("while dragged");
        EXPECT_FALSE(SaveScreenshot(frame, "sash-dragged-" + std::to_string(round) + ".png").empty());
        user.MouseUp();
        PumpEvents(200);
        groupsHold("once let go");
        // And it stays at the edge it was held at.
        const int narrowed = GroupOf(documents, c.towardPackage ? static_cast<wxWindow*>(package) : clock)->GetSize().x;
        EXPECT_LE(narrowed, kLeastDocumentGroupWidth + 12) << c.what;
        ASSERT_TRUE(CloseAndStop(desktop));
        FreeDeviceRegistry();
    }
    EXPECT_EQ(errors.text(), "");
}

} // namespace
