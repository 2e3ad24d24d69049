// CPackageView: drawing, hit-testing, zoom, printing arithmetic and the pin double-click.
#include "CPackageView.h"

#include <algorithm>
#include <array>
#include <limits>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPortFunc_Dlg.h"
#include "ShellSequences.h"
#include "TextUtil.h"

namespace {

// Lays out a chip package from a cell height, a cell width and the body's corner, and derives pin
// squares, name texts, colours and hit areas from these. The static functions work from the device
// and metrics passed in; the view's methods feed them its own fields. A paint first records the
// current device's index and the body origin, and later hit tests and double-clicks use both.
// Fitting measures the same text pieces that the paint puts out. Printing enlarges the cells
// between BeginPrinting and EndPrinting and shifts each page by an offset.
enum Side { kTop = 0, kLeft = 1, kBottom = 2, kRight = 3 };

constexpr Rect kNoRect{-1, -1, -1, -1};
// Only this many of a pin's names, and of an entry's pin functions, are compared.
constexpr int kComparedPinNames = 10;

bool IsSingleName(const pinStruct& pin)
{
    // A slash separates alternative functions, so "VDD" is single and "PA0/TXD" is not. An empty
    // name counts as single too.
    return pin.names.find('/') == std::string::npos;
}

// The array must be filled with four prefixes: a shorter brace list would leave null pointers that
// reach the comparison.
bool StartsWithAny(const std::string& text, const std::array<const char*, 4>& prefixes)
{
    for (const char* prefix : prefixes)
        if (StartsWithNoCase(text, prefix))
            return true;
    return false;
}

// The first two characters of both texts are the same, ignoring case (a shorter text
// matches only a text of the same shortness).
bool SamePrefix2(const std::string& a, const std::string& b)
{
    return EqualsNoCase(std::string_view(a).substr(0, 2), std::string_view(b).substr(0, 2));
}

bool PinHasFunction(const CDev_Parent& dev, int n, const std::string& func)
{
    for (int k = 0; k < kComparedPinNames; ++k) {
        const std::string name = dev.GetPinFunc(n, k);
        // The first empty name ends the pin's list, so a function behind a gap is not found.
        if (name.empty())
            return false;
        if (EqualsNoCase(name, func))
            return true;
    }
    return false;
}

bool PinUsedByEntry(const CDev_Parent& dev, const peri_pin_struct& entry, int n)
{
    if (StartsWithNoCase(entry.name, "GPIO")) {
        // front() on an empty vector is undefined, hence the empty text for an entry without pins.
        const std::string first = entry.pins.empty() ? std::string() : entry.pins.front();
        // A GPIO entry claims a whole port: with "PA0" as its first pin, any port pin whose first
        // function starts with "PA" matches. Pins without a port are left out even where the
        // letters agree.
        return dev.GetPinPort(n) != -1 && SamePrefix2(dev.GetPinFunc(n, 0), first);
    }
    std::size_t compared = 0;
    for (const std::string& func : entry.pins) {
        // The count is compared before it is raised, so exactly kMaxPeriPins functions are tried.
        // An empty one ends the list early.
        if (func.empty() || compared++ == kMaxPeriPins)
            break;
        if (PinHasFunction(dev, n, func))
            return true;
    }
    return false;
}

Rect Shifted(Rect r, int dy)
{
    return {r.left, r.top + dy, r.right, r.bottom + dy};
}

} // namespace

// ---- Pure geometry and colours --------------------------------------------------------

int CPackageView::BodyWidth(const CDev_Parent& dev, const PackageMetrics& m)
{
    const int width = dev.pinsTopBottom * m.pitch();
    // Without top and bottom pins the product is 0 and the body would have no width; at H = 18 it
    // gets 126 pixels instead.
    return dev.pinsTopBottom == 0 ? width + 7 * m.cellHeight : width;
}

int CPackageView::BodyHeight(const CDev_Parent& dev, const PackageMetrics& m)
{
    return dev.pinsLeftRight * m.pitch();
}

