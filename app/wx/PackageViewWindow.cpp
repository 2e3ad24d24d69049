// PackageViewWindow: the package view's window, its printing and print preview.
#include "PackageViewWindow.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PinFuncDialog.h"
#include "WxDrawContext.h"

namespace {

// The MFC-style default steps: a line is a tenth of a page, a page a tenth of the drawing.
constexpr int kScrollStep = CPackageView::kScrollSize / 100;

// One printout of the view: scaled by five, one drawing-rectangle height per page.
class PackagePrintout : public wxPrintout {
public:
    explicit PackagePrintout(CPackageView& view) : wxPrintout("Package"), view_(view) {}

    void OnPreparePrinting() override
    {
        int width = 0;
        int height = 0;
        GetPageSizePixels(&width, &height);
        pageSize_ = wxSize(width, height);
        pages_ = view_.BeginPrinting(height, CPackageView::kScrollSize);
    }

    void OnEndPrinting() override { view_.EndPrinting(); }

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
    {
        *minPage = 1;
        *maxPage = pages_;
        *pageFrom = 1;
        *pageTo = pages_;
    }

    bool HasPage(int page) override { return page >= 1 && page <= pages_; }

    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return false;
        // Drawn in printer pixels; the preview scales them down to its page.
        FitThisSizeToPage(pageSize_);
        view_.PreparePage(page);
        WxDrawContext context(*dc);
        view_.DrawPackage(&context);
        return true;
    }

private:
    CPackageView& view_;
    wxSize pageSize_;
    int pages_ = 1;
};

unsigned KeysOf(const wxMouseEvent& event)
{
    unsigned keys = 0;
    if (event.ControlDown())
        keys |= kWheelCtrl;
    if (event.ShiftDown())
        keys |= kWheelShift;
    if (event.AltDown() || event.MetaDown())
        keys |= kWheelAlt;
    if (event.ButtonIsDown(wxMOUSE_BTN_ANY))
        keys |= kWheelButtons;
    return keys;
}

} // namespace

