// The desktop on a 1024x768 screen (its CTest entry gets an X server of that size): the window
// opens within the screen, the package opens whole with its heading where the screen has room
// for it, and the Output pane shows the longest lines whole without scrolling sideways.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/image.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "COutputList.h"
#include "DesktopTestBase.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PackageOnScreen.h"
#include "PackageViewWindow.h"
#include "VantrixDesktop.h"
#include "WxProfile.h"

namespace {

const wxSize kScreen(1024, 768);

class SmallScreenTest : public DesktopTestBase {
protected:
    void SetUp() override
    {
        DesktopTestBase::SetUp();
        const wxSize screen = wxGetDisplaySize();
        if (screen == kScreen)
            return;
        // Its CTest entry gives it the screen; run on another display, it has nothing to look at.
        if (const char* given = std::getenv("VANTRIX_GUI_SCREEN"))
            FAIL() << "VANTRIX_GUI_SCREEN=" << given << " but the screen is " << screen.x << "x" << screen.y;
        GTEST_SKIP() << "needs a 1024x768 screen (its CTest entry runs it on one)";
    }
};

// The packages taller than the documents area of this screen can be at the least size that
// tells their pins apart: they open at that size with the chip centred, as in any pane too small.
bool TallerThanThisScreenAllows(const std::string& part)
{
    for (const char* tall : {"TQ4D201", "TQ4D251", "TQ6N504", "TQ6N605", "TQ6B754"})
        if (part == tall)
            return true;
    return false;
}

// A new project of every sample device, started for the first time (no layout kept): the window
// lies within the screen; the package shows whole, from its heading, its heading where the
// drawing puts it (4 W, H from the corner), nothing on the pane's last column or row, as large
// as the pane allows; the TQ6W901's chip, the package first seen cut here, in the middle of its
// pane.
TEST_F(SmallScreenTest, EveryPackageThatTheScreenHasRoomForOpensWholeWithItsHeading)
{
    StderrCapture errors;
    for (const SampleDevice& d : kSampleDevices) {
        const std::string what = std::string(d.part) + " at 1024x768";
        {
            WxProfile profile(ProfilePath());
            profile.setInt(CMainFrame::kDocumentSplitKey, 0);
            profile.setString(CMainFrame::kWindowRectKey, "");
            profile.setString(CMainFrame::kWindowClientSizeKey, "");
            profile.setString(CMainFrame::kPaneLayoutKey, "");
        }
        VantrixDesktop desktop(Options());
        CMainFrame* frame = StartNewProject(desktop, d.series, d.part, d.package, std::string("small-") + d.part);
        ASSERT_NE(frame, nullptr) << what;
        EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(frame->GetScreenRect()))
            << what << ": the window runs past the screen (" << frame->GetSize().x << "x" << frame->GetSize().y << ")";
        PackageViewWindow* package = PackageViewOf(*frame);
        ASSERT_NE(package, nullptr) << what;
        ASSERT_TRUE(SettledOnScreen(*package)) << what;
        const CDev_Parent* dev = CurrentDevice();
        ASSERT_NE(dev, nullptr);
        const wxSize client = package->GetClientSize();
        const int level = package->view().zoomLevel;
        EXPECT_GE(level, CPackageView::kLeastFitLevel) << what;
        const PackageMetrics m = CPackageView::MetricsAt(*dev, level);
        const wxPoint body = package->CalcScrolledPosition(
            wxPoint(m.originX + CPackageView::BodyWidth(*dev, m) / 2, m.originY + CPackageView::BodyHeight(*dev, m) / 2));
        const std::string shot = "small-screen-" + std::string(d.part) + ".png";
        EXPECT_FALSE(SaveScreenshot(frame, shot).empty());
        if (TallerThanThisScreenAllows(d.part)) {
            EXPECT_EQ(level, CPackageView::kLeastFitLevel) << what;
            EXPECT_TRUE(wxRect(client).Contains(body)) << what << ": the chip is not in its pane";
        } else {
            const wxSize whole = package->ClientShowingWhole(level);
            EXPECT_LE(whole.x, client.x) << what << ": the pane is too narrow for the package";
            EXPECT_LE(whole.y, client.y) << what << ": the pane is too low for the package";
            EXPECT_EQ(package->CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(0, 0)) << what;
            const wxImage shown = PaintedPackage(*package);
            ASSERT_TRUE(shown.IsOk()) << what;
            const wxRect ink = InkedBox(shown);
            // The heading is the drawing's first piece from the left and from the top.
            EXPECT_NEAR(ink.x, 4 * m.cellWidth, 1) << what << ": the heading does not start where it is drawn";
            EXPECT_GE(ink.y, m.cellHeight) << what;
            EXPECT_LE(ink.y, m.cellHeight + 3) << what << ": the heading does not start where it is drawn";
            EXPECT_LT(ink.GetRight(), client.x - 1) << what;
            EXPECT_LT(ink.GetBottom(), client.y - 1) << what;
            if (std::string(d.part) == "TQ6W901") {
                EXPECT_TRUE(wxRect(client.x / 3, client.y / 3, client.x / 3, client.y / 3).Contains(body))
                    << what << ": the chip's centre lies at " << body.x << "," << body.y << " in " << client.x << "x"
                    << client.y;
            }
            ExpectFittedOnScreen(*package, what, "small-screen-larger-" + std::string(d.part) + ".png");
        }
        desktop.Stop();
        FreeDeviceRegistry();
    }
    EXPECT_EQ(errors.text(), "");
}