Rect CPackageView::PinRect(const CDev_Parent* dev, const PackageMetrics& m, int n)
{
    const pinStruct* pin = dev ? dev->Pin(n) : nullptr;
    if (!pin)
        return kNoRect;
    const int p = m.pitch();
    const int s = m.square();
    // The margin centres a square within its pitch. At H = 18 the pitch is 23, the margin 3 and
    // the square 17, so position 2 starts 2 * 23 + 3 = 49 pixels from the body's corner.
    const int along = pin->pos * p + m.margin();
    int x = 0;
    int y = 0;
    // Squares lie outside the body and touch its edge: top and left ones step back by their own
    // size, bottom and right ones start where the body ends.
    switch (pin->side) {
    case kTop: x = m.originX + along; y = m.originY - s; break;
    case kLeft: x = m.originX - s; y = m.originY + along; break;
    case kBottom: x = m.originX + along; y = m.originY + BodyHeight(*dev, m); break;
    case kRight: x = m.originX + BodyWidth(*dev, m); y = m.originY + along; break;
    default: return kNoRect;
    }
    return {x, y, x + s, y + s};
}

Rgb CPackageView::PinColour(const CDev_Parent* dev, int selectedEntry, int n)
{
    const pinStruct* pin = dev ? dev->Pin(n) : nullptr;
    if (!pin)
        return kFreePinFill;
    // Supply names are tested before the selected entry, so such a pin keeps its colour whatever
    // is selected. A pin with alternatives skips this test even if its first name is a supply.
    if (IsSingleName(*pin)) {
        if (StartsWithAny(pin->names, {"VDD", "VCC", "AVDD", "AVCC"}))
            return kPowerPinFill;
        if (StartsWithAny(pin->names, {"VSS", "GND", "AVSS", "AGND"}))
            return kGroundPinFill;
    }
    // The index comes from outside the device and may not suit its list, so one out of range
    // counts as no selection. The device itself cannot be null here, since the pin was found.
    if (selectedEntry < 0 || selectedEntry >= static_cast<int>(dev->peris.size()))
        return kFreePinFill;
    return PinUsedByEntry(*dev, dev->peris[static_cast<std::size_t>(selectedEntry)], n) ? kUsedPinFill
                                                                                         : kFreePinFill;
}

int CPackageView::PinFromPoint(const CDev_Parent* dev, const PackageMetrics& m, Point p)
{
    if (!dev)
        return 0;
    // Pins are tried in number order and the first hit wins, so where two areas overlap the lower
    // number is returned.
    for (int n = 1; n <= dev->pinCount; ++n) {
        const pinStruct* pin = dev->Pin(n);
        if (!pin)
            continue;
        Rect r = PinRect(dev, m, n);
        // The name's length is estimated at W per character, with no drawing context needed: seven
        // characters at W = 9 stretch the square by 63 pixels away from the body.
        const int text = static_cast<int>(pin->names.size()) * m.cellWidth;
        switch (pin->side) {
        case kTop: r.top -= text; break;
        case kLeft: r.left -= text; break;
        case kBottom: r.bottom += text; break;
        case kRight: r.right += text; break;
        default: continue;
        }
        if (r.contains(p))
            return n;
    }
    return 0;
}

int CPackageView::ZoomPackage(int level, unsigned keys, int delta)
{
    if (!WheelZooms(keys))
        return level;
    // Only the sign of the delta counts, so one event moves one level at most. At either limit the
    // level comes back unchanged, which OnMouseWheel takes as nothing to do.
    if (delta < 0 && level > kMinZoomLevel)
        return level - 1;
    if (delta > 0 && level <= kMaxZoomLevel - 1)
        return level + 1;
    return level;
}

Point CPackageView::BodyOrigin(const CDev_Parent& dev, int cellWidth)
{
    // The extra 4 W on the left hold the pin square and the gap to its names: 36 pixels against 17
    // + 4 at W = 9. The top gets 8 W because the title line must also fit above the longest name.
    return {cellWidth * (dev.MaxPinNameLen(kLeft) + 4), cellWidth * (dev.MaxPinNameLen(kTop) + 8)};
}

