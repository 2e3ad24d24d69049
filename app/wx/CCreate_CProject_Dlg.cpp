// The create-project dialog's window.
#include "CCreate_CProject_Dlg.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Shows a CreateProjectDialogModel in a modal window and feeds the user's input back into it.
// OnCommand receives the bound control events, passes each to the model and, except while text is
// being typed, calls Render to copy the model's state back into the controls. The model decides
// whether OK may close the dialog. This pointer gives outside code the open dialog; it is set at
// the end of construction and cleared on destruction.
CCreate_CProject_Dlg* g_current = nullptr;

// The position in this array is the model's IDE number, and radios_ uses the same order.
// Reordering one without the other would select the wrong toolchain.
constexpr int kRadioIds[4] = {CCreate_CProject_Dlg::IDC_KEIL, CCreate_CProject_Dlg::IDC_IAR,
                              CCreate_CProject_Dlg::IDC_ECLIPSE, CCreate_CProject_Dlg::IDC_VSCODE};

// Gives -1 for an id that is no toolchain radio, which OnCommand uses to pass on to its other
// cases.
int IdeOfRadio(int id)
{
    for (int ide = 0; ide < 4; ++ide)
        if (kRadioIds[ide] == id)
            return ide;
    return -1;
}

} // namespace

CCreate_CProject_Dlg* CCreate_CProject_Dlg::Current()
{
    return g_current;
}

// The handlers are bound on the dialog itself, which works because command events travel up from
// child controls to their parents. The controls must exist before Render fills them.
CCreate_CProject_Dlg::CCreate_CProject_Dlg(wxWindow* parent, CreateProjectDialogModel& model)
    : wxDialog(parent, 318, "Create C-Project Dialog"), model_(model)
{
    CreateControls();
    Bind(wxEVT_RADIOBUTTON, &CCreate_CProject_Dlg::OnCommand, this);
    Bind(wxEVT_BUTTON, &CCreate_CProject_Dlg::OnCommand, this);
    Bind(wxEVT_COMBOBOX, &CCreate_CProject_Dlg::OnCommand, this);
    Bind(wxEVT_COMBOBOX_DROPDOWN, &CCreate_CProject_Dlg::OnCommand, this);
    Bind(wxEVT_TEXT, &CCreate_CProject_Dlg::OnCommand, this);
    Render();
    g_current = this;
}

CCreate_CProject_Dlg::~CCreate_CProject_Dlg()
{
    // Clears the pointer only if it still refers to this dialog, so destroying an older one does
    // not hide a newer one.
    if (g_current == this)
        g_current = nullptr;
}

