// The package view's logic: geometry, hit-testing, pin colours, zoom, printing arithmetic,
// the recorded drawing of a small package and what a confirmed pin-function dialog changes.
#include <algorithm>
#include <gtest/gtest.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPackageView.h"
#include "CPortFunc_Dlg.h"
#include "DeviceDatabase.h"
#include "TestSupport.h"

namespace {

// Counts the operations the pin-function sequence asks of the device, in order.
class RecordingDevice : public CDev_Parent {
public:
    bool RefreshPinGrid(PropertyGrid* grid) override
    {
        // The text records whether the caller passed the application's main grid, so a refresh of
        // some other grid fails the comparison of the log.
        log->push_back(grid == App().grid ? "RefreshPinGrid main grid" : "RefreshPinGrid other grid");
        return true;
    }
    bool RunChecks() override
    {
        log->push_back("RunChecks");
        return true;
    }
    // Points at the object's own list until a test redirects it, so recording works without any
    // set-up.
    std::vector<std::string>* log = &own;

private:
    std::vector<std::string> own;
};

// Builds an enabled peripheral entry. The pins are either function names such as "TXD0", compared
// with the names of a pin, or a port prefix such as "PB" for an entry that stands for a whole
// port.
peri_pin_struct Entry(const std::string& name, std::vector<std::string> pins)
{
    peri_pin_struct e;
    e.name = name;
    e.pins = std::move(pins);
    e.enabled = true;
    return e;
}

// Cell height 18, cell width 9, origin (250, 250). The fixed origin keeps the expected rectangles
// independent of name lengths, which move the origin in a real drawing. At this height the pitch
// is 23, the margin 3 and the square 17.
constexpr PackageMetrics kAt250{18, 9, 250, 250};

// ---- Geometry ---------------------------------------------------------------------------

TEST(PackageMetrics, PitchMarginAndSquareFollowTheCellHeight)
{
    // In each row the square is the pitch less a margin on both sides: for H 18, 23 - 2 x 3 = 17.
    // The pitch is 1.3 times the height, rounded down: 1.3 x 18 = 23.4 gives 23. Since rounding
    // happens at each step, a change to one formula can shift some levels and leave others alone,
    // hence a row for several heights.
    struct Case {
        int h, pitch, margin, square;
    };
    const Case cases[] = {
        {12, 15, 2, 11}, {15, 19, 2, 15}, {18, 23, 3, 17}, {21, 27, 4, 19}, {24, 31, 4, 23},
        {90, 117, 17, 83},  // level 2 printed at five times
    };
    for (const Case& c : cases) {
        // The origin plays no part in the three values, so it is left at zero.
        const PackageMetrics m{c.h, c.h / 2, 0, 0};
        EXPECT_EQ(m.pitch(), c.pitch) << "H " << c.h;
        EXPECT_EQ(m.margin(), c.margin) << "H " << c.h;
        EXPECT_EQ(m.square(), c.square) << "H " << c.h;
    }
}

// Numbering runs counter-clockwise from the lower left corner: along the bottom to the right, up
// the right side, leftwards along the top and down the left side.
TEST(PackageGeometry, PinSquaresOfAFourSidePackage)
{
    HeadlessContext context;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("TQ48", "LQFP", 48));
    // Twelve pins on a side times the pitch of 23 gives 276, so the right and bottom body edges
    // lie at 250 + 276 = 526.
    EXPECT_EQ(CPackageView::BodyWidth(dev, kAt250), 276);
    EXPECT_EQ(CPackageView::BodyHeight(dev, kAt250), 276);
    struct Case {
        int pin;
        Rect rect;
    };
    // Pin 1 starts one margin in from the corner, at 250 + 3 = 253, and pin 12 lies eleven pitches
    // further, at 253 + 11 x 23 = 506. Squares on the top and left end at 250, so they begin at
    // 250 - 17 = 233.
    const Case cases[] = {
        {1, {253, 526, 270, 543}},   // bottom, first position: starts at the body edge
        {12, {506, 526, 523, 543}},  // bottom, last position
        {13, {526, 506, 543, 523}},  // right, from the bottom up
        {25, {506, 233, 523, 250}},  // top: ends at the body edge
        {37, {233, 253, 250, 270}},  // left: ends at the body edge
        {48, {233, 506, 250, 523}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPackageView::PinRect(&dev, kAt250, c.pin), c.rect) << "pin " << c.pin;
}

TEST(PackageGeometry, TwoRowPackageBodyIsSevenCellsWide)
{
    HeadlessContext context;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("TQ16", "TSSOP", 16));
    // With pins on two sides only, the width can't come from a pin count, so it is set by the cell
    // height: 7 x 18 = 126. The right-hand squares therefore start at 250 + 126 = 376.
    EXPECT_EQ(CPackageView::BodyWidth(dev, kAt250), 7 * 18);
    EXPECT_EQ(CPackageView::PinRect(&dev, kAt250, 1), (Rect{233, 253, 250, 270}));
    // Pin 9 is the lowest on the right: seven pitches below the first position, 253 + 7 x 23 =
    // 414. Pin 16 ends level with pin 1, as the right side is numbered upwards.
    EXPECT_EQ(CPackageView::PinRect(&dev, kAt250, 9), (Rect{376, 414, 393, 431}));
    EXPECT_EQ(CPackageView::PinRect(&dev, kAt250, 16), (Rect{376, 253, 393, 270}));
}