PackageMetrics CPackageView::MetricsAt(const CDev_Parent& dev, int level)
{
    const int h = ZoomCellHeight(std::clamp(level, kMinZoomLevel, kMaxZoomLevel));
    // Integer halving, so level 1 has H = 15 and W = 7. SetZoomLevel halves the same way; the two
    // must agree for computed and painted layouts to match.
    const int w = h / 2;
    const Point origin = BodyOrigin(dev, w);
    return {h, w, origin.x, origin.y};
}

Size CPackageView::DrawingSize(const CDev_Parent& dev, int level)
{
    const PackageMetrics m = MetricsAt(dev, level);
    // Beyond the body: a pin square, the gap before its names, the longest names, a margin.
    const int beyond = m.square() + 4 + m.cellWidth * 2;
    const int right = m.originX + BodyWidth(dev, m) + beyond + m.cellWidth * dev.MaxPinNameLen(kRight);
    const int bottom = m.originY + BodyHeight(dev, m) + beyond + m.cellWidth * dev.MaxPinNameLen(kBottom);
    // The title: "Device : <part>,   Package : <pins><type>" from 4 W on.
    const int title = m.cellWidth * (4 + 30 + static_cast<int>(dev.partName.size() + dev.packageType.size()));
    // The title's fixed text takes 23 of the 30 characters and leaves 7 for the pin count. On a
    // small package the title can be wider than the chip with its names, so the larger width
    // counts.
    return {std::max(right, title), bottom};
}

int CPackageView::FitZoomLevel(const CDev_Parent& dev, Size pane)
{
    // Runs from the largest level down, so the first that fits is the answer. kLeastFitLevel is
    // returned untested.
    for (int level = kMaxZoomLevel; level > kLeastFitLevel; --level) {
        const Size drawing = DrawingSize(dev, level);
        if (drawing.width <= pane.width && drawing.height <= pane.height)
            return level;
    }
    return kLeastFitLevel;
}

Point CPackageView::FitScrollPosition(const CDev_Parent& dev, int level, Size pane)
{
    return FitScrollPosition(dev, level, pane, DrawingSize(dev, level));
}

Point CPackageView::FitScrollPosition(const CDev_Parent& dev, int level, Size pane, Size drawing)
{
    const PackageMetrics m = MetricsAt(dev, level);
    const auto centred = [](int bodyCentre, int paneSize, int drawingSize) {
        // The inner max keeps the clamp's upper bound from falling below 0, and a drawing smaller
        // than the pane gets position 0. With the body centre at 1000, a pane of 800 and a drawing
        // of 1200, 600 is cut to 400.
        return std::clamp(bodyCentre - paneSize / 2, 0, std::max(0, drawingSize - paneSize));
    };
    return {centred(m.originX + BodyWidth(dev, m) / 2, pane.width, drawing.width),
            centred(m.originY + BodyHeight(dev, m) / 2, pane.height, drawing.height)};
}

Rect CPackageView::TextBox(Point at, Size extent, TextAlign align, int escapement)
{
    const bool right = align == TextAlign::Right;
    if (escapement == 0)
        return {right ? at.x - extent.width : at.x, at.y, right ? at.x : at.x + extent.width, at.y + extent.height};
    // Any other escapement is treated as upright text, so width and height swap. An extent of 30 x
    // 10 at (100, 200) covers y 170 to 200 when left-aligned, and y 200 to 230 when right-aligned.
    return {at.x, right ? at.y : at.y - extent.width, at.x + extent.height, right ? at.y + extent.width : at.y};
}

std::string CPackageView::TitleText(const CDev_Parent& dev)
{
    return Sprintf("Device : %s,   Package : %d%s", dev.partName, dev.pinCount, dev.packageType);
}

Font CPackageView::NumberFont(int n) const
{
    const Font numbers{"Courier New", (7 * cellHeight) / 10, (7 * cellWidth) / 10, 0};
    if (n < 100)
        return numbers;
    // The number starts 2 pixels inside the square, so three digits share the square less 3
    // pixels. At H = 18 that is (17 - 3) / 3 = 4 instead of the usual 6.
    return {numbers.face, numbers.height, std::min(numbers.width, (metrics().square() - 3) / 3), 0};
}

