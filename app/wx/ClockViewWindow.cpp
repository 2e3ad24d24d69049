// ClockViewWindow: the clock configurator view and its controls.
#include "ClockViewWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/textctrl.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "ShellSequences.h"
#include "WxDrawContext.h"
#include "headless/Headless.h"

namespace {

constexpr int kScrollStep = ClockViewWindow::kScrollSize / 100;

wxString Text(const std::string& text)
{
    return wxString::FromUTF8(text);
}

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// What a control adds to its text's width: the toolkit's margins and, for a drop-down list,
// its button. Asked once, as the control is made (a shown entry answers less).
int ControlMargin(wxControl* control)
{
    const int sample = control->GetTextExtent("0").x;
    return std::max(0, control->GetSizeFromTextSize(sample).x - sample);
}

// An edit box with the narrow inner margins the clock trees are drawn for: GTK pads an entry's
// text by 8 pixels a side, which the boxes drawn around the frequencies have no room for.
class ClockEditBox : public wxTextCtrl {
public:
    ClockEditBox(wxWindow* parent, int id, const wxString& text, const wxRect& place, long style)
        : wxTextCtrl(parent, id, text, place.GetPosition(), place.GetSize(), style)
    {
#ifdef __WXGTK3__
        GTKApplyCssStyle("entry { padding-left: 2px; padding-right: 2px; }");
#endif
    }

    // What the box adds to its text's width: on GTK the padding above, a 1-pixel border a side
    // and the caret (the toolkit's own answer there changes with the font and the box's state).
    int TextMargin()
    {
#ifdef __WXGTK3__
        return 2 * (2 + 1) + 2;
#else
        return ControlMargin(this);
#endif
    }
};

// What stands in a band of rows of the drawing, as the spans it takes along them: the lines
// (a rectangle's sides among them), the texts and the bitmaps the device draws.
class RowOccupants : public IDrawContext {
public:
    RowOccupants(wxDC& measure, int ppi) : measure_(measure, ppi) {}

    struct Piece {
        Point from;
        Point to;
        int halfWidth;  // a line's half pen width, 0 for a box
        bool box;       // a text's or bitmap's box from `from` to `to`
    };
    std::vector<Piece> pieces;

    // Where a piece lies across the rows top to bottom (inclusive), as its leftmost and
    // rightmost column; false when it does not reach them.
    static bool SpanIn(const Piece& piece, int top, int bottom, int& left, int& right)
    {
        const Point a = piece.from;
        const Point b = piece.to;
        const int w = piece.halfWidth;
        if (piece.box || a.y == b.y) {
            if (std::max(a.y, b.y) + w < top || std::min(a.y, b.y) - w > bottom)
                return false;
            left = std::min(a.x, b.x) - w;
            right = std::max(a.x, b.x) + w;
            return true;
        }
        // A slanted or upright line: the part of it between the rows.
        double t0 = static_cast<double>(top - w - a.y) / (b.y - a.y);
        double t1 = static_cast<double>(bottom + w - a.y) / (b.y - a.y);
        if (t0 > t1)
            std::swap(t0, t1);
        t0 = std::max(t0, 0.0);
        t1 = std::min(t1, 1.0);
        if (t0 > t1)
            return false;
        const double x0 = a.x + t0 * (b.x - a.x);
        const double x1 = a.x + t1 * (b.x - a.x);
        left = static_cast<int>(std::floor(std::min(x0, x1))) - w;
        right = static_cast<int>(std::ceil(std::max(x0, x1))) + w;
        return true;
    }

    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override { pen_ = pen; }
    Rgb brush() const override { return brush_; }
    void setBrush(Rgb fill) override { brush_ = fill; }
    Font font() const override { return measure_.font(); }
    void setFont(const Font& font) override { measure_.setFont(font); }
    void setTextColour(Rgb) override {}
    void setTextAlign(TextAlign align) override { measure_.setTextAlign(align); }
    void setBkTransparent() override {}
    void moveTo(int x, int y) override { pos_ = {x, y}; }
    void lineTo(int x, int y) override
    {
        line(pos_, {x, y});
        pos_ = {x, y};
    }
    Point currentPosition() const override { return pos_; }
    void rectangle(int left, int top, int right, int bottom) override { sides({left, top, right - 1, bottom - 1}); }
    void fillRect(const Rect& r, Rgb) override { sides({r.left, r.top, r.right - 1, r.bottom - 1}); }
    void textOut(int x, int y, const std::string& text) override
    {
        const wxRect bounds = measure_.textBounds(x, y, text);
        pieces.push_back({{bounds.GetLeft(), bounds.GetTop()}, {bounds.GetRight(), bounds.GetBottom()}, 0, true});
    }
    Size textExtent(const std::string& text) override { return measure_.textExtent(text); }
    void drawBitmap(int resourceId, int x, int y, Rgb) override
    {
        // The crystal is the only bitmap the clock trees draw.
        if (resourceId == WxDrawContext::kCrystalBitmap)
            pieces.push_back({{x, y}, {x + 47, y + 47}, 0, true});
    }

private:
    void line(Point a, Point b) { pieces.push_back({a, b, (pen_.width + 1) / 2, false}); }
    void sides(const Rect& r)
    {
        line({r.left, r.top}, {r.right, r.top});
        line({r.right, r.top}, {r.right, r.bottom});
        line({r.right, r.bottom}, {r.left, r.bottom});
        line({r.left, r.bottom}, {r.left, r.top});
    }

