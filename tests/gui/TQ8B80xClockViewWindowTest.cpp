// The clock configurator of TQ8B80x in a real window: its twelve controls on the view, the
// crystal list clear of the drawing, a list change reaching the clock settings and the Clock
// page, and a screenshot of the tree with MCLK from the PLL and the clock output on.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "register_style/CDev_TQ8B80x.h"
#include "register_style/Tq8b80ClockTables.h"

TEST(TQ8B80xClockViewWindow, ListChangeReachesTheClockPageAndTheDrawing)
{
    HeadlessContext context;
    CDev_TQ8B80x dev;
    dev.family = "TQ8B80x";
    SetPinNames(dev, {"PA0", "PC15/XTALI", "PC14/XTALO", "PE8/SXIN", "PE9/SXOUT", "VDD"});
    dev.BuildPeriList();
    // A 48 MHz PLL from the 16 MHz oscillator, its output divided by 4 on CLKO; MCLK still on the ring.
    for (const auto& [id, value] : {std::pair{tq8b80::kPllen, 1u}, {tq8b80::kClkoen, 1u}, {tq8b80::kClkodiv, 2u},
                                    {tq8b80::kHclkdiv, 1u}})
        CDev_Parent::SetFieldValue(dev.ClockBlock(), tq8b80::kClockFields, id, value);
    CDev_Parent::SetFieldDouble(dev.ClockBlock(), tq8b80::kClockFields, tq8b80::kPllOutMHz, 48.0);
    MakeCurrentDevice(dev);
    g_nSelPeri = dev.FindPeri("Clock");
    dev.BuildPeriGrid(&context.grid);
    dev.RecalcDerived();
    dev.RefreshPeriGrid(&context.grid);

    ClockViewFrame window(2004);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    for (int id : {2000, 2001, 2002, 2003, 2004, 2005, 2019, 2100, 2101, 2102, 2103})
        EXPECT_NE(view->combo(id), nullptr) << id;
    auto* pllOut = dynamic_cast<wxTextCtrl*>(view->controlWindow(2006));
    ASSERT_NE(pllOut, nullptr);
    EXPECT_EQ(pllOut->GetValue(), "48");
    // The crystal list, as tall as the toolkit makes it, stands between its name ("MainOSC" at
    // 90, 438) and the crystal drawn from (157, 500), left of the chip's edge at x 200.
    wxWindow* xtal = view->controlWindow(2019);
    ASSERT_NE(xtal, nullptr);
    const wxRect placed(view->CalcUnscrolledPosition(xtal->GetPosition()), xtal->GetSize());
    EXPECT_GE(placed.GetTop(), 438 + view->GetTextExtent("MainOSC").y) << "over its name";
    EXPECT_LT(placed.GetBottom(), 500) << "over the crystal";
    EXPECT_LT(placed.GetRight(), 199) << "over the chip's edge";
    wxComboBox* mclk = window.combo(2004);
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "ROSC");

    // MCLK from the PLL.
    window.CloseUp(2004, 2);
    PumpUntil([&] { return dev.mclkHz == 48e6; }, 3000);
    EXPECT_DOUBLE_EQ(dev.mclkHz, 48e6);
    const Property* source = context.grid.findItem("BUS Clock Settings", "MCLKSEL");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->valueText(), "PLL");
    EXPECT_EQ(context.grid.findItem("BUS Clock Settings", "HCLK(MHz)")->valueText(), "24.000");
    EXPECT_DOUBLE_EQ(view->hclkHz, 24e6);
    EXPECT_DOUBLE_EQ(view->clkoHz, 12.0);  // MHz in this family
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "TQ8B80xClockView.png").empty());

    g_nSelPeri = 0;
}
