// The clock configurator of TQ6B50x in a real window: its controls on the view, a change made
// in a combo box reaching the clock settings and the Clock page, and a screenshot.
#include <gtest/gtest.h>

#include <memory>

#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "DocumentViews.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "tq6b50/Tq6b50Family.h"

TEST(Tq6b50ClockViewWindow, ComboChangeReachesTheClockPageAndTheDrawing)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ6B50x"));
    ASSERT_NE(dev, nullptr);
    SetPinNames(*dev, {"PA0", "PF0/XOUT", "PF1/XIN", "PF2/SXIN", "PF3/SXOUT", "PF4/CLKO", "VDD"});
    dev->BuildPeriList();
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Clock");
    dev->BuildPeriGrid(&context.grid);
    dev->RecalcDerived();
    dev->RefreshPeriGrid(&context.grid);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Clock", wxPoint(0, 0), wxSize(1400, 950));
    auto* documents = new wxAuiNotebook(frame, wxID_ANY);
    InstallDocumentViews(documents);
    frame->Show();
    PumpEvents(100);
    ASSERT_TRUE(ShowClockView(documents));
    auto* view = dynamic_cast<ClockViewWindow*>(documents->GetPage(0));
    ASSERT_NE(view, nullptr);
    PumpUntil([&] { return view->combo(2003) != nullptr; });
    auto* hirc = dynamic_cast<wxComboBox*>(view->controlWindow(2003));
    ASSERT_NE(hirc, nullptr);
    EXPECT_EQ(hirc->GetValue(), "OFF");

    // The internal oscillator on: MCLK 40 MHz.
    hirc->SetSelection(1);
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, 2003);
    closeUp.SetEventObject(hirc);
    hirc->GetEventHandler()->ProcessEvent(closeUp);
    auto& family = dynamic_cast<Tq6b50Family&>(*dev);
    PumpUntil([&] { return family.MclkHz() == 40e6; }, 3000);
    EXPECT_DOUBLE_EQ(family.MclkHz(), 40e6);
    const Property* hircen = context.grid.findItem("External Oscillator", "HIRCEN");
    ASSERT_NE(hircen, nullptr);
    EXPECT_EQ(hircen->valueText(), "Enable");
    EXPECT_DOUBLE_EQ(view->mclkHz, 40e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(frame, "Tq6b50ClockView.png").empty());

    documents->DeletePage(0);
    RemoveDocumentViews();
    frame->Destroy();
    PumpEvents(100);
}