    WxDrawContext measure_;
    Pen pen_{1, {0, 0, 0}};
    Rgb brush_{255, 255, 255};
    Point pos_{};
};

// The space kept between an edit box and what is drawn beside it.
constexpr int kEditClearance = 2;

} // namespace

// A drop-down list. The wx control belongs to the view; this only drives it. The box is as
// wide as its widest entry needs.
class ClockViewWindow::Combo : public IComboControl {
public:
    Combo(wxComboBox* box, int leastWidth) : box_(box), least_(leastWidth), margin_(ControlMargin(box)) {}
    void clear() override
    {
        box_->Clear();
        widest_ = 0;
        fit();
    }
    int add(const std::string& text) override
    {
        const wxString entry = Text(text);
        const int index = box_->Append(entry);
        widest_ = std::max(widest_, box_->GetTextExtent(entry).x);
        fit();
        return index;
    }
    int count() const override { return static_cast<int>(box_->GetCount()); }
    std::string text(int index) const override
    {
        return index >= 0 && index < count() ? Utf8(box_->GetString(static_cast<unsigned>(index))) : std::string();
    }
    void setSelection(int index) override { box_->SetSelection(index >= 0 && index < count() ? index : wxNOT_FOUND); }
    int selection() const override { return box_->GetSelection(); }
    void enable(bool on) override { box_->Enable(on); }
    wxComboBox* window() const { return box_; }

private:
    void fit()
    {
        const int width = std::max(least_, widest_ + margin_);
        if (width != box_->GetSize().x)
            box_->SetSize(wxSize(width, box_->GetSize().y));
    }

    wxComboBox* box_;
    int least_;
    int margin_;
    int widest_ = 0;  // the widest entry's text
};

