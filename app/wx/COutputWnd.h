// The Output docking pane: one tab "Error" holding the message list.
#pragma once

#include <wx/panel.h>

class COutputList;
class wxNotebook;

class COutputWnd : public wxPanel {
public:
    explicit COutputWnd(wxWindow* parent);
    COutputList* list() const { return list_; }
    wxNotebook* tabs() const { return tabs_; }

private:
    wxNotebook* tabs_;
    COutputList* list_;
};
