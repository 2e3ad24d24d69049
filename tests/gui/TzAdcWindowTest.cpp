// The TZ73D6136 ADC page in a real property grid: "DMA enable" and "DMA CH." appear once the mode
// is burst and go again in single mode; with a screenshot of the single-mode page.
#include <gtest/gtest.h>

#include <memory>

#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

#include "AppContext.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "WxPropertyGrid.h"

namespace {

// Builds a six-pin device, makes it the current one, and drives its ADC0 page through a
// wxPropertyGrid to see which rows are visible as "ADC mode" changes. The device must be current
// and g_nSelPeri set before PeripheralSelected runs. Edits go in through the adapter's editAsUser
// and reach PropertyEdited by the onEdited callback, which is therefore connected first. A null
// device from the factory is passed on for the test to assert on.
std::unique_ptr<CDev_Parent> MakeTz73d6136()
{
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TZ73Dx136"));
    if (dev) {
        dev->family = "TZ73Dx136";
        SetPinNames(*dev, {"PA0/AN0/COMP0", "PA1/AN1/COMP1", "PC12/XIN", "PC13/XOUT", "VDD", "VSS"});
        dev->BuildPeriList();
    }
    return dev;
}

}  // namespace

TEST(TzAdcWindow, DmaItemsFollowTheMode)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev = MakeTz73d6136();
    ASSERT_NE(dev, nullptr);
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("ADC0");
    ASSERT_GE(g_nSelPeri, 0);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "ADC0", wxDefaultPosition, wxSize(520, 900));
    auto* widget = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED);
    auto adapter = std::make_unique<WxPropertyGrid>(context.grid, *widget);
    adapter->onEdited = [](Property& property) { ShellSequences::PropertyEdited(&property); };
    frame->Show();
    ShellSequences::PeripheralSelected();
    PumpEvents(50);

    // The item is looked up anew at each call, so no pointer is kept across an edit. A missing row
    // and a hidden row both count as not shown.
    auto shown = [&](const char* item) {
        const wxPGProperty* p = adapter->widgetItem(context.grid.findItem("Mode reg.", item));
        return p && p->IsVisible();
    };
    EXPECT_FALSE(shown("DMA enable"));
    EXPECT_FALSE(shown("DMA CH."));
    EXPECT_TRUE(shown("Burst wait count"));

    Property* mode = context.grid.findItem("Mode reg.", "ADC mode");
    ASSERT_NE(mode, nullptr);
    adapter->editAsUser(*mode, "Burst");
    PumpEvents(50);
    EXPECT_TRUE(shown("DMA enable"));
    EXPECT_TRUE(shown("DMA CH."));

    adapter->editAsUser(*context.grid.findItem("Mode reg.", "ADC mode"), "Single");
    PumpEvents(50);
    EXPECT_FALSE(shown("DMA enable"));
    EXPECT_FALSE(shown("DMA CH."));
    EXPECT_TRUE(shown("Trigger enable"));
    EXPECT_TRUE(context.messageTexts().empty());
    PumpEvents(100);
    EXPECT_FALSE(SaveScreenshot(frame, "TzAdcSingleMode.png").empty());

    // The adapter holds a reference to the widget, which the frame owns as its child, so it goes
    // first. Destroy() only schedules the deletion; the pumping afterwards lets it happen.
    adapter.reset();
    frame->Destroy();
    PumpEvents(50);
}