// An edit box, at least as wide as the device placed it and as wide as a frequency ("000.000")
// or its text needs, also while a value is typed: the usual values keep one width, so a new
// value lays nothing out again. It grows to the left, so that the unit the drawing writes after
// it stays readable, but no further than what is drawn beside it (the sides of the box drawn for
// it, the line coming in); only then to the right, as far as that side allows. A value wider
// than that room is shown whole in a smaller font.
class ClockViewWindow::Edit : public IEditControl {
public:
    Edit(wxScrolledWindow* view, ClockEditBox* edit, const Rect& placed)
        : view_(view), edit_(edit), placed_(placed), font_(edit->GetFont()), margin_(edit->TextMargin()),
          frequency_(edit->GetTextExtent("000.000").x), roomLeft_(placed.left), roomRight_(placed.right)
    {
        edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            event.Skip();
            fit();
        });
        fit();
    }
    // A value the user typed stays until it is read: the box's Enter or focus loss reads it
    // once the running action is over (and refuses it with a word), where a recompute made
    // meanwhile (the page of a peripheral whose line the click that took the focus selected)
    // would drop it.
    void setText(const std::string& text) override
    {
        if (typed())
            return;
        edit_->ChangeValue(Text(text));
        fit();
    }
    // Whether the box holds a value typed and not read yet.
    bool typed() const { return held_ || edit_->IsModified(); }
    // The typed value is done and is to be read: true the first time it is asked.
    bool hold()
    {
        if (held_ || !edit_->IsModified())
            return false;
        held_ = true;
        return true;
    }
    // The typed value is about to be read: from now on the box shows what the setting is.
    void release()
    {
        held_ = false;
        edit_->DiscardEdits();
    }
    std::string text() const override { return Utf8(edit_->GetValue()); }
    void enable(bool on) override { edit_->Enable(on); }
    wxTextCtrl* window() const { return edit_; }
    const Rect& placed() const { return placed_; }

    // The columns (drawing coordinates, the right one excluded) the box may take in its rows;
    // they hold the place the device gave it.
    void setRoom(int left, int right)
    {
        roomLeft_ = std::min(left, placed_.left);
        roomRight_ = std::max(right, placed_.right);
        fit();
    }

private:
    static int TextWidth(wxDC& measure, const wxString& text, const wxFont& font)
    {
        measure.SetFont(font);
        return measure.GetTextExtent(text).x;
    }

    void fit()
    {
        wxClientDC measure(edit_);
        const wxString value = edit_->GetValue();
        const int least = placed_.right - placed_.left;
        const int text = std::max(frequency_, TextWidth(measure, value, font_));
        const int need = std::max(least, text + margin_);
        const int width = std::min(need, roomRight_ - roomLeft_);
        const int left = std::max(roomLeft_, placed_.right - width);
        const wxPoint at = view_->CalcScrolledPosition(wxPoint(left, placed_.top));
        const wxRect now = edit_->GetRect();
        if (at.x != now.x || width != now.width)
            edit_->SetSize(at.x, now.y, width, now.height);
        // Down to three fifths of the font's size, in half points.
        wxFont font = font_;
        const double leastPoints = font_.GetFractionalPointSize() * 0.6;
        while (TextWidth(measure, value, font) + margin_ > width && font.GetFractionalPointSize() - 0.5 >= leastPoints)
            font.SetFractionalPointSize(font.GetFractionalPointSize() - 0.5);
        if (font != edit_->GetFont())
            edit_->SetFont(font);
    }

    wxScrolledWindow* view_;
    wxTextCtrl* edit_;
    Rect placed_;  // where the device put it
    wxFont font_;  // the toolkit's, for a value that fits
    int margin_;
    int frequency_;  // the width of "000.000"
    int roomLeft_;
    int roomRight_;
    bool held_ = false;  // a typed value waits to be read
};

ClockViewWindow::ClockViewWindow(wxWindow* parent)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE)
{
    g_pClockView = this;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    SetScrollbars(kScrollStep, kScrollStep, kScrollSize / kScrollStep, kScrollSize / kScrollStep);
    if (const int ppi = wxScreenDC().GetPPI().GetHeight(); ppi > 0)
        ppi_ = ppi;
    Bind(wxEVT_PAINT, &ClockViewWindow::OnPaint, this);
    Bind(wxEVT_COMBOBOX_CLOSEUP, &ClockViewWindow::OnCloseUp, this);
    Bind(wxEVT_COMBOBOX, &ClockViewWindow::OnCloseUp, this);

    if (CDev_Parent* dev = CurrentDevice()) {
        dev->CreateClockControls(this);
        GiveEditsTheirRoom(*dev);
    }
}

ClockViewWindow::~ClockViewWindow()
{
    // Cleared whatever other clock view may still be open.
    g_pClockView = nullptr;
}