bool CPackageView::NamesPlaceOf(const pinStruct& pin, const Rect& square, NamesPlace& place)
{
    const Rect& r = square;
    // Left and bottom names are right-aligned so that their end, not their start, sits 4 pixels
    // from the square. On false the place is left untouched and must not be used.
    switch (pin.side) {
    case kTop: place = {{r.left, r.top - 4}, TextAlign::Left, 900}; return true;
    case kLeft: place = {{r.left - 4, r.top}, TextAlign::Right, 0}; return true;
    case kBottom: place = {{r.left, r.bottom + 4}, TextAlign::Right, 900}; return true;
    case kRight: place = {{r.right + 4, r.top}, TextAlign::Left, 0}; return true;
    default: return false;
    }
}

Font CPackageView::NameFont(int escapement) const
{
    // The height is 7 H in tenths of a point: at H = 18 and 96 dpi, 126 tenths become 17 pixels.
    // This font depends on screenDpi, while the title and number fonts do not.
    return {"Courier New", PointFontPixels(7 * cellHeight, screenDpi), (9 * cellWidth) / 10, escapement};
}

std::vector<CPackageView::NameText> CPackageView::NameTexts(const pinStruct& pin, Point start, IDrawContext& measure)
{
    std::vector<NameText> texts;
    Point at = start;
    const auto add = [&](const std::string& text, bool selected) {
        // Measured in whatever font the context holds, so the caller must set the name font first
        // or the pieces would overlap or drift apart.
        const Size extent = measure.textExtent(text);
        texts.push_back({at, text, extent, selected});
        switch (pin.side) {
        case kTop: at.y -= extent.width; break;
        case kLeft: at.x -= extent.width; break;
        case kBottom: at.y += extent.width; break;
        default: at.x += extent.width; break;
        }
    };
    const std::vector<std::string> names = Tokenize(pin.names, "/");
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        if (k > 0)
            add("/", false);
        // pin.func is an index into the split names. Slashes are separate pieces, so they are not
        // marked as selected and do not shift that index.
        add(names[static_cast<std::size_t>(k)], k == pin.func);
    }
    return texts;
}

namespace {

// How far the pieces measured so far reach right and down.
struct Reach {
    Size limit;
    Size at{};
    void add(const Rect& r)
    {
        at.width = std::max(at.width, r.right);
        at.height = std::max(at.height, r.bottom);
    }
    // Reaching the limit exactly still counts as inside.
    bool passed() const { return at.width > limit.width || at.height > limit.height; }
};

} // namespace

Size CPackageView::MeasureReach(const CDev_Parent& dev, int level, int fontLevel, IDrawContext& measure,
                                Size limit) const
{
    // The layouts of this view's resolution at those levels, as the screen shows them.
    const auto layout = [&](int zoom) {
        // A scratch view lends its font and position methods without touching this view's zoom or
        // print state. Its invalidate is unset and its printOffset is 0, so it yields the
        // unshifted screen layout.
        CPackageView at;
        at.screenDpi = screenDpi;
        at.cellHeight = ZoomCellHeight(std::clamp(zoom, kMinZoomLevel, kMaxZoomLevel));
        at.cellWidth = at.cellHeight / 2;
        const Point origin = BodyOrigin(dev, at.cellWidth);
        at.originX = origin.x;
        at.originY = origin.y;
        return at;
    };
    const CPackageView at = layout(level);
    const CPackageView fonts = layout(fontLevel);
    const PackageMetrics m = at.metrics();
    Reach reach{limit};

    // What takes no text: the squares and the body (its outline one pixel beyond it).
    for (int n = 1; n <= dev.pinCount; ++n)
        if (dev.Pin(n))
            reach.add(PinRect(&dev, m, n));
    reach.add({0, 0, at.originX + BodyWidth(dev, m) + 1, at.originY + BodyHeight(dev, m) + 1});
    // Put back at the end. The early stop below leaves the loop, not the method, so the font is
    // restored on that path too.
    const Font previous = measure.font();
    if (!reach.passed()) {
        measure.setFont(fonts.TitleFont());
        reach.add(TextBox(at.TitleAt(), measure.textExtent(TitleText(dev)), TextAlign::Left, 0));
    }
    // The pins whose names run right or down first, the longest names first: a level too large
    // is most often given up after a few of them.
    std::vector<int> pins;
    for (int n = 1; n <= dev.pinCount; ++n)
        if (dev.Pin(n))
            pins.push_back(n);
    const auto runsAway = [&](int n) {
        const int side = dev.Pin(n)->side;
        return side == kRight || side == kBottom;
    };
    // The order only affects how soon the walk can stop; a full walk gives the same maximum in any
    // order.
    std::stable_sort(pins.begin(), pins.end(), [&](int a, int b) {
        if (runsAway(a) != runsAway(b))
            return runsAway(a);
        return dev.Pin(a)->names.size() > dev.Pin(b)->names.size();
    });
    for (const int n : pins) {
        if (reach.passed())
            break;
        const pinStruct& pin = *dev.Pin(n);
        const Rect square = PinRect(&dev, m, n);
        measure.setFont(fonts.NumberFont(n));
        reach.add(TextBox(NumberAt(square), measure.textExtent(Sprintf("%d", n)), TextAlign::Left, 0));
        NamesPlace place;
        if (!NamesPlaceOf(pin, square, place))
            continue;
        measure.setFont(fonts.NameFont(place.escapement));
        for (const NameText& text : NameTexts(pin, place.start, measure))
            reach.add(TextBox(text.at, text.extent, place.align, place.escapement));
    }
    measure.setFont(previous);
    return reach.at;
}

