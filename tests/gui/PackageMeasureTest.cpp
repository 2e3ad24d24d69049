// The package view's measure against its paint, for every device of the sample database at
// every zoom level: the measure reaches exactly as far as the pieces the paint draws, as the
// drawing context places them, and the screen shows the drawing ending there.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PackageOnScreen.h"
#include "PackageViewWindow.h"
#include "TestSupport.h"
#include "WxDrawContext.h"

namespace {

// Where the paint's pieces reach right and down: each filled rectangle to its far edge, each
// text to the far edge of the box the window's drawing context places it in, measured there.
class PaintedReach : public IDrawContext {
public:
    PaintedReach(wxDC& dc, int ppi) : measure_(dc, ppi) {}

    Size reach{};

    Pen pen() const override { return measure_.pen(); }
    void setPen(const Pen& pen) override { measure_.setPen(pen); }
    Rgb brush() const override { return measure_.brush(); }
    void setBrush(Rgb fill) override { measure_.setBrush(fill); }
    Font font() const override { return measure_.font(); }
    void setFont(const Font& font) override { measure_.setFont(font); }
    void setTextColour(Rgb) override {}
    void setTextAlign(TextAlign align) override { measure_.setTextAlign(align); }
    void setBkTransparent() override {}
    void moveTo(int x, int y) override { measure_.moveTo(x, y); }
    void lineTo(int x, int y) override
    {
        add(std::max(measure_.currentPosition().x, x) + 1, std::max(measure_.currentPosition().y, y) + 1);
        measure_.moveTo(x, y);
    }
    Point currentPosition() const override { return measure_.currentPosition(); }
    void rectangle(int, int, int right, int bottom) override { add(right, bottom); }
    void fillRect(const Rect& r, Rgb) override { add(r.right, r.bottom); }
    void textOut(int x, int y, const std::string& text) override
    {
        const wxRect box = measure_.textBounds(x, y, text);
        add(box.GetRight() + 1, box.GetBottom() + 1);
    }
    Size textExtent(const std::string& text) override { return measure_.textExtent(text); }
    void drawBitmap(int, int x, int y, Rgb) override { add(x, y); }

private:
    void add(int right, int bottom)
    {
        reach.width = std::max(reach.width, right);
        reach.height = std::max(reach.height, bottom);
    }

    WxDrawContext measure_;
};

TEST(PackageMeasure, ReachesWhereThePaintDrawsAtEveryLevel)
{
    HeadlessContext context;
    ASSERT_TRUE(LoadDeviceInfoFrom(SourceDir() + "/sample"));
    StderrCapture errors;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Package", wxPoint(0, 0), wxSize(1580, 980));
    auto* window = new PackageViewWindow(frame);
    frame->Show();
    g_nSelPeri = -1;
    int onScreen = 0;
    for (int i = 0; i < g_nDevices; ++i) {
        g_nCurDevice = i;
        const CDev_Parent& dev = *g_pDevices[i];
        ASSERT_TRUE(SettledOnScreen(*window)) << dev.partName;
        const wxSize pane = window->GetClientSize();
        for (int level = CPackageView::kMinZoomLevel; level <= CPackageView::kMaxZoomLevel; ++level) {
            const std::string what = dev.partName + " at level " + std::to_string(level);
            window->view().SetZoomLevel(level);
            wxClientDC dc(window);
            PaintedReach painted(dc, window->view().screenDpi);
            window->view().DrawPackage(&painted);
            const Size reach = window->DrawingReach(level);
            EXPECT_EQ(reach, painted.reach) << what << ": measured to " << reach.width << "x" << reach.height
                                            << ", painted to " << painted.reach.width << "x" << painted.reach.height;
            // Where the whole drawing shows, the screen ends where the measure says; below the
            // least level a fit takes, the names are too small to leave ink to their ends.
            if (level < CPackageView::kLeastFitLevel || reach.width >= pane.x - 1 || reach.height >= pane.y - 1)
                continue;
            window->Scroll(0, 0);
            const wxRect inked = InkedBox(PaintedPackage(*window));
            ++onScreen;
            EXPECT_LE(inked.GetRight(), reach.width - 1 + CPackageView::kTextOverhang) << what;
            EXPECT_GE(inked.GetRight(), reach.width - 1 - kTextEdge) << what;
            EXPECT_LE(inked.GetBottom(), reach.height - 1 + CPackageView::kTextOverhang) << what;
            EXPECT_GE(inked.GetBottom(), reach.height - 1 - kTextEdge) << what;
        }
    }
    EXPECT_GE(onScreen, 5 * g_nDevices);
    // The fit, which gives a level up without measuring all of it (from the estimate, with the
    // texts of the level below), takes the largest level whose whole measure fits the pane.
    const wxSize panes[] = {{180, 240}, {334, 434}, {520, 610}, {880, 627}, {1210, 650}, {1580, 980}};
    for (int i = 0; i < g_nDevices; ++i) {
        g_nCurDevice = i;
        for (const wxSize pane : panes) {
            int largest = CPackageView::kLeastFitLevel;
            for (int level = CPackageView::kLeastFitLevel; level <= CPackageView::kMaxZoomLevel; ++level) {
                const Size reach = window->DrawingReach(level);
                if (reach.width <= pane.x - 1 - CPackageView::kTextOverhang &&
                    reach.height <= pane.y - 1 - CPackageView::kTextOverhang)
                    largest = level;
            }
            EXPECT_EQ(window->FitZoomLevel(pane), largest)
                << g_pDevices[i]->partName << " in " << pane.x << "x" << pane.y;
        }
    }
    frame->Destroy();
    PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 20000);
    g_nCurDevice = -1;
    g_nSelPeri = 0;
    FreeDeviceRegistry();
    EXPECT_EQ(errors.text(), "");
}

// The fonts the drawings ask for by cell height and character width are no larger than asked:
// their character cell fits both (or they are of the least size, 5 pixels).
TEST(FittedFont, ItsCellFitsWhatWasAsked)
{
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    int fitted = 0;
    for (const char* face : {"Britannic Bold", "Courier New", ""})
        for (int height = 5; height <= 40; ++height)
            for (const int width : {0, 2, 3, 4, 6, 9, 12, 15}) {
                const wxFont font = WxDrawContext::FittedFont(dc, {face, height, width, 0}, 96);
                dc.SetFont(font);
                const wxSize cell = dc.GetTextExtent("0");
                if (cell.GetHeight() <= height && (width <= 0 || cell.GetWidth() <= width))
                    ++fitted;
                else
                    EXPECT_EQ(font.GetPixelSize().y, 5) << face << " " << height << " " << width << ": a cell of "
                                                        << cell.GetWidth() << "x" << cell.GetHeight();
            }
    EXPECT_GT(fitted, 500);
}

} // namespace
