// CPackageView: drawing, hit-testing, zoom, printing arithmetic and the pin double-click.
#include "CPackageView.h"

#include <algorithm>
#include <array>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPortFunc_Dlg.h"
#include "ShellSequences.h"
#include "TextUtil.h"

namespace {

enum Side { kTop = 0, kLeft = 1, kBottom = 2, kRight = 3 };

constexpr Rect kNoRect{-1, -1, -1, -1};
// Only this many of a pin's names, and of an entry's pin functions, are compared.
constexpr int kComparedPinNames = 10;

bool IsSingleName(const pinStruct& pin)
{
    return pin.names.find('/') == std::string::npos;
}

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
        const std::string first = entry.pins.empty() ? std::string() : entry.pins.front();
        return dev.GetPinPort(n) != -1 && SamePrefix2(dev.GetPinFunc(n, 0), first);
    }
    std::size_t compared = 0;
    for (const std::string& func : entry.pins) {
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
    const int along = pin->pos * p + m.margin();
    int x = 0;
    int y = 0;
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
    if (IsSingleName(*pin)) {
        if (StartsWithAny(pin->names, {"VDD", "VCC", "AVDD", "AVCC"}))
            return kPowerPinFill;
        if (StartsWithAny(pin->names, {"VSS", "GND", "AVSS", "AGND"}))
            return kGroundPinFill;
    }
    if (selectedEntry < 0 || selectedEntry >= static_cast<int>(dev->peris.size()))
        return kFreePinFill;
    return PinUsedByEntry(*dev, dev->peris[static_cast<std::size_t>(selectedEntry)], n) ? kUsedPinFill
                                                                                         : kFreePinFill;
}

int CPackageView::PinFromPoint(const CDev_Parent* dev, const PackageMetrics& m, Point p)
{
    if (!dev)
        return 0;
    for (int n = 1; n <= dev->pinCount; ++n) {
        const pinStruct* pin = dev->Pin(n);
        if (!pin)
            continue;
        Rect r = PinRect(dev, m, n);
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
    if (delta < 0 && level > kMinZoomLevel)
        return level - 1;
    if (delta > 0 && level <= kMaxZoomLevel - 1)
        return level + 1;
    return level;
}

Point CPackageView::BodyOrigin(const CDev_Parent& dev, int cellWidth)
{
    return {cellWidth * (dev.MaxPinNameLen(kLeft) + 4), cellWidth * (dev.MaxPinNameLen(kTop) + 8)};
}

PackageMetrics CPackageView::MetricsAt(const CDev_Parent& dev, int level)
{
    const int h = ZoomCellHeight(std::clamp(level, kMinZoomLevel, kMaxZoomLevel));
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
    return {std::max(right, title), bottom};
}

int CPackageView::FitZoomLevel(const CDev_Parent& dev, Size pane)
{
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
        return std::clamp(bodyCentre - paneSize / 2, 0, std::max(0, drawingSize - paneSize));
    };
    return {centred(m.originX + BodyWidth(dev, m) / 2, pane.width, drawing.width),
            centred(m.originY + BodyHeight(dev, m) / 2, pane.height, drawing.height)};
}

namespace {

// Where a drawing reaches to the right and down: every square, line and text drawn, the texts
// measured by another context in the fonts the drawing sets.
class ReachContext : public IDrawContext {
public:
    explicit ReachContext(IDrawContext& measure) : measure_(measure) {}

