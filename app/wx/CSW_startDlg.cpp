// The start dialog's window.
#include "CSW_startDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Shows a StartDialogModel as a modal dialog and passes the user's input back to it. A typical
// handler calls the model's matching method, then Render() copies the model's state into the
// controls; the model can ask for the same through its changed callback. rendering_ is set during
// that copy, so events it raises are not taken for input. Render() ends in Finish(), which closes
// the dialog once the model's outcome is Ok or Cancel. WxStartDialogRunner creates the dialog,
// runs it and settles an outcome still open afterwards.
CSW_startDlg* g_current = nullptr;

// The decoration at the top of the dialog.
class Banner : public wxWindow {
public:
    // Only the height is fixed; the width comes from the dialog's sizer, which expands the banner.
    explicit Banner(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(-1, 56))
    {
        Bind(wxEVT_PAINT, &Banner::onPaint, this);
    }

private:
    void onPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        const wxRect area = GetClientRect();
        dc.GradientFillLinear(area, wxColour(20, 60, 140), wxColour(120, 170, 230), wxRIGHT);
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(18).Bold().Family(wxFONTFAMILY_SWISS)));
        // Centred vertically: in an area 56 high, text 28 high starts at 14.
        dc.DrawText("KIRO Vantrix", 16, (area.height - dc.GetCharHeight()) / 2);
    }
};

wxArrayString ToArray(const std::vector<std::string>& items)
{
    wxArrayString array;
    for (const std::string& item : items)
        array.Add(wxString::FromUTF8(item));
    return array;
}

// Puts the model's list into a control; the items are only replaced when they changed, so
// an open drop-down keeps its list.
void ShowCombo(wxItemContainer& control, const StartCombo& combo)
{
    const wxArrayString items = ToArray(combo.items);
    if (control.GetStrings() != items)
        control.Set(items);
    // An index the list does not have shows as no selection: 3 is out of range for three items.
    // This comes after Set(), which drops the control's selection along with its old items.
    const int selection = combo.selection >= 0 && combo.selection < static_cast<int>(items.size()) ? combo.selection
                                                                                                   : wxNOT_FOUND;
    if (control.GetSelection() != selection)
        control.SetSelection(selection);
}

} // namespace

// Null while no dialog exists; the constructor sets it as its last step and the destructor clears
// it.
CSW_startDlg* CSW_startDlg::Current()
{
    return g_current;
}

CSW_startDlg::CSW_startDlg(wxWindow* parent, StartDialogModel& model)
    : wxDialog(parent, 310, wxString::FromUTF8(StartDialogModel::kTitle), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      model_(model)
{
    SetBackgroundColour(*wxWHITE);
    SetForegroundColour(*wxBLACK);
    // Must come before the bindings and Render(), which use the control pointers it sets.
    CreateControls();
    // The callback holds this dialog's address, so the destructor has to take it back. The model
    // is kept by reference and must outlive the dialog.
    model_.changed = [this] { Render(); };
    // Command events travel up from the controls to the dialog, so one handler serves them and
    // tells them apart by id.
    Bind(wxEVT_RADIOBUTTON, &CSW_startDlg::OnCommand, this);
    Bind(wxEVT_BUTTON, &CSW_startDlg::OnCommand, this);
    Bind(wxEVT_CHOICE, &CSW_startDlg::OnCommand, this);
    Bind(wxEVT_COMBOBOX, &CSW_startDlg::OnCommand, this);
    Bind(wxEVT_COMBOBOX_DROPDOWN, &CSW_startDlg::OnCommand, this);
    Bind(wxEVT_CLOSE_WINDOW, &CSW_startDlg::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CSW_startDlg::OnCharHook, this);
    name_->Bind(wxEVT_SET_FOCUS, &CSW_startDlg::OnNameFocus, this);
    // Only stores the text, with no Render(), since the control already shows what was typed.
    name_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (!rendering_)
            model_.nameText = name_->GetValue().utf8_string();
    });
    projects_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        // Typing only: a pick from the list arrives as its selection.
        if (rendering_ || projects_->GetSelection() != wxNOT_FOUND)
            return;
        model_.OnProjectTextChange(projects_->GetValue().utf8_string());
        Render();
    });
    Render();
    g_current = this;
}

CSW_startDlg::~CSW_startDlg()
{
    // The model lives on after the dialog, and a later changed call would otherwise render into a
    // destroyed window.
    model_.changed = nullptr;
    if (g_current == this)
        g_current = nullptr;
}

