// CCreate_CProject_Dlg: the create-project dialog's window (toolchain, IAR version, project
// name, target folder). It shows a CreateProjectDialogModel and forwards the user's actions to
// it; the model keeps the dialog's rules.
#pragma once

#include <wx/dialog.h>

#include "CreateProjectDialogModel.h"

class wxButton;
class wxComboBox;
class wxRadioButton;
class wxTextCtrl;

class CCreate_CProject_Dlg : public wxDialog {
public:
    CCreate_CProject_Dlg(wxWindow* parent, CreateProjectDialogModel& model);
    ~CCreate_CProject_Dlg() override;

    enum {
        IDC_KEIL = 1021,
        IDC_IAR = 1022,
        IDC_VSCODE = 1023,
        IDC_NAME = 1024,
        IDC_FOLDER = 1025,
        IDC_PICK_FOLDER = 1026,
        IDC_ECLIPSE = 1027,
        IDC_IAR_VERSION = 1032,
    };

    void Render();
    // What the buttons do.
    void OnOk();
    void PickFolder();

    wxRadioButton* radio(int ide) const { return radios_[ide]; }
    wxComboBox* versionList() const { return versions_; }
    wxTextCtrl* nameBox() const { return name_; }
    wxTextCtrl* folderBox() const { return folder_; }

    // The dialog open now, nullptr when none (scripted tests answer it).
    static CCreate_CProject_Dlg* Current();

private:
    void CreateControls();
    void OnCommand(wxCommandEvent& event);

    CreateProjectDialogModel& model_;
    wxRadioButton* radios_[4] = {};
    wxComboBox* versions_ = nullptr;
    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* folder_ = nullptr;
    bool rendering_ = false;
};

// Runs the create-project dialog modally for the generation command.
class WxCreateProjectDialogRunner : public ICreateProjectDialog {
public:
    bool run(CreateProjectDialogModel& model) override;
};
