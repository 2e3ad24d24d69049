// The Output pane's message list: the lines the checks write, drawn in a scrolled window of
// its own (both scroll bars), with its context menu. A change of its lines repaints the list
// and adjusts its scroll range; it never asks the window around it for a new layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/scrolwin.h>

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
        int width = 0;
    };

    void onPaint(wxPaintEvent& event);
    void onLeftDown(wxMouseEvent& event);
    void onContextMenu(wxContextMenuEvent& event);
    Line make(const std::string& text) const;
    // The widest line's text, measured over all lines.
    int Widest() const;
    // Scroll range from the lines; the lines are then repainted.
    void changed();

    std::vector<Line> lines_;
    int lineHeight_ = 0;
    int widest_ = 0;  // the widest line's text, kept as lines come and go
    int selected_ = -1;
};