wxRect ClockViewWindow::Placement(const Rect& rect) const
{
    const wxPoint at = CalcScrolledPosition(wxPoint(rect.left, rect.top));
    return {at, wxSize(rect.right - rect.left, rect.bottom - rect.top)};
}

bool ClockViewWindow::createCombo(int id, const Rect& rect)
{
    // One control per id.
    if (controlWindow(id))
        return false;
    // A drop-down list's rectangle includes its opened list; the closed box keeps its own height.
    const wxRect place = Placement(rect);
    auto* box = new wxComboBox(this, id, wxString(), place.GetPosition(), wxSize(place.GetWidth(), -1), 0, nullptr,
                               wxCB_READONLY | wxCB_DROPDOWN | wxTAB_TRAVERSAL);
    // The wheel over a closed list scrolls the view: it would change what the list shows
    // while the user only meant to move the drawing.
    box->Bind(wxEVT_MOUSEWHEEL, [this, box](wxMouseEvent& event) {
        wxMouseEvent scroll(event);
        scroll.SetEventObject(this);
        scroll.SetPosition(ScreenToClient(box->ClientToScreen(event.GetPosition())));
        ProcessWindowEvent(scroll);
    });
    combos_[id] = std::make_unique<Combo>(box, place.GetWidth());
    return true;
}

bool ClockViewWindow::createEdit(int id, const Rect& rect, unsigned flags, const std::string& initialText)
{
    // One control per id.
    if (controlWindow(id))
        return false;
    // Enter applies the typed value.
    long style = wxBORDER_SUNKEN | wxTAB_TRAVERSAL | wxTE_PROCESS_ENTER;
    if (flags & EditCentred)
        style |= wxTE_CENTRE;
    if (flags & EditReadOnly)
        style |= wxTE_READONLY;
    const wxRect place = Placement(rect);
    // The box takes the text as typed: the device reads it by the rule of the page's item of
    // the same setting and takes or refuses it whole (a key filter would drop what it does not
    // know, and "48.4" would become 484).
    auto* text = new ClockEditBox(this, id, Text(initialText), place, style);
    if (flags & EditDisabled)
        text->Disable();
    // A typed value takes effect on Enter and when the box loses the focus.
    text->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { OnEditDone(id); });
    text->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
        event.Skip();
        OnEditDone(id);
    });
    edits_[id] = std::make_unique<Edit>(this, text, rect);
    return true;
}

void ClockViewWindow::GiveEditsTheirRoom(CDev_Parent& dev)
{
    if (edits_.empty())
        return;
    wxClientDC measure(this);
    RowOccupants drawing(measure, ppi_);
    dev.DrawClockTree(this, &drawing);
    // The other controls stand in the rows as well.
    const auto controlPiece = [this](wxWindow* control) {
        const wxRect r(CalcUnscrolledPosition(control->GetPosition()), control->GetSize());
        return RowOccupants::Piece{{r.GetLeft(), r.GetTop()}, {r.GetRight(), r.GetBottom()}, 0, true};
    };
    std::vector<std::pair<wxWindow*, RowOccupants::Piece>> controls;
    for (const auto& [id, combo] : combos_)
        controls.emplace_back(combo->window(), controlPiece(combo->window()));
    for (const auto& [id, edit] : edits_)
        controls.emplace_back(edit->window(), controlPiece(edit->window()));

    for (const auto& [id, edit] : edits_) {
        const Rect& placed = edit->placed();
        const int top = placed.top;
        const int bottom = placed.top + edit->window()->GetSize().y - 1;
        int left = 0;
        int right = kScrollSize;
        const auto bound = [&](const RowOccupants::Piece& piece) {
            int from = 0;
            int to = 0;
            if (!RowOccupants::SpanIn(piece, top, bottom, from, to))
                return;
            if (to < placed.left)
                left = std::max(left, to + 1 + kEditClearance);
            else if (from >= placed.right)
                right = std::min(right, from - kEditClearance);
            // What lies under the place the device chose stays under it.
        };
        for (const RowOccupants::Piece& piece : drawing.pieces)
            bound(piece);
        for (const auto& [window, piece] : controls)
            if (window != edit->window())
                bound(piece);
        edit->setRoom(left, right);
    }
}

