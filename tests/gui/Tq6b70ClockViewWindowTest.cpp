// The TQ6B70x clock configurator in a real window: its controls with the 48 MHz HSI texts, a combo
// box change reaching the clock fields and the Clock page, the shown frequencies in MHz, and a
// screenshot of the tree at 48 MHz with the clock output at 1/6.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "pll/PllFamily.h"

TEST(Tq6b70ClockViewWindow, ComboChangeReachesTheClockFieldsAndThePage)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ6B70x"));
    ASSERT_NE(dev, nullptr);
    dev->family = "TQ6B70x";
    SetPinNames(*dev, {"PF1/(SDA1)/XIN", "PF0/(SCL1)/XOUT/ISEG10", "PF4/CLKO/R-SET", "PA2/EC12/AN2/AVREF/CP0", "VDD"});
    dev->BuildPeriList();
    auto& pll = dynamic_cast<PllFamily&>(*dev);
    pll.oscEnable |= PllFamily::kHsiOn | PllFamily::kPllOn;
    pll.pllInSel = 1;
    pll.pllOutHz = 48e6;
    pll.clkoEnable = 1;
    pll.clkoDiv = 2;
    dev->SelectPinFunc(3, "CLKO");
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Clock");
    ShellSequences::PeripheralSelected();

    ClockViewFrame window(2004);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    wxComboBox* mclk = window.combo(2004);
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "LSI(500K)");
    wxComboBox* pllIn = window.combo(2005);
    ASSERT_NE(pllIn, nullptr);
    EXPECT_EQ(pllIn->GetValue(), "HSI/2(24MHz)");
    ASSERT_NE(view->edit(2006), nullptr);
    EXPECT_EQ(view->edit(2006)->text(), "48.000");

    // MCLK from the PLL output: 48 MHz out of HSI / 2.
    window.CloseUp(2004, 7);
    PumpUntil([&] { return pll.mclkHz == 48e6; }, 3000);
    EXPECT_DOUBLE_EQ(pll.mclkHz, 48e6);
    EXPECT_EQ(pll.pllCon, 0x00070F00u);
    const Property* shown = context.grid.findItem("MCLK OSC", "MCLK (MHz)");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->valueText(), "48.000");
    EXPECT_DOUBLE_EQ(view->mclkHz, 48.0) << "in MHz";
    EXPECT_DOUBLE_EQ(view->clkoHz, 8.0);
    EXPECT_TRUE(context.messageTexts().empty());
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "Tq6b70ClockView.png").empty());

}
