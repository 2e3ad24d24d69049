// Message boxes of the desktop program.
#include "WxMessageBox.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// Shows a message or a Yes/No question as a modal dialog and turns the way it ended into a
// MsgAnswer. show() runs a wxMessageDialog for a plain message and hands a question to ask(),
// which runs QuestionDialog. Both pass the id that ShowModal() returns to Answer(). Nothing is
// kept between calls: each dialog lives on the stack of the call that shows it.
long IconStyle(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Stop: return wxICON_ERROR;
    case MsgIcon::Exclamation: return wxICON_EXCLAMATION;
    case MsgIcon::Information: return wxICON_INFORMATION;
    case MsgIcon::Question: return wxICON_QUESTION;
    case MsgIcon::None: break;
    }
    return wxICON_NONE;
}

constexpr const char* kTitle = "Vantrix";

// A question of the program: its text beside the icon asked for, Yes and No, the default answer's
// button focused (Return presses it). The keys answer it as its "(Y/N)" says: Y is Yes, N is No,
// in either case; Escape is No.
class QuestionDialog : public wxDialog {
public:
    QuestionDialog(wxWindow* parent, const wxString& text, long iconStyle, MsgAnswer defaultAnswer)
        : wxDialog(parent, wxID_ANY, kTitle)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (iconStyle != wxICON_NONE) {
            const wxBitmap icon =
                wxArtProvider::GetBitmap(wxArtProvider::GetMessageBoxIconId(iconStyle), wxART_MESSAGE_BOX);
            row->Add(new wxStaticBitmap(this, wxID_ANY, icon), 0, wxRIGHT, FromDIP(12));
        }
        auto* label = new wxStaticText(this, wxID_ANY, text);
        // Wrapped before SetSizerAndFit() below, so that the fitted height counts the wrapped
        // lines.
        label->Wrap(FromDIP(480));
        row->Add(label, 1, wxALIGN_CENTER_VERTICAL);

        auto* buttons = new wxStdDialogButtonSizer;
        auto* yes = new wxButton(this, wxID_YES);
        auto* no = new wxButton(this, wxID_NO);
        buttons->AddButton(yes);
        buttons->AddButton(no);
        buttons->Realize();
        wxButton* const byDefault = defaultAnswer == MsgAnswer::No ? no : yes;
        byDefault->SetDefault();
        // Escape then works as a press of the No button.
        SetEscapeId(wxID_NO);

        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(row, 1, wxEXPAND | wxALL, FromDIP(16));
        sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
        SetSizerAndFit(sizer);
        CentreOnParent();
        byDefault->SetFocus();

        // A wxDialog does not end by itself on Yes, as its affirmative id is wxID_OK unless set.
        // Both handlers end it with the button's own id, which Answer() compares.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); }, wxID_YES);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); }, wxID_NO);
        // The hook sees a key before the focused button does, so the letters answer wherever the
        // focus is.
        Bind(wxEVT_CHAR_HOOK, &QuestionDialog::OnKey, this);
    }

private:
    void OnKey(wxKeyEvent& event)
    {
        // Shift is masked out so that Shift+Y still answers, while Ctrl+Y or Alt+N goes on to the
        // toolkit.
        const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
        const int key = event.GetKeyCode();
        if (modifiers == wxMOD_NONE && (key == 'Y' || key == 'y')) {
            EndModal(wxID_YES);
        } else if (modifiers == wxMOD_NONE && (key == 'N' || key == 'n')) {
            EndModal(wxID_NO);
        } else {
            // Return, Escape and Tab must pass on, or the default button, the escape id and the
            // focus moves would stop working.
            event.Skip();
        }
    }
};

} // namespace

long WxMessageBox::Style(MsgIcon icon, MsgButtons buttons)
{
    return IconStyle(icon) | (buttons == MsgButtons::YesNo ? wxYES_NO : wxOK);
}

MsgAnswer WxMessageBox::Answer(int dialogResult, MsgButtons buttons)
{
    // A message has one answer, even when it is dismissed with Escape.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    // A question closed any other way than by "Yes" counts as "No".
    return dialogResult == wxID_YES ? MsgAnswer::Yes : MsgAnswer::No;
}

MsgAnswer WxMessageBox::show(const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    // This path names no default answer, so Return means Yes; a caller that wants No focused uses
    // ask().
    if (buttons == MsgButtons::YesNo)
        return ask(text, icon, MsgAnswer::Yes);
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxMessageDialog dialog(parent, wxString::FromUTF8(text), kTitle, Style(icon, buttons));
    return Answer(dialog.ShowModal(), buttons);
}

MsgAnswer WxMessageBox::ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    QuestionDialog question(parent, wxString::FromUTF8(text), IconStyle(icon), defaultAnswer);
    return Answer(question.ShowModal(), MsgButtons::YesNo);
}
