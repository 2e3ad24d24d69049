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

// Keeps a list of texts and draws them as wrapped rows in a vertically scrolled canvas. The
// editing calls change lines_ at once and ask for a deferred showChanges(), which copies the texts
// to shown_, has layOut() cut them into rows_ and repaints. Painting, clicks and shownRows() work
// on rows_, so until that step runs they still describe the former lines, while count() and line()
// already answer from the new ones.
constexpr int kMargin = 2;
// A wrapped line's further rows start this many blanks past the line's own indent.
constexpr int kWrapIndent = 4;

} // namespace

COutputList::COutputList(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxBORDER_THEME | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS)
{
    // onPaint() fills the whole background itself, so wx need not erase it first, which would
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    // Runs this class's override, which sets lineHeight_; while that is 0, onPaint() draws no
    // rows.
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    add("Warning message being displayed here.");
    Bind(wxEVT_PAINT, &COutputList::onPaint, this);
    Bind(wxEVT_SIZE, &COutputList::onSize, this);
    Bind(wxEVT_LEFT_DOWN, &COutputList::onLeftDown, this);
    Bind(wxEVT_CONTEXT_MENU, &COutputList::onContextMenu, this);
}

bool COutputList::SetFont(const wxFont& font)
{
    const bool set = wxScrolledCanvas::SetFont(font);
    lineHeight_ = GetCharHeight() + 2 * kMargin;
    // The cached widths were measured in the former font. The texts have not changed, so without
    // redraw_ showChanges() would find them equal and keep the old rows.
    widths_.clear();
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
    // Clearing the list and writing the same lines again ends here, with no layout, no repaint and
    // the scroll position kept. redraw_ overrides this when the look changed but the texts did
    // not.
    const bool same = !redraw_ && shown_.size() == lines_.size() &&
                      std::equal(shown_.begin(), shown_.end(), lines_.begin(),
                                 [](const wxString& text, const Line& l) { return text == l.text; });
    if (same)
        return;
    redraw_ = false;
    shown_.clear();
    for (const Line& l : lines_)
        shown_.push_back(l.text);
    layOut();
    Refresh(false);
}

void COutputList::layOut()
{
    // The rows are made for the width the list has once its scroll bar shows or goes as they
    // need: the rows that do not fit the height are made beside the bar.
    const wxSize client = GetClientSize();
    const int bar = std::max(wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this), 0);
    // The bar's width is added back when the last layout showed it: a client width of 183 beside a
    // 17 pixel bar gives 200.
    const int full = client.x + (barShown_ ? bar : 0);
    // Each call rebuilds rows_ from shown_ and returns the total height, so the last call decides
    // which rows stay.
    const auto rowsAt = [this](int width) {
        rows_.clear();
        const int room = std::max(width - 2 * kMargin, 1);
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const wxString& text = shown_[i];
            const int whole = widthOf(text);
            if (whole <= room)
                rows_.push_back({static_cast<int>(i), text, 0, whole});
            else
                wrap(static_cast<int>(i), text, room);
        }
        return static_cast<int>(rows_.size()) * lineHeight_;
    };
    // Tried without the bar first. Only when those rows are too high, and the bar takes up room,
    // are they made again for the narrower width.
    int height = rowsAt(full);
    barShown_ = height > client.y;
    if (barShown_ && bar > 0)
        height = rowsAt(full - bar);
    // Recorded before the virtual size is set, so that a size event caused by the bar coming or
    // going finds the width already laid out in onSize().
    laidOutWidth_ = full - (barShown_ ? bar : 0);
    // Only down: every row lies within the width.
    SetScrollRate(0, std::max(lineHeight_, 1));
    SetVirtualSize(laidOutWidth_, height);
}