IComboControl* ClockViewWindow::combo(int id)
{
    if (copies_)
        return copies_->combo(id);
    auto it = combos_.find(id);
    return it == combos_.end() ? nullptr : it->second.get();
}

IEditControl* ClockViewWindow::edit(int id)
{
    if (copies_)
        return copies_->edit(id);
    auto it = edits_.find(id);
    return it == edits_.end() ? nullptr : it->second.get();
}

wxWindow* ClockViewWindow::controlWindow(int id) const
{
    if (auto it = combos_.find(id); it != combos_.end())
        return it->second->window();
    if (auto it = edits_.find(id); it != edits_.end())
        return it->second->window();
    return nullptr;
}

std::vector<std::pair<int, std::string>> ClockViewWindow::typedValues() const
{
    std::vector<std::pair<int, std::string>> typed;
    for (const auto& [id, edit] : edits_)
        if (edit->typed())
            typed.emplace_back(id, edit->text());
    return typed;
}

void ClockViewWindow::detach()
{
    if (copies_)
        return;
    auto copies = std::make_unique<HeadlessClockView>();
    for (const auto& [id, combo] : combos_) {
        copies->createCombo(id, {});
        IComboControl* copy = copies->combo(id);
        for (int i = 0; i < combo->count(); ++i)
            copy->add(combo->text(i));
        copy->setSelection(combo->selection());
    }
    for (const auto& [id, edit] : edits_)
        copies->createEdit(id, edit->placed(), 0, edit->text());
    copies_ = std::move(copies);
}

void ClockViewWindow::invalidate(bool)
{
    if (copies_)
        return;
    // Asked at every recompute, before the controls are set: the drawing is compared once the
    // running action is over.
    compare_.ask(this, [this] { RepaintIfChanged(); });
}

bool ClockViewWindow::DrawingChangedSinceLast()
{
    return DrawingChanged(drawn_, [this](IDrawContext& dc) {
        if (CDev_Parent* dev = CurrentDevice())
            dev->DrawClockTree(this, &dc);
    });
}

void ClockViewWindow::RepaintIfChanged()
{
    if (DrawingChangedSinceLast())
        Refresh();
}

bool ClockViewWindow::OnControlNotify(int id, int code)
{
    if (id < kClockControlFirstId || id > kClockControlLastId || (code != kComboCloseUp && code != kEditDone))
        return false;
    return ShellSequences::ClockViewChanged(this);
}

void ClockViewWindow::OnEditDone(int id)
{
    auto it = edits_.find(id);
    if (it == edits_.end() || !it->second->hold())
        return;
    // Read back once the focus has moved and the key is handled: the same path as a closed list.
    CallAfter([this, id] { ReadTypedValue(id); });
}

bool ClockViewWindow::ReadTypedValue(int id)
{
    auto it = edits_.find(id);
    if (it == edits_.end() || !it->second->typed())
        return false;
    it->second->release();
    return OnControlNotify(id, kEditDone);
}

void ClockViewWindow::OnCloseUp(wxCommandEvent& event)
{
    event.Skip();
    // A list that closed, or a shown entry changed without one (the wheel over a closed list,
    // the arrow keys): the device reads the controls, so what a list shows is the setting.
    // The toolkit may report the close before the picked entry is stored; read back once the
    // pending events have run, once for a pick that reports both.
    const int id = event.GetId();
    readBack_.ask(this, [this, id] { OnControlNotify(id, kComboCloseUp); });
}

void ClockViewWindow::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DoPrepareDC(dc);
    WxDrawContext context(dc, ppi_);
    if (CDev_Parent* dev = CurrentDevice())
        dev->DrawClockTree(this, &context);
    // The drawing first shown is what the first change is compared with: the first recompute
    // after the view opened repaints it only when it changed, as every later one does.
    if (drawn_.empty())
        DrawingChangedSinceLast();
}
