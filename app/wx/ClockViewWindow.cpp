// ClockViewWindow: the clock configurator view and its controls.
#include "ClockViewWindow.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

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

// An edit box, as wide as a frequency ("000.000") or its text needs. It grows to the left:
// the unit the drawing writes after it stays readable.
class ClockViewWindow::Edit : public IEditControl {
public:
    Edit(wxTextCtrl* edit, int leastWidth)
        : edit_(edit), least_(leastWidth), margin_(ControlMargin(edit)), right_(edit->GetRect().GetRight()),
          frequency_(edit->GetTextExtent("000.000").x)
    {
        fit();
    }
    void setText(const std::string& text) override
    {
        edit_->ChangeValue(Text(text));
        fit();
    }
    std::string text() const override { return Utf8(edit_->GetValue()); }
    void enable(bool on) override { edit_->Enable(on); }
    wxTextCtrl* window() const { return edit_; }

private:
    void fit()
    {
        const int text = std::max(frequency_, edit_->GetTextExtent(edit_->GetValue()).x);
        const int width = std::max(least_, text + margin_);
        const wxRect now = edit_->GetRect();
        if (width != now.width)
            edit_->SetSize(right_ - width + 1, now.y, width, now.height);
    }

    wxTextCtrl* edit_;
    int least_;
    int margin_;
    int right_;
    int frequency_;  // the width of "000.000"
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

    if (CDev_Parent* dev = CurrentDevice())
        dev->CreateClockControls(this);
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
    auto* text = new wxTextCtrl(this, id, Text(initialText), place.GetPosition(), place.GetSize(), style);
    if (flags & (EditDigitsOnly | EditDigitsAndPoint)) {
        wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST);
        digits.SetCharIncludes((flags & EditDigitsAndPoint) ? "0123456789." : "0123456789");
        text->SetValidator(digits);
    }
    if (flags & EditDisabled)
        text->Disable();
    // A typed value takes effect on Enter and when the box loses the focus.
    text->Bind(wxEVT_TEXT_ENTER, [this, id](wxCommandEvent&) { OnEditDone(id); });
    text->Bind(wxEVT_KILL_FOCUS, [this, id](wxFocusEvent& event) {
        event.Skip();
        OnEditDone(id);
    });
    edits_[id] = std::make_unique<Edit>(text, place.GetWidth());
    return true;
}

IComboControl* ClockViewWindow::combo(int id)
{
    auto it = combos_.find(id);
    return it == combos_.end() ? nullptr : it->second.get();
}

IEditControl* ClockViewWindow::edit(int id)
{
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

void ClockViewWindow::invalidate(bool)
{
    // Asked at every recompute, before the controls are set: the drawing is compared once the
    // running action is over.
    compare_.ask(this, [this] { RepaintIfChanged(); });
}

void ClockViewWindow::RepaintIfChanged()
{
    const auto draw = [this](IDrawContext& dc) {
        if (CDev_Parent* dev = CurrentDevice())
            dev->DrawClockTree(this, &dc);
    };
    if (DrawingChanged(drawn_, draw))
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
    if (it == edits_.end() || !it->second->window()->IsModified())
        return;
    it->second->window()->DiscardEdits();
    // Read back once the focus has moved and the key is handled: the same path as a closed list.
    CallAfter([this, id] { OnControlNotify(id, kEditDone); });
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
}
