// The clock configurator of a table-driven family in a real window: its controls on the view,
// a change made in a combo box reaching the clock settings and the Clock page, and a screenshot.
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
#include "table_driven/TableDrivenFamily.h"

TEST(TableDrivenClockViewWindow, ComboChangeReachesTheClockPageAndTheDrawing)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ4D35x"));
    ASSERT_NE(dev, nullptr);
    dev->family = "TQ4D35x";
    SetPinNames(*dev, {"PA0", "PC12/XIN", "PC13/XOUT", "PD0/SXIN", "PD1/SXOUT", "VDD"});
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

    // MCLK from the 8 MHz crystal.
    mclk->SetSelection(3);
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, 2004);
    closeUp.SetEventObject(mclk);
    mclk->GetEventHandler()->ProcessEvent(closeUp);
    auto& td = dynamic_cast<TableDrivenFamily&>(*dev);
    PumpUntil([&] { return td.freq[kMclk] == 8e6; }, 3000);
    EXPECT_DOUBLE_EQ(td.freq[kMclk], 8e6);
    const Property* mclkSel = context.grid.findItem("Clock source control", "MCLKSEL");
    ASSERT_NE(mclkSel, nullptr);
    EXPECT_EQ(mclkSel->valueText(), "HSE");
    EXPECT_DOUBLE_EQ(view->hclkHz, 8e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(frame, "TableDrivenClockView.png").empty());

    documents->DeletePage(0);
    RemoveDocumentViews();
    frame->Destroy();
    PumpEvents(100);
}
