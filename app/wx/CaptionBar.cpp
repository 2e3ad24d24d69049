// The caption bar under the ribbon.
#include "CaptionBar.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// Builds a one-row panel of icon, message and button; the panel owns these children and deletes
// them with itself. Clicks carry buttonCommand as their id and propagate to the parent window.
CaptionBar::CaptionBar(wxWindow* parent, int id, int buttonCommand) : wxPanel(parent, id)
{
    // A light bar whatever the desktop theme's tooltip colours are.
    SetBackgroundColour(wxColour(255, 251, 222));
    bitmap_ = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER, wxSize(16, 16)));
    bitmap_->SetToolTip("Important\nHere is an informational message for the user.");
    text_ = new wxStaticText(this, wxID_ANY, "This is a caption bar where a message can be presented to the user.");
    text_->SetForegroundColour(*wxBLACK);
    button_ = new wxButton(this, buttonCommand, wxString(), wxDefaultPosition, wxSize(24, -1), wxBU_EXACTFIT);
    button_->SetToolTip("Click here to see more options");

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(bitmap_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    // Proportion 1 gives the text all spare width, which keeps the button at the right edge.
    sizer->Add(text_, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    sizer->Add(button_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    SetSizer(sizer);
}

void CaptionBar::setText(const std::string& text)
{
    // SetLabelText escapes ampersands, so "A&B" shows literally instead of underlining B; bytes
    // that are not valid UTF-8 give an empty label.
    text_->SetLabelText(wxString::FromUTF8(text));
    Layout();
}

std::string CaptionBar::text() const
{
    // Undoes the escaping, so "A&B" comes back unchanged.
    return text_->GetLabelText().utf8_string();
}
