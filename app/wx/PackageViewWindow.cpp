// PackageViewWindow: the package view's window, its printing and print preview.
#include "PackageViewWindow.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PinFuncDialog.h"
#include "WxDrawContext.h"
#include "TextUtil.h"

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
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DoPrepareDC(dc);
    WxDrawContext context(dc, view_.screenDpi);
    // Most of a large package lies outside the window, and a change repaints only its pieces:
    // only what is to be painted again is drawn.
    const wxRect update = GetUpdateRegion().GetBox();
    context.setVisibleArea(wxRect(CalcUnscrolledPosition(update.GetPosition()), update.GetSize()));
    view_.DrawPackage(&context);
}

namespace {

// What a drawing shows, piece by piece, texts measured as the paint measures them.
class DrawnPieces : public IDrawContext {
public:
    explicit DrawnPieces(wxDC& measure, int ppi) : measure_(measure, ppi) {}

    std::vector<PackageViewWindow::DrawnPiece> pieces;

    Pen pen() const override { return measure_.pen(); }
    void setPen(const Pen& pen) override { measure_.setPen(pen); }
    Rgb brush() const override { return measure_.brush(); }
    void setBrush(Rgb fill) override { measure_.setBrush(fill); }
    Font font() const override { return measure_.font(); }
    void setFont(const Font& font) override { measure_.setFont(font); }
    void setTextColour(Rgb colour) override { text_ = colour; }
    void setTextAlign(TextAlign align) override
    {
        align_ = align;
        measure_.setTextAlign(align);
    }
    void setBkTransparent() override { transparent_ = true; }
    void moveTo(int x, int y) override { pos_ = {x, y}; }
    void lineTo(int x, int y) override
    {
        add(Sprintf("line %d %d %d %d", pos_.x, pos_.y, x, y), wxRect(wxPoint(pos_.x, pos_.y), wxPoint(x, y)));
        pos_ = {x, y};
    }
    Point currentPosition() const override { return pos_; }
    void rectangle(int left, int top, int right, int bottom) override
    {
        add(Sprintf("rectangle %d %d %d %d", left, top, right, bottom), wxRect(wxPoint(left, top), wxPoint(right, bottom)));
    }
    void fillRect(const Rect& r, Rgb fill) override
    {
        add(Sprintf("fill %d %d %d %d %d %d %d", r.left, r.top, r.right, r.bottom, fill.r, fill.g, fill.b),
            wxRect(wxPoint(r.left, r.top), wxPoint(r.right, r.bottom)));
    }
    void textOut(int x, int y, const std::string& text) override
    {
        const Font f = measure_.font();
        add(Sprintf("text %d %d %s %d %d %d %s %d %d %d %d %d", x, y, f.face, f.height, f.width, f.escapement, text,
                    text_.r, text_.g, text_.b, static_cast<int>(align_), transparent_ ? 1 : 0),
            measure_.textBounds(x, y, text));
    }
    Size textExtent(const std::string& text) override { return measure_.textExtent(text); }
    void drawBitmap(int resourceId, int x, int y, Rgb) override
    {
        // Of a size only the bitmap knows: the whole drawing is repainted when it changes.
        add(Sprintf("bitmap %d %d %d", resourceId, x, y), wxRect());
    }

private:
    void add(std::string what, const wxRect& area)
    {
        pieces.push_back({std::move(what), area.IsEmpty() ? area : wxRect(area).Inflate(2)});
    }

    WxDrawContext measure_;
    Rgb text_{};
    TextAlign align_ = TextAlign::Left;
    bool transparent_ = false;
    Point pos_{};
};

} // namespace

void PackageViewWindow::RepaintWhenChanged()
{
    if (comparePending_)
        return;
    comparePending_ = true;
    CallAfter([this] {
        comparePending_ = false;
        RepaintChangedPieces();
    });
}

void PackageViewWindow::RepaintChangedPieces()
{
    wxClientDC measure(this);
    DrawnPieces drawing(measure, view_.screenDpi);
    view_.DrawPackage(&drawing);
    std::vector<DrawnPiece>& before = drawn_;
    const std::vector<DrawnPiece>& now = drawing.pieces;
    // Another number of pieces (another device or zoom), or a changed piece of unknown area:
    // the whole view.
    bool whole = before.size() != now.size();
    std::vector<wxRect> changed;
    for (std::size_t i = 0; !whole && i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        whole = before[i].area.IsEmpty() || now[i].area.IsEmpty();
        changed.push_back(before[i].area);
        changed.push_back(now[i].area);
    }
    before = now;
    if (whole) {
        Refresh(true);
        return;
    }
    for (const wxRect& area : changed)
        RefreshRect(wxRect(CalcScrolledPosition(area.GetPosition()), area.GetSize()), true);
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
    const int before = view_.zoomLevel;
    if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && view_.OnMouseWheel(KeysOf(event), event.GetWheelRotation())) {
        // Zoomed about the pointer; the wheel does not scroll the zoomed drawing as well.
        KeepPointInView(event.GetPosition(), before);
        return;
    }
    event.Skip();
}

void PackageViewWindow::OnSize(wxSizeEvent& event)
{
    event.Skip();
    const wxSize client = GetClientSize();
    if (!fitted_ && client.x > 50 && client.y > 50 && CurrentDevice())
        FitToWindow();
}

void PackageViewWindow::FitToWindow()
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    fitted_ = true;
    const wxSize client = GetClientSize();
    view_.SetZoomLevel(CPackageView::FitZoomLevel(*dev, {client.x, client.y}));
    UpdateVirtualSize();
    Scroll(0, 0);
}

void PackageViewWindow::UpdateVirtualSize()
{
    const CDev_Parent* dev = CurrentDevice();
    const Size drawing = dev ? CPackageView::DrawingSize(*dev, view_.zoomLevel) : Size{};
    SetVirtualSize(std::max(drawing.width, CPackageView::kScrollSize), std::max(drawing.height, CPackageView::kScrollSize));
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
