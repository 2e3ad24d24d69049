// PinFuncDialog: the pin-function dialog's window.
#include "PinFuncDialog.h"

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "CPortFunc_Dlg.h"

namespace {

// Control 1018, the function list.
constexpr int kFunctionListId = 1018;

} // namespace

PinFuncDialog::PinFuncDialog(wxWindow* parent, CPortFunc_Dlg& model)
    : wxDialog(parent, wxID_ANY, wxString(), wxPoint(model.x, model.y), wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      model_(model)
{
    model_.OnInitDialog();
    SetTitle(wxString::FromUTF8(model_.caption));

    list_ = new wxChoice(this, kFunctionListId);
    list_->SetMinSize(wxSize(ConvertDialogToPixels(wxSize(104, -1)).GetWidth(), -1));
    for (const std::string& name : model_.functions)
        list_->Append(wxString::FromUTF8(name));
    list_->SetSelection(model_.selection);

    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
    ok->SetDefault();
    const int gap = ConvertDialogToPixels(wxSize(7, 7)).GetWidth();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(list_, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    row->Add(ok, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, gap);
    row->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    SetSizerAndFit(row);

    // Placed beside the click even when that is partly off the screen. The toolkit makes every
    // dialog one that its window system centres on the parent as it maps it, whatever place was
    // asked: this one keeps the place it is given.
    // wx took the place as asked already and moves the window only to another.
    gtk_window_set_position(GTK_WINDOW(GetHandle()), GTK_WIN_POS_NONE);
    gtk_window_move(GTK_WINDOW(GetHandle()), model_.x, model_.y);

    Bind(wxEVT_BUTTON, &PinFuncDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &PinFuncDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &PinFuncDialog::OnClose, this);
}

bool PinFuncDialog::Run(wxWindow* parent, CPortFunc_Dlg& model)
{
    PinFuncDialog dialog(parent, model);
    return dialog.ShowModal() == wxID_OK && model.result == CPortFunc_Dlg::IDOK;
}

void PinFuncDialog::OnOk(wxCommandEvent&)
{
    model_.Select(list_->GetSelection());
    model_.OnOK();
    EndModal(wxID_OK);
}

void PinFuncDialog::OnCancel(wxCommandEvent&)
{
    model_.OnCancel();
    EndModal(wxID_CANCEL);
}

void PinFuncDialog::OnClose(wxCloseEvent&)
{
    model_.OnCancel();
    EndModal(wxID_CANCEL);
}
