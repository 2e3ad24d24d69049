// The package view as the screen shows it, for the GUI tests that open every sample device.
#include "PackageOnScreen.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "VantrixDesktop.h"
#include "WxProfile.h"

// Judges the package view by pixels read back from the display, not by the view's own state.
// PaintedPackage forces a paint and reads the pane; InkedBox reduces such an image to the box of
// what was drawn, while PinsOnScreen samples it at the pins' corners. ExpectFittedOnScreen
// measures the fitted drawing, scrolls past the pane for anything cut off, then zooms one step
// with the wheel and measures again. StartMaximized brings the window to the state that check
// needs, and SettledOnScreen has to succeed first, since a size or level read before the layout
// rests would be out of date.
const SampleDevice kSampleDevices[21] = {
    {"TQ8D40x", "TQ8D406", "64 LQFP"},    {"TQ4D20x", "TQ4D201", "128 LQFP"},   {"TQ4D25x", "TQ4D251", "128 LQFP"},
    {"TQ4D35x", "TQ4D351", "100 LQFP"},   {"TQ6B50x", "TQ6B502", "80 LQFP"},    {"TQ6H60x", "TQ6H606", "64 LQFP"},
    {"TQ6B60x", "TQ6B602", "48 LQFP"},    {"TQ6B65x", "TQ6B652", "80 LQFP"},    {"TQ6B70x", "TQ6B704", "80 LQFP"},
    {"TQ6B75x", "TQ6B754", "64 LQFP"},    {"TQ6N50x", "TQ6N504", "64 LQFP"},    {"TQ6N60x", "TQ6N605", "80 LQFP"},
    {"TQ6N65x", "TQ6N651", "20 TSSOP"},   {"TQ6W90x", "TQ6W901", "80 LQFP"},    {"TQ8B80x", "TQ8B807", "100 LQFP"},
    {"TQ8B85x", "TQ8B859", "100 LQFP"},   {"TQ6B40x", "TQ6B402", "64 LQFP"},    {"TQ6E55x", "TQ6E552", "64 LQFP"},
    {"TZ73Dx136", "TZ73D6136", "80 LQFP"}, {"TZ73Dx072", "TZ73D2072", "48 LQFP"}, {"TZ70D4x72", "TZ70D4472", "48 LQFP"},
};

wxImage PaintedPackage(PackageViewWindow& window)
{
    // The pixels come from the screen, so a window lying over this one would be read in its place.
    wxGetTopLevelParent(&window)->Raise();
    // The count is taken before the refresh, so even a paint that comes at once is seen as a
    // change.
    const unsigned before = window.paintCount();
    window.Refresh();
    if (!PumpUntil([&] { return window.paintCount() != before; }, 20000))
        return {};
    // The paint count only says that the program has issued its drawing; the X server must also
    // have carried it out before the pixels are read.
    SyncWithDisplay();
    // Pixel (x, y) of the result is pane pixel (x, y) as long as the pane's top left corner is on
    // the display; parts past the right or bottom of the display are cut from the image.
    const wxRect screen =
        wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()).Intersect(wxRect(wxGetDisplaySize()));
    return screen.IsEmpty() ? wxImage() : ReadScreen(screen);
}

