// PinFuncDialog: the window of the pin-function dialog. It shows what the CPortFunc_Dlg model
// prepared and hands the user's choice back to it.
#pragma once

#include <wx/dialog.h>

class CPortFunc_Dlg;
class wxChoice;

class PinFuncDialog : public wxDialog {
public:
    // Runs the model's OnInitDialog and builds the window from it.
    PinFuncDialog(wxWindow* parent, CPortFunc_Dlg& model);

    // Runs the dialog modally; true when the user confirmed with OK.
    static bool Run(wxWindow* parent, CPortFunc_Dlg& model);

    wxChoice* functionList() const { return list_; }

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    CPortFunc_Dlg& model_;
    wxChoice* list_ = nullptr;
};