    Size reach() const { return {right_, bottom_}; }

    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Rgb brush() const override { return brush_; }
    void setBrush(Rgb fill) override { brush_ = fill; }
    Font font() const override { return font_; }
    void setFont(const Font& font) override { font_ = font; }
    void setTextColour(Rgb) override {}
    void setTextAlign(TextAlign align) override { align_ = align; }
    void setBkTransparent() override {}
    void moveTo(int x, int y) override { at_ = {x, y}; }
    void lineTo(int x, int y) override
    {
        reach(std::max(at_.x, x), std::max(at_.y, y));
        at_ = {x, y};
    }
    Point currentPosition() const override { return at_; }
    void rectangle(int, int, int right, int bottom) override { reach(right, bottom); }
    void fillRect(const Rect& r, Rgb) override { reach(r.right, r.bottom); }
    void textOut(int x, int y, const std::string& text) override
    {
        // As the drawing places a text: from (x, y), or ending there when right-aligned; a
        // text at 90 degrees reads upwards.
        const Size size = textExtent(text);
        const bool right = align_ == TextAlign::Right;
        if (font_.escapement == 0)
            reach(right ? x : x + size.width, y + size.height);
        else
            reach(x + size.height, right ? y + size.width : y);
    }
    Size textExtent(const std::string& text) override
    {
        measure_.setFont(font_);
        return measure_.textExtent(text);
    }
    void drawBitmap(int, int x, int y, Rgb) override { reach(x, y); }

private:
    void reach(int x, int y)
    {
        right_ = std::max(right_, x);
        bottom_ = std::max(bottom_, y);
    }

    IDrawContext& measure_;
    Pen pen_{};
    Rgb brush_{};
    Font font_{};
    TextAlign align_ = TextAlign::Left;
    Point at_{};
    int right_ = 0;
    int bottom_ = 0;
};

} // namespace

Size CPackageView::DrawingSize(int level, IDrawContext& measure) const
{
    // This view's resolution, drawn on screen at that level.
    CPackageView view;
    view.screenDpi = screenDpi;
    view.SetZoomLevel(level);
    ReachContext reach(measure);
    const Font previous = measure.font();
    view.DrawPackage(&reach);
    measure.setFont(previous);
    const Size drawn = reach.reach();
    if (drawn == Size{})
        return {};
    return {drawn.width + view.cellWidth, drawn.height + view.cellWidth};
}

int CPackageView::FitZoomLevel(Size pane, IDrawContext& measure) const
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return kLeastFitLevel;
    const auto fits = [&](int level) {
        const Size drawing = DrawingSize(level, measure);
        return drawing.width <= pane.width && drawing.height <= pane.height;
    };
    // Measuring a level draws every name in its font; the fit of W a character, which names
    // seldom take, is where the search starts, and it goes up or down from there.
    int level = FitZoomLevel(*dev, pane);
    if (fits(level)) {
        while (level < kMaxZoomLevel && fits(level + 1))
            ++level;
        return level;
    }
    while (level > kLeastFitLevel && !fits(level))
        --level;
    return level;
}

Point CPackageView::ZoomedPoint(const CDev_Parent& dev, Point p, int from, int to)
{
    const PackageMetrics a = MetricsAt(dev, from);
    const PackageMetrics b = MetricsAt(dev, to);
    const auto scale = [&](int v, int originA, int originB) {
        return originB + static_cast<int>(static_cast<long long>(v - originA) * b.pitch() / a.pitch());
    };
    return {scale(p.x, a.originX, b.originX), scale(p.y, a.originY, b.originY)};
}

int CPackageView::PointFontPixels(int tenths, int dpi)
{
    // Rounded to the nearest pixel, as the system's point-font conversion does.
    return (tenths * dpi + 360) / 720;
}

int CPackageView::PrintPageCount(int scrollRange, int pageHeight)
{
    if (pageHeight <= 0)
        return 1;
    // A page taller than the whole scaled drawing still prints that one page.
    const int pages = scrollRange * kPrintScale / pageHeight;
    return pages < 1 ? 1 : pages;
}

// ---- The view ---------------------------------------------------------------------------

CDev_Parent* CPackageView::Device() const
{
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
    return PinFromPoint(Device(), metrics(), {client.x + scroll.x, client.y + scroll.y});
}

void CPackageView::DrawPackage(IDrawContext* dc)
{
    deviceIndex = CurrentDevice() ? g_nCurDevice : -1;
    CDev_Parent* dev = Device();
    if (!dev || !dc)
        return;
    const Point origin = BodyOrigin(*dev, cellWidth);
    originX = origin.x;
    originY = origin.y;

    const Font previous = dc->font();
    DrawTitle(dc, *dev);
    DrawPinSquares(dc, *dev);
    DrawAllPinNames(dc, *dev);
    DrawBody(dc, *dev);
    dc->setFont(previous);
}

