// The Output docking pane.
#include "COutputWnd.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

#include "COutputList.h"

// Fills the panel with a notebook, tabs at the bottom, around the list; wx parents free both, so
// the pane deletes neither.
COutputWnd::COutputWnd(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    tabs_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    list_ = new COutputList(tabs_);
    tabs_->AddPage(list_, "Error", true);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(tabs_, 1, wxEXPAND);
    SetSizer(sizer);
}
