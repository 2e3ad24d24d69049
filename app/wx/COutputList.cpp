// The Output pane's message list.
#include "COutputList.h"

#include <algorithm>
#include <memory>

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "AppContext.h"
#include "CommandIds.h"

namespace {

constexpr int kMargin = 2;

} // namespace

COutputList::COutputList(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxBORDER_THEME | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    add("Warning message being displayed here.");
    Bind(wxEVT_PAINT, &COutputList::onPaint, this);
    Bind(wxEVT_LEFT_DOWN, &COutputList::onLeftDown, this);
    Bind(wxEVT_CONTEXT_MENU, &COutputList::onContextMenu, this);
}

bool COutputList::SetFont(const wxFont& font)
{
    const bool set = wxScrolledCanvas::SetFont(font);
    lineHeight_ = GetCharHeight() + 2 * kMargin;
    widths_.clear();
    for (Line& l : lines_)
        l.width = -1;
    redraw_ = true;
    changed();
    return set;
}

int COutputList::widthOf(const wxString& text)
{
    auto it = widths_.find(text);
    if (it == widths_.end())
        it = widths_.emplace(text, GetTextExtent(text).x).first;
    return it->second;
}

void COutputList::changed()
{
    show_.ask(this, [this] { showChanges(); });
}

void COutputList::showChanges()
{
    const bool same = !redraw_ && shown_.size() == lines_.size() &&
                      std::equal(shown_.begin(), shown_.end(), lines_.begin(),
                                 [](const wxString& text, const Line& l) { return text == l.text; });
    if (same)
        return;
    redraw_ = false;
    int widest = 0;
    shown_.clear();
    for (Line& l : lines_) {
        if (l.width < 0)
            l.width = widthOf(l.text);
        widest = std::max(widest, l.width);
        shown_.push_back(l.text);
    }
    SetScrollRate(10, std::max(lineHeight_, 1));
    SetVirtualSize(widest + 2 * kMargin, static_cast<int>(lines_.size()) * lineHeight_);
    Refresh(false);
}

void COutputList::clear()
{
    lines_.clear();
    if (selected_ >= 0)
        redraw_ = true;
    selected_ = -1;
    changed();
}

int COutputList::add(const std::string& text)
{
    lines_.push_back({wxString::FromUTF8(text)});
    changed();
    return count() - 1;
}

void COutputList::deleteAt(int index)
{
    if (index < 0 || index >= count())
        return;
    lines_.erase(lines_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    redraw_ = redraw_ || selected_ >= 0;
    changed();
}

void COutputList::insertAt(int index, const std::string& text)
{
    index = std::clamp(index, 0, count());
    lines_.insert(lines_.begin() + index, Line{wxString::FromUTF8(text)});
    if (selected_ >= index)
        ++selected_;
    redraw_ = redraw_ || selected_ >= 0;
    changed();
}

int COutputList::count() const
{
    return static_cast<int>(lines_.size());
}

std::string COutputList::line(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return lines_[static_cast<std::size_t>(index)].text.utf8_string();
}

void COutputList::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    DoPrepareDC(dc);
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    if (lineHeight_ <= 0)
        return;
    // Only the lines the window shows.
    const int first = std::max(0, origin.y / lineHeight_);
    const int last = std::min(count(), (origin.y + client.y) / lineHeight_ + 1);
    for (int i = first; i < last; ++i) {
        const int y = i * lineHeight_;
        if (i == selected_) {
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(origin.x, y, client.x, lineHeight_);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        } else {
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
        }
        dc.DrawText(lines_[static_cast<std::size_t>(i)].text, kMargin, y + kMargin);
    }
}

void COutputList::onLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const int y = CalcUnscrolledPosition(event.GetPosition()).y;
    const int index = lineHeight_ > 0 ? y / lineHeight_ : -1;
    selected_ = index >= 0 && index < count() ? index : -1;
    Refresh(false);
}

wxMenu* COutputList::MakeContextMenu()
{
    auto* menu = new wxMenu;
    menu->Append(ID_EDIT_COPY, "&Copy");
    menu->Append(ID_EDIT_CLEAR, "&Clear");
    menu->AppendSeparator();
    menu->Append(ID_VIEW_OUTPUTWND, "&Hide");
    return menu;
}

void COutputList::runMenuCommand(int id)
{
    switch (id) {
    case ID_EDIT_COPY:
        ShowMessage("Copy output", MsgIcon::None, MsgButtons::Ok);
        break;
    case ID_EDIT_CLEAR:
        ShowMessage("Clear output", MsgIcon::None, MsgButtons::Ok);
        break;
    case ID_VIEW_OUTPUTWND:
        if (onHide)
            onHide();
        break;
    default:
        break;
    }
}

void COutputList::onContextMenu(wxContextMenuEvent&)
{
    std::unique_ptr<wxMenu> menu(MakeContextMenu());
    const int id = GetPopupMenuSelectionFromUser(*menu);
    if (id != wxID_NONE)
        runMenuCommand(id);
}
