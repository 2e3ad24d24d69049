// The caption bar under the ribbon: an information bitmap, a message text (the current
// device and project file) and a button at the right.
#pragma once

#include <string>

#include <wx/panel.h>

class wxButton;
class wxStaticBitmap;
class wxStaticText;

class CaptionBar : public wxPanel {
public:
    CaptionBar(wxWindow* parent, int id, int buttonCommand);

    void setText(const std::string& text);
    std::string text() const;

private:
    wxStaticBitmap* bitmap_;
    wxStaticText* text_;
    wxButton* button_;
};
