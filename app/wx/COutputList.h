// The Output pane's message list: a plain list box the checks write their lines into, with
// its context menu.
#pragma once

#include <functional>

#include <wx/listbox.h>

#include "OutputList.h"

class COutputList : public wxListBox, public IOutputList {
public:
    explicit COutputList(wxWindow* parent);

    void clear() override;
    int add(const std::string& text) override;
    void deleteAt(int index) override;
    void insertAt(int index, const std::string& text) override;
    int count() const override;
    std::string line(int index) const override;

    // Hides the pane that holds the list ("&Hide" of the context menu).
    std::function<void()> onHide;

    // The context menu as it is shown at a right click.
    static wxMenu* MakeContextMenu();
    // Runs a command of the context menu.
    void runMenuCommand(int id);

private:
    void onContextMenu(wxContextMenuEvent& event);
};
