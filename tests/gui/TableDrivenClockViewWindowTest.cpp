// The clock configurator of a table-driven family in a real window: its controls on the view,
// a change made in a combo box reaching the clock settings and the Clock page, and a screenshot.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "table_driven/TableDrivenFamily.h"

namespace {

// A TQ4D35x with its crystal pins made the current device, its Clock page built and refreshed.
std::unique_ptr<CDev_Parent> CurrentTq4d35xOnItsClockPage(HeadlessContext& context)
{
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ4D35x"));
    if (!dev)
        return dev;
    dev->family = "TQ4D35x";
    SetPinNames(*dev, {"PA0", "PC12/XIN", "PC13/XOUT", "PD0/SXIN", "PD1/SXOUT", "VDD"});
    dev->BuildPeriList();
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Clock");
    dev->BuildPeriGrid(&context.grid);
    dev->RecalcDerived();
    dev->RefreshPeriGrid(&context.grid);
    return dev;
}

} // namespace

TEST(TableDrivenClockViewWindow, ComboChangeReachesTheClockPageAndTheDrawing)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev = CurrentTq4d35xOnItsClockPage(context);
    ASSERT_NE(dev, nullptr);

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

// A value typed into the crystal box takes effect on Enter and when the box loses the focus,
// through the same read-back as a closed drop-down list: the clock, the Clock page and the
// box itself show it. Typed as the user types, with the keyboard.
TEST(TableDrivenClockViewWindow, ATypedCrystalTakesEffectOnEnterAndOnLeavingTheBox)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev = CurrentTq4d35xOnItsClockPage(context);
    ASSERT_NE(dev, nullptr);
    auto& td = dynamic_cast<TableDrivenFamily&>(*dev);

    ClockViewFrame window(2004);
    ClockViewWindow* view = window.view();
    ASSERT_NE(view, nullptr);
    auto* xtal = dynamic_cast<wxTextCtrl*>(view->controlWindow(2018));
    auto* mclk = dynamic_cast<wxComboBox*>(view->controlWindow(2004));
    ASSERT_NE(xtal, nullptr);
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(xtal->GetValue(), "8.000");
    // The page is built again by every read-back: its item is found anew each time.
    const auto xtalShown = [&] {
        const Property* item = context.grid.findItem("Clock source control", "XTAL(MHz)");
        return item ? item->valueText() : std::string("(none)");
    };
    EXPECT_EQ(xtalShown(), "8.000");
    // The box is wide enough to show its whole value.
    EXPECT_GE(xtal->GetClientSize().x, xtal->GetTextExtent("8.000").x);

    const auto type = [&](const char* text, bool enter) {
        xtal->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == xtal; }, 2000)) << "no focus";
        xtal->SelectAll();
        wxUIActionSimulator keys;
        keys.Text(text);
        if (enter)
            keys.Char(WXK_RETURN);
        PumpEvents(100);
    };

    // Enter.
    type("16", true);
    EXPECT_TRUE(PumpUntil([&] { return td.freq[kHseXtal] == 16e6; }, 3000));
    EXPECT_EQ(xtalShown(), "16.000");
    EXPECT_EQ(xtal->GetValue(), "16.000");

    // Leaving the box for another control.
    type("12.5", false);
    EXPECT_EQ(td.freq[kHseXtal], 16e6) << "typing alone changes nothing";
    mclk->SetFocus();
    EXPECT_TRUE(PumpUntil([&] { return td.freq[kHseXtal] == 12.5e6; }, 3000));
    EXPECT_EQ(xtalShown(), "12.500");
    EXPECT_EQ(xtal->GetValue(), "12.500");
    PumpEvents(100);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "TableDrivenClockViewTypedCrystal.png").empty());

    // Focus passing through without a change reads nothing back: the page is not built again.
    const Property* before = context.grid.topLevel(0);
    xtal->SetFocus();
    PumpEvents(50);
    mclk->SetFocus();
    PumpEvents(100);
    EXPECT_EQ(context.grid.topLevel(0), before);
}