wxRect InkedBox(const wxImage& shown)
{
    // The starting values lie outside the image on the opposite sides, so the first inked pixel
    // sets all four, and a right edge still at -1 means none was found.
    int left = shown.GetWidth(), top = shown.GetHeight(), right = -1, bottom = -1;
    // Ink is a channel sum below 735: grey 244,244,244 (732) counts, 245,245,245 (735) is still
    // ground, and a pure yellow (510) counts although two of its channels are full.
    for (int y = 0; y < shown.GetHeight(); ++y)
        for (int x = 0; x < shown.GetWidth(); ++x)
            if (shown.GetRed(x, y) + shown.GetGreen(x, y) + shown.GetBlue(x, y) < 3 * 245) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // Both corners belong to the rectangle: a single inked pixel at 7,9 gives a 1x1 box there.
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

bool SettledOnScreen(PackageViewWindow& window)
{
    // Each round costs one paint, and a pane that changes size in all ten rounds is reported as a
    // failure, just as a missing paint is.
    for (int round = 0; round < 10; ++round) {
        const wxSize before = window.GetClientSize();
        const unsigned paints = window.paintCount();
        window.Refresh();
        if (!PumpUntil([&] { return window.paintCount() != paints; }, 20000))
            return false;
        // What the layout queued for after it (a document group kept in view) runs too.
        wxTheApp->ProcessPendingEvents();
        // Compared after the queued events have run, so a resize they cause leads to another round
        // instead of passing as settled.
        if (window.GetClientSize() == before)
            return true;
    }
    return false;
}

int PinsOnScreen(PackageViewWindow& window, const CDev_Parent& dev, std::string& problem)
{
    const wxImage shown = PaintedPackage(window);
    if (!shown.IsOk()) {
        problem = "nothing on screen";
        return 0;
    }
    const auto rgbAt = [&](wxPoint p) {
        return Rgb{shown.GetRed(p.x, p.y), shown.GetGreen(p.x, p.y), shown.GetBlue(p.x, p.y)};
    };
    // The outline may be blended by the display: three channels of 79 (237) still pass as dark,
    // three of 80 (240) do not.
    const auto dark = [](Rgb c) { return c.r + c.g + c.b < 240; };
    const auto near = [](Rgb a, Rgb b) {
        return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40;
    };
    int seen = 0;
    for (int n = 1; n <= dev.pinCount; ++n) {
        const pinStruct* pin = dev.Pin(n);
        const Rect r = window.view().PinRect(n);
        // The square's right and bottom are exclusive, hence the -1 for its last pixel. Scrolled
        // coordinates are pane coordinates, which also index the image.
        const wxPoint topLeft = window.CalcScrolledPosition(wxPoint(r.left, r.top));
        const wxPoint bottomRight = window.CalcScrolledPosition(wxPoint(r.right - 1, r.bottom - 1));
        // A pin that is absent or partly outside the image is skipped without a word in `problem`,
        // so the caller has to compare the returned count with what it expects. The test also
        // keeps rgbAt inside the image.
        if (!pin || topLeft.x < 0 || topLeft.y < 0 || bottomRight.x >= shown.GetWidth() ||
            bottomRight.y >= shown.GetHeight())
            continue;
        // The outer corner of the square and the pixel diagonally inside it.
        wxPoint corner = topLeft;
        // The top left corner serves every side but two: side 2 uses the bottom left and side 3
        // the top right. For a side 3 square covering x 100 to 109, the outline is read at 109 and
        // the fill at 108.
        wxPoint inward(1, 1);
        if (pin->side == 2) {
            corner.y = bottomRight.y;
            inward.y = -1;
        } else if (pin->side == 3) {
            corner.x = bottomRight.x;
            inward.x = -1;
        }
        const Rgb outline = rgbAt(corner);
        const Rgb fill = rgbAt(corner + inward);
        if (dark(outline) && near(fill, window.view().PinColour(n))) {
            ++seen;
        } else if (problem.empty()) {
            // Only an empty text is filled, so the first failing pin stays named; a text the
            // caller left in it would stay too.
            problem = "pin " + std::to_string(n) + " at " + std::to_string(corner.x) + "," + std::to_string(corner.y) +
                      ": outline " + std::to_string(outline.r + outline.g + outline.b) + ", fill " +
                      std::to_string(fill.r) + "," + std::to_string(fill.g) + "," + std::to_string(fill.b);
        }
    }
    return seen;
}


namespace {

// The part of the view's pane that the drawing covers on screen.
wxRect DrawnOnScreen(PackageViewWindow& window)
{
    const wxImage shown = PaintedPackage(window);
    return shown.IsOk() ? InkedBox(shown) : wxRect();
}

// Nothing drawn reaches an edge of the pane: the drawing is shown whole.
bool WholeIn(const wxRect& drawn, wxSize pane)
{
    // One blank column or row is required on each side, because ink in the outermost one could go
    // on beyond it: in a pane 100 wide the drawing must lie within columns 1 to 98.
    return !drawn.IsEmpty() && drawn.GetLeft() > 0 && drawn.GetTop() > 0 && drawn.GetRight() < pane.x - 1 &&
           drawn.GetBottom() < pane.y - 1;
}

// Whether the screen shows any of the drawing beyond what the pane shows from the drawing's
// corner: scrolled right by the pane's width, down by its height, and both (to the pixel).
// The view is left at the drawing's corner.
bool DrawnBeyondThePane(PackageViewWindow& window)
{
    const wxSize pane = window.GetClientSize();
    int unitX = 1, unitY = 1;
    window.GetScrollPixelsPerUnit(&unitX, &unitY);
    // Room to scroll that far, the drawing as it is.
    const wxSize area = window.GetVirtualSize();
    // The farthest scroll offset is the virtual size less the pane, so twice the pane is needed to
    // move by one whole pane: 600 for an offset of 300.
    window.SetVirtualSize(std::max(area.x, 2 * pane.x), std::max(area.y, 2 * pane.y));
    // Scroll() counts in scroll units; at a rate of 10 an offset of 300 would move 3000 pixels.
    window.SetScrollRate(1, 1);
    bool beyond = false;
    for (const wxPoint offset : {wxPoint(pane.x, 0), wxPoint(0, pane.y), wxPoint(pane.x, pane.y)}) {
        window.Scroll(offset);
        beyond = beyond || !DrawnOnScreen(window).IsEmpty();
    }
    // Position 0,0 is the same spot at any scroll rate, so going home first leaves nothing to
    // convert when the old rate returns.
    window.Scroll(0, 0);
    window.SetScrollRate(unitX, unitY);
    window.SetVirtualSize(area);
    return beyond;
}

std::string Described(const wxRect& r)
{
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) + "," +
           std::to_string(r.y);
}

} // namespace

