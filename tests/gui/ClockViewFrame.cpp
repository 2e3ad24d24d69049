// Helper of the GUI tests: the clock view of the current device in a frame of its own (kept apart
// from GuiSupport.cpp, whose X11 headers clash with the drawing types of the clock view).
#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include "ClockViewWindow.h"
#include "DocumentViews.h"
#include "GuiSupport.h"

ClockViewFrame::ClockViewFrame(int firstCombo)
{
    frame_ = new wxFrame(nullptr, wxID_ANY, "Clock", wxPoint(0, 0), wxSize(1400, 950));
    documents_ = new wxAuiNotebook(frame_, wxID_ANY);
    InstallDocumentViews(documents_);
    frame_->Show();
    frame_->Raise();
    PumpEvents(100);
    if (!ShowClockView(documents_))
        return;
    view_ = dynamic_cast<ClockViewWindow*>(documents_->GetPage(0));
    if (view_)
        PumpUntil([&] { return view_->combo(firstCombo) != nullptr; });
}

ClockViewFrame::~ClockViewFrame()
{
    if (view_)
        documents_->DeletePage(0);
    RemoveDocumentViews();
    frame_->Destroy();
    PumpEvents(100);
}

wxComboBox* ClockViewFrame::combo(int id) const
{
    return view_ ? dynamic_cast<wxComboBox*>(view_->controlWindow(id)) : nullptr;
}

void ClockViewFrame::CloseUp(int id, int index) const
{
    wxComboBox* box = combo(id);
    if (!box)
        return;
    box->SetSelection(index);
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, id);
    closeUp.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(closeUp);
}