Size CPackageView::DrawingReach(int level, IDrawContext& measure) const
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return {};
    // No piece can pass this limit, so every one is measured and the result is the full reach.
    constexpr int kNoLimit = std::numeric_limits<int>::max();
    return MeasureReach(*dev, level, level, measure, {kNoLimit, kNoLimit});
}

Size CPackageView::DrawingSize(int level, IDrawContext& measure) const
{
    const Size reach = DrawingReach(level, measure);
    // A zero reach means no device, and no margin is added to it.
    if (reach == Size{})
        return {};
    const int margin = ZoomCellHeight(std::clamp(level, kMinZoomLevel, kMaxZoomLevel)) / 2;
    return {reach.width + margin, reach.height + margin};
}

int CPackageView::FitZoomLevel(Size pane, IDrawContext& measure) const
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return kLeastFitLevel;
    // Keeps the last column and row free, plus the overhang: a pane 800 wide allows a reach of
    // 798.
    const Size limit{pane.width - 1 - kTextOverhang, pane.height - 1 - kTextOverhang};
    const auto within = [&](Size reach) { return reach.width <= limit.width && reach.height <= limit.height; };
    // Each level measured only until a piece passes the pane. Every font a level is measured
    // in costs the system a font of that size (the first of a face far more), and a text its
    // measure: from where W a character puts the fit, down until a level fits, or up while
    // the next one does. A larger level is given up without a font of its own where its
    // drawing with the texts as large as at the level below already passes the pane.
    int level = std::clamp(FitZoomLevel(*dev, pane), kLeastFitLevel, kMaxZoomLevel);
    if (!within(MeasureReach(*dev, level, level, measure, limit))) {
        do
            --level;
        while (level > kLeastFitLevel && !within(MeasureReach(*dev, level, level, measure, limit)));
        // If the starting level was already the least one, the loop has stepped below it, and this
        // brings it back.
        return std::max(level, kLeastFitLevel);
    }
    while (level < kMaxZoomLevel && within(MeasureReach(*dev, level + 1, level, measure, limit)) &&
           within(MeasureReach(*dev, level + 1, level + 1, measure, limit)))
        ++level;
    return level;
}

Point CPackageView::ZoomedPoint(const CDev_Parent& dev, Point p, int from, int to)
{
    const PackageMetrics a = MetricsAt(dev, from);
    const PackageMetrics b = MetricsAt(dev, to);
    const auto scale = [&](int v, int originA, int originB) {
        // The product is formed in 64 bits so that large offsets cannot overflow. From level 2 to
        // 4 the pitch goes from 23 to 31, so a point 230 pixels from the body's corner moves to
        // 310.
        return originB + static_cast<int>(static_cast<long long>(v - originA) * b.pitch() / a.pitch());
    };
    return {scale(p.x, a.originX, b.originX), scale(p.y, a.originY, b.originY)};
}