TEST(PackageGeometry, NoDeviceOrNoSuchPin)
{
    HeadlessContext context;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("TQ16", "TSSOP", 16));
    // A rectangle of -1 in all four fields is the answer for "no such pin". Pin numbers start at
    // 1, which is why 0 is rejected just like 17 on a 16-pin package, and why the hit test can use
    // 0 for "nothing hit".
    const Rect none{-1, -1, -1, -1};
    EXPECT_EQ(CPackageView::PinRect(nullptr, kAt250, 1), none);
    EXPECT_EQ(CPackageView::PinRect(&dev, kAt250, 0), none);
    EXPECT_EQ(CPackageView::PinRect(&dev, kAt250, 17), none);
    EXPECT_EQ(CPackageView::PinFromPoint(nullptr, kAt250, {240, 260}), 0);
    EXPECT_EQ(CPackageView::PinColour(nullptr, 0, 1), kFreePinFill);
}

TEST(PackageGeometry, HitTestCoversSquaresAndNameTexts)
{
    HeadlessContext context;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("TQ48", "LQFP", 48));
    // The clickable text reaches one cell width per character from the square, slashes included.
    // Here 8 x 9 = 72 pixels, so it ends at 233 - 72 = 161.
    dev.Pin(37)->names = "PA0/TXD0";  // left, square {233, 253, 250, 270}, text 8 x 9 wide
    dev.Pin(25)->names = "PB5";       // top, square {506, 233, 523, 250}
    dev.Pin(1)->names = "PC0/AN0";    // bottom, square {253, 526, 270, 543}
    dev.Pin(13)->names = "PD1";       // right, square {526, 506, 543, 523}
    struct Case {
        const char* what;
        Point p;
        int pin;
    };
    // The outer edge of a text counts as a hit, the next pixel doesn't. Top: 233 - 3 x 9 = 206.
    // Bottom: 543 + 7 x 9 = 606. Right: 543 + 3 x 9 = 570. Point (232, 300) lies one pixel left of
    // pin 39's square, and that pin has no names to widen its area.
    const Case cases[] = {
        {"inside a square", {240, 260}, 37},
        {"on the name text of a left pin", {200, 265}, 37},
        {"far edge of that text", {161, 253}, 37},
        {"just beyond it", {160, 260}, 0},
        {"top pin text, edge included", {510, 206}, 25},
        {"above the top pin text", {510, 205}, 0},
        {"bottom pin text", {260, 606}, 1},
        {"right pin text, edge included", {570, 510}, 13},
        {"beside the right pin text", {571, 510}, 0},
        {"a pin without names is only its square", {232, 300}, 0},
        {"the body", {400, 400}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPackageView::PinFromPoint(&dev, kAt250, c.p), c.pin) << c.what;
}

// ---- Colours ----------------------------------------------------------------------------

TEST(PackageColours, PinFillFollowsPowerGroundAndTheSelectedEntry)
{
    HeadlessContext context;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("TQ48", "LQFP", 48));
    // Index 0 is a filler so that the index equals the pin number.
    const char* names[] = {
        "",
        "VDD",                                  // 1
        "VDD/PA1",                              // 2
        "VSS",                                  // 3
        "AVCC",                                 // 4
        "agnd",                                 // 5
        "PA0/TXD0",                             // 6
        "PB3/RXD0",                             // 7
        "PB12",                                 // 8
        "pb7/SCK0",                             // 9: lower-case p is no port name
        "PA5/F1/F2/F3/F4/F5/F6/F7/F8/F9/TXD0",  // 10: TXD0 is the eleventh name
        "PA6/F1/F2/F3/F4/F5/F6/F7/F8/TXD0",     // 11: TXD0 is the tenth name
        "RESETB",                               // 12
    };
    for (int n = 1; n <= 12; ++n)
        dev.Pin(n)->names = names[n];
    // The order of this list must match the enumeration below, whose values are used as list
    // indices. SPI0 has an empty name before "TXD0" and GPIO-C has no pins at all, to test where
    // the search through an entry stops.
    dev.peris = {Entry("UART0", {"TXD0", "RXD0"}), Entry("GPIO-B", {"PB"}), Entry("ADC", {"VDD", "AN0"}),
                 Entry("SPI0", {"", "TXD0"}), Entry("GPIO-C", {})};
    // OUTSIDE equals the number of entries, so it is the first index past the end of the list.
    enum { UART0, GPIOB, ADC, SPI0, GPIOC, OUTSIDE };
    const Rgb W = kFreePinFill, G = kUsedPinFill, PWR = kPowerPinFill, GND = kGroundPinFill;
    struct Case {
        int entry;
        int pin;
        Rgb fill;
        const char* what;
    };
    // Power and ground are decided before the selected entry: pin 1 stays in the power colour
    // although ADC names VDD. A name with a slash skips that rule, so pin 2 "VDD/PA1" is white for
    // UART0 and marked for ADC. Ground is also recognised in lower case, while port names need the
    // capital P.
    const Case cases[] = {
        {ADC, 1, PWR, "single-name VDD stays power while an entry using it is selected"},
        {UART0, 2, W, "names beginning with VDD but holding a slash are not power"},
        {ADC, 2, G, "that pin is used by an entry naming VDD"},
        {UART0, 3, GND, "VSS"},
        {UART0, 4, PWR, "AVCC"},
        {UART0, 5, GND, "agnd in lower case"},
        {UART0, 6, G, "TXD0 is one of the pin's names"},
        {UART0, 7, G, "RXD0, the entry's second function"},
        {UART0, 8, W, "not used by the entry"},
        {GPIOB, 7, G, "port pin of port B"},
        {GPIOB, 8, G, "single-name port pin of port B"},
        {GPIOB, 6, W, "port pin of another port"},
        {GPIOB, 9, W, "pb7 is no port name"},
        {GPIOB, 12, W, "no port pin"},
        {GPIOC, 6, W, "a port entry without pin functions marks nothing"},
        {UART0, 10, W, "only the first ten names are compared"},
        {UART0, 11, G, "the tenth name is compared"},
        {SPI0, 6, W, "the entry's list ends at its first empty name"},
        {OUTSIDE, 6, W, "selection outside the list"},
        {-1, 6, W, "no selection"},
        {-1, 3, GND, "ground without a selection"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPackageView::PinColour(&dev, c.entry, c.pin), c.fill) << c.what;
}