void CCreate_CProject_Dlg::CreateControls()
{
    auto* toolchain = new wxStaticBoxSizer(wxVERTICAL, this, "Targte Compiler / Environment");
    wxWindow* box = toolchain->GetStaticBox();
    // wxRB_GROUP starts the group; the later radio buttons join it, so choosing one clears the
    // others.
    radios_[0] = new wxRadioButton(box, IDC_KEIL, "KEIL", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    radios_[1] = new wxRadioButton(box, IDC_IAR, "IAR");
    versions_ = new wxComboBox(box, IDC_IAR_VERSION, wxString(), wxDefaultPosition, wxSize(90, -1), 0, nullptr,
                               wxCB_READONLY | wxCB_DROPDOWN);
    radios_[2] = new wxRadioButton(box, IDC_ECLIPSE, "Eclipse");
    // The VS Code toolchain is reached only through a stored choice, never by the user.
    radios_[3] = new wxRadioButton(box, IDC_VSCODE, "VS Code");
    // Hidden but still created, because Render indexes all four radios and a stored choice of IDE
    // 3 needs a button to set.
    radios_[3]->Hide();
    radios_[3]->Disable();
    auto* iarRow = new wxBoxSizer(wxHORIZONTAL);
    iarRow->Add(radios_[1], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    iarRow->Add(versions_, 0, wxALIGN_CENTER_VERTICAL);
    toolchain->Add(radios_[0], 0, wxALL, 4);
    toolchain->Add(iarRow, 0, wxALL, 4);
    toolchain->Add(radios_[2], 0, wxALL, 4);
    toolchain->Add(radios_[3], 0, wxALL, 4);

    auto* project = new wxStaticBoxSizer(wxVERTICAL, this, "Target Project");
    wxWindow* projectBox = project->GetStaticBox();
    name_ = new wxTextCtrl(projectBox, IDC_NAME, wxString(), wxDefaultPosition, wxSize(320, -1));
    name_->SetMaxLength(CreateProjectDialogModel::kMaxNameLength);
    folder_ = new wxTextCtrl(projectBox, IDC_FOLDER, wxString(), wxDefaultPosition, wxSize(320, -1));
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(projectBox, wxID_ANY, "Project Name"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    nameRow->Add(name_, 1, wxALIGN_CENTER_VERTICAL);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    folderRow->Add(new wxButton(projectBox, IDC_PICK_FOLDER, "Folder"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    folderRow->Add(folder_, 1, wxALIGN_CENTER_VERTICAL);
    project->Add(nameRow, 0, wxEXPAND | wxALL, 4);
    project->Add(folderRow, 0, wxEXPAND | wxALL, 4);

    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, "Cancel"));
    buttons->Realize();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(toolchain, 0, wxEXPAND | wxALL, 10);
    sizer->Add(project, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(sizer);
    CentreOnParent();
}

// Copies the model into the controls. Values that already match are left alone, so an unchanged
// text keeps its caret position.
void CCreate_CProject_Dlg::Render()
{
    // While this is set, OnCommand drops events, so filling the controls cannot come back as user
    // input.
    rendering_ = true;
    for (int ide = 0; ide < 4; ++ide)
        if (ide == model_.Ide())
            radios_[ide]->SetValue(true);
    wxArrayString versions;
    for (const std::string& v : model_.Versions())
        versions.Add(wxString::FromUTF8(v));
    // Refilling discards the selection, which is why the selection is set afterwards. Skipping an
    // identical list also avoids rebuilding it while the user has it open.
    if (versions_->GetStrings() != versions)
        versions_->Set(versions);
    versions_->SetSelection(model_.VersionSelection());
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT.
    if (name_->GetValue().utf8_string() != model_.Name())
        name_->ChangeValue(wxString::FromUTF8(model_.Name()));
    if (folder_->GetValue().utf8_string() != model_.Folder())
        folder_->ChangeValue(wxString::FromUTF8(model_.Folder()));
    rendering_ = false;
}

// When the model refuses, the dialog stays open and is redrawn, since Ok() may have changed the
// model's state.
void CCreate_CProject_Dlg::OnOk()
{
    if (model_.Ok())
        EndModal(wxID_OK);
    else
        Render();
}

void CCreate_CProject_Dlg::PickFolder()
{
    wxDirDialog picker(this, wxDirSelectorPromptStr, wxString::FromUTF8(model_.FolderPickerStart()),
                       wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    // Cancelling the picker leaves the model's folder as it was.
    if (picker.ShowModal() == wxID_OK) {
        model_.FolderPicked(picker.GetPath().utf8_string());
        Render();
    }
}

void CCreate_CProject_Dlg::OnCommand(wxCommandEvent& event)
{
    if (rendering_)
        return;
    const int id = event.GetId();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_RADIOBUTTON && IdeOfRadio(id) >= 0) {
        model_.SelectIde(IdeOfRadio(id));
    } else if (id == IDC_IAR_VERSION && type == wxEVT_COMBOBOX_DROPDOWN) {
        // The Render at the end then shows the versions the model now offers, just as the list
        // drops down.
        model_.OpenVersionList();
    } else if (id == IDC_IAR_VERSION && type == wxEVT_COMBOBOX) {
        model_.SelectVersion(event.GetSelection());
    } else if (id == IDC_NAME && type == wxEVT_TEXT) {
        // Returns without rendering, so the text is not rewritten under the user's cursor while
        // typing.
        model_.SetName(name_->GetValue().utf8_string());
        return;
    } else if (id == IDC_FOLDER && type == wxEVT_TEXT) {
        model_.SetFolder(folder_->GetValue().utf8_string());
        return;
    } else if (id == IDC_PICK_FOLDER) {
        PickFolder();
        return;
    } else if (id == wxID_OK) {
        // The event is not skipped here: wxDialog's own OK handling would close the window even
        // when the model refuses.
        OnOk();
        return;
    } else {
        // Cancel closes without touching the application's settings.
        event.Skip();
        return;
    }
    Render();
}

bool WxCreateProjectDialogRunner::run(CreateProjectDialogModel& model)
{
    // The dialog lives on the stack, so its destructor has reset Current() by the time the caller
    // gets the result. Without an application object it opens with no parent.
    CCreate_CProject_Dlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, model);
    return dialog.ShowModal() == wxID_OK;
}
