// CPackageView: the package view without its window. It draws the current device as a chip
// (body, numbered pin squares, function names) through a drawing context, answers which pin
// lies under a point, zooms on Ctrl+wheel, lays out printed pages and runs the pin-function
// dialog on a double-click. The desktop window only forwards its events here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DrawContext.h"

class CDev_Parent;
class CPortFunc_Dlg;
struct pinStruct;

// The drawing's base units and where the chip body sits; everything else derives from these.
struct PackageMetrics {
    int cellHeight = 18;  // H
    int cellWidth = 9;    // W
    int originX = 250;    // X0, left edge of the body
    int originY = 250;    // Y0, top edge of the body

    int pitch() const { return (13 * cellHeight) / 10; }
    int margin() const { return static_cast<int>(static_cast<float>(pitch()) * 0.15f); }
    int square() const { return pitch() - 2 * margin(); }
};

// Key and button state of a wheel event.
enum WheelKeys : unsigned {
    kWheelCtrl = 1u << 0,
    kWheelShift = 1u << 1,
    kWheelAlt = 1u << 2,
    kWheelButtons = 1u << 3,  // any mouse button held
};

// Fill colours of the drawing.
inline constexpr Rgb kBodyOutlineFill{128, 128, 128};
inline constexpr Rgb kBodyInnerFill{230, 230, 230};
inline constexpr Rgb kPowerPinFill{255, 112, 112};
inline constexpr Rgb kGroundPinFill{176, 224, 255};
inline constexpr Rgb kUsedPinFill{0, 255, 0};
inline constexpr Rgb kFreePinFill{255, 255, 255};
inline constexpr Rgb kNameColour{0, 0, 0};
inline constexpr Rgb kSelectedNameColour{255, 0, 0};

class CPackageView {
public:
    // Runs the pin-function dialog modally; true when the user confirmed with OK.
    using PinDialogRunner = std::function<bool(CPortFunc_Dlg& dialog)>;

    // ---- Pure geometry and colours ----------------------------------------------------
    // Body width: the top/bottom pins times the pitch, 7 x H wider for a two-row package.
    static int BodyWidth(const CDev_Parent& dev, const PackageMetrics& m);
    static int BodyHeight(const CDev_Parent& dev, const PackageMetrics& m);
    // The square of pin n (1-based); (-1, -1, -1, -1) without a device or for no such pin.
    static Rect PinRect(const CDev_Parent* dev, const PackageMetrics& m, int n);
    // The fill of pin n for the peripheral-list entry `selectedEntry`.
    static Rgb PinColour(const CDev_Parent* dev, int selectedEntry, int n);
    // The pin whose square or name text holds the point (drawing coordinates), 0 for none.
    static int PinFromPoint(const CDev_Parent* dev, const PackageMetrics& m, Point p);
    // Whether a wheel event zooms (exactly Ctrl held) rather than scrolls.
    static bool WheelZooms(unsigned keys) { return keys == kWheelCtrl; }
    // The zoom level after a wheel event; unchanged unless exactly Ctrl is held.
    static int ZoomPackage(int level, unsigned keys, int delta);
    // Levels 0 to 4 give H = 12 to 24 in steps of 3; the levels below 0 (H = 10, 8, 6, 4, 2)
    // show a package that is larger than its pane whole.
    static constexpr int kMinZoomLevel = -5;
    static constexpr int kMaxZoomLevel = 4;
    // The smallest level whose pins and names can still be told apart (H = 6); the two below
    // show little more than the body and are left to the user's Ctrl+wheel.
    static constexpr int kLeastFitLevel = -3;
    // H for a zoom level (W is half of it).
    static int ZoomCellHeight(int level) { return level >= 0 ? 3 * level + 12 : 2 * level + 12; }
    // The body's top-left corner for a cell width W: beyond the longest left and top names.
    static Point BodyOrigin(const CDev_Parent& dev, int cellWidth);
    // The metrics of a zoom level with the body where the paint puts it.
    static PackageMetrics MetricsAt(const CDev_Parent& dev, int level);
    // The whole drawing at a zoom level: title, pins and their names (W per character).
    static Size DrawingSize(const CDev_Parent& dev, int level);
    // Where the drawing of the current device at a zoom level reaches right and down, its texts
    // measured by `measure` in the fonts the paint gives them (the names most often take less
    // than W a character): nothing is drawn at or beyond it. The measure walks the pieces the
    // paint lays out (title, pin squares, their numbers and names, body) without drawing them.
    Size DrawingReach(int level, IDrawContext& measure) const;
    // The whole drawing measured so, with a margin of W: what the view scrolls over.
    Size DrawingSize(int level, IDrawContext& measure) const;
    // The largest zoom level whose drawing, measured so, fits a pane of that size whole,
    // nothing drawn on its last column or row; kLeastFitLevel when none down to it fits.
    int FitZoomLevel(Size pane, IDrawContext& measure) const;
    // The smoothed edge of a text's last glyph may take a pixel beyond the text's box: the fit
    // leaves it that.
    static constexpr int kTextOverhang = 1;
    // Where a text drawn at `at` with that extent lies: from there, or ending there when
    // right-aligned; at 900 tenths of a degree it reads upwards.
    static Rect TextBox(Point at, Size extent, TextAlign align, int escapement);
    // The largest zoom level whose drawing fits a pane of that size; kLeastFitLevel when none
    // down to it fits.
    static int FitZoomLevel(const CDev_Parent& dev, Size pane);
    // The scroll position at which a pane of that size shows the drawing at a level: along a
    // side the drawing fits, from its edge; along one it does not, with the chip body's centre
    // in the pane's centre (never past the drawing's edges).
    static Point FitScrollPosition(const CDev_Parent& dev, int level, Size pane);
    // The same for a drawing of that size.
    static Point FitScrollPosition(const CDev_Parent& dev, int level, Size pane, Size drawing);
    // Where the point of the drawing at `p` (level `from`) lies at level `to`: the same spot of
    // the chip, measured from the body's corner.
    static Point ZoomedPoint(const CDev_Parent& dev, Point p, int from, int to);
    // Pixels of a font of `tenths` tenths of a point at `dpi` dots per inch, rounded.
    static int PointFontPixels(int tenths, int dpi);
    // Printed pages for a scroll range and a page height, never fewer than one.
    static int PrintPageCount(int scrollRange, int pageHeight);