// ---- Zoom -------------------------------------------------------------------------------

TEST(PackageZoom, OnlyCtrlWithTheWheelZoomsWithinTheLevels)
{
    struct Case {
        int level;
        unsigned keys;
        int delta;
        int result;
    };
    // The result is the new level. One wheel event moves it by one step, and it is held between -5
    // and 4. A Shift, Alt or mouse button held along with Ctrl, or a delta of 0, leaves the level
    // as it was.
    const Case cases[] = {
        {2, kWheelCtrl, 120, 3},          {2, kWheelCtrl, -120, 1},
        {0, kWheelCtrl, 120, 1},          {4, kWheelCtrl, -120, 3},
        {4, kWheelCtrl, 120, 4},          {0, kWheelCtrl, -120, -1},
        {-4, kWheelCtrl, -120, -5},       {-5, kWheelCtrl, -120, -5},
        {-5, kWheelCtrl, 120, -4},        {-1, kWheelCtrl, 120, 0},
        {-2, 0, -120, -2},                {-2, kWheelCtrl | kWheelShift, -120, -2},
        {3, kWheelCtrl, 0, 3},            {2, 0, 120, 2},
        {2, kWheelCtrl | kWheelShift, 120, 2}, {2, kWheelCtrl | kWheelAlt, -120, 2},
        {2, kWheelCtrl | kWheelButtons, 120, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPackageView::ZoomPackage(c.level, c.keys, c.delta), c.result)
            << "level " << c.level << " keys " << c.keys << " delta " << c.delta;
}

// Walks a new view from its starting level 2 down to the smallest level and up to the largest,
// checking that the cell size depends on the level alone and not on the direction it was reached
// from.
TEST(PackageZoom, LevelsSetTheCellSizesAndRepaint)
{
    CPackageView view;
    int repaints = 0;
    view.invalidate = [&] { ++repaints; };
    struct Step {
        int delta;
        int level, h, w;
    };
    // Below level 0 the cells shrink by 2 px a level, down to H 2.
    const Step steps[] = {{-120, 1, 15, 7}, {-120, 0, 12, 6}, {-120, -1, 10, 5}, {-120, -2, 8, 4},
                          {-120, -3, 6, 3}, {-120, -4, 4, 2}, {-120, -5, 2, 1},  {120, -4, 4, 2},
                          {120, -3, 6, 3},  {120, -2, 8, 4},  {120, -1, 10, 5},  {120, 0, 12, 6},
                          {120, 1, 15, 7},  {120, 2, 18, 9},  {120, 3, 21, 10},  {120, 4, 24, 12}};
    int expectedRepaints = 0;
    for (const Step& s : steps) {
        EXPECT_TRUE(view.OnMouseWheel(kWheelCtrl, s.delta));
        // Counts only the wheel events that changed the level. The refused ones must not add to
        // the repaints, which the comparison after the loop proves.
        ++expectedRepaints;
        EXPECT_EQ(view.zoomLevel, s.level);
        EXPECT_EQ(view.cellHeight, s.h);
        EXPECT_EQ(view.cellWidth, s.w);
        // The zoom sizes must follow the cell sizes at each step. Printing enlarges the cell sizes
        // for a while, so the two pairs are not the same thing.
        EXPECT_EQ(view.zoomHeight, s.h);
        EXPECT_EQ(view.zoomWidth, s.w);
        if (s.level == CPackageView::kMinZoomLevel) {
            // Past the smallest level: no change, no repaint.
            EXPECT_FALSE(view.OnMouseWheel(kWheelCtrl, -120));
            EXPECT_EQ(view.cellHeight, 2);
        }
    }
    // The last step ended at level 4, so one more step up is refused and the height stays at 24.
    EXPECT_FALSE(view.OnMouseWheel(kWheelCtrl, 120));
    EXPECT_FALSE(view.OnMouseWheel(kWheelCtrl | kWheelShift, -120));
    EXPECT_EQ(repaints, expectedRepaints);
    EXPECT_EQ(view.cellHeight, 24);
}

// A package whose every pin carries a name of `length` characters.
CDev_Parent& NamedPackage(CDev_Parent& dev, const char* type, int pins, std::size_t length)
{
    EXPECT_TRUE(dev.SetPackage("TQFIT", type, pins));
    for (int n = 1; n <= pins; ++n)
        dev.Pin(n)->names = std::string(length, 'N');
    return dev;
}

TEST(PackageFit, TheWholeDrawingIsCounted)
{
    CDev_Parent dev;
    NamedPackage(dev, "LQFP", 48, 10);  // 12 pins a side
    // Level 2: H 18, W 9, pitch 23, square 17; the body 12 x 23 = 276 square from (126, 162).
    const PackageMetrics m = CPackageView::MetricsAt(dev, 2);
    // The origin leaves room for the longest name on the left and on the top: 9 x (10 + 4) = 126
    // across and 9 x (10 + 8) = 162 down. The vertical share is larger, as the title line is drawn
    // above the chip.
    EXPECT_EQ(m.originX, 9 * (10 + 4));
    EXPECT_EQ(m.originY, 9 * (10 + 8));
    const Size size = CPackageView::DrawingSize(dev, 2);
    // Origin, body, the far square of 17, the gap of 4 between a square and its name, a border of
    // 18 and the name of 10 x 9 = 90. That makes 531 across and 567 down.
    EXPECT_EQ(size.width, 126 + 276 + 17 + 4 + 18 + 90);
    EXPECT_EQ(size.height, 162 + 276 + 17 + 4 + 18 + 90);
    // Each level larger than the one below.
    for (int level = CPackageView::kMinZoomLevel + 1; level <= CPackageView::kMaxZoomLevel; ++level)
        EXPECT_GT(CPackageView::DrawingSize(dev, level).width, CPackageView::DrawingSize(dev, level - 1).width);
}

// Checks the result by its two properties instead of fixed levels: the chosen level fits, and the
// next one up doesn't. Together they pin down the largest fitting level without repeating the size
// arithmetic.
TEST(PackageFit, TheLargestLevelThatFitsThePane)
{
    CDev_Parent small;
    NamedPackage(small, "TSSOP", 20, 12);
    CDev_Parent large;
    NamedPackage(large, "LQFP", 128, 20);
    struct Case {
        const char* what;
        const CDev_Parent& dev;
        Size pane;
    };
    const Case cases[] = {
        {"small package, wide pane", small, {1200, 900}},
        {"small package, narrow pane", small, {300, 400}},
        {"large package, wide pane", large, {1200, 900}},
        {"large package, tiny pane", large, {200, 200}},
    };
    for (const Case& c : cases) {
        const int level = CPackageView::FitZoomLevel(c.dev, c.pane);
        const Size fitted = CPackageView::DrawingSize(c.dev, level);
        // The least level is returned even when the drawing overflows the pane, so the fit can
        // only be demanded above it.
        if (level > CPackageView::kLeastFitLevel) {
            EXPECT_LE(fitted.width, c.pane.width) << c.what;
            EXPECT_LE(fitted.height, c.pane.height) << c.what;
        }
        // Level 4 is the top of the range, so there is no larger level to compare with.
        if (level < 4) {
            const Size larger = CPackageView::DrawingSize(c.dev, level + 1);
            EXPECT_TRUE(larger.width > c.pane.width || larger.height > c.pane.height) << c.what;
        }
    }
    // These two fix the ends of the range, which the property checks above would leave open: a
    // roomy pane gives the largest level, a tiny one the least fitting level.
    EXPECT_EQ(CPackageView::FitZoomLevel(small, {1200, 900}), 4);
    EXPECT_EQ(CPackageView::FitZoomLevel(large, {200, 200}), CPackageView::kLeastFitLevel);
}

// A package that does not fit its pane even where its pins can still be told apart opens at
// that level, not at the ones below, whose squares vanish into the body; those stay reachable
// with Ctrl+wheel.
TEST(PackageFit, NeverBelowTheLeastLevelThatShowsThePins)
{
    CDev_Parent large;
    NamedPackage(large, "LQFP", 128, 60);
    struct Case {
        const char* what;
        Size pane;
    };
    const Case cases[] = {{"a narrow pane", {150, 400}}, {"a tiny pane", {60, 60}}, {"no pane yet", {0, 0}}};
    for (const Case& c : cases) {
        // Even the smallest level would fit some of these panes whole.
        EXPECT_EQ(CPackageView::FitZoomLevel(large, c.pane), CPackageView::kLeastFitLevel) << c.what;
    }
    // The pane is exactly as large as the drawing at the smallest level, so that level would fit.
    // The answer must still be the least fitting level.
    const Size smallest = CPackageView::DrawingSize(large, CPackageView::kMinZoomLevel);
    EXPECT_EQ(CPackageView::FitZoomLevel(large, smallest), CPackageView::kLeastFitLevel);
    // At the least level a pin square is a square, apart from its neighbours.
    const PackageMetrics least = CPackageView::MetricsAt(large, CPackageView::kLeastFitLevel);
    // A margin of at least 1 on each square leaves two or more pixels between neighbours.
    EXPECT_GE(least.square(), 5);
    EXPECT_GE(least.margin(), 1);

    // The lower bound applies only to the automatic fit. The wheel must still reach each level
    // below it, one step at a time, down to the smallest.
    CPackageView view;
    view.SetZoomLevel(CPackageView::kLeastFitLevel);
    for (int level = CPackageView::kLeastFitLevel - 1; level >= CPackageView::kMinZoomLevel; --level) {
        EXPECT_TRUE(view.OnMouseWheel(kWheelCtrl, -120));
        EXPECT_EQ(view.zoomLevel, level);
    }
}

// Where the fitted view is scrolled to: from the drawing's edge along a side it fits, else
// with the chip body's centre in the pane's centre, never past the drawing's edges.
TEST(PackageFit, AScrolledFitCentresTheChip)
{
    CDev_Parent dev;
    NamedPackage(dev, "LQFP", 48, 10);
    const int level = 2;
    const PackageMetrics m = CPackageView::MetricsAt(dev, level);
    // Level 2: the body 276 square from (126, 162); the drawing 531 x 567.
    const Point body{m.originX + 138, m.originY + 138};
    const Size drawing = CPackageView::DrawingSize(dev, level);
    ASSERT_EQ(body, (Point{264, 300}));
    ASSERT_EQ(drawing, (Size{531, 567}));
    struct Case {
        const char* what;
        Size pane;
        Point expected;
    };
    // Each axis is decided on its own. Where the drawing fits, the scroll is 0; elsewhere it is
    // the body's centre less half the pane. A pane 200 wide gives 264 - 100 = 164, well below the
    // limit of 531 - 200 = 331.
    const Case cases[] = {
        {"fits whole", {600, 600}, {0, 0}},
        {"too narrow only", {200, 600}, {264 - 100, 0}},
        {"too low only", {600, 300}, {0, 300 - 150}},
        {"too small both ways", {200, 300}, {164, 150}},
        {"a pane narrower than the body's half", {40, 40}, {264 - 20, 300 - 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPackageView::FitScrollPosition(dev, level, c.pane), c.expected) << c.what;

    // Long names on one side only put the body's centre near the drawing's other edge: the
    // scroll stops at the drawing's edges. Level 2, names of 60 characters: the drawing is 900
    // wide, the body's centre at 183 (names on the right) or at 714 (names on the left).
    const auto longNamesOn = [](CDev_Parent& named, int side) -> const CDev_Parent& {
        NamedPackage(named, "LQFP", 48, 1);
        for (int n = 1; n <= 48; ++n)
            if (named.Pin(n)->side == side)
                named.Pin(n)->names = std::string(60, 'N');
        return named;
    };
    CDev_Parent rightNames;
    CDev_Parent leftNames;
    // Names on the right leave the origin at 9 x (1 + 4) = 45, so the centre is at 183. 183 - 250
    // would be -67 and is raised to 0. The height is 405 at this level and fits the pane of 500,
    // hence 0 there.
    EXPECT_EQ(CPackageView::FitScrollPosition(longNamesOn(rightNames, 3), level, {500, 500}), (Point{0, 0}));
    // Names on the left move the origin to 9 x (60 + 4) = 576 and the centre to 714. 714 - 250 =
    // 464 is past the last position, 900 - 500 = 400, so the scroll stops at 400.
    EXPECT_EQ(CPackageView::FitScrollPosition(longNamesOn(leftNames, 1), level, {500, 500}), (Point{400, 0}));
    EXPECT_EQ(CPackageView::DrawingSize(leftNames, level).width, 900);
}

// Every package of the sample database opens in the package view's default pane (beside the
// clock view) at the largest level that fits it whole; one whose names are too long even for
// the least level that shows the pins (TQ6B754) opens at that level.
TEST(PackageFit, EverySampleDeviceFitsTheDefaultPaneWhole)
{
    HeadlessContext context;
    ASSERT_TRUE(LoadDeviceInfoFrom(SourceDir() + "/sample"));
    // Without this check, a sample folder that loaded next to nothing would let the loop below
    // pass without testing much.
    ASSERT_GT(g_nDevices, 20);
    const Size pane{440, 470};
    for (int i = 0; i < g_nDevices; ++i) {
        const CDev_Parent& dev = *g_pDevices[i];
        const int level = CPackageView::FitZoomLevel(dev, pane);
        const Size fitted = CPackageView::DrawingSize(dev, level);
        ASSERT_GE(level, CPackageView::kLeastFitLevel) << dev.partName;
        // An overflow on either axis is accepted only at the least fitting level. Such a device
        // has no further property to check, so the loop moves on.
        if (fitted.width > pane.width || fitted.height > pane.height) {
            EXPECT_EQ(level, CPackageView::kLeastFitLevel) << dev.partName;
            continue;
        }
        if (level < CPackageView::kMaxZoomLevel) {
            const Size larger = CPackageView::DrawingSize(dev, level + 1);
            EXPECT_TRUE(larger.width > pane.width || larger.height > pane.height) << dev.partName;
        }
    }
    FreeDeviceRegistry();
}

TEST(PackageFit, AZoomKeepsTheSpotOfTheChipUnderThePoint)
{
    CDev_Parent dev;
    NamedPackage(dev, "LQFP", 48, 10);
    // The body's corner stays the body's corner, pin 13's square stays pin 13's square.
    const PackageMetrics from = CPackageView::MetricsAt(dev, 2);
    const PackageMetrics to = CPackageView::MetricsAt(dev, 4);
    // The origin differs between the levels because it grows with the cell width: (126, 162) at
    // level 2 and (168, 216) at level 4. The mapping must therefore work relative to the body, as
    // scaling the raw coordinates alone isn't enough.
    EXPECT_EQ(CPackageView::ZoomedPoint(dev, {from.originX, from.originY}, 2, 4), (Point{to.originX, to.originY}));
    const Rect before = CPackageView::PinRect(&dev, from, 13);
    const Rect after = CPackageView::PinRect(&dev, to, 13);
    // The point lies 2 pixels inside the square of pin 13, which is at (402, 418) with side 17 on
    // level 2 and at (540, 561) with side 23 on level 4. Mapped, it has to land inside the larger
    // square.
    const Point moved = CPackageView::ZoomedPoint(dev, {before.left + 2, before.top + 2}, 2, 4);
    EXPECT_TRUE(after.contains(moved)) << moved.x << "," << moved.y;
    // And back.
    const Point back = CPackageView::ZoomedPoint(dev, moved, 4, 2);
    // Coordinates are whole pixels, so the way there and back may lose one pixel by rounding.
    EXPECT_NEAR(back.x, before.left + 2, 1);
    EXPECT_NEAR(back.y, before.top + 2, 1);
}

// ---- Printing ---------------------------------------------------------------------------

TEST(PackagePrinting, ScalesByFiveAndOffsetsEachPage)
{
    HeadlessContext context;
    CDev_Parent dev;
    ASSERT_TRUE(dev.SetPackage("TQ16", "TSSOP", 16));
    MakeCurrentDevice(dev);
    CPackageView view;
    RecordingDrawContext screen;
    // Drawing on the screen first lets the view pick up the current device, which it keeps in its
    // device index. A view without a device isn't scaled for printing, as a later test shows.
    view.DrawPackage(&screen);

    // The drawing's 1600 units times five make 8000, and 8000 / 3000 is rounded down to 2 pages.
    // The cells grow by the same factor: 18 to 90 and 9 to 45.
    EXPECT_EQ(view.BeginPrinting(3000, CPackageView::kScrollSize), 2);  // 8000 / 3000
    EXPECT_EQ(view.cellHeight, 90);
    EXPECT_EQ(view.cellWidth, 45);
    view.PreparePage(1);
    EXPECT_EQ(view.printOffset, 0);
    // Pages count from 1, so page n starts (n - 1) page heights down the drawing.
    view.PreparePage(2);
    EXPECT_EQ(view.printOffset, 3000);

    RecordingDrawContext page;
    view.DrawPackage(&page);
    ASSERT_GE(page.calls.size(), 3u);
    // The third call is the title, after the background mode and the title font. On screen it is
    // drawn at (36, 18); times five that is (180, 90), and the offset of page 2 moves it to 90 -
    // 3000 = -2910, above the page.
    EXPECT_EQ(page.calls[2], "textOut 180 -2910 Device : TQ16,   Package : 16TSSOP");

    // The view is shared by screen and printer, so the enlarged cells and the page offset have to
    // be undone or the next repaint would use them.
    view.EndPrinting();
    EXPECT_EQ(view.cellHeight, 18);
    EXPECT_EQ(view.cellWidth, 9);
    EXPECT_EQ(view.printOffset, 0);
}

TEST(PackagePrinting, PageCount)
{
    struct Case {
        int range, pageHeight, pages;
    };
    // The quotient is rounded down but is never less than 1: 8000 / 14032 gives 0 and is raised to
    // 1. A page height of 0 must also give one page and not a division by zero.
    const Case cases[] = {
        {1600, 3508, 2},   // 8000 / 3508
        {1600, 2000, 4},
        {1600, 8000, 1},
        {1600, 14032, 1},  // a page taller than the whole drawing still prints once
        {1600, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPackageView::PrintPageCount(c.range, c.pageHeight), c.pages) << c.pageHeight;
}

TEST(PackagePrinting, WithoutADeviceOnePageAndNoScaling)
{
    HeadlessContext context;
    CPackageView view;
    EXPECT_EQ(view.BeginPrinting(3000, CPackageView::kScrollSize), 1);
    EXPECT_EQ(view.cellHeight, 18);
}

TEST(PackageFonts, NameFontPointSizeAtScreenResolution)
{
    // The size is in tenths of a point and the result is rounded to the nearest pixel: 12.6 x 96 /
    // 72 = 16.8 gives 17, and 12.6 x 120 / 72 gives 21.
    EXPECT_EQ(CPackageView::PointFontPixels(7 * 18, 96), 17);  // 12.6 pt
    EXPECT_EQ(CPackageView::PointFontPixels(7 * 12, 96), 11);  // 8.4 pt = 11.2 px
    EXPECT_EQ(CPackageView::PointFontPixels(7 * 18, 120), 21);
}

// ---- Drawing ----------------------------------------------------------------------------

// An eight-pin QFN: two pins per side, pin 1 at the top of the left side.
void MakeSmallPackage(CDev_Parent& dev)
{
    ASSERT_TRUE(dev.SetPackage("TQS8", "QFN", 8));
    const char* names[] = {"", "PA0/TXD0", "VDD", "PA1/RXD0", "VSS", "PB0/AN0/T0", "RESETB", "PB1", "PA2//SDA"};
    // Index of the selected function among a pin's names, counted from 0, with -1 for none. Pin 1
    // has "TXD0" selected and pin 5 "PB0". For pin 8 index 1 means "SDA", as the empty name
    // between the slashes isn't counted.
    const int funcs[] = {0, 1, -1, -1, -1, 0, -1, -1, 1};
    for (int n = 1; n <= 8; ++n) {
        dev.Pin(n)->names = names[n];
        dev.Pin(n)->func = funcs[n];
    }
    dev.peris = {Entry("UART0", {"TXD0", "RXD0"}), Entry("GPIO-A", {"PA"})};
}

TEST(PackageDrawing, SmallPackageDrawsInThisOrder)
{
    HeadlessContext context;
    CDev_Parent dev;
    MakeSmallPackage(dev);
    MakeCurrentDevice(dev);
    // Selects UART0, whose functions TXD0 and RXD0 colour pins 1 and 3. The fill follows this
    // selection and not the function chosen for a pin: pin 5 has one chosen and stays white.
    g_nSelPeri = 0;
    CPackageView view;
    RecordingDrawContext dc;
    view.DrawPackage(&dc);

    // Left names are 8 characters, top names 8: X0 = 9 x 12, Y0 = 9 x 16. Pitch 23, squares 17.
    const std::vector<std::string> expected = {
        "setBkTransparent",
        "setFont Britannic Bold 27 9 0",
        "textOut 36 18 Device : TQS8,   Package : 8QFN",
        "setFont Courier New 12 6 0",
        "setTextAlign left",
        "fillRect 91 147 108 164 0,255,0",
        "textOut 93 151 1",
        "fillRect 91 170 108 187 255,112,112",
        "textOut 93 174 2",
        "fillRect 111 190 128 207 0,255,0",
        "textOut 113 194 3",
        "fillRect 134 190 151 207 176,224,255",
        "textOut 136 194 4",
        "fillRect 154 170 171 187 255,255,255",
        "textOut 156 174 5",
        "fillRect 154 147 171 164 255,255,255",
        "textOut 156 151 6",
        "fillRect 134 127 151 144 255,255,255",
        "textOut 136 131 7",
        "fillRect 111 127 128 144 255,255,255",
        "textOut 113 131 8",
        // pin 1, left: right-aligned names running leftwards, TXD0 selected
        "setTextAlign right",
        "setFont Courier New 17 8 0",
        "setTextColour 0,0,0",
        "textOut 87 147 PA0",
        "textOut 63 147 /",
        "setTextColour 255,0,0",
        "textOut 55 147 TXD0",
        "setTextColour 0,0,0",
        "setFont Courier New 12 6 0",
        // pin 2, left
        "setTextAlign right",
        "setFont Courier New 17 8 0",
        "setTextColour 0,0,0",
        "textOut 87 170 VDD",
        "setFont Courier New 12 6 0",
        // pin 3, bottom: rotated, right-aligned, running downwards
        "setTextAlign right",
        "setFont Courier New 17 8 900",
        "setTextColour 0,0,0",
        "textOut 111 211 PA1",
        "textOut 111 235 /",
        "textOut 111 243 RXD0",
        "setFont Courier New 12 6 0",
        // pin 4, bottom
        "setTextAlign right",
        "setFont Courier New 17 8 900",
        "setTextColour 0,0,0",
        "textOut 134 211 VSS",
        "setFont Courier New 12 6 0",
        // pin 5, right: left-aligned, running rightwards, PB0 selected
        "setTextAlign left",
        "setFont Courier New 17 8 0",
        "setTextColour 0,0,0",
        "setTextColour 255,0,0",
        "textOut 175 170 PB0",
        "setTextColour 0,0,0",
        "textOut 199 170 /",
        "textOut 207 170 AN0",
        "textOut 231 170 /",
        "textOut 239 170 T0",
        "setFont Courier New 12 6 0",
        // pin 6, right
        "setTextAlign left",
        "setFont Courier New 17 8 0",
        "setTextColour 0,0,0",
        "textOut 175 147 RESETB",
        "setFont Courier New 12 6 0",
        // pin 7, top: rotated, left-aligned, running upwards
        "setTextAlign left",
        "setFont Courier New 17 8 900",
        "setTextColour 0,0,0",
        "textOut 134 123 PB1",
        "setFont Courier New 12 6 0",
        // pin 8, top: the empty name between two slashes is skipped, SDA is the second name
        "setTextAlign left",
        "setFont Courier New 17 8 900",
        "setTextColour 0,0,0",
        "textOut 111 123 PA2",
        "textOut 111 99 /",
        "setTextColour 255,0,0",
        "textOut 111 91 SDA",
        "setTextColour 0,0,0",
        "setFont Courier New 12 6 0",
        // body
        "fillRect 107 143 155 191 128,128,128",
        "fillRect 112 148 150 186 230,230,230",
        "setFont  0 0 0",
    };
    // The whole sequence is compared, so order and font changes count too. Names advance by the
    // recorded font width of 8: on pin 1 "PA0" starts at 87, the slash at 87 - 24 = 63 and "TXD0"
    // at 55. The red colour is set for the selected name only and put back to black right after
    // it. The body comes after all the pins.
    EXPECT_EQ(dc.calls, expected);
    EXPECT_EQ(view.deviceIndex, 0);
    EXPECT_EQ(view.originX, 108);
    EXPECT_EQ(view.originY, 144);
}

TEST(PackageDrawing, ThreeDigitPinNumbersFitTheirSquares)
{
    HeadlessContext context;
    CDev_Parent dev;
    dev.SetPackage("BIG", "LQFP", 128);
    MakeCurrentDevice(dev);
    CPackageView view;
    // Taken before the drawing, while the cells have their starting height of 18, which gives a
    // square of 17.
    const int square = view.metrics().square();
    RecordingDrawContext dc;
    view.DrawPackage(&dc);

    // The font in force when each number is drawn; the recorder measures a character as the
    // font's width.
    int fontWidth = 0;
    int widest = 0;
    for (const std::string& call : dc.calls) {
        // Reads the width out of a recorded font call. In "12 6 0" the search backwards from the
        // third last character finds the space before the 6, and stoi stops at the next space.
        // This holds for an angle of one digit, as in the font of the numbers.
        if (call.rfind("setFont Courier New ", 0) == 0)
            fontWidth = std::stoi(call.substr(call.rfind(' ', call.size() - 3)));
        const std::string text = call.substr(call.rfind(' ') + 1);
        // The 2 is the distance between the square's left edge and the number. At width 6 three
        // digits would need 2 + 3 x 6 = 20 pixels and overflow the square of 17; at width 5 they
        // need exactly 17.
        if (call.rfind("textOut ", 0) == 0 && (text == "99" || text == "100" || text == "128"))
            widest = std::max(widest, 2 + static_cast<int>(text.size()) * fontWidth);
    }
    EXPECT_LE(widest, square) << "square " << square;
    // The normal number font may be chosen once, for the shorter numbers. Three-digit numbers need
    // a narrower one.
    EXPECT_EQ(std::count(dc.calls.begin(), dc.calls.end(), "setFont Courier New 12 6 0"), 1);
}

TEST(PackageDrawing, NothingWithoutACurrentDevice)
{
    HeadlessContext context;
    CDev_Parent dev;
    MakeSmallPackage(dev);
    MakeCurrentDevice(dev);
    CPackageView view;
    RecordingDrawContext first;
    // Draws once with a device so that the view holds a valid index. The next drawing then has to
    // clear it, not merely leave it unset.
    view.DrawPackage(&first);
    ASSERT_EQ(view.deviceIndex, 0);

    g_nCurDevice = -1;
    RecordingDrawContext dc;
    view.DrawPackage(&dc);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(view.deviceIndex, -1);
    // The view's own lookup goes by the index of its last drawing, so after the reset no pin can
    // be found or clicked.
    EXPECT_EQ(view.PinRect(1), (Rect{-1, -1, -1, -1}));

    g_nCurDevice = 0;
    // An index in range can still point at an empty slot, which has to count as no device.
    g_pDevices[0] = nullptr;
    view.DrawPackage(&dc);
    EXPECT_TRUE(dc.calls.empty());
    EXPECT_EQ(view.deviceIndex, -1);
}

// ---- Double-click -----------------------------------------------------------------------

class PackageDoubleClick : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeSmallPackage(dev);
        // Redirects the device's entries into the fixture's list, where the repaint entries go as
        // well.
        dev.log = &log;
        MakeCurrentDevice(dev);
        App().invalidatePackageView = [this] { log.push_back("repaint"); };
        RecordingDrawContext dc;
        // A view finds pins only after it has drawn a device: the drawing sets the device index
        // and the origin that the pin rectangles depend on.
        view.DrawPackage(&dc);
    }

    // The centre of pin n's square, in client coordinates with no scrolling.
    Point Centre(int n) const
    {
        const Rect r = view.PinRect(n);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // Picks `choice` and confirms (or cancels); remembers what the dialog was given.
    CPackageView::PinDialogRunner Chooser(int choice, bool confirm = true)
    {
        return [this, choice, confirm](CPortFunc_Dlg& dlg) {
            shownPin = dlg.pin;
            shownAt = {dlg.x, dlg.y};
            dlg.OnInitDialog();
            dlg.Select(choice);
            confirm ? dlg.OnOK() : dlg.OnCancel();
            return dlg.result == CPortFunc_Dlg::IDOK;
        };
    }

    HeadlessContext context;
    RecordingDevice dev;
    std::vector<std::string> log;
    CPackageView view;
    int shownPin = 0;
    Point shownAt{};
};

TEST_F(PackageDoubleClick, OkOnAPortEntryRepaintsRefreshesThePinPageAndChecks)
{
    g_nSelPeri = 1;  // GPIO-A
    const Point at = Centre(3);
    EXPECT_TRUE(view.OnPinDoubleClick(at, {0, 0}, {1000, 500}, Chooser(1)));
    EXPECT_EQ(shownPin, 3);
    // The dialog opens 16 pixels right of and 20 below the click, in screen coordinates: the
    // pane's corner at (1000, 500) is added to the client point.
    EXPECT_EQ(shownAt, (Point{1000 + at.x + 16, 500 + at.y + 20}));
    EXPECT_EQ(dev.Pin(3)->func, 1);
    // The order matters: the repaint comes first, then the pin page because the selected entry is
    // a port, and the checks last, when the new function is in place.
    EXPECT_EQ(log, (std::vector<std::string>{"repaint", "RefreshPinGrid main grid", "RunChecks"}));
}

TEST_F(PackageDoubleClick, OkOnAnotherEntryOnlyRepaintsAndChecks)
{
    g_nSelPeri = 0;  // UART0
    EXPECT_TRUE(view.OnPinDoubleClick(Centre(1), {0, 0}, {0, 0}, Chooser(0)));
    EXPECT_EQ(dev.Pin(1)->func, 0);
    // UART0 isn't a port entry, so the pin page isn't refreshed. The function of pin 1 goes from 1
    // to 0.
    EXPECT_EQ(log, (std::vector<std::string>{"repaint", "RunChecks"}));
}

TEST_F(PackageDoubleClick, CancelChangesNothing)
{
    g_nSelPeri = 1;
    EXPECT_FALSE(view.OnPinDoubleClick(Centre(1), {0, 0}, {0, 0}, Chooser(0, false)));
    EXPECT_EQ(shownPin, 1);
    EXPECT_EQ(dev.Pin(1)->func, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(PackageDoubleClick, WhichPinsOpenTheDialog)
{
    struct Case {
        const char* what;
        int pin;
        bool opens;
    };
    // A pin with several names offers a choice. A pin with one name opens the dialog only if that
    // name is a port pin, such as "PB1"; "VDD" and "RESETB" don't.
    const Case cases[] = {
        {"port pin with several names", 1, true},
        {"single-name power pin", 2, false},
        {"single-name pin that is no port pin", 6, false},
        {"single-name port pin", 7, true},
    };
    for (const Case& c : cases) {
        // Reset before each click, as 0 afterwards means that the runner was never called. The
        // dialog is cancelled each time, so no case changes the pins for the next one.
        shownPin = 0;
        view.OnPinDoubleClick(Centre(c.pin), {0, 0}, {0, 0}, Chooser(0, false));
        EXPECT_EQ(shownPin, c.opens ? c.pin : 0) << c.what;
    }
    shownPin = 0;
    view.OnPinDoubleClick({5, 5}, {0, 0}, {0, 0}, Chooser(0, false));
    EXPECT_EQ(shownPin, 0) << "outside every pin";
}

TEST_F(PackageDoubleClick, OnTheNameTextWithScrolling)
{
    // Pin 5 is on the right side; its names run right of the square. The view is scrolled by
    // (40, 30), so the client point lies that much up and left of the drawing point.
    const Rect r = view.PinRect(5);
    // Pin 5's square is {154, 170, 171, 187}, so this is (231, 175). The ten characters of
    // "PB0/AN0/T0" reach to 171 + 90 = 261, which puts the point on the text.
    const Point drawing{r.right + 60, r.top + 5};
    const Point client{drawing.x - 40, drawing.y - 30};
    view.OnPinDoubleClick(client, {40, 30}, {100, 100}, Chooser(2));
    EXPECT_EQ(shownPin, 5);
    // The place of the dialog follows the client point (191, 145), without the scroll: 100 + 191 +
    // 16 = 307 and 100 + 145 + 20 = 265. Only the search for the pin adds the scroll position.
    EXPECT_EQ(shownAt, (Point{100 + client.x + 16, 100 + client.y + 20}));
    EXPECT_EQ(dev.Pin(5)->func, 2);
}

TEST_F(PackageDoubleClick, NoPinPageRefreshWithoutASelectedPortEntry)
{
    // Absent port entries ("GPIO-B" .. "GPIO-P") must not match a missing selection.
    g_nSelPeri = -1;
    // The function is still stored and checked without a selection; only the pin page is left out.
    EXPECT_TRUE(view.OnPinDoubleClick(Centre(1), {0, 0}, {0, 0}, Chooser(0)));
    EXPECT_EQ(log, (std::vector<std::string>{"repaint", "RunChecks"}));
}

TEST_F(PackageDoubleClick, NothingWithoutADevice)
{
    // This view has never drawn, so it has no device although one is current. The click point
    // comes from the fixture's view and would hit pin 1 there.
    CPackageView fresh;
    EXPECT_FALSE(fresh.OnPinDoubleClick(Centre(1), {0, 0}, {0, 0}, Chooser(0)));
    EXPECT_EQ(shownPin, 0);
    EXPECT_TRUE(log.empty());
}

} // namespace