// A tenth of a point is 1/720 inch, and adding 360, half the divisor, rounds: 100 tenths at 96 dpi
// give 13 pixels.
int CPackageView::PointFontPixels(int tenths, int dpi)
{
    // Rounded to the nearest pixel, as the system's point-font conversion does.
    return (tenths * dpi + 360) / 720;
}

int CPackageView::PrintPageCount(int scrollRange, int pageHeight)
{
    // Avoids a division by zero when no usable page height is known.
    if (pageHeight <= 0)
        return 1;
    // A page taller than the whole scaled drawing still prints that one page.
    const int pages = scrollRange * kPrintScale / pageHeight;
    return pages < 1 ? 1 : pages;
}

// ---- The view ---------------------------------------------------------------------------

CDev_Parent* CPackageView::Device() const
{
    // The index dates from the last paint and the device list may have changed since, so it is
    // checked against both the count and the container on each call.
    if (deviceIndex < 0 || deviceIndex >= g_nDevices || deviceIndex >= g_pDevices.size())
        return nullptr;
    return g_pDevices[deviceIndex];
}

Rgb CPackageView::PinColour(int n) const
{
    return PinColour(Device(), g_nSelPeri, n);
}

int CPackageView::PinFromPoint(Point client, Point scroll) const
{
    // Adding the scroll position turns window coordinates into drawing coordinates. The body
    // origin is the one the last paint stored.
    return PinFromPoint(Device(), metrics(), {client.x + scroll.x, client.y + scroll.y});
}

void CPackageView::DrawPackage(IDrawContext* dc)
{
    // Taken before anything else, because Device() and all that is drawn below go through this
    // index.
    deviceIndex = CurrentDevice() ? g_nCurDevice : -1;
    CDev_Parent* dev = Device();
    if (!dev || !dc)
        return;
    // The origin depends on the device's longest names and the current W, so it is set anew on
    // each paint, before any piece reads metrics().
    const Point origin = BodyOrigin(*dev, cellWidth);
    originX = origin.x;
    originY = origin.y;

    const Font previous = dc->font();
    DrawTitle(dc, *dev);
    DrawPinSquares(dc, *dev);
    DrawAllPinNames(dc, *dev);
    // The body comes last: its outline reaches one pixel beyond the body and covers the inner edge
    // of the pin squares.
    DrawBody(dc, *dev);
    dc->setFont(previous);
}

void CPackageView::DrawTitle(IDrawContext* dc, const CDev_Parent& dev)
{
    // The pin numbers and names drawn later rely on this too, as no other step here sets it.
    dc->setBkTransparent();
    dc->setFont(TitleFont());
    const Point at = TitleAt();
    dc->textOut(at.x, at.y, TitleText(dev));
}

void CPackageView::DrawPinSquares(IDrawContext* dc, const CDev_Parent& dev)
{
    dc->setFont(NumberFont(1));
    dc->setTextAlign(TextAlign::Left);
    for (int n = 1; n <= dev.pinCount; ++n) {
        // The narrower font is set once for all three-digit numbers. The test stands before the
        // check for a missing pin, so a gap at 100 cannot leave the wide font in use.
        if (n == 100)
            dc->setFont(NumberFont(n));
        if (!dev.Pin(n))
            continue;
        // Moves the drawing up by the pages already printed: with an offset of 3000, a square at
        // 3200 lands at 200.
        const Rect r = Shifted(PinRect(n), -printOffset);
        dc->fillRect(r, PinColour(n));
        const Point at = NumberAt(r);
        dc->textOut(at.x, at.y, Sprintf("%d", n));
    }
}