void CPackageView::DrawTitle(IDrawContext* dc, const CDev_Parent& dev)
{
    dc->setBkTransparent();
    dc->setFont({"Britannic Bold", (3 * cellHeight) / 2, cellWidth, 0});
    dc->textOut(4 * cellWidth, cellHeight - printOffset,
                Sprintf("Device : %s,   Package : %d%s", dev.partName, dev.pinCount, dev.packageType));
}

void CPackageView::DrawPinSquares(IDrawContext* dc, const CDev_Parent& dev)
{
    const Font numbers{"Courier New", (7 * cellHeight) / 10, (7 * cellWidth) / 10, 0};
    dc->setFont(numbers);
    dc->setTextAlign(TextAlign::Left);
    for (int n = 1; n <= dev.pinCount; ++n) {
        // Three digits at the number font's width would run into the body: narrower ones fit
        // the square.
        if (n == 100)
            dc->setFont({numbers.face, numbers.height, std::min(numbers.width, (metrics().square() - 3) / 3), 0});
        if (!dev.Pin(n))
            continue;
        const Rect r = Shifted(PinRect(n), -printOffset);
        dc->fillRect(r, PinColour(n));
        dc->textOut(r.left + 2, r.top + 4, Sprintf("%d", n));
    }
}

void CPackageView::DrawAllPinNames(IDrawContext* dc, const CDev_Parent& dev)
{
    for (int n = 1; n <= dev.pinCount; ++n) {
        const pinStruct* pin = dev.Pin(n);
        if (!pin)
            continue;
        const Rect r = Shifted(PinRect(n), -printOffset);
        switch (pin->side) {
        case kTop:
            dc->setTextAlign(TextAlign::Left);
            DrawPinNames(dc, {r.left, r.top - 4}, 900, n);
            break;
        case kLeft:
            dc->setTextAlign(TextAlign::Right);
            DrawPinNames(dc, {r.left - 4, r.top}, 0, n);
            break;
        case kBottom:
            dc->setTextAlign(TextAlign::Right);
            DrawPinNames(dc, {r.left, r.bottom + 4}, 900, n);
            break;
        case kRight:
            dc->setTextAlign(TextAlign::Left);
            DrawPinNames(dc, {r.right + 4, r.top}, 0, n);
            break;
        default: break;
        }
    }
}

void CPackageView::DrawPinNames(IDrawContext* dc, Point start, int escapement, int n)
{
    const CDev_Parent* dev = Device();
    const pinStruct* pin = dev ? dev->Pin(n) : nullptr;
    if (!pin || !dc)
        return;
    const Font previous = dc->font();
    dc->setFont({"Courier New", PointFontPixels(7 * cellHeight, screenDpi), (9 * cellWidth) / 10, escapement});
    dc->setTextColour(kNameColour);

    // Each text moves the point away from the pin by its width.
    Point at = start;
    auto advance = [&](const std::string& text) {
        const int w = dc->textExtent(text).width;
        switch (pin->side) {
        case kTop: at.y -= w; break;
        case kLeft: at.x -= w; break;
        case kBottom: at.y += w; break;
        default: at.x += w; break;
        }
    };
    const std::vector<std::string> names = Tokenize(pin->names, "/");
    for (int k = 0; k < static_cast<int>(names.size()); ++k) {
        const std::string& name = names[static_cast<std::size_t>(k)];
        if (k > 0) {
            dc->textOut(at.x, at.y, "/");
            advance("/");
        }
        const bool selected = k == pin->func;
        if (selected)
            dc->setTextColour(kSelectedNameColour);
        dc->textOut(at.x, at.y, name);
        advance(name);
        if (selected)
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
    cellHeight = kPrintScale * zoomHeight;
    cellWidth = kPrintScale * zoomWidth;
    return PrintPageCount(scrollRange, height);
}

void CPackageView::PreparePage(int page)
{
    printOffset = pageHeight * (page - 1);
}

void CPackageView::EndPrinting()
{
    cellHeight = zoomHeight;
    cellWidth = zoomWidth;
    printOffset = 0;
}

void CPackageView::Repaint() const
{
    if (invalidate)
        invalidate();
}
