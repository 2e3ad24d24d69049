// The TQ6B75x clock configurator in a real window: its controls on the view, a combo box change
// reaching the clock settings and the Clock page, and a screenshot.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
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

    ClockViewFrame window(2004);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    wxComboBox* mclk = window.combo(2004);
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "LSI");
    ASSERT_NE(view->edit(2018), nullptr);
    EXPECT_EQ(view->edit(2018)->text(), "8.000");

    // MCLK from the PLL input, the 48 MHz HSI.
    window.CloseUp(2004, 2);
    auto& family = dynamic_cast<CDev_TQ6B75x&>(*dev);
    PumpUntil([&] { return family.mclkFreq == 48e6; }, 3000);
    EXPECT_DOUBLE_EQ(family.mclkFreq, 48e6);
    const Property* mclkSel = context.grid.findItem("Clock source control", "MCLKSEL");
    ASSERT_NE(mclkSel, nullptr);
    EXPECT_EQ(mclkSel->valueText(), "PLL In");
    EXPECT_DOUBLE_EQ(view->mclkHz, 48e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "Tq6b75xClockView.png").empty());

}