PackageViewWindow::PackageViewWindow(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    SetScrollbars(kScrollStep, kScrollStep, CPackageView::kScrollSize / kScrollStep,
                  CPackageView::kScrollSize / kScrollStep);

    const int dpi = wxScreenDC().GetPPI().GetHeight();
    view_.screenDpi = dpi > 0 ? dpi : 96;
    view_.invalidate = [this] { Refresh(true); };
    runner_ = [this](CPortFunc_Dlg& dialog) { return PinFuncDialog::Run(this, dialog); };

    Bind(wxEVT_PAINT, &PackageViewWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DCLICK, &PackageViewWindow::OnDoubleClick, this);
    Bind(wxEVT_MOUSEWHEEL, &PackageViewWindow::OnWheel, this);
    Bind(wxEVT_SIZE, &PackageViewWindow::OnSize, this);
    // The user's own scroll keeps the view where the user put it from then on.
    for (const wxEventTypeTag<wxScrollWinEvent>& scroll :
         {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP, wxEVT_SCROLLWIN_LINEDOWN,
          wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN, wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
        Bind(scroll, [this](wxScrollWinEvent& event) {
            followsPane_ = false;
            event.Skip();
        });
    Bind(wxEVT_CONTEXT_MENU, &PackageViewWindow::OnContextMenu, this);
    Bind(wxEVT_MENU, &PackageViewWindow::OnPrintCommand, this, kPrintId, kPrintPreviewId);
}

PackageViewWindow::~PackageViewWindow()
{
    if (preview_)
        preview_->Destroy();
}

void PackageViewWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    UpdateBacking();
    if (backing_.IsOk())
        dc.DrawBitmap(backing_, 0, 0);
    ++paints_;
}

void PackageViewWindow::Refresh(bool eraseBackground, const wxRect* rect)
{
    // What is asked to be painted again is drawn again before the next paint shows it.
    if (rect)
        stale_.Union(wxRect(CalcUnscrolledPosition(rect->GetPosition()), rect->GetSize()));
    else
        staleWhole_ = true;
    wxScrolledWindow::Refresh(eraseBackground, rect);
}

void PackageViewWindow::UpdateBacking()
{
    // The toolkit paints the bounding box of everything asked for at once: the changed pin
    // squares of a select lie all round the chip, and that box holds most of the drawing. The
    // drawing is kept as the window shows it, only the pieces asked for are drawn into it
    // again, and a paint copies it.
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    const wxPoint at = CalcUnscrolledPosition(wxPoint(0, 0));
    const double scale = GetContentScaleFactor();
    if (!backing_.IsOk() || backing_.GetLogicalSize() != client || backing_.GetScaleFactor() != scale) {
        backing_.CreateWithDIPSize(client, scale);
        staleWhole_ = true;
    }
    // A scroll moves what the window shows without asking for a repaint of it.
    if (at != backingAt_)
        staleWhole_ = true;
    if (!staleWhole_ && stale_.IsEmpty())
        return;
    const bool whole = staleWhole_;
    wxMemoryDC dc(backing_);
    wxRegion area(wxRect(at, client));
    if (!staleWhole_) {
        area.Intersect(stale_);
        wxRegion device = area;
        device.Offset(-at.x, -at.y);
        dc.SetDeviceClippingRegion(device);
    }
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DoPrepareDC(dc);
    WxDrawContext context(dc, view_.screenDpi);
    // Most of a large package lies outside the window: only what is to be drawn again is.
    context.setVisibleArea(area);
    view_.DrawPackage(&context);
    stale_.Clear();
    staleWhole_ = false;
    backingAt_ = at;
    // What the window shows whole is what the next change is compared with: the first select
    // after the view opened repaints only the pieces it changes, as every later one does.
    if (whole)
        drawn_ = PiecesNow(dc);
}

namespace {

// What a drawing shows, piece by piece. Texts are measured as the paint measures them, each
// once per font for the process.
class DrawnPieces : public IDrawContext {
public:
    using Piece = PackageViewWindow::DrawnPiece;

    DrawnPieces(wxDC& measure, int ppi) : measure_(measure, ppi) {}

    std::vector<Piece> pieces;

    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Rgb brush() const override { return brush_; }
    void setBrush(Rgb fill) override { brush_ = fill; }
    Font font() const override { return font_; }
    void setFont(const Font& font) override
    {
        if (font != font_ || !fontExtents_) {
            font_ = font;
            fontExtents_ = &extents_[{font_.face, font_.height, font_.width}];
        }
    }
    void setTextColour(Rgb colour) override { text_ = colour; }
    void setTextAlign(TextAlign align) override { align_ = align; }
    void setBkTransparent() override { transparent_ = true; }
    void moveTo(int x, int y) override { pos_ = {x, y}; }
    void lineTo(int x, int y) override
    {
        add(Piece::Line, {pos_.x, pos_.y, x, y}, brush_);
        pos_ = {x, y};
    }
    Point currentPosition() const override { return pos_; }
    void rectangle(int left, int top, int right, int bottom) override
    {
        add(Piece::Outline, {left, top, right, bottom}, brush_);
    }
    void fillRect(const Rect& r, Rgb fill) override { add(Piece::Fill, {r.left, r.top, r.right, r.bottom}, fill); }
    void textOut(int x, int y, const std::string& text) override
    {
        Piece& piece = add(Piece::Text, {x, y, 0, 0}, text_);
        piece.font = font_;
        piece.align = align_;
        piece.transparent = transparent_;
        piece.text = text;
    }
    Size textExtent(const std::string& text) override
    {
        if (!fontExtents_)
            setFont(font_);
        if (auto it = fontExtents_->find(text); it != fontExtents_->end())
            return it->second;
        measure_.setFont(font_);
        return fontExtents_->emplace(text, measure_.textExtent(text)).first->second;
    }
    void drawBitmap(int resourceId, int x, int y, Rgb transparent) override
    {
        add(Piece::Bitmap, {resourceId, x, y, 0}, transparent);
    }

private:
    Piece& add(Piece::Kind kind, std::array<int, 4> at, Rgb colour)
    {
        Piece& piece = pieces.emplace_back();
        piece.kind = kind;
        piece.at = at;
        piece.pen = pen_;
        piece.colour = colour;
        return piece;
    }

    WxDrawContext measure_;
    Pen pen_{1, {0, 0, 0}};
    Rgb brush_{255, 255, 255};
    Font font_{};
    Rgb text_{};
    TextAlign align_ = TextAlign::Left;
    bool transparent_ = false;
    Point pos_{};
    // Rotation does not change a text's length: the escapement is not part of the key.
    static inline std::map<std::tuple<std::string, int, int>, std::unordered_map<std::string, Size>> extents_;
    std::unordered_map<std::string, Size>* fontExtents_ = nullptr;  // the current font's
};

} // namespace

void PackageViewWindow::RepaintWhenChanged()
{
    compare_.ask(this, [this] { RepaintChangedPieces(); });
}

std::vector<PackageViewWindow::DrawnPiece> PackageViewWindow::PiecesNow(wxDC& measure)
{
    DrawnPieces drawing(measure, view_.screenDpi);
    view_.DrawPackage(&drawing);
    return std::move(drawing.pieces);
}

void PackageViewWindow::RepaintChangedPieces()
{
    wxClientDC measure(this);
    std::vector<DrawnPiece> before = std::move(drawn_);
    drawn_ = PiecesNow(measure);
    // Another number of pieces (another device or zoom): the whole view.
    if (before.size() != drawn_.size()) {
        Refresh(true);
        return;
    }
    std::vector<wxRect> changed;
    for (std::size_t i = 0; i < drawn_.size(); ++i) {
        if (before[i] == drawn_[i])
            continue;
        for (const DrawnPiece* piece : {&before[i], &drawn_[i]}) {
            const wxRect area = AreaOf(*piece, measure);
            if (area.IsEmpty()) {
                Refresh(true);
                return;
            }
            changed.push_back(area);
        }
    }
    for (const wxRect& area : changed)
        RefreshRect(wxRect(CalcScrolledPosition(area.GetPosition()), area.GetSize()), true);
}

wxRect PackageViewWindow::AreaOf(const DrawnPiece& piece, wxDC& measure) const
{
    const auto& [a, b, c, d] = piece.at;
    wxRect area;
    switch (piece.kind) {
    case DrawnPiece::Line:
    case DrawnPiece::Outline:
    case DrawnPiece::Fill:
        area = wxRect(wxPoint(std::min(a, c), std::min(b, d)), wxPoint(std::max(a, c), std::max(b, d)));
        break;
    case DrawnPiece::Text: {
        WxDrawContext context(measure, view_.screenDpi);
        context.setFont(piece.font);
        context.setTextAlign(piece.align);
        area = context.textBounds(a, b, piece.text);
        break;
    }
    case DrawnPiece::Bitmap:
        return {};
    }
    // No further than the piece reaches: a filled square with its 1-pixel outline, a text with
    // its smoothed edge, a line with its pen. A wider area would draw the neighbouring squares
    // and the names beside them again.
    switch (piece.kind) {
    case DrawnPiece::Fill: return area.Inflate(1);
    case DrawnPiece::Text: return area.Inflate(2);
    default: return area.Inflate(piece.pen.width + 1);
    }
}

bool PackageViewWindow::DoubleClickAt(wxPoint client)
{
    const wxPoint scroll = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxPoint corner = GetScreenPosition();
    return view_.OnPinDoubleClick({client.x, client.y}, {scroll.x, scroll.y}, {corner.x, corner.y}, runner_);
}

void PackageViewWindow::OnDoubleClick(wxMouseEvent& event)
{
    DoubleClickAt(event.GetPosition());
}

void PackageViewWindow::OnWheel(wxMouseEvent& event)
{
    // A zoom or a scroll of the user's.
    followsPane_ = false;
    const unsigned keys = KeysOf(event);
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || !CPackageView::WheelZooms(keys)) {
        event.Skip();
        return;
    }
    // A zoom never scrolls: past the smallest or largest level the drawing stays as it is.
    const int before = view_.zoomLevel;
    if (view_.OnMouseWheel(keys, event.GetWheelRotation()))
        KeepPointInView(event.GetPosition(), before);
}

