// The package view repaints only the pieces of its drawing that changed: after each select the
// screen shows every pin square in the colour the selected line gives it, and everything else
// as a repaint of the whole view shows it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "PeriListBox.h"
#include "VantrixDesktop.h"

namespace {

// A point inside pin n's square, clear of its number, on the screen; none when the window does
// not show it.
bool PinPointOnScreen(PackageViewWindow& view, int n, wxPoint& point)
{
    const Rect r = view.view().PinRect(n);
    const wxPoint inside = view.CalcScrolledPosition(wxPoint(r.right - 2, r.bottom - 2));
    if (r.left < 0 || !wxRect(view.GetClientSize()).Contains(inside))
        return false;
    point = view.ClientToScreen(inside);
    return true;
}

wxColour ScreenColourAt(wxPoint point)
{
    const wxImage pixel = ReadScreen(wxRect(point, wxSize(1, 1)));
    return pixel.IsOk() ? wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0)) : wxColour();
}

int DifferingPixels(const wxImage& a, const wxImage& b)
{
    if (a.GetSize() != b.GetSize())
        return a.GetWidth() * a.GetHeight();
    int differ = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            differ += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                      a.GetBlue(x, y) != b.GetBlue(x, y);
    return differ;
}

class PackageColoursTest : public DesktopTestBase {};

TEST_F(PackageColoursTest, EverySelectShowsThePinColoursOfItsLine)
{
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewTQ4D201(desktop, "colours");
    ASSERT_NE(frame, nullptr);
    PackageViewWindow* view = PackageViewOf(*frame);
    ASSERT_NE(view, nullptr);
    CDev_Parent* dev = CurrentDevice();
    ASSERT_NE(dev, nullptr);
    PeriListBox& list = *frame->periPane()->listBox();

    // Two ports with pins in view: a port's page colours its pins, the clock page none.
    std::vector<std::string> ports;
    for (int n = 1; n <= dev->pinCount; ++n) {
        wxPoint point;
        const std::string name = dev->Pin(n) ? dev->Pin(n)->names.substr(0, 2) : "";
        const std::string entry = "GPIO-" + name.substr(1);
        if (dev->GetPinPort(n) != -1 && name.size() == 2 && PinPointOnScreen(*view, n, point) &&
            dev->FindPeri(entry) >= 0 && std::find(ports.begin(), ports.end(), entry) == ports.end())
            ports.push_back(entry);
    }
    ASSERT_GE(ports.size(), 2u);
    for (const std::string& entry : {ports[0], std::string("Clock"), ports[1], ports[0]}) {
        const int line = dev->FindPeri(entry);
        ASSERT_GE(line, 0) << entry;
        ClickLineText(list, line);
        PumpEvents(300);
        ASSERT_EQ(g_nSelPeri, line) << entry;

        int used = 0;
        int shown = 0;
        for (int n = 1; n <= dev->pinCount; ++n) {
            wxPoint point;
            if (!PinPointOnScreen(*view, n, point))
                continue;
            const Rgb want = CPackageView::PinColour(dev, line, n);
            used += want == kUsedPinFill ? 1 : 0;
            ++shown;
            EXPECT_EQ(ScreenColourAt(point), wxColour(want.r, want.g, want.b)) << entry << ", pin " << n;
        }
        EXPECT_GT(shown, 10) << entry;
        if (entry != "Clock") {
            EXPECT_GT(used, 0) << entry << ": no coloured pin in view";
        }
        const wxRect client(view->GetClientSize());
        const wxImage repainted = ReadScreenOf(view, client);
        view->Refresh();
        const wxImage whole = ReadScreenOf(view, client);
        ASSERT_TRUE(repainted.IsOk() && whole.IsOk());
        EXPECT_EQ(DifferingPixels(repainted, whole), 0) << entry;
    }
    desktop.Stop();
}

} // namespace
