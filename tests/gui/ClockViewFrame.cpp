// Helpers of the GUI tests: a PLL-family device, and the clock view of the current device in a
// frame of its own (kept apart from GuiSupport.cpp, whose X11 headers clash with the drawing
// types of the clock view).
#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include "ClockViewWindow.h"
#include "DocumentViews.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "TestSupport.h"

std::unique_ptr<CDev_Parent> MakeTq6b60x()
{
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ6B60x"));
    if (dev) {
        dev->family = "TQ6B60x";
        SetPinNames(*dev, {"PF1/SDA1/XIN", "PF0/SCL1/XOUT", "PF4/CLKO", "PA2/AN2/AVREF", "VDD"});
        dev->BuildPeriList();
    }
    return dev;
}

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
