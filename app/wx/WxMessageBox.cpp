// Message boxes of the desktop program.
#include "WxMessageBox.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace {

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

} // namespace

long WxMessageBox::Style(MsgIcon icon, MsgButtons buttons)
{
    return IconStyle(icon) | (buttons == MsgButtons::YesNo ? wxYES_NO : wxOK);
}

MsgAnswer WxMessageBox::Answer(int dialogResult, MsgButtons buttons)
{
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    // A question closed any other way than by "Yes" counts as "No".
    return dialogResult == wxID_YES ? MsgAnswer::Yes : MsgAnswer::No;
}

MsgAnswer WxMessageBox::show(const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxMessageDialog dialog(parent, wxString::FromUTF8(text), "Vantrix", Style(icon, buttons));
    return Answer(dialog.ShowModal(), buttons);
}
