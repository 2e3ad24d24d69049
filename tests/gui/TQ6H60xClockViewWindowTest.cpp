// The clock configurator of TQ6H60x in a real window: its controls on the view, a list change
// reaching the clock settings and the Clock page, and a screenshot of the PLL tree at 128 MHz.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "tq6b50/CDev_TQ6H60x.h"
#include "tq6b50/TQ6H60x_ClockTables.h"

TEST(TQ6H60xClockViewWindow, ListChangeReachesTheClockPageAndTheDrawing)
{
    HeadlessContext context;
    CDev_TQ6H60x dev;
    dev.family = "TQ6H60x";
    SetPinNames(dev, {"PA0", "PF6/XIN", "PF7/XOUT", "PF4/SXIN", "PF5/SXOUT", "VDD"});
    dev.BuildPeriList();
    // The PLL from the HSI: 256 MHz VCO, 128 MHz out; MCLK still on the LSI.
    for (const auto& [id, value] : {std::pair{tq6h60::kHsicon, 1u}, {tq6h60::kLsicon, 1u}, {tq6h60::kPllEnable, 1u},
                                    {tq6h60::kPostdiv1, 7u}, {tq6h60::kOutdiv, 1u}, {tq6h60::kClkoen, 1u},
                                    {tq6h60::kClkodiv, 1u}})
        CDev_Parent::SetFieldValue(dev.ClockBlock(), tq6h60::kClockFields, id, value);
    MakeCurrentDevice(dev);
    g_nSelPeri = dev.FindPeri("Clock");
    dev.BuildPeriGrid(&context.grid);
    dev.RecalcDerived();
    dev.RefreshPeriGrid(&context.grid);

    ClockViewFrame window(2004);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    wxComboBox* mclk = window.combo(2004);
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "LSI");

    // MCLK from the PLL output.
    window.CloseUp(2004, 3);
    PumpUntil([&] { return dev.mclkHz == 128e6; }, 3000);
    EXPECT_DOUBLE_EQ(dev.mclkHz, 128e6);
    const Property* source = context.grid.findItem("Clock control reg.", "MCLK Source");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->valueText(), "PLL Out");
    EXPECT_EQ(context.grid.findItem("Clock control reg.", "MCLK(MHz)")->valueText(), "128.000");
    EXPECT_DOUBLE_EQ(view->mclkHz, 128e6);
    EXPECT_DOUBLE_EQ(view->clkoHz, 32e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "TQ6H60xClockView.png").empty());

    g_nSelPeri = 0;
}
