// The clock configurator of a PLL family in a real window: a change made in a combo box reaching
// the clock fields and the Clock page, with a screenshot; and the PLL-input message, shown from
// inside the recomputation of a property-grid edit, leaving the edited item in place while the
// message's own event loop runs.
#include <gtest/gtest.h>

#include <memory>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/propgrid/propgrid.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "WxPropertyGrid.h"
#include "pll/PllFamily.h"

namespace {

// A message box that runs the event loop while it is open, as a modal box does, and looks at
// the grid widget meanwhile.
class LoopingMessageBox : public IMessageBox {
public:
    MsgAnswer show(const std::string& text, MsgIcon, MsgButtons) override
    {
        texts.push_back(text);
        PumpEvents(150);
        if (whileOpen)
            whileOpen();
        return MsgAnswer::Ok;
    }

    std::vector<std::string> texts;
    std::function<void()> whileOpen;
};

}  // namespace

TEST(PllClockViewWindow, ComboChangeReachesTheClockFieldsAndThePage)
{
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev = MakeTq6b60x();
    ASSERT_NE(dev, nullptr);
    auto& pll = dynamic_cast<PllFamily&>(*dev);
    pll.oscEnable |= PllFamily::kMainOscOn | PllFamily::kPllOn;
    pll.pllInSel = 6;
    pll.pllOutHz = 32e6;
    dev->SelectPinFunc(1, "XIN");
    dev->SelectPinFunc(2, "XOUT");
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
    EXPECT_EQ(pllIn->GetValue(), "HSE/1");

    // MCLK from the PLL: 32 MHz out of the 8 MHz crystal.
    window.CloseUp(2004, 7);
    PumpUntil([&] { return pll.mclkHz == 32e6; }, 3000);
    EXPECT_DOUBLE_EQ(pll.mclkHz, 32e6);
    EXPECT_EQ(pll.pllCon, 0x00030F00u);
    const Property* shown = context.grid.findItem("MCLK OSC", "MCLK (MHz)");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->valueText(), "32.000");
    EXPECT_DOUBLE_EQ(view->mclkHz, 32e6);
    EXPECT_TRUE(context.messageTexts().empty());
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(window.frame(), "PllClockView.png").empty());

}

TEST(PllClockViewWindow, ThePllInputMessageOfAnEditLeavesTheEditedItemInPlace)
{
    HeadlessContext context;
    LoopingMessageBox messages;
    App().messageBox = &messages;
    std::unique_ptr<CDev_Parent> dev = MakeTq6b60x();
    ASSERT_NE(dev, nullptr);
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Clock");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 700));
    auto* widget = new wxPropertyGrid(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED);
    auto adapter = std::make_unique<WxPropertyGrid>(context.grid, *widget);
    adapter->onEdited = [](Property& property) { ShellSequences::PropertyEdited(&property); };
    frame->Show();
    ShellSequences::PeripheralSelected();
    PumpEvents(50);

    Property* mclkInput = context.grid.findItem("MCLK OSC", "MCLK input");
    ASSERT_NE(mclkInput, nullptr);
    wxPGProperty* item = adapter->widgetItem(mclkInput);
    ASSERT_NE(item, nullptr);
    const wxString name = item->GetName();
    bool itemWhileOpen = false;
    messages.whileOpen = [&] {
        itemWhileOpen = widget->GetPropertyByName(name) == item && adapter->widgetItem(mclkInput) == item;
    };

    adapter->editAsUser(*mclkInput, "PLL output");

    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "The PLL input must be at least 16MHz.\nThe PLL input clock will be changed to 16MHz.");
    EXPECT_TRUE(itemWhileOpen);
    EXPECT_EQ(dynamic_cast<PllFamily&>(*dev).pllInSel, 1);
    EXPECT_EQ(widget->GetPropertyByName(name), item);
    EXPECT_EQ(item->GetValueAsString(), "PLL output");
    EXPECT_EQ(context.grid.findItem("MCLK OSC", "MCLK (MHz)")->valueText(), "Stop");

    adapter.reset();
    frame->Destroy();
    PumpEvents(50);
}

// The PLL-input message, shown from inside the recomputation that follows a change in the clock
// view (MCLK taken from the PLL output while the PLL runs from the undivided HSI), which builds
// the page again: while the box is open the grid behind it shows its page (the toolkit paints
// it), not an empty pane.
TEST(PllClockViewWindow, ThePageStaysShownBehindThePllInputMessage)
{
    HeadlessContext context;
    ClosedMessageBox messages;
    App().messageBox = &messages;
    std::unique_ptr<CDev_Parent> dev = MakeTq6b60x();
    ASSERT_NE(dev, nullptr);
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Clock");

    auto* frame = new wxFrame(nullptr, wxID_ANY, "grid", wxPoint(0, 0), wxSize(500, 700));
    auto* manager = new EditorKeepingGridManager;
    manager->Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_BOLD_MODIFIED | wxPG_DESCRIPTION);
    wxPropertyGrid& grid = *manager->GetGrid();
    auto adapter = std::make_unique<WxPropertyGrid>(context.grid, grid, manager);
    frame->Show();
    ShellSequences::PeripheralSelected();
    PumpEvents(200);
    const wxImage before = ReadScreen(wxRect(grid.ClientToScreen(wxPoint(0, 0)), grid.GetClientSize()));
    ClockViewFrame window(2004);
    ASSERT_NE(window.view(), nullptr);
    frame->Raise();
    PumpEvents(200);

    bool frozen = true;
    wxImage behind;
    messages.whileShown = [&] {
        frozen = grid.IsFrozen();
        behind = ReadScreen(wxRect(grid.ClientToScreen(wxPoint(0, 0)), grid.GetClientSize()));
        SaveScreenshotImage(ReadScreen(wxRect(0, 0, 700, 800)), "pll-message-over-the-page.png");
    };
    window.CloseUp(2004, 7);
    ASSERT_TRUE(PumpUntil([&] { return !messages.texts.empty(); }, 3000));
    PumpEvents(300);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "The PLL input must be at least 16MHz.\nThe PLL input clock will be changed to 16MHz.");
    EXPECT_FALSE(frozen) << "the grid is held still while the box is open";
    ASSERT_TRUE(behind.IsOk() && before.IsOk());
    // The page's first rows, above the box, are on screen as before the change.
    int same = 0;
    const int rows = std::min(before.GetHeight(), 60);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < before.GetWidth(); ++x)
            same += before.GetRed(x, y) == behind.GetRed(x, y) && before.GetGreen(x, y) == behind.GetGreen(x, y);
    EXPECT_GT(same, before.GetWidth() * rows * 9 / 10);

    adapter.reset();
    frame->Destroy();
    PumpEvents(50);
}
