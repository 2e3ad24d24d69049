// The clock view of every sample device that has one, in a real window, with a screenshot of
// each: every edit box stays inside the box the tree draws for it, crosses no line the tree draws
// and covers none of its texts (the "MHz" after it), as the device fills it and with the widest
// frequency in it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "ClockViewWindow.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "WxDrawContext.h"

namespace {

// The tree as shapes: its lines with their pen widths, its rectangles and the boxes of its
// texts, measured as the view's paint measures them.
class TreeShapes : public IDrawContext {
public:
    explicit TreeShapes(wxDC& measure) : measure_(measure) {}

    struct Line {
        Point a, b;
        int width;
    };
    std::vector<Line> lines;
    std::vector<Rect> boxes;  // drawn rectangles, right and bottom excluded
    struct Text {
        wxRect box;
        std::string text;
    };
    std::vector<Text> texts;

    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Rgb brush() const override { return {255, 255, 255}; }
    void setBrush(Rgb) override {}
    Font font() const override { return measure_.font(); }
    void setFont(const Font& font) override { measure_.setFont(font); }
    void setTextColour(Rgb) override {}
    void setTextAlign(TextAlign align) override { measure_.setTextAlign(align); }
    void setBkTransparent() override {}
    void moveTo(int x, int y) override { at_ = {x, y}; }
    void lineTo(int x, int y) override
    {
        lines.push_back({at_, {x, y}, pen_.width});
        at_ = {x, y};
    }
    Point currentPosition() const override { return at_; }
    void rectangle(int left, int top, int right, int bottom) override
    {
        boxes.push_back({left, top, right, bottom});
        const Point corners[] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
        for (int i = 0; i < 4; ++i)
            lines.push_back({corners[i], corners[(i + 1) % 4], pen_.width});
    }
    void fillRect(const Rect& r, Rgb) override { rectangle(r.left, r.top, r.right, r.bottom); }
    void textOut(int x, int y, const std::string& text) override
    {
        texts.push_back({measure_.textBounds(x, y, text), text});
    }
    Size textExtent(const std::string& text) override { return measure_.textExtent(text); }
    void drawBitmap(int, int, int, Rgb) override {}

private:
    WxDrawContext measure_;
    Pen pen_{1, {0, 0, 0}};
    Point at_{};
};

// Whether a line's pixels reach inside the box (its border pixels excluded).
bool Crosses(const TreeShapes::Line& line, const wxRect& box)
{
    const wxRect inside = wxRect(box).Deflate(1);
    const int reach = line.width / 2;
    const int steps = std::max(std::abs(line.b.x - line.a.x), std::abs(line.b.y - line.a.y));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps ? static_cast<double>(i) / steps : 0.0;
        const int x = static_cast<int>(std::lround(line.a.x + t * (line.b.x - line.a.x)));
        const int y = static_cast<int>(std::lround(line.a.y + t * (line.b.y - line.a.y)));
        if (inside.Intersects(wxRect(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1)))
            return true;
    }
    return false;
}

std::string Where(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Where an edit box of the view stands wrongly against the tree; empty when none does.
std::vector<std::string> MisplacedEdits(ClockViewWindow& view, CDev_Parent& dev)
{
    wxClientDC measure(&view);
    TreeShapes tree(measure);
    dev.DrawClockTree(&view, &tree);
    std::vector<std::string> found;
    for (int id = kClockControlFirstId; id <= kClockControlLastId; ++id) {
        if (!view.edit(id))
            continue;
        wxWindow* edit = view.controlWindow(id);
        const wxRect placed(view.CalcUnscrolledPosition(edit->GetPosition()), edit->GetSize());
        const std::string what =
            "edit " + std::to_string(id) + " \"" + view.edit(id)->text() + "\" at " + Where(placed);
        // The box drawn around it: the smallest drawn rectangle holding its middle.
        const Point middle{placed.x + placed.width / 2, placed.y + placed.height / 2};
        const Rect* around = nullptr;
        for (const Rect& box : tree.boxes) {
            const bool holds =
                middle.x > box.left && middle.x < box.right && middle.y > box.top && middle.y < box.bottom;
            if (holds && (!around || (box.right - box.left) * (box.bottom - box.top) <
                                         (around->right - around->left) * (around->bottom - around->top)))
                around = &box;
        }
        if (around && (placed.GetLeft() <= around->left || placed.GetRight() >= around->right - 1 ||
                       placed.GetTop() < around->top || placed.GetBottom() > around->bottom - 1)) {
            const wxRect box(wxPoint(around->left, around->top), wxPoint(around->right - 1, around->bottom - 1));
            found.push_back(what + " leaves its box " + Where(box));
        }
        for (const TreeShapes::Line& line : tree.lines)
            if (Crosses(line, placed))
                found.push_back(what + " crosses the line " + std::to_string(line.a.x) + "," +
                                std::to_string(line.a.y) + " to " + std::to_string(line.b.x) + "," +
                                std::to_string(line.b.y));
        for (const TreeShapes::Text& text : tree.texts)
            if (wxRect(placed).Deflate(1).Intersects(text.box))
                found.push_back(what + " covers \"" + text.text + "\" at " + Where(text.box));
    }
    return found;
}

} // namespace

TEST(ClockViewEditPlacement, EveryEditBoxStaysInsideItsBoxAndClearOfTheDrawing)
{
    HeadlessContext context;
    ASSERT_TRUE(LoadDeviceInfoFrom(SourceDir() + "/sample"));
    StderrCapture errors;
    int views = 0;
    for (int i = 0; i < g_nDevices; ++i) {
        CDev_Parent& dev = *g_pDevices[i];
        if (!dev.hasClockView)
            continue;
        g_nCurDevice = i;
        dev.BuildPeriList();
        g_nSelPeri = dev.FindPeri("Clock");
        dev.BuildPeriGrid(&context.grid);
        dev.RecalcDerived();
        dev.RefreshPeriGrid(&context.grid);

        ClockViewFrame window(2004);
        ClockViewWindow* view = window.view();
        ASSERT_NE(view, nullptr) << dev.partName;
        PumpEvents(100);
        int edits = 0;
        for (int id = kClockControlFirstId; id <= kClockControlLastId; ++id)
            edits += view->edit(id) != nullptr;
        EXPECT_GT(edits, 0) << dev.partName;
        ++views;
        for (const std::string& problem : MisplacedEdits(*view, dev))
            ADD_FAILURE() << dev.partName << ": " << problem;
        EXPECT_FALSE(SaveScreenshot(window.frame(), "clock-view-" + dev.partName + ".png").empty());

        // The widest frequency the boxes show.
        for (int id = kClockControlFirstId; id <= kClockControlLastId; ++id)
            if (IEditControl* edit = view->edit(id))
                edit->setText("888.888");
        PumpEvents(50);
        for (const std::string& problem : MisplacedEdits(*view, dev))
            ADD_FAILURE() << dev.partName << " with 888.888: " << problem;
    }
    EXPECT_GE(views, 20);
    g_nSelPeri = 0;
    FreeDeviceRegistry();
    EXPECT_EQ(errors.text(), "");
}