void CPackageView::DrawAllPinNames(IDrawContext* dc, const CDev_Parent& dev)
{
    for (int n = 1; n <= dev.pinCount; ++n) {
        const pinStruct* pin = dev.Pin(n);
        NamesPlace place;
        if (!pin || !NamesPlaceOf(*pin, Shifted(PinRect(n), -printOffset), place))
            continue;
        // DrawPinNames does not set the alignment itself, so it must be set before the call.
        dc->setTextAlign(place.align);
        DrawPinNames(dc, place.start, place.escapement, n);
    }
}

void CPackageView::DrawPinNames(IDrawContext* dc, Point start, int escapement, int n)
{
    const CDev_Parent* dev = Device();
    const pinStruct* pin = dev ? dev->Pin(n) : nullptr;
    if (!pin || !dc)
        return;
    const Font previous = dc->font();
    dc->setFont(NameFont(escapement));
    dc->setTextColour(kNameColour);
    for (const NameText& text : NameTexts(*pin, start, *dc)) {
        // Only this one piece is red; the colour goes back to black right after it for the slash
        // and names that follow.
        if (text.selected)
            dc->setTextColour(kSelectedNameColour);
        dc->textOut(text.at.x, text.at.y, text.text);
        if (text.selected)
            dc->setTextColour(kNameColour);
    }
    dc->setFont(previous);
}

void CPackageView::DrawBody(IDrawContext* dc, const CDev_Parent& dev)
{
    const PackageMetrics m = metrics();
    const Rect outer = Shifted({originX - 1, originY - 1, originX + BodyWidth(dev, m) + 1,
                                originY + BodyHeight(dev, m) + 1},
                               -printOffset);
    dc->fillRect(outer, kBodyOutlineFill);
    dc->fillRect({outer.left + 5, outer.top + 5, outer.right - 5, outer.bottom - 5}, kBodyInnerFill);
}

bool CPackageView::OnPinDoubleClick(Point client, Point scroll, Point screenCorner, const PinDialogRunner& run)
{
    CDev_Parent* dev = Device();
    const int n = PinFromPoint(client, scroll);
    if (!dev || n == 0 || !run)
        return false;
    const pinStruct* pin = dev->Pin(n);
    // A pin without a port and with a single name offers no choice, so no dialog opens. The pin
    // exists, since PinFromPoint returns only numbers of existing pins.
    if (dev->GetPinPort(n) == -1 && IsSingleName(*pin))
        return false;
    CPortFunc_Dlg dialog(dev, n, screenCorner.x + client.x + 16, screenCorner.y + client.y + 20);
    if (!run(dialog))
        return false;
    ShellSequences::PinFunctionChosen();
    return true;
}

bool CPackageView::OnMouseWheel(unsigned keys, int delta)
{
    const int level = ZoomPackage(zoomLevel, keys, delta);
    if (level == zoomLevel)
        return false;
    SetZoomLevel(level);
    return true;
}

void CPackageView::SetZoomLevel(int level)
{
    zoomLevel = std::clamp(level, kMinZoomLevel, kMaxZoomLevel);
    // The zoom sizes keep the screen scale while printing changes the cell sizes; EndPrinting
    // copies them back.
    zoomHeight = ZoomCellHeight(zoomLevel);
    zoomWidth = zoomHeight / 2;
    cellHeight = zoomHeight;
    cellWidth = zoomWidth;
    Repaint();
}

int CPackageView::BeginPrinting(int height, int scrollRange)
{
    pageHeight = height;
    if (!Device())
        return 1;
    // Scaled from the zoom size, not the current cell size, so a repeated call does not enlarge
    // twice. H = 18 becomes 90.
    cellHeight = kPrintScale * zoomHeight;
    cellWidth = kPrintScale * zoomWidth;
    return PrintPageCount(scrollRange, height);
}

void CPackageView::PreparePage(int page)
{
    // Pages count from 1, so the first has offset 0. BeginPrinting must have stored the page
    // height before.
    printOffset = pageHeight * (page - 1);
}

void CPackageView::EndPrinting()
{
    cellHeight = zoomHeight;
    cellWidth = zoomWidth;
    // Without this reset the next screen paint would be shifted by the last printed page's offset.
    printOffset = 0;
}

void CPackageView::Repaint() const
{
    // Calling an empty std::function throws, and a view without a window may leave it unset.
    if (invalidate)
        invalidate();
}
