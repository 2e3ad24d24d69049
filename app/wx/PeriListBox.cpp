// The Peripherals pane's list widget.
#include "PeriListBox.h"

#include <algorithm>
#include <memory>

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/wupdlock.h>

#include "CommandIds.h"
#include "WxDrawContext.h"

namespace {

// Pixels left around the check box on each side. It counts twice in the row height and again in
// the gap before the text, so drawing, measuring and hit testing must all use this same value.
constexpr int kMargin = 2;

} // namespace

PeriListBox::PeriListBox(wxWindow* parent)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME | wxHSCROLL | wxVSCROLL)
{
    // SetFont() measures only when the font really changes, so when it reports no change the sizes
    // are taken here. Without that the row height would stay 0.
    if (!SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold()))
        measure();
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    Bind(wxEVT_LEFT_DOWN, &PeriListBox::onLeftDown, this);
    // The second press of a quick pair arrives as a double-click event instead of another
    // left-down, so it gets the same handler and two fast clicks on a box toggle it twice.
    Bind(wxEVT_LEFT_DCLICK, &PeriListBox::onLeftDown, this);
    Bind(wxEVT_CHAR, &PeriListBox::onKey, this);
    Bind(wxEVT_LISTBOX, &PeriListBox::onListSelect, this);
    Bind(wxEVT_CONTEXT_MENU, &PeriListBox::onContextMenu, this);
    Bind(wxEVT_PAINT, &PeriListBox::onPaint, this);
}

void PeriListBox::clear()
{
    items_.clear();
    refreshCount();
}

void PeriListBox::append(const std::string& text)
{
    items_.push_back({text});
    refreshCount();
}

void PeriListBox::deleteAt(int index)
{
    if (index < 0 || index >= count())
        return;
    // Read before the erase, because the selection is a plain index that does not follow its item.
    const int selected = selection();
    items_.erase(items_.begin() + index);
    refreshCount();
    setSelection(selected == index ? -1 : (selected > index ? selected - 1 : selected));
}

void PeriListBox::insertAt(int index, const std::string& text)
{
    // An index outside 0 to count() appends instead of failing.
    if (index < 0 || index > count())
        index = count();
    const int selected = selection();
    items_.insert(items_.begin() + index, Item{text});
    refreshCount();
    setSelection(selected >= index ? selected + 1 : selected);
}

void PeriListBox::setText(int index, const std::string& text)
{
    if (index < 0 || index >= count())
        return;
    items_[static_cast<size_t>(index)].text = text;
    // The row height does not depend on the text, so repainting this one row is enough and no
    // layout changes.
    RefreshRow(static_cast<size_t>(index));
}

void PeriListBox::setCheckState(int index, int state)
{
    if (index < 0 || index >= count())
        return;
    items_[static_cast<size_t>(index)].state = state;
    RefreshRow(static_cast<size_t>(index));
}

void PeriListBox::setTextColour(int index, Rgb colour)
{
    if (index < 0 || index >= count())
        return;
    items_[static_cast<size_t>(index)].colour = colour;
    RefreshRow(static_cast<size_t>(index));
}

void PeriListBox::setSelection(int index)
{
    // Any index out of range counts as no selection. SetSelection() sends no event, so callers
    // that want onSelect to run go through select().
    const int line = index >= 0 && index < count() ? index : wxNOT_FOUND;
    if (line != GetSelection())
        SetSelection(line);
}

int PeriListBox::selection() const
{
    return GetSelection();
}

std::string PeriListBox::text(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)].text : std::string();
}

int PeriListBox::checkState(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)].state : kPeriUnchecked;
}

Rgb PeriListBox::textColour(int index) const
{
    return index >= 0 && index < count() ? items_[static_cast<size_t>(index)].colour : Rgb{};
}

// Must follow each change in the number of items. The Refresh() without a rectangle marks the
// whole kept drawing stale, since lines after the changed one move.
void PeriListBox::refreshCount()
{
    SetItemCount(items_.size());
    Refresh();
}

wxVisualAttributes PeriListBox::GetDefaultAttributes() const
{
    static const wxVisualAttributes attributes = wxVListBox::GetDefaultAttributes();
    return attributes;
}

bool PeriListBox::SetFont(const wxFont& font)
{
    const bool changed = wxVListBox::SetFont(font);
    if (changed)
        measure();
    return changed;
}

