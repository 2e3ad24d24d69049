// The TQ6B75x clock configurator in a real window: its controls on the view, a combo box change
// reaching the clock settings and the Clock page, and a screenshot.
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
#include "settings_block/CDev_TQ6B75x.h"

TEST(Tq6b75xClockViewWindow, ComboChangeReachesTheClockPageAndTheDrawing)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ6B75x"));
    ASSERT_NE(dev, nullptr);
    dev->family = "TQ6B75x";
    SetPinNames(*dev, {"PA0", "PC14/SXIN", "PC15/SXOUT", "PF0/CLKO/XIN", "PF1/XOUT", "VDD"});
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
    PumpUntil([&] { return view->combo(2004) != nullptr; });
    auto* mclk = dynamic_cast<wxComboBox*>(view->controlWindow(2004));
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "LSI");
    ASSERT_NE(view->edit(2018), nullptr);
    EXPECT_EQ(view->edit(2018)->text(), "8.000");

    // MCLK from the PLL input, the 48 MHz HSI.
    mclk->SetSelection(2);
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, 2004);
    closeUp.SetEventObject(mclk);
    mclk->GetEventHandler()->ProcessEvent(closeUp);
    auto& family = dynamic_cast<CDev_TQ6B75x&>(*dev);
    PumpUntil([&] { return family.mclkFreq == 48e6; }, 3000);
    EXPECT_DOUBLE_EQ(family.mclkFreq, 48e6);
    const Property* mclkSel = context.grid.findItem("Clock source control", "MCLKSEL");
    ASSERT_NE(mclkSel, nullptr);
    EXPECT_EQ(mclkSel->valueText(), "PLL In");
    EXPECT_DOUBLE_EQ(view->mclkHz, 48e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(frame, "Tq6b75xClockView.png").empty());

    documents->DeletePage(0);
    RemoveDocumentViews();
    frame->Destroy();
    PumpEvents(100);
}
