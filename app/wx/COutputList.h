// The Output pane's message list: the lines the checks write, drawn in a scrolled window of
// its own, with its context menu. A line wider than the list is wrapped at its blanks (within a
// word where one word is wider), its further rows indented past the line's own indent, so
// that every line reads whole without scrolling sideways; the text of the lines is kept as
// written. The changes of one action (the checks clear the list and write it again) are shown
// together once the action is over: the scroll range is set once and the list repainted once,
// only when its lines differ from those shown; a change of the list's width wraps the lines
// again. It never asks the window around it for a new layout.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/scrolwin.h>

#include "AfterAction.h"
#include "OutputList.h"

class COutputList : public wxScrolledCanvas, public IOutputList {
public:
    explicit COutputList(wxWindow* parent);

    void clear() override;
    int add(const std::string& text) override;
    void deleteAt(int index) override;
    void insertAt(int index, const std::string& text) override;
    int count() const override;
    std::string line(int index) const override;

    // The line a click selected, -1 for none.
    int selection() const { return selected_; }

    bool SetFont(const wxFont& font) override;

    // Hides the pane that holds the list ("&Hide" of the context menu).
    std::function<void()> onHide;

    // A row of the list as it is drawn: part of a line, where its text lies in the scrolled area.
    struct ShownRow {
        int line = 0;
        std::string text;
        wxRect area;
    };
    std::vector<ShownRow> shownRows() const;

    // The context menu as it is shown at a right click.
    static wxMenu* MakeContextMenu();
    // Runs a command of the context menu.
    void runMenuCommand(int id);

private:
    struct Line {
        wxString text;
    };
    // A part of line `line` as last shown, drawn `x` from the left margin, `width` wide.
    struct Row {
        int line = 0;
        wxString text;
        int x = 0;
        int width = 0;
    };

    void onPaint(wxPaintEvent& event);
    void onSize(wxSizeEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    // The width of a line's text; texts already measured in this font are not measured again.
    int widthOf(const wxString& text);
    // The rows of the lines shown at the list's width, the scroll range set for them.
    void layOut();
    // The rows of one line in `room` pixels.
    void wrap(int index, const wxString& text, int room);
    // The lines changed: they are shown once the running action is over.
    void changed();
    // Measures the new lines, sets the scroll range and repaints, when the lines differ from
    // those shown.
    void showChanges();

    std::vector<Line> lines_;
    std::vector<wxString> shown_;  // the lines as last painted
    std::unordered_map<wxString, int> widths_;
    std::vector<Row> rows_;
    int laidOutWidth_ = -1;  // the client width the rows were made for
    bool barShown_ = false;  // the rows then needed the scroll bar
    int lineHeight_ = 0;
    int selected_ = -1;
    AfterAction show_;  // the changes shown once the action is over
    bool redraw_ = false;  // the look changed (font, selection): repaint even with the same lines
};