void CSW_startDlg::CreateControls()
{
    // wxRB_GROUP starts the radio group that new_, created later without the flag, joins, so
    // choosing one clears the other.
    load_ = new wxRadioButton(this, IDC_LOAD, "Load Project", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // A project may be picked from the list or its name typed.
    projects_ = new wxComboBox(this, IDC_PROJECTS, wxString(), wxDefaultPosition, wxSize(260, -1), 0, nullptr,
                               wxCB_DROPDOWN);
    delete_ = new wxButton(this, IDC_DELETE, "Delete project");
    // The label is replaced by the first Render(), as are those of start_ and version_; the lists
    // are filled there too.
    date_ = new wxStaticText(this, IDC_DATE, "date", wxDefaultPosition, wxSize(260, -1),
                             wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
    new_ = new wxRadioButton(this, IDC_NEW, "New Project");
    name_ = new wxTextCtrl(this, IDC_NAME, wxString(), wxDefaultPosition, wxSize(260, -1));
    series_ = new wxChoice(this, IDC_SERIES, wxDefaultPosition, wxSize(200, -1));
    devices_ = new wxChoice(this, IDC_DEVICE, wxDefaultPosition, wxSize(200, -1));
    packages_ = new wxChoice(this, IDC_PACKAGE, wxDefaultPosition, wxSize(200, -1));
    start_ = new wxButton(this, IDC_START, "Config Device", wxDefaultPosition, wxSize(-1, 44));
    version_ = new wxStaticText(this, IDC_VERSION, "Static", wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    version_->SetFont(wxFont(wxFontInfo(wxSize(11, 22)).FaceName("Verdana")));

    auto* loadRow = new wxBoxSizer(wxHORIZONTAL);
    loadRow->Add(load_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    loadRow->Add(projects_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    loadRow->Add(delete_, 0, wxALIGN_CENTER_VERTICAL);

    auto* newRow = new wxBoxSizer(wxHORIZONTAL);
    newRow->Add(new_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    newRow->Add(name_, 1, wxALIGN_CENTER_VERTICAL);

    // Two columns, with 6 pixels between rows and 8 between columns; the second column takes the
    // extra width.
    auto* lists = new wxFlexGridSizer(2, 6, 8);
    lists->AddGrowableCol(1);
    const auto label = [this](const char* text) { return new wxStaticText(this, wxID_ANY, text); };
    lists->Add(label("Series Name:"), 0, wxALIGN_CENTER_VERTICAL);
    lists->Add(series_, 1, wxEXPAND);
    lists->Add(label("Device Name:"), 0, wxALIGN_CENTER_VERTICAL);
    lists->Add(devices_, 1, wxEXPAND);
    lists->Add(label("Package Type:"), 0, wxALIGN_CENTER_VERTICAL);
    lists->Add(packages_, 1, wxEXPAND);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(loadRow, 0, wxEXPAND | wxBOTTOM, 6);
    body->Add(date_, 0, wxALIGN_RIGHT | wxBOTTOM, 14);
    body->Add(newRow, 0, wxEXPAND | wxBOTTOM, 8);
    body->Add(lists, 0, wxEXPAND | wxLEFT, 24);
    body->Add(start_, 0, wxEXPAND | wxTOP, 16);
    body->Add(version_, 0, wxEXPAND | wxTOP, 12);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new Banner(this), 0, wxEXPAND);
    sizer->Add(body, 1, wxEXPAND | wxALL, 16);
    SetSizerAndFit(sizer);
    SetMinSize(GetSize());
    // No OK or Cancel button: the Enter key starts nothing.
    SetDefaultItem(nullptr);
    // Keeps wx from turning Escape into a button press; OnCharHook() handles that key.
    SetEscapeId(wxID_NONE);
    CentreOnScreen();
}

void CSW_startDlg::Render()
{
    // The handlers that check this flag ignore events while the controls are being filled. It must
    // be cleared again before Finish().
    rendering_ = true;
    // A typed project name stays as typed until a pick replaces it.
    if (model_.projectText.empty())
        ShowCombo(*projects_, model_.projects);
    else if (projects_->GetValue().utf8_string() != model_.projectText)
        projects_->ChangeValue(wxString::FromUTF8(model_.projectText));
    ShowCombo(*series_, model_.series);
    ShowCombo(*devices_, model_.devices);
    ShowCombo(*packages_, model_.packages);
    // Written only when different, since setting the same text again would move the insertion
    // point while the user types.
    if (name_->GetValue().utf8_string() != model_.nameText)
        name_->ChangeValue(wxString::FromUTF8(model_.nameText));
    date_->SetLabel(wxString::FromUTF8(model_.dateText));
    version_->SetLabel(wxString::FromUTF8(model_.versionText));
    start_->SetLabel(wxString::FromUTF8(model_.startButtonText));
    load_->SetValue(model_.loadMode);
    new_->SetValue(model_.newMode);
    delete_->Enable(model_.deleteEnabled);
    series_->Enable(model_.listsEnabled);
    devices_->Enable(model_.listsEnabled);
    packages_->Enable(model_.listsEnabled);
    rendering_ = false;
    // Comes last, so the controls show the model's final state before the dialog closes.
    Finish();
}

void CSW_startDlg::Finish()
{
    // The constructor renders before ShowModal(), and EndModal() may only be called while the
    // dialog is modal. An outcome of Running leaves the dialog open.
    if (!IsModal())
        return;
    if (model_.outcome == StartDialogModel::Outcome::Ok)
        EndModal(wxID_OK);
    else if (model_.outcome == StartDialogModel::Outcome::Cancel)
        EndModal(wxID_CANCEL);
}

void CSW_startDlg::OnCommand(wxCommandEvent& event)
{
    if (rendering_)
        return;
    // Means something only for the lists and the project box; the buttons' cases do not use it.
    const int index = event.GetSelection();
    const wxEventType type = event.GetEventType();
    switch (event.GetId()) {
    case IDC_LOAD: model_.OnLoadClicked(); break;
    case IDC_NEW: model_.OnNewClicked(); break;
    case IDC_DELETE:
        TakeTypedProject();
        model_.OnDeleteClicked();
        break;
    case IDC_SERIES: model_.OnSeriesSelChange(index); break;
    case IDC_DEVICE: model_.OnDeviceSelChange(index); break;
    case IDC_PACKAGE: model_.OnPackageSelChange(index); break;
    case IDC_PROJECTS:
        // The project box sends two kinds of event under one id: opening its list, and picking an
        // entry.
        if (type == wxEVT_COMBOBOX_DROPDOWN)
            model_.OnProjectDropDown();
        else
            model_.OnProjectSelChange(index);
        break;
    case IDC_START:
        // The typed names are the model's before the start.
        model_.nameText = name_->GetValue().utf8_string();
        TakeTypedProject();
        model_.OnConfigDevice();
        break;
    default:
        // Ids not handled here go on to other handlers, and the model is not rendered since
        // nothing in it changed.
        event.Skip();
        return;
    }
    Render();
}

void CSW_startDlg::TakeTypedProject()
{
    // Start and delete act on the project box as it reads now.
    if (model_.loadMode && projects_->GetSelection() == wxNOT_FOUND)
        model_.projectText = projects_->GetValue().utf8_string();
}

void CSW_startDlg::OnNameFocus(wxFocusEvent& event)
{
    // The text control needs the event for its own focus handling, such as showing the caret.
    event.Skip();
    // Once the model is in new mode there is nothing to switch, and focus set while rendering is
    // not the user's doing.
    if (!rendering_ && !model_.newMode) {
        model_.OnNameFocus();
        Render();
    }
}

// The event is not skipped, so the default close handling does not run; the dialog ends through
// Render() and Finish(), when the model's outcome says so.
void CSW_startDlg::OnClose(wxCloseEvent&)
{
    model_.OnCancel();
    Render();
}

// The hook sees keys before the focused control does. Escape and Enter return without Skip() and
// so stop here.
void CSW_startDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        model_.OnCancel();
        Render();
        return;
    }
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
        model_.OnOk();
        return;
    }
    // Lets the remaining keys through to the text fields and to keyboard navigation.
    event.Skip();
}

// Blocks until the dialog ends; the result is left in the model's outcome, and the return value of
// ShowModal() is not used.
void WxStartDialogRunner::RunModal(StartDialogModel& model)
{
    CSW_startDlg dialog(nullptr, model);
    dialog.ShowModal();
    // Covers a modal loop that ended without the model deciding. The dialog still exists here, so
    // a changed call can still render, and Finish() then returns at once because the dialog is no
    // longer modal.
    if (model.outcome == StartDialogModel::Outcome::Running)
        model.OnCancel();
}
