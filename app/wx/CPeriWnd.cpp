// The Peripherals docking pane.
#include "CPeriWnd.h"

#include <wx/sizer.h>

#include "PeriListBox.h"

// Passes selections and check toggles from the widget to logic_, which is constructed from list_,
// so list_ must stay declared first.
CPeriWnd::CPeriWnd(wxWindow* parent) : wxPanel(parent, wxID_ANY), list_(new PeriListBox(this)), logic_(list_)
{
    list_->onSelect = [this](int index) { logic_.OnSelChange(index); };
    list_->onToggle = [this](int index) { logic_.OnCheckChange(index); };
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, 1, wxEXPAND);
    SetSizer(sizer);
}
