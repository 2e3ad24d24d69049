// TQ6B65x in real windows: its clock configurator with the fourteen selectors, a combo change
// reaching the clock fields and the Clock page, and the comparator pages in the property grid,
// where the debounce base count typed on one page shows on the other; with screenshots.
#include <gtest/gtest.h>

#include <memory>

#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "DocumentViews.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "WxPropertyGrid.h"
#include "pll/PllFamily.h"

namespace {

// Builds a device with eight named pins and its peripheral list. A null result from the factory is
// passed on, so each test asserts on it before use.
std::unique_ptr<CDev_Parent> MakeTq6b65x()
{
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ6B65x"));
    if (dev) {
        dev->family = "TQ6B65x";
        SetPinNames(*dev, {"PF1/(SDA1)/XIN", "PF0/(SCL1)/XOUT", "PF4/CLKO", "PA2/EC12/AN2/CP0A", "PA7/SEG42/AN7/CREF0",
                           "PA5/T12O/T12C/AN5/CP1A", "PA6/SEG43/AN6/CREF1/DAO", "VDD"});
        dev->BuildPeriList();
    }
    return dev;
}

}  // namespace

TEST(Tq6b65xWindow, ClockViewWithTheAdcSelector)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev = MakeTq6b65x();
    ASSERT_NE(dev, nullptr);
    auto& pll = dynamic_cast<PllFamily&>(*dev);
    // The bits are OR-ed in, so oscillators the new device already has on stay on.
    pll.oscEnable |= PllFamily::kMainOscOn | PllFamily::kPllOn;
    pll.pllInSel = 6;
    pll.pllOutHz = 40e6;
    // Selector 13 takes source 2, which is MCLK, and divides it by 4, so its result follows the
    // MCLK change made later through the view.
    pll.mccrSrc[13] = 2;
    pll.mccrDiv[13] = 4;
    // Pins are numbered from 1 in the order of the name list: pin 1 is PF1 with XIN, pin 2 is PF0
    // with XOUT.
    dev->SelectPinFunc(1, "XIN");
    dev->SelectPinFunc(2, "XOUT");
    MakeCurrentDevice(*dev);
    // The selection must be set first, because the call that follows fills the grid for the
    // peripheral selected at that moment.
    g_nSelPeri = dev->FindPeri("Clock");
    ShellSequences::PeripheralSelected();

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Clock", wxPoint(0, 0), wxSize(1400, 950));
    auto* documents = new wxAuiNotebook(frame, wxID_ANY);
    InstallDocumentViews(documents);
    frame->Show();
    PumpEvents(100);
    ASSERT_TRUE(ShowClockView(documents));
    auto* view = dynamic_cast<ClockViewWindow*>(documents->GetPage(0));
    ASSERT_NE(view, nullptr);
    // The result of the wait is not checked here; if the controls never appear, the null check on
    // the combo box ends the test.
    PumpUntil([&] { return view->combo(2004) != nullptr; });
    auto* mclk = dynamic_cast<wxComboBox*>(view->controlWindow(2004));
    ASSERT_NE(mclk, nullptr);

    // MCLK from the PLL: 40 MHz out of the 8 MHz crystal, and the ADC selector from MCLK / 4.
    mclk->SetSelection(7);
    // SetSelection sends no event in wxWidgets, so the closing of the list is sent by hand, with
    // the control's id and object.
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, 2004);
    closeUp.SetEventObject(mclk);
    mclk->GetEventHandler()->ProcessEvent(closeUp);
    PumpUntil([&] { return pll.mclkHz == 40e6; }, 3000);
    EXPECT_DOUBLE_EQ(pll.mclkHz, 40e6);
    // 40 MHz divided by 4 gives 10 MHz, which the page shows as 10.000.
    EXPECT_DOUBLE_EQ(pll.SelectorHz(13), 10e6);
    const Property* adc = context.grid.findItem("ADC (MCCR7)", "Freq. (MHz)");
    ASSERT_NE(adc, nullptr);
    EXPECT_EQ(adc->valueText(), "10.000");
    EXPECT_TRUE(context.messageTexts().empty());
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(frame, "Tq6b65xClockView.png").empty());

    // The page goes while its frame still lives. Destroy only schedules a top-level window for
    // deletion, so events are pumped to finish it before the device and context leave scope.
    documents->DeletePage(0);
    RemoveDocumentViews();
    frame->Destroy();
    PumpEvents(100);
}

TEST(Tq6b65xWindow, BaseCountTypedOnOneComparatorPageShowsOnTheOther)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev = MakeTq6b65x();
    ASSERT_NE(dev, nullptr);
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Comparator1");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 600));
    auto* widget = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED);
    auto adapter = std::make_unique<WxPropertyGrid>(context.grid, *widget);
    // Passes an edit made in the widget on to the shell's own sequence, so it must be set before
    // the value is typed.
    adapter->onEdited = [](Property& property) { ShellSequences::PropertyEdited(&property); };
    frame->Show();
    ShellSequences::PeripheralSelected();
    PumpEvents(50);

    Property* baseCount = context.grid.findItem("Debounce reg.", "Base count hex");
    ASSERT_NE(baseCount, nullptr);
    // The text is read as hexadecimal without a prefix: 7d0 is 2000, shown padded as 0x07D0.
    adapter->editAsUser(*baseCount, "7d0");
    PumpEvents(50);
    // The item is looked up again, so the check does not rely on the earlier pointer outliving the
    // edit.
    wxPGProperty* item = adapter->widgetItem(context.grid.findItem("Debounce reg.", "Base count hex"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetValueAsString(), "0x07D0");

    g_nSelPeri = dev->FindPeri("Comparator0");
    ShellSequences::PeripheralSelected();
    PumpEvents(100);
    item = adapter->widgetItem(context.grid.findItem("Debounce reg.", "Base count hex"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetValueAsString(), "0x07D0");
    EXPECT_NE(widget->GetPropertyByLabel("Trigger polarity"), nullptr);
    EXPECT_FALSE(SaveScreenshot(frame, "Tq6b65xComparatorPage.png").empty());

    // The adapter holds a reference to the widget, which the frame owns, so it is released before
    // the frame.
    adapter.reset();
    frame->Destroy();
    PumpEvents(50);
}