    // ---- The view -----------------------------------------------------------------------
    // The view's paint: takes the current device, then draws it (nothing without one).
    void DrawPackage(IDrawContext* dc);
    // The function names of pin n from `start`, rotated by `escapement`, selected one in red.
    void DrawPinNames(IDrawContext* dc, Point start, int escapement, int n);

    Rect PinRect(int n) const { return PinRect(Device(), metrics(), n); }
    Rgb PinColour(int n) const;
    // Client point plus the scroll position.
    int PinFromPoint(Point client, Point scroll) const;
    // A double-click at a client point: the dialog for a pin that has a choice, placed at
    // the window's screen corner + (x + 16, y + 20); on OK the pin-function sequence runs.
    // True when the dialog was confirmed.
    bool OnPinDoubleClick(Point client, Point scroll, Point screenCorner, const PinDialogRunner& run);
    // A wheel event; true when the zoom changed (the view is then repainted).
    bool OnMouseWheel(unsigned keys, int delta);
    // Sets a zoom level (kMinZoomLevel to kMaxZoomLevel) and repaints.
    void SetZoomLevel(int level);

    // Printing: scale by five, one page per page height of the scaled scroll range.
    int BeginPrinting(int pageHeight, int scrollRange);
    void PreparePage(int page);
    void EndPrinting();

    // The device drawn at the last paint, nullptr for none.
    CDev_Parent* Device() const;
    PackageMetrics metrics() const { return {cellHeight, cellWidth, originX, originY}; }

    // Asked to repaint the whole view.
    std::function<void()> invalidate;

    int deviceIndex = -1;
    int printOffset = 0;
    int cellHeight = 18;
    int cellWidth = 9;
    int zoomHeight = 18;
    int zoomWidth = 9;
    int originX = 250;
    int originY = 250;
    int zoomLevel = 2;
    int screenDpi = 96;  // converts the name font's point size to pixels
    int pageHeight = 0;  // drawing-rectangle height while printing

    static constexpr int kScrollSize = 1600;
    static constexpr int kPrintScale = 5;

private:
    // The drawing's layout at the view's H, W and body origin: the paint draws these pieces and
    // the measure takes where they reach, so the two cannot differ.
    Font TitleFont() const { return {"Britannic Bold", (3 * cellHeight) / 2, cellWidth, 0}; }
    Point TitleAt() const { return {4 * cellWidth, cellHeight - printOffset}; }
    static std::string TitleText(const CDev_Parent& dev);
    // The font of pin n's number: three digits at the number font's width would run into the
    // body, narrower ones fit the square.
    Font NumberFont(int n) const;
    static Point NumberAt(const Rect& square) { return {square.left + 2, square.top + 4}; }
    // Where a pin's names start beside its square, how they are aligned and rotated; false for
    // a pin on no side.
    struct NamesPlace {
        Point start;
        TextAlign align = TextAlign::Left;
        int escapement = 0;
    };
    static bool NamesPlaceOf(const pinStruct& pin, const Rect& square, NamesPlace& place);
    Font NameFont(int escapement) const;
    // The texts of a pin's names from `start`, each moving the next away from the pin by its
    // width in the name font, which `measure` has.
    struct NameText {
        Point at;
        std::string text;
        Size extent;
        bool selected = false;
    };
    static std::vector<NameText> NameTexts(const pinStruct& pin, Point start, IDrawContext& measure);
    // Where the drawing at a level reaches, measured until it passes `limit` (it is then only
    // known to pass it): the pieces that reach farthest right and down first. Its texts are
    // measured in the fonts of `fontLevel`: those of a smaller level take no more room than its
    // own (every font grows with the level), so the drawing then reaches at least that far.
    Size MeasureReach(const CDev_Parent& dev, int level, int fontLevel, IDrawContext& measure, Size limit) const;

    void DrawTitle(IDrawContext* dc, const CDev_Parent& dev);
    void DrawPinSquares(IDrawContext* dc, const CDev_Parent& dev);
    void DrawAllPinNames(IDrawContext* dc, const CDev_Parent& dev);
    void DrawBody(IDrawContext* dc, const CDev_Parent& dev);
    void Repaint() const;
};
