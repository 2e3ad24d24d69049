// The Peripherals docking pane: the peripheral list widget and the list logic that drives it.
#pragma once

#include <wx/panel.h>

#include "CPeriList.h"

class PeriListBox;

class CPeriWnd : public wxPanel {
public:
    explicit CPeriWnd(wxWindow* parent);

    // What the device model refreshes after its checks.
    CPeriList* periList() { return &logic_; }
    PeriListBox* listBox() const { return list_; }

private:
    PeriListBox* list_;
    CPeriList logic_;
};
