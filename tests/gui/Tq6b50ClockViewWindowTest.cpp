// The clock configurator of TQ6B50x in a real window: its controls on the view, a change made
// in a combo box reaching the clock settings and the Clock page, and a screenshot.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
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

    ClockViewFrame window(2003);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    wxComboBox* hirc = window.combo(2003);
    ASSERT_NE(hirc, nullptr);
    EXPECT_EQ(hirc->GetValue(), "OFF");

    // The internal oscillator on: MCLK 40 MHz.
    window.CloseUp(2003, 1);
    auto& family = dynamic_cast<Tq6b50Family&>(*dev);
    PumpUntil([&] { return family.MclkHz() == 40e6; }, 3000);
    EXPECT_DOUBLE_EQ(family.MclkHz(), 40e6);
    const Property* hircen = context.grid.findItem("External Oscillator", "HIRCEN");
    ASSERT_NE(hircen, nullptr);
    EXPECT_EQ(hircen->valueText(), "Enable");
    EXPECT_DOUBLE_EQ(view->mclkHz, 40e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "Tq6b50ClockView.png").empty());

}
