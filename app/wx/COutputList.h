// The Output pane's message list: the lines the checks write, drawn in a scrolled window of
// its own (both scroll bars), with its context menu. The changes of one action (the checks
// clear the list and write it again) are shown together once the action is over: the scroll
// range is set once and the list repainted once, only when its lines differ from those shown.
// It never asks the window around it for a new layout.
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

    // The context menu as it is shown at a right click.
    static wxMenu* MakeContextMenu();
    // Runs a command of the context menu.
    void runMenuCommand(int id);

private:
    struct Line {
        wxString text;
        int width = -1;  // -1 until measured
    };

    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    // The width of a line's text; texts already measured in this font are not measured again.
    int widthOf(const wxString& text);
    // The lines changed: they are shown once the running action is over.
    void changed();
    // Measures the new lines, sets the scroll range and repaints, when the lines differ from
    // those shown.
    void showChanges();

    std::vector<Line> lines_;
    std::vector<wxString> shown_;  // the lines as last painted
    std::unordered_map<wxString, int> widths_;
    int lineHeight_ = 0;
    int selected_ = -1;
    AfterAction show_;  // the changes shown once the action is over
    bool redraw_ = false;  // the look changed (font, selection): repaint even with the same lines
};
