// The clock configurator of TQ6N50x in a real window: its eleven controls on the view, a list
// change reaching the clock settings and the Clock page, and a screenshot of the tree with the
// crystal as MCLK and the clock output on.
#include <gtest/gtest.h>

#include <memory>

#include <wx/aui/auibook.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "DocumentViews.h"
#include "FamilyFactory.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"
#include "settings_block/Tq6nFamily.h"

TEST(Tq6nClockViewWindow, ListChangeReachesTheClockPageAndTheDrawing)
{
    using namespace tq6b50clock;
    HeadlessContext context;
    std::unique_ptr<CDev_Parent> dev(MakeFamilyDevice("TQ6N50x"));
    ASSERT_NE(dev, nullptr);
    auto& family = dynamic_cast<Tq6nFamily&>(*dev);
    SetPinNames(*dev, {"PA0", "PC0/CLKO", "PE0/SXIN", "PE1/SXOUT", "PE2/XIN", "PE3/XOUT", "VDD"});
    dev->BuildPeriList();
    // A 12 MHz crystal and HIRC on, HCLK = MCLK / 2, CLKO of HCLK divided by 4; MCLK still HIRC.
    RegImage& clock = *family.Block("Clock", 0);
    const PropDesc* fields = family.SpecOf("Clock")->kind->fields;
    for (const auto& [id, value] : {std::pair{kHircen, 1u}, {kXmoscen, 1u}, {kHclkdiv, 3u}, {kClkoen, 1u},
                                    {kClkos, 3u}, {kClkodiv, 2u}})
        CDev_Parent::SetFieldValue(clock, fields, id, value);
    CDev_Parent::SetFieldDouble(clock, fields, kXtal, 12.0);
    MakeCurrentDevice(*dev);
    g_nSelPeri = dev->FindPeri("Clock");
    dev->BuildPeriGrid(&context.grid);
    dev->RecalcDerived();
    dev->RefreshPeriGrid(&context.grid);

    auto* frame = new wxFrame(nullptr, wxID_ANY, "Clock", wxPoint(0, 0), wxSize(1400, 950));
    auto* documents = new wxAuiNotebook(frame, wxID_ANY);
    InstallDocumentViews(documents);
    frame->Show();
    PumpEvents(100);
    ASSERT_TRUE(ShowClockView(documents));
    auto* view = dynamic_cast<ClockViewWindow*>(documents->GetPage(0));
    ASSERT_NE(view, nullptr);
    PumpUntil([&] { return view->combo(2004) != nullptr; });
    for (int id : {2000, 2001, 2002, 2003, 2004, 2019, 2100, 2101, 2102, 2103})
        EXPECT_NE(view->combo(id), nullptr) << id;
    auto* crystal = dynamic_cast<wxTextCtrl*>(view->controlWindow(2018));
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->GetValue(), "12.000");
    auto* mclk = dynamic_cast<wxComboBox*>(view->controlWindow(2004));
    ASSERT_NE(mclk, nullptr);
    EXPECT_EQ(mclk->GetValue(), "HIRC");

    // MCLK from the crystal.
    mclk->SetSelection(1);
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, 2004);
    closeUp.SetEventObject(mclk);
    mclk->GetEventHandler()->ProcessEvent(closeUp);
    PumpUntil([&] { return family.MclkHz() == 12e6; }, 3000);
    EXPECT_DOUBLE_EQ(family.MclkHz(), 12e6);
    const Property* source = context.grid.findItem("External Oscillator", "MCLKSEL");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->valueText(), "XMOSC");
    EXPECT_EQ(context.grid.findItem("External Oscillator", "HCLK(MHz)")->valueText(), "6.000");
    EXPECT_DOUBLE_EQ(view->hclkHz, 6e6);
    EXPECT_DOUBLE_EQ(view->clkoHz, 1.5e6);
    PumpEvents(200);
    EXPECT_FALSE(SaveScreenshot(frame, "Tq6nClockView.png").empty());

    documents->DeletePage(0);
    RemoveDocumentViews();
    frame->Destroy();
    PumpEvents(100);
    g_nSelPeri = 0;
}