// The ASSERT macros return from this function only; a caller goes on after a failure here.
void ExpectFittedOnScreen(PackageViewWindow& package, const std::string& what, const std::string& shot)
{
    const wxSize pane = package.GetClientSize();
    const int level = package.view().zoomLevel;
    const wxRect fitted = DrawnOnScreen(package);
    // The least fit level is the one excuse for a cut-off drawing. Nothing further can be measured
    // then, so the check ends here.
    if (!WholeIn(fitted, pane) || DrawnBeyondThePane(package)) {
        EXPECT_EQ(level, CPackageView::kLeastFitLevel) << what << ": not shown whole";
        return;
    }
    // Shown from its corner, its last pixels where the measure says the drawing reaches.
    EXPECT_EQ(package.CalcUnscrolledPosition(wxPoint(0, 0)), wxPoint(0, 0)) << what;
    const Size reach = package.DrawingReach(level);
    const std::string drawn = ": drawn " + Described(fitted) + ", measured to " + std::to_string(reach.width) + "x" +
                              std::to_string(reach.height);
    // The reach is exclusive: with a width of 300 the last inked column may be 297 at the least
    // and 299 plus the overhang at the most.
    EXPECT_LE(fitted.GetRight(), reach.width - 1 + CPackageView::kTextOverhang) << what << drawn;
    EXPECT_GE(fitted.GetRight(), reach.width - 1 - kTextEdge) << what << drawn;
    EXPECT_LE(fitted.GetBottom(), reach.height - 1 + CPackageView::kTextOverhang) << what << drawn;
    EXPECT_GE(fitted.GetBottom(), reach.height - 1 - kTextEdge) << what << drawn;
    // There is no larger level to compare with.
    if (level == CPackageView::kMaxZoomLevel)
        return;
    const wxPoint centre = package.GetScreenPosition() + wxPoint(pane.x / 2, pane.y / 2);
    ASSERT_TRUE(WheelOnDisplay(nullptr, centre, true, true)) << what;
    ASSERT_TRUE(PumpUntil([&] { return package.view().zoomLevel != level; }, 20000)) << what << ": the wheel zooms";
    // Exactly one level, since a jump of two would say nothing about the level next to the fitted
    // one.
    EXPECT_EQ(package.view().zoomLevel, level + 1) << what;
    // The zoom keeps the spot under the pointer: looked at from the drawing's corner.
    package.Scroll(0, 0);
    const wxRect larger = DrawnOnScreen(package);
    // A level the fit refuses reaches the pixel it leaves a text's smoothed edge, or beyond;
    // its last glyph may leave the blank edge of its box before it.
    const int edge = 1 + CPackageView::kTextOverhang + kTextEdge;
    const bool reachesTheEdge = larger.GetRight() >= pane.x - edge || larger.GetBottom() >= pane.y - edge;
    EXPECT_TRUE(reachesTheEdge || DrawnBeyondThePane(package))
        << what << ": one step larger still shows it whole, short of the pane's edge (" << Described(larger) << " in "
        << pane.x << "x" << pane.y << ", fitted " << Described(fitted) << "; measured to "
        << package.DrawingReach(level + 1).width << "x" << package.DrawingReach(level + 1).height << ")";
    // The zoom is not undone, so the picture shows the larger level.
    EXPECT_FALSE(SaveScreenshot(&package, shot).empty());
}


PackageViewWindow* StartMaximized(VantrixDesktop& desktop, const SampleDevice& d, const std::string& profilePath,
                                  wxSize* first)
{
    {
        // The keys have to be in the profile before Start(), and the block ends this object's life
        // by then.
        WxProfile profile(profilePath);
        profile.setString(CMainFrame::kWindowRectKey, "40 40 900 640");
        profile.setString(CMainFrame::kWindowClientSizeKey, "");
        profile.setInt(CMainFrame::kWindowMaximizedKey, 1);
    }
    AnswerStartDialogWithNewProject(d.series, d.part, d.package, std::string(d.part) + "-maximized");
    CMainFrame* frame = desktop.Start() ? desktop.frame() : nullptr;
    PackageViewWindow* package = frame ? PackageViewOf(*frame) : nullptr;
    if (!package || !SettledOnScreen(*package))
        return nullptr;
    // Taken between the two settled states, so it is the size before the window is maximized.
    if (first)
        *first = package->GetClientSize();
    // Waiting for the width comes before settling, because the old layout would pass as settled
    // until the window manager acts. 1500 is far above the stored rectangle's numbers, so the
    // normal size cannot meet it.
    if (!MaximizeWindowOnDisplay(nullptr, static_cast<int>(::getpid()), frame->GetTitle().utf8_string()) ||
        !PumpUntil([&] { return frame->GetSize().x >= 1500; }, 20000) || !SettledOnScreen(*package))
        return nullptr;
    return package;
}