void COutputList::wrap(int index, const wxString& text, int room)
{
    const std::size_t n = text.length();
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // extents[k]: the width of the text's first k + 1 characters.
    wxArrayInt extents;
    // Without one extent for each character no break can be placed, so the line stays whole in a
    // single row.
    if (!dc.GetPartialTextExtents(text, extents) || extents.size() != n) {
        rows_.push_back({index, text, 0, widthOf(text)});
        return;
    }
    // Width of the characters from `from` up to, but not including, `to`. With extents 7, 14, 18,
    // span(1, 3) is 18 - 7 = 11.
    const auto span = [&](std::size_t from, std::size_t to) {
        return (to > 0 ? extents[to - 1] : 0) - (from > 0 ? extents[from - 1] : 0);
    };
    std::size_t lead = 0;
    while (lead < n && text[lead] == ' ')
        ++lead;
    // Two leading blanks of 4 pixels give 8 + 4 * 4 = 24. In a room of 40 that is over half, so
    // further rows start at 0 and keep enough width for text.
    int indent = span(0, lead) + kWrapIndent * dc.GetTextExtent(" ").x;
    if (indent > room / 2)
        indent = 0;
    std::size_t begin = 0;
    int x = 0;
    while (begin < n) {
        const int free = std::max(room - x, 1);
        // As many characters as the row holds, one at least.
        std::size_t end = begin + 1;
        while (end < n && span(begin, end + 1) <= free)
            ++end;
        if (end < n) {
            // Broken at the last blank the row holds (not one of the line's own indent), else
            // within the word.
            std::size_t blank = end;
            // The scan starts at the first character that did not fit, so a blank just there
            // leaves the row full. If five characters of "aaa bbb" fit, it goes back to index 3
            // and the row is "aaa".
            while (blank > begin && text[blank] != ' ')
                --blank;
            if (blank > begin && blank >= lead)
                end = blank;
        }
        // Drawn alone, the row's text may measure a little more than its part of the line.
        int width = dc.GetTextExtent(text.Mid(begin, end - begin)).x;
        // Characters cut here go to the next row. One character stays even if it is too wide, so
        // begin moves on and the loop ends.
        while (width > free && end > begin + 1)
            width = dc.GetTextExtent(text.Mid(begin, --end - begin)).x;
        rows_.push_back({index, text.Mid(begin, end - begin), x, width});
        begin = end;
        // Blanks at a break are dropped, so a further row starts with a word at its indent; blanks
        // left at the line's end make no row.
        while (begin < n && text[begin] == ' ')
            ++begin;
        x = indent;
    }
}

void COutputList::onSize(wxSizeEvent& event)
{
    event.Skip();
    // A wider or narrower list wraps its lines again; lines not shown yet wait for their action.
    if (GetClientSize().x != laidOutWidth_ && laidOutWidth_ >= 0) {
        layOut();
        Refresh(false);
    }
}

std::vector<COutputList::ShownRow> COutputList::shownRows() const
{
    std::vector<ShownRow> shown;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const Row& row = rows_[r];
        // The area is in unscrolled coordinates and leaves out the margins: with a line height of
        // 19, row 2 has its text at y 40, 15 high.
        shown.push_back({row.line, row.text.utf8_string(),
                         wxRect(kMargin + row.x, static_cast<int>(r) * lineHeight_ + kMargin, row.width,
                                lineHeight_ - 2 * kMargin)});
    }
    return shown;
}

void COutputList::clear()
{
    lines_.clear();
    // If the same lines are written again the texts compare equal, and only redraw_ gets the old
    // highlight off the screen.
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
    // The selection stays with its line: with 5 selected, deleting 2 makes it 4, and deleting 5
    // leaves none.
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    redraw_ = redraw_ || selected_ >= 0;
    changed();
}

void COutputList::insertAt(int index, const std::string& text)
{
    // An index out of range is moved to the nearest end, unlike in deleteAt(), which ignores it. A
    // selection at or after the new line moves down by one.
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
    // An index out of range gives an empty string, which the caller cannot tell from an empty
    // line.
    if (index < 0 || index >= count())
        return {};
    return lines_[static_cast<std::size_t>(index)].text.utf8_string();
}

void COutputList::onPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Shifts the DC by the scroll position, so the rows below are drawn at their unscrolled
    // coordinates.
    DoPrepareDC(dc);
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    const wxSize client = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    if (lineHeight_ <= 0)
        return;
    // Only the rows the window shows.
    const int rows = static_cast<int>(rows_.size());
    // With a line height of 20, scrolled to 50 in a window 100 high, first is 2 and last is 8:
    // rows 2 to 7 are drawn, the outer ones partly cut off.
    const int first = std::max(0, origin.y / lineHeight_);
    const int last = std::min(rows, (origin.y + client.y) / lineHeight_ + 1);
    for (int r = first; r < last; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        const int y = r * lineHeight_;
        // Compared by line and not by row, so all visible rows of a wrapped line are highlighted
        // together.
        if (row.line == selected_) {
            dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(origin.x, y, client.x, lineHeight_);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        } else {
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
        }
        dc.DrawText(row.text, kMargin + row.x, y + kMargin);
    }
}

void COutputList::onLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const int y = CalcUnscrolledPosition(event.GetPosition()).y;
    const int row = lineHeight_ > 0 ? y / lineHeight_ : -1;
    // A click below the last row clears the selection.
    selected_ = row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)].line : -1;
    // rows_ may still hold lines already removed from lines_, so an index past the end is dropped.
    if (selected_ >= count())
        selected_ = -1;
    Refresh(false);
}

// The caller owns the menu.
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
    // The popup call returns the chosen id without taking the menu over, or wxID_NONE when it is
    // dismissed; the pointer frees the menu afterwards.
    std::unique_ptr<wxMenu> menu(MakeContextMenu());
    const int id = GetPopupMenuSelectionFromUser(*menu);
    if (id != wxID_NONE)
        runMenuCommand(id);
}