// A held value's line as long as the checks write them (they cut a line at 131 characters),
// written as the checks write the list: the line wraps within the pane, every row of it inside
// the pane's client area, nothing to scroll sideways, its last character drawn on screen.
TEST_F(SmallScreenTest, TheOutputPaneShowsALineOf127CharactersWhole)
{
    const std::string held = "    TIMER30_PWM : Period (ms) 100 is held to 1.638 (-98.4 %), set a larger divisor, PCLK "
                             "divisor HCLK/16 or MCLK Source PLL Out";
    ASSERT_EQ(held.size(), 127u);
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewProject(desktop, "TQ6W90x", "TQ6W901", "80 LQFP", "small-output");
    ASSERT_NE(frame, nullptr);
    COutputList& list = *frame->GetOutputList();
    IOutputList& output = *App().output;
    ASSERT_EQ(&output, static_cast<IOutputList*>(&list));
    output.clear();
    output.add("Message count is 1");
    output.add(held);
    const auto rowsOf = [&](int line) {
        std::vector<COutputList::ShownRow> rows;
        for (const COutputList::ShownRow& row : list.shownRows())
            if (row.line == line)
                rows.push_back(row);
        return rows;
    };
    // Shown once the action that wrote it is over.
    ASSERT_TRUE(PumpUntil([&] { return !rowsOf(1).empty() && rowsOf(1)[0].text.rfind("    TIMER30_PWM", 0) == 0; }, 20000))
        << "the line is not shown";
    EXPECT_EQ(list.line(1), held) << "the line's text is kept";
    const wxSize client = list.GetClientSize();
    EXPECT_LE(list.GetVirtualSize().x, client.x) << "the list scrolls sideways";
    const std::vector<COutputList::ShownRow> rows = rowsOf(1);
    std::string joined;
    for (const COutputList::ShownRow& row : rows) {
        const wxRect at(list.CalcScrolledPosition(row.area.GetPosition()), row.area.GetSize());
        EXPECT_TRUE(wxRect(client).Contains(at)) << "\"" << row.text << "\" lies at " << at.x << "," << at.y << " "
                                                 << at.width << "x" << at.height << " in " << client.x << "x" << client.y;
        joined += (joined.empty() ? "" : " ") + row.text;
    }
    EXPECT_EQ(joined, held) << "broken at blanks, every character shown once";
    // The last character on screen: ink in the last column of the last row's text.
    const wxRect last(list.CalcScrolledPosition(rows.back().area.GetPosition()), rows.back().area.GetSize());
    const int lastGlyph = list.GetTextExtent(held.substr(held.size() - 1)).x;
    // Read once a paint of the whole list, asked for now, has reached the X server.
    int paints = 0;
    list.Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    list.Refresh();
    ASSERT_TRUE(PumpUntil([&] { return paints > 0; }, 20000));
    SyncWithDisplay();
    const wxImage shown = ReadScreen(
        wxRect(list.ClientToScreen(wxPoint(last.GetRight() - lastGlyph, last.y)), wxSize(lastGlyph + 1, last.height)));
    ASSERT_TRUE(shown.IsOk());
    int inked = 0;
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            inked += shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y) < 3 * 128 ? 1 : 0;
    EXPECT_GT(inked, 0) << "nothing drawn where the line's last character is";
    EXPECT_FALSE(SaveScreenshot(frame, "small-screen-output.png").empty());
    desktop.Stop();
}

}  // namespace
