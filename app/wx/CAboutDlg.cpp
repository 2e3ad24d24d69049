// The About box.
#include "CAboutDlg.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "AppContext.h"
#include "TextUtil.h"

// Builds the About box from nested sizers, with the icon beside a column of text lines and the OK
// button below. The version and date texts come from static functions, so they can be had without
// opening a window. Centring comes last because it needs the fitted size.
CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "About TQx_Vtx")
{
    auto* icon = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX));
    auto* lines = new wxBoxSizer(wxVERTICAL);
    lines->Add(new wxStaticText(this, 1019, wxString::FromUTF8(VersionLine())), 0, wxBOTTOM, 4);
    lines->Add(new wxStaticText(this, 1020, wxString::FromUTF8(DateLine())), 0, wxBOTTOM, 4);
    lines->Add(new wxStaticText(this, wxID_ANY, "KIRO 32-bit MCU tools"), 0, wxBOTTOM, 4);
    lines->Add(new wxStaticText(this, wxID_ANY, "KIRO Semiconductor"), 0);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(icon, 0, wxALL, 10);
    top->Add(lines, 1, wxALL, 10);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, 1, wxEXPAND);
    sizer->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 10);
    SetSizerAndFit(sizer);
    CentreOnParent();
}

std::string CAboutDlg::VersionLine()
{
    return Sprintf("Code Generator V%s", kProgramVersion);
}

std::string CAboutDlg::DateLine()
{
    // The width of 2 pads single digits with a blank, so 5 March 2024 would read "2024. 3. 5".
    return "Release date " + Sprintf("%d.%2d.%2d", kReleaseYear, kReleaseMonth, kReleaseDay);
}
