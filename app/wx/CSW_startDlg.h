// CSW_startDlg: the start dialog's window. It shows a StartDialogModel (load or create a
// project for a series, device and package) and forwards every control event to it; the
// model decides, this window only renders its state and ends when the model has an outcome.
#pragma once

#include <wx/dialog.h>

#include "CTQx_VtxApp.h"
#include "StartDialogModel.h"

class wxButton;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CSW_startDlg : public wxDialog {
public:
    CSW_startDlg(wxWindow* parent, StartDialogModel& model);
    ~CSW_startDlg() override;

    // Shows the model's state in the controls.
    void Render();

    // Control ids, as the dialog has always had them.
    enum {
        IDC_START = 1002,
        IDC_DELETE = 1004,
        IDC_DATE = 1009,
        IDC_SERIES = 1010,
        IDC_DEVICE = 1011,
        IDC_PACKAGE = 1012,
        IDC_VERSION = 1005,
        IDC_PROJECTS = 1027,
        IDC_NAME = 1028,
        IDC_NEW = 1029,
        IDC_LOAD = 1030,
    };

    wxComboBox* projectList() const { return projects_; }
    wxChoice* seriesList() const { return series_; }
    wxChoice* deviceList() const { return devices_; }
    wxChoice* packageList() const { return packages_; }
    wxTextCtrl* nameBox() const { return name_; }
    wxButton* startButton() const { return start_; }
    wxButton* deleteButton() const { return delete_; }
    wxRadioButton* loadRadio() const { return load_; }
    wxRadioButton* newRadio() const { return new_; }
    wxStaticText* dateText() const { return date_; }
    wxStaticText* versionText() const { return version_; }

    // The dialog open now, nullptr when none (scripted tests answer it).
    static CSW_startDlg* Current();

private:
    void CreateControls();
    void Finish();
    void TakeTypedProject();
    void OnCommand(wxCommandEvent& event);
    void OnNameFocus(wxFocusEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);

    StartDialogModel& model_;
    wxRadioButton* load_ = nullptr;
    wxRadioButton* new_ = nullptr;
    wxComboBox* projects_ = nullptr;
    wxButton* delete_ = nullptr;
    wxStaticText* date_ = nullptr;
    wxTextCtrl* name_ = nullptr;
    wxChoice* series_ = nullptr;
    wxChoice* devices_ = nullptr;
    wxChoice* packages_ = nullptr;
    wxButton* start_ = nullptr;
    wxStaticText* version_ = nullptr;
    bool rendering_ = false;
};

// Runs the start dialog window modally for the application object.
class WxStartDialogRunner : public IStartDialogRunner {
public:
    void RunModal(StartDialogModel& model) override;
};