void PackageViewWindow::OnSize(wxSizeEvent& event)
{
    event.Skip();
    // Until the user zooms or scrolls, the drawing is fitted to the pane it is shown in: the
    // pane may get its size only after the window first shows (a window manager maximizing it).
    const wxSize client = GetClientSize();
    if ((!fitted_ || (followsPane_ && client != fittedTo_)) && client.x > 50 && client.y > 50 && CurrentDevice())
        FitToWindow();
}

void PackageViewWindow::FitToWindow()
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    fitted_ = true;
    followsPane_ = true;
    const wxSize client = GetClientSize();
    fittedTo_ = client;
    const Size pane{client.x, client.y};
    view_.SetZoomLevel(FitZoomLevel(client));
    UpdateVirtualSize();
    // Where the drawing fits, from its corner; the margin beyond it is only scrolled over.
    const Point at = CPackageView::FitScrollPosition(*dev, view_.zoomLevel, pane, DrawingReach(view_.zoomLevel));
    int unitX = 1;
    int unitY = 1;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    unitX = std::max(unitX, 1);
    unitY = std::max(unitY, 1);
    Scroll((at.x + unitX / 2) / unitX, (at.y + unitY / 2) / unitY);
}

Size PackageViewWindow::DrawingReach(int level)
{
    wxClientDC dc(this);
    WxDrawContext measure(dc, view_.screenDpi);
    return view_.DrawingReach(level, measure);
}

