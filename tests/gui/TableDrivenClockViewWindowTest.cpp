// The clock configurator of a table-driven family in a real window: its controls on the view,
// a change made in a combo box reaching the clock settings and the Clock page, and a screenshot.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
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

    ClockViewFrame window(2004);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    wxComboBox* mclk = window.combo(2004);
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "LSI");

    // MCLK from the 8 MHz crystal.
    window.CloseUp(2004, 3);
    auto& td = dynamic_cast<TableDrivenFamily&>(*dev);
    PumpUntil([&] { return td.freq[kMclk] == 8e6; }, 3000);
    EXPECT_DOUBLE_EQ(td.freq[kMclk], 8e6);
    const Property* mclkSel = context.grid.findItem("Clock source control", "MCLKSEL");
    ASSERT_NE(mclkSel, nullptr);
    EXPECT_EQ(mclkSel->valueText(), "HSE");
    EXPECT_DOUBLE_EQ(view->hclkHz, 8e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "TableDrivenClockView.png").empty());

}