void PeriListBox::measure()
{
    // The cached box images belong to the old size, so they are dropped here and boxImage() draws
    // them again when next needed.
    box_ = wxRendererNative::Get().GetCheckBoxSize(this);
    for (wxBitmap& image : boxImages_)
        image = wxNullBitmap;
    charHeight_ = GetCharHeight();
    // The taller of text and box plus a margin above and below: text of 17 and a box of 13 give 17
    // + 4 = 21.
    rowHeight_ = std::max(charHeight_, box_.y) + 2 * kMargin;
    // Rows already laid out with the old height are measured again.
    if (GetItemCount() > 0)
        RefreshAll();
}

void PeriListBox::Refresh(bool eraseBackground, const wxRect* rect)
{
    // The lines asked to be painted again are drawn again before the next paint shows them.
    if (rect) {
        // Equal row heights let a division find the lines: with rows of 20, a rectangle from y 40
        // to 59 marks only the third visible line. The minimum of 1 guards the division.
        const int height = std::max(static_cast<int>(OnGetRowHeight(0)), 1);
        const size_t first = GetVisibleRowsBegin();
        const size_t from = first + static_cast<size_t>(std::max(rect->GetTop(), 0) / height);
        const size_t to = first + static_cast<size_t>(std::max(rect->GetBottom(), 0) / height);
        for (size_t line = from; line <= to; ++line)
            staleLines_.insert(line);
    } else {
        staleWhole_ = true;
    }
    wxVListBox::Refresh(eraseBackground, rect);
}

void PeriListBox::onPaint(wxPaintEvent&)
{
    // The toolkit paints the bounding box of everything asked for at once: a select repaints
    // the line it leaves and the one it selects, and with them every line between. The lines
    // are kept as the list shows them, only those asked for are drawn again, and a paint copies
    // them.
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    const double scale = GetContentScaleFactor();
    // A new client size or display scale makes the kept bitmap unusable, and the new one has no
    // content yet, so everything is drawn.
    if (!backing_.IsOk() || backing_.GetLogicalSize() != client || backing_.GetScaleFactor() != scale) {
        backing_.CreateWithDIPSize(client, scale);
        staleWhole_ = true;
    }
    // A scroll moves the lines without asking for a repaint of them.
    const size_t first = GetVisibleRowsBegin();
    if (first != backingFirst_)
        staleWhole_ = true;
    if (staleWhole_ || !staleLines_.empty())
        drawLines(first);
    dc.DrawBitmap(backing_, 0, 0);
}

void PeriListBox::drawLines(size_t first)
{
    // Selected into this DC only within this function, so the bitmap is free again when onPaint()
    // copies it to the window.
    wxMemoryDC memory(backing_);
    ExtentCachingDC dc(memory);
    dc.SetBackground(GetBackgroundColour());
    if (staleWhole_)
        dc.Clear();
    const wxPoint margins = GetMargins();
    wxRect row(0, 0, backing_.GetLogicalWidth(), static_cast<int>(OnGetRowHeight(first)));
    // The row rectangle advances in the loop header, so lines skipped by continue still move it
    // on. Stale lines outside the visible range can be forgotten afterwards, because scrolling to
    // them redraws everything.
    for (size_t line = first, end = GetVisibleRowsEnd(); line < end; ++line, row.y += row.height) {
        if (!staleWhole_ && !staleLines_.count(line))
            continue;
        wxDCClipper clip(dc, row);
        // A full redraw has cleared the bitmap once already. Otherwise the clip limits this
        // clearing to the one row, and neighbouring lines keep their pixels.
        if (!staleWhole_)
            dc.Clear();
        if (line >= items_.size())
            continue;
        wxRect rect = row;
        OnDrawBackground(dc, rect, line);
        rect.Deflate(margins.x, margins.y);
        OnDrawItem(dc, rect, line);
    }
    // Below the last line: the list's ground.
    if (!staleWhole_ && row.y < backing_.GetLogicalHeight()) {
        wxDCClipper clip(dc, wxRect(0, row.y, row.width, backing_.GetLogicalHeight() - row.y));
        dc.Clear();
    }
    staleLines_.clear();
    staleWhole_ = false;
    backingFirst_ = first;
}

wxCoord PeriListBox::OnMeasureItem(size_t) const
{
    return rowHeight_;
}

wxRect PeriListBox::checkBoxRect(int index) const
{
    const wxRect row = GetItemRect(static_cast<size_t>(index));
    return {row.x + kMargin, row.y + (row.height - box_.y) / 2, box_.x, box_.y};
}

void PeriListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    if (n >= items_.size())
        return;
    const Item& item = items_[n];
    const wxRect boxRect(rect.x + kMargin, rect.y + (rect.height - box_.y) / 2, box_.x, box_.y);
    dc.DrawBitmap(boxImage(item.state), boxRect.GetTopLeft(), true);
    // The entry's own colour also on a selected line: it carries the conflict state.
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxColour(item.colour.r, item.colour.g, item.colour.b));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(wxString::FromUTF8(item.text), boxRect.GetRight() + 2 * kMargin,
                rect.y + (rect.height - charHeight_) / 2);
}

const wxBitmap& PeriListBox::boxImage(int state) const
{
    // Any state other than checked or conflict uses image 0, the empty box.
    wxBitmap& image = boxImages_[static_cast<size_t>(state == kPeriChecked ? 1 : state == kPeriConflict ? 2 : 0)];
    if (image.IsOk())
        return image;
    // Drawn once per state on a transparent ground: the theme's drawing of a box is slow.
    wxImage ground(box_.x, box_.y);
    ground.InitAlpha();
    std::fill_n(ground.GetAlpha(), box_.x * box_.y, 0);
    image = wxBitmap(ground, 32);
    wxMemoryDC dc(image);
    int flags = 0;
    if (state == kPeriChecked)
        flags |= wxCONTROL_CHECKED;
    else if (state == kPeriConflict)
        flags |= wxCONTROL_UNDETERMINED;
    wxRendererNative::Get().DrawCheckBox(const_cast<PeriListBox*>(this), dc, wxRect(box_), flags);
    // The bitmap must be released from this DC before another DC can draw it.
    dc.SelectObject(wxNullBitmap);
    return image;
}

// Selection by click. setSelection() is silent, so onSelect is called here, and only when the line
// changes.
void PeriListBox::select(int index)
{
    if (index == selection())
        return;
    setSelection(index);
    if (onSelect)
        onSelect(index);
}

void PeriListBox::clickAt(const wxPoint& point)
{
    const int index = VirtualHitTest(point.y);
    if (index == wxNOT_FOUND || index >= count())
        return;
    // Decided before selecting, which may scroll the row. Everything left of the box counts too: a
    // box 13 wide at x 2 ends at 14, so x up to 16 toggles.
    const bool onBox = point.x <= checkBoxRect(index).GetRight() + kMargin;
    // The list would scroll a half-shown last line into view: the line under the pointer must
    // stay under it, or the next click lands on another one. Only then is the list held still
    // meanwhile, since a list held still is painted whole afterwards.
    const size_t first = GetVisibleRowsBegin();
    if (static_cast<size_t>(index) + 1 >= GetVisibleRowsEnd()) {
        wxWindowUpdateLocker still(this);
        select(index);
        if (GetVisibleRowsBegin() != first)
            ScrollToRow(first);
    } else {
        select(index);
    }
    if (onBox && onToggle)
        onToggle(index);
    // The callbacks may have scrolled the list as well, so the top line is restored once more
    // after them.
    if (GetVisibleRowsBegin() != first)
        ScrollToRow(first);
}

void PeriListBox::onLeftDown(wxMouseEvent& event)
{
    SetFocus();
    clickAt(event.GetPosition());
}

void PeriListBox::onKey(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE && selection() >= 0) {
        if (onToggle)
            onToggle(selection());
        return;
    }
    // Other keys, and space with nothing selected, go on to the base list, whose selection moves
    // come back through onListSelect().
    event.Skip();
}

void PeriListBox::onListSelect(wxCommandEvent& event)
{
    // Keyboard moves of the selection.
    if (onSelect)
        onSelect(event.GetSelection());
}

wxMenu* PeriListBox::MakeContextMenu()
{
    auto* menu = new wxMenu;
    menu->Append(ID_EDIT_COPY, "&Copy_peri");
    menu->Append(ID_EDIT_CLEAR, "&Clear");
    menu->AppendSeparator();
    menu->Append(ID_myVIEW_PERI_WND, "&Hide");
    return menu;
}

void PeriListBox::runMenuCommand(int id)
{
    // "&Copy_peri" and "&Clear" have no action.
    if (id == ID_myVIEW_PERI_WND && onHide)
        onHide();
}

void PeriListBox::onContextMenu(wxContextMenuEvent&)
{
    // MakeContextMenu() hands over ownership, and the menu must live until the popup returns.
    // Dismissing it yields wxID_NONE and runs nothing.
    std::unique_ptr<wxMenu> menu(MakeContextMenu());
    const int id = GetPopupMenuSelectionFromUser(*menu);
    if (id != wxID_NONE)
        runMenuCommand(id);
}