Size PackageViewWindow::DrawingSize(int level)
{
    wxClientDC dc(this);
    WxDrawContext measure(dc, view_.screenDpi);
    return view_.DrawingSize(level, measure);
}

int PackageViewWindow::FitZoomLevel(wxSize pane)
{
    wxClientDC dc(this);
    WxDrawContext measure(dc, view_.screenDpi);
    return view_.FitZoomLevel({pane.x, pane.y}, measure);
}

wxSize PackageViewWindow::ClientShowingWhole(int level)
{
    const Size reach = DrawingReach(level);
    return {reach.width + 1 + CPackageView::kTextOverhang, reach.height + 1 + CPackageView::kTextOverhang};
}

Size PackageViewWindow::UpdateVirtualSize()
{
    const Size drawing = CurrentDevice() ? DrawingSize(view_.zoomLevel) : Size{};
    SetVirtualSize(std::max(drawing.width, CPackageView::kScrollSize), std::max(drawing.height, CPackageView::kScrollSize));
    return drawing;
}

void PackageViewWindow::KeepPointInView(wxPoint client, int levelBefore)
{
    const CDev_Parent* dev = CurrentDevice();
    UpdateVirtualSize();
    if (!dev)
        return;
    // The spot of the chip under the pointer stays under it.
    const wxPoint logical = CalcUnscrolledPosition(client);
    const Point after = CPackageView::ZoomedPoint(*dev, {logical.x, logical.y}, levelBefore, view_.zoomLevel);
    int unitX = 1;
    int unitY = 1;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    const int x = std::max(0, after.x - client.x);
    const int y = std::max(0, after.y - client.y);
    Scroll((x + std::max(unitX, 1) / 2) / std::max(unitX, 1), (y + std::max(unitY, 1) / 2) / std::max(unitY, 1));
}

void PackageViewWindow::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(kPrintId, "&Print...");
    menu.Append(kQuickPrintId, "&Quick Print");
    menu.Append(kPrintPreviewId, "Print Pre&view");
    PopupMenu(&menu);
}

void PackageViewWindow::OnPrintCommand(wxCommandEvent& event)
{
    if (event.GetId() == kPrintPreviewId)
        PrintPreview();
    else
        Print(event.GetId() == kPrintId);
}

bool PackageViewWindow::Print(bool withDialog)
{
    wxPrinter printer;
    PackagePrintout printout(view_);
    const bool printed = printer.Print(this, &printout, withDialog);
    view_.EndPrinting();
    return printed;
}

bool PackageViewWindow::PrintPreview()
{
    auto* preview = new wxPrintPreview(new PackagePrintout(view_), new PackagePrintout(view_));
    if (!preview->IsOk()) {
        delete preview;
        view_.EndPrinting();
        return false;
    }
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(this), "Print Preview", wxDefaultPosition,
                                     wxSize(900, 700));
    // The printouts draw from this view: keep the view unchanged and open while previewing.
    frame->InitializeWithModality(wxPreviewFrame_WindowModal);
    frame->Show();
    preview_ = frame;
    return true;
}
