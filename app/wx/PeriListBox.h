// The Peripherals pane's list widget: one line per peripheral-list entry with a three-state
// check box and a text colour of its own (a plain check list box offers neither on GTK).
// Every line has the same height, measured once per font from sizes the toolkit gives once;
// a change repaints only the line it touches.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/vlbox.h>

#include "CPeriList.h"

class PeriListBox : public wxVListBox, public IPeriListWidget {
public:
    explicit PeriListBox(wxWindow* parent);

    void clear() override;
    void append(const std::string& text) override;
    void deleteAt(int index) override;
    void insertAt(int index, const std::string& text) override;
    void setText(int index, const std::string& text) override;
    void setCheckState(int index, int state) override;
    void setTextColour(int index, Rgb colour) override;
    // Selects a line without telling anyone; -1 selects none.
    void setSelection(int index) override;
    int selection() const override;

    int count() const override { return static_cast<int>(items_.size()); }
    std::string text(int index) const override;
    int checkState(int index) const override;
    Rgb textColour(int index) const override;

    bool SetFont(const wxFont& font) override;
    // A repaint of the whole list or of some of its lines (client coordinates).
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    // The list box look, asked of the toolkit once (it is asked at every paint).
    wxVisualAttributes GetDefaultAttributes() const override;

    // The user selected another line, or clicked an item's check box (the click selects the
    // item first, so onSelect runs before onToggle when the line changes).
    std::function<void(int index)> onSelect;
    std::function<void(int index)> onToggle;
    // "&Hide" of the context menu.
    std::function<void()> onHide;

    // What a click at a point of the client area does, as a user's click would.
    void clickAt(const wxPoint& point);
    // The rectangle of an item's check box in client coordinates (for a visible item).
    wxRect checkBoxRect(int index) const;

    static wxMenu* MakeContextMenu();
    void runMenuCommand(int id);

private:
    struct Item {
        std::string text;
        int state = kPeriUnchecked;
        Rgb colour{};
    };

    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
    wxCoord OnMeasureItem(size_t n) const override;
    // Shows the kept lines, those asked to be repainted drawn again first.
    void onPaint(wxPaintEvent& event);
    // Draws the lines asked for (all of them after a scroll or a new size) into the kept ones;
    // `first` is the line at the top.
    void drawLines(size_t first);
    void onLeftDown(wxMouseEvent& event);
    void onKey(wxKeyEvent& event);
    void onListSelect(wxCommandEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    void select(int index);
    void refreshCount();
    // The check box size and the line height, asked of the toolkit once per font.
    void measure();
    // The box of a check state, drawn by the theme once.
    const wxBitmap& boxImage(int state) const;

    std::vector<Item> items_;
    wxSize box_;
    int charHeight_ = 0;
    int rowHeight_ = 0;
    mutable std::array<wxBitmap, 3> boxImages_;
    wxBitmap backing_;  // the lines as the list shows them
    size_t backingFirst_ = 0;  // the line at its top
    std::set<size_t> staleLines_;
    bool staleWhole_ = true;
};
