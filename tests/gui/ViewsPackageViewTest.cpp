// The package view and the clock view in a real window: opening and raising them in the
// documents area, the pin-function dialog opened by a double-click, Ctrl+wheel zoom, the
// print preview, the clock controls and their read-back, and screenshots of both views.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "ClockViewWindow.h"
#include "CPortFunc_Dlg.h"
#include "DocumentViews.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "PinFuncDialog.h"
#include "TestSupport.h"

namespace {

// A 48-pin LQFP with port, power and ground pins, a few functions chosen and UART0 selected.
class SampleDevice : public CDev_Parent {
public:
    SampleDevice()
    {
        SetPackage("TQ4D351", "LQFP", 48);
        family = "TQ4D35x";
        const char* names[] = {
            "PA0/TXD0/AN0", "PA1/RXD0/AN1", "PA2/SCK0/AN2", "PA3/AN3",    "PA4/T0OUT",  "PA5/T1OUT",
            "VDD",          "VSS",          "PB0/SDA0",     "PB1/SCL0",   "PB2/TXD1",   "PB3/RXD1",
            "PB4",          "PB5",          "PB6/INT0",     "PB7/INT1",   "AVDD",       "AVSS",
            "PC0/XIN",      "PC1/XOUT",     "PC2/SWDIO",    "PC3/SWCLK",  "RESETB",     "PC4",
            "PC5/PWM0",     "PC6/PWM1",     "PC7/PWM2",     "PD0/MOSI0",  "PD1/MISO0",  "PD2/SS0",
            "VDD",          "VSS",          "PD3",          "PD4/TXD2",   "PD5/RXD2",   "PD6",
            "PD7",          "PE0/CAN_TX",   "PE1/CAN_RX",   "PE2",        "PE3",        "PE4/BOOT",
            "VCC",          "GND",          "PE5",          "PE6",        "PE7",        "PA6/AN6",
        };
        // Pins are numbered from 1 and the array from 0: pin 1 takes names[0], "PA0/TXD0/AN0", and
        // pin 48 takes names[47]. The table must keep 48 entries in package order.
        for (int n = 1; n <= 48; ++n)
            Pin(n)->names = names[n - 1];
        // func counts the names between the slashes from 0, so 1 picks the second: TXD0 on pin 1,
        // RXD0 on pin 2, SWDIO on pin 21 and SWCLK on pin 22. The double-click test relies on pin
        // 1 starting this way.
        for (int n : {1, 2, 21, 22})
            Pin(n)->func = 1;
        // The order matters: SetUp selects the UART by its index 2 in this list.
        peris = {Entry("Clock", {}), Entry("GPIO-A", {"PA"}), Entry("UART0", {"TXD0", "RXD0"}),
                 Entry("ADC", {"AN0", "AN1", "AN2", "AN3", "AN6"})};
    }

    // Only counts the call and reports success, so a test can tell how often a change of pin
    // function led to a check.
    bool RunChecks() override
    {
        ++checks;
        return true;
    }
    // Counts the call without touching the grid; the double-click test expects that it is not
    // reached.
    bool RefreshPinGrid(PropertyGrid*) override
    {
        ++pinGridRefreshes;
        return true;
    }

    // A small clock tree: a selector fed by two sources, its choice in combo 2000 and a
    // divider in edit 2001.
    void CreateClockControls(IClockView* view) override
    {
        // The rectangle is left, top, right, bottom, so the list is 420 - 300 = 120 wide, which
        // the hosting test checks. The id must be within 2000 to 2499 for its close-up to be read
        // back.
        view->createCombo(2000, {300, 100, 420, 300});
        view->createEdit(2001, {300, 200, 360, 222}, EditCentred, "4");
        // combo() gives null when no such list exists, so the entries are added only to a control
        // that was really created. The selection comes last because it needs an entry to point at.
        if (IComboControl* source = view->combo(2000)) {
            source->add("HIRC");
            source->add("XTAL");
            source->setSelection(0);
        }
    }
    void DrawClockTree(IClockView* view, IDrawContext* dc) override
    {
        const char* inputs[] = {"HIRC", "XTAL"};
        dc->setBkTransparent();
        dc->textOut(40, 110, "HIRC 16MHz");
        dc->textOut(40, 140, "XTAL");
        dc->drawBitmap(327, 157, 300, {255, 255, 255});
        // Both input lines end at x 200, the selector's left edge, at 120 and 150, which are the
        // heights of its two input texts: 20 below the top at 100, then 30 further down.
        view->DrawLine(dc, 130, 120, 200, 120);
        view->DrawCornerLine(dc, 130, 150, 200, 150);
        // The count must match the array, as DrawMux reads that many texts from it.
        view->DrawMux(dc, 200, 100, 2, inputs);
        // Starts at the middle of the selector's right edge: the box is 80 wide, so x is 280, and
        // with two inputs that edge runs from 130 to 160, so y is 145.
        view->DrawRouteLine(dc, 280, 145, 300, 145, 300, 250);
    }
    void ClockDlgToModel(IClockView* view) override
    {
        // Counted even when the list is missing, so a test can tell a read-back that found no
        // control from one that never came.
        ++readBacks;
        if (IComboControl* source = view->combo(2000))
            readSelection = source->selection();
    }

    int checks = 0;
    int pinGridRefreshes = 0;
    int readBacks = 0;
    // Starts at -2 because -1 already means a list with nothing selected; -2 remains until a
    // read-back has found the list.
    int readSelection = -2;

private:
    // Makes an enabled peripheral entry; the pin names are taken by value and moved in. An empty
    // list, as for "Clock", gives a peripheral without pins.
    static peri_pin_struct Entry(const std::string& name, std::vector<std::string> pins)
    {
        peri_pin_struct e;
        e.name = name;
        e.pins = std::move(pins);
        e.enabled = true;
        return e;
    }
};

// Gives each test a fresh sample device, made current, and a shown frame whose notebook hosts the
// views. The device is a member, so it outlives the windows that draw it as long as TearDown
// really gets them deleted.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MakeCurrentDevice(device);
        g_nSelPeri = 2;  // UART0
        frame = new wxFrame(nullptr, wxID_ANY, "Views", wxPoint(0, 0), wxSize(1200, 900));
        documents = new wxAuiNotebook(frame, wxID_ANY);
        InstallDocumentViews(documents);
        frame->Show();
        PumpEvents(100);
    }

    void TearDown() override
    {
        // The views let go of the notebook while it still exists. The frame's deletion is
        // deferred, so events are pumped before the members, the device among them, are destroyed.
        RemoveDocumentViews();
        frame->Destroy();
        PumpEvents(100);
    }

    // Gives null for a page of another type, so the tests can also use it to check what was
    // opened.
    PackageViewWindow* PackagePage(size_t i) const { return dynamic_cast<PackageViewWindow*>(documents->GetPage(i)); }

    HeadlessContext context;
    SampleDevice device;
    wxFrame* frame = nullptr;
    wxAuiNotebook* documents = nullptr;
};

TEST_F(ViewsTest, PackageViewOpensOnceAndIsRaisedAfterwards)
{
    RepaintPackageView(documents);  // nothing open yet: nothing happens
    ShowPackageView(documents);
    ASSERT_EQ(documents->GetPageCount(), 1u);
    EXPECT_EQ(documents->GetPageText(0), "Package");
    ASSERT_NE(PackagePage(0), nullptr);

    // A second page is added and selected, so that the next call has to bring page 0 back to the
    // front. The count staying at 2 shows that no second package view was made.
    auto* other = new wxWindow(documents, wxID_ANY);
    documents->AddPage(other, "Other", true);
    ShowPackageView(documents);
    EXPECT_EQ(documents->GetPageCount(), 2u);
    EXPECT_EQ(documents->GetSelection(), 0);
    InvalidatePackageView();
}

TEST_F(ViewsTest, ScreenshotOfTheSamplePackage)
{
    ShowPackageView(documents);
    PackageViewWindow* window = PackagePage(0);
    ASSERT_NE(window, nullptr);
    // The view takes up the device while events run, not within ShowPackageView. The result of the
    // wait is not used, so the next line checks the condition itself.
    PumpUntil([&] { return window->view().deviceIndex == 0; });
    EXPECT_EQ(window->view().deviceIndex, 0);
    const std::string path = SaveScreenshot(frame, "ViewsPackageView.png");
    EXPECT_FALSE(path.empty());
}

TEST_F(ViewsTest, DoubleClickOpensTheDialogBesideThePinAndOkAppliesTheChoice)
{
    ShowPackageView(documents);
    PackageViewWindow* window = PackagePage(0);
    PumpUntil([&] { return window->view().deviceIndex == 0; });

    std::string caption;
    std::vector<wxString> items;
    int initialSelection = -2;
    wxPoint placed;
    // Replaces the way the view runs its pin dialog: the real dialog is built on the view's model
    // and noted down before it is shown, and the result says whether OK closed it. The captured
    // locals are filled by the time DoubleClickAt returns, since the dialog is modal.
    window->setPinDialogRunner([&](CPortFunc_Dlg& model) {
        PinFuncDialog dialog(window, model);
        caption = std::string(dialog.GetTitle().utf8_str());
        for (unsigned i = 0; i < dialog.functionList()->GetCount(); ++i)
            items.push_back(dialog.functionList()->GetString(i));
        initialSelection = dialog.functionList()->GetSelection();
        placed = dialog.GetPosition();
        // Must be queued before ShowModal, which blocks until the dialog closes; the call then
        // runs inside the dialog's own event loop. It picks entry 2, AN0, and presses OK as a user
        // would.
        dialog.CallAfter([&dialog] {
            dialog.functionList()->SetSelection(2);
            ClickButton(dialog.FindWindow(wxID_OK));
        });
        return dialog.ShowModal() == wxID_OK;
    });

    // PinRect is in coordinates of the whole drawing while a click is in those of the visible
    // window, hence the conversion. Five pixels in from the corner lies inside the pin.
    const Rect r = window->view().PinRect(1);
    const wxPoint click = window->CalcScrolledPosition(wxPoint(r.left + 5, r.top + 5));
    EXPECT_TRUE(window->DoubleClickAt(click));
    EXPECT_EQ(caption, "Pin1 : PA0/TXD0/AN0");
    EXPECT_EQ(items, (std::vector<wxString>{"PA0", "TXD0", "AN0"}));
    // Entry 1 is TXD0, the function the sample device gave pin 1.
    EXPECT_EQ(initialSelection, 1);
    const wxPoint corner = window->GetScreenPosition();
    // The dialog is placed 16 right of and 20 below the click, in screen coordinates, so the
    // window's own screen position is added.
    EXPECT_EQ(placed, corner + wxPoint(click.x + 16, click.y + 20));
    // OK has stored the chosen entry as the pin's function and run the device's checks exactly
    // once.
    EXPECT_EQ(device.Pin(1)->func, 2);
    EXPECT_EQ(device.checks, 1);
    EXPECT_EQ(device.pinGridRefreshes, 0);
}

TEST_F(ViewsTest, CtrlWheelZoomsThePackage)
{
    ShowPackageView(documents);
    PackageViewWindow* window = PackagePage(0);
    // From the middle level, whatever the window's fit chose.
    PumpEvents(30);
    window->view().SetZoomLevel(2);
    // The event is made by hand and sent straight to the handler. A rotation equal to the delta is
    // one notch, so level 2 becomes 3 and the cell height grows from 18 to 21.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetControlDown(true);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    // A zoom is the wheel's whole work: the window does not scroll as well.
    EXPECT_TRUE(window->GetEventHandler()->ProcessEvent(wheel));
    EXPECT_EQ(window->view().zoomLevel, 3);
    EXPECT_EQ(window->view().cellHeight, 21);

    wxMouseEvent plain(wxEVT_MOUSEWHEEL);
    plain.m_wheelRotation = -120;
    plain.m_wheelDelta = 120;
    plain.m_linesPerAction = 3;
    // No zoom: left unhandled, so the toolkit scrolls the window.
    EXPECT_FALSE(window->GetEventHandler()->ProcessEvent(plain));
    EXPECT_EQ(window->view().zoomLevel, 3);

    // Zoomed out from far down the drawing, the part under the mouse stays in view instead of
    // an offset beyond the smaller drawing.
    window->Scroll(0, window->GetScrollRange(wxVERTICAL));
    const wxPoint mouse(100, 100);
    // Taken before the wheel event, because the same window position means another spot of the
    // drawing once zoom and scrolling have changed.
    const int before = window->CalcUnscrolledPosition(mouse).y;
    wxMouseEvent out(wxEVT_MOUSEWHEEL);
    out.SetControlDown(true);
    out.SetPosition(mouse);
    out.m_wheelRotation = -120;
    out.m_wheelDelta = 120;
    out.m_linesPerAction = 3;
    // Works out where the spot under the mouse at level 3 lies in the drawing of level 2, as the
    // expected value for the scrolled position afterwards.
    const Point spot = CPackageView::ZoomedPoint(device, {window->CalcUnscrolledPosition(mouse).x, before}, 3, 2);
    window->GetEventHandler()->ProcessEvent(out);
    EXPECT_EQ(window->view().cellHeight, 18);
    // The same spot of the chip is under the pointer, to a scroll step.
    EXPECT_NEAR(window->CalcUnscrolledPosition(mouse).y, spot.y, 16);
}

// Ctrl+wheel past the smallest or the largest level: the drawing stays as it is, scrolled
// where it was.
TEST_F(ViewsTest, CtrlWheelPastTheLastLevelNeitherZoomsNorScrolls)
{
    ShowPackageView(documents);
    PackageViewWindow* window = PackagePage(0);
    PumpEvents(30);
    struct Case {
        const char* what;
        int level;
        int rotation;
    };
    const Case cases[] = {
        {"down at the smallest level", CPackageView::kMinZoomLevel, -120},
        {"up at the largest level", CPackageView::kMaxZoomLevel, 120},
    };
    for (const Case& c : cases) {
        window->view().SetZoomLevel(c.level);
        // A position away from the origin, so that a jump back to the top left would be noticed.
        window->Scroll(3, 5);
        PumpEvents(30);
        // Read back after the scrolling rather than assumed to be 3, 5, since the window limits a
        // scroll to its range.
        const wxPoint start = window->GetViewStart();
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetControlDown(true);
        wheel.SetPosition(wxPoint(50, 50));
        wheel.m_wheelRotation = c.rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        // The event counts as handled although the level cannot change; left unhandled, it would
        // scroll the window.
        EXPECT_TRUE(window->GetEventHandler()->ProcessEvent(wheel)) << c.what;
        PumpEvents(30);
        EXPECT_EQ(window->view().zoomLevel, c.level) << c.what;
        EXPECT_EQ(window->GetViewStart(), start) << c.what;
    }
}

TEST_F(ViewsTest, PrintPreviewShowsThePackageScaledByFive)
{
    ShowPackageView(documents);
    PackageViewWindow* window = PackagePage(0);
    PumpEvents(30);
    // Fixes the cell height at 18, whatever fit the window chose, so the check after the preview
    // has a known value.
    window->view().SetZoomLevel(2);
    PumpUntil([&] { return window->view().deviceIndex == 0; });
    if (!window->PrintPreview())
        GTEST_SKIP() << "no print preview on this system";
    wxPreviewFrame* preview = nullptr;
    // PrintPreview only tells whether it worked, so its frame is searched for among the top-level
    // windows. Each miss sets the pointer back to null, so it is null if the wait ends without a
    // find.
    PumpUntil([&] {
        for (wxWindow* w : wxTopLevelWindows)
            if ((preview = dynamic_cast<wxPreviewFrame*>(w)) != nullptr)
                return true;
        return false;
    });
    ASSERT_NE(preview, nullptr);
    SaveScreenshot(preview, "ViewsPrintPreview.png");
    // A forced close cannot be refused, and the pumping lets the deferred deletion finish before a
    // second preview is opened.
    preview->Close(true);
    PumpEvents(100);
    // Previewing has left the view as it was on screen: the cell height of level 2 and no print
    // offset.
    EXPECT_EQ(window->view().cellHeight, 18);
    EXPECT_EQ(window->view().printOffset, 0);

    // Closing the view takes an open preview of it along.
    ASSERT_TRUE(window->PrintPreview());
    PumpEvents(100);
    documents->DeletePage(0);
    PumpEvents(200);
    for (wxWindow* w : wxTopLevelWindows)
        EXPECT_EQ(dynamic_cast<wxPreviewFrame*>(w), nullptr);
}

// A list grows with a wider entry, keeps that width for narrower ones, and is back at its
// least width once cleared.
TEST_F(ViewsTest, AClockViewListIsAsWideAsItsWidestEntry)
{
    device.hasClockView = true;
    ASSERT_TRUE(ShowClockView(documents));
    auto* view = dynamic_cast<ClockViewWindow*>(documents->GetPage(0));
    ASSERT_NE(view, nullptr);
    IComboControl* list = view->combo(2000);
    auto* box = dynamic_cast<wxComboBox*>(view->controlWindow(2000));
    ASSERT_TRUE(list && box);
    // Measured with HIRC and XTAL already in the list, so it is the least width and not that of an
    // empty control.
    const int least = box->GetSize().x;
    list->add(std::string(60, 'W'));
    const int grown = box->GetSize().x;
    EXPECT_GT(grown, least);
    list->add("x");
    EXPECT_EQ(box->GetSize().x, grown);
    list->clear();
    list->add("x");
    EXPECT_EQ(box->GetSize().x, least);
}

TEST_F(ViewsTest, ClockViewHostsTheDeviceControlsAndReadsThemBackOnCloseUp)
{
    // Without hasClockView the call refuses and adds no page, which the page count of 1 further
    // down confirms.
    EXPECT_FALSE(ShowClockView(documents)) << "the sample device has no clock view yet";
    device.hasClockView = true;
    ASSERT_TRUE(ShowClockView(documents));
    ASSERT_EQ(documents->GetPageCount(), 1u);
    EXPECT_EQ(documents->GetPageText(0), "Clock Configurator");
    auto* view = dynamic_cast<ClockViewWindow*>(documents->GetPage(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(g_pClockView, static_cast<IClockView*>(view));

    auto* box = dynamic_cast<wxComboBox*>(view->controlWindow(2000));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCount(), 2u);
    EXPECT_EQ(box->GetPosition(), wxPoint(300, 100));
    EXPECT_EQ(box->GetSize().GetWidth(), 120);
    auto* divider = dynamic_cast<wxTextCtrl*>(view->controlWindow(2001));
    ASSERT_NE(divider, nullptr);
    EXPECT_EQ(view->edit(2001)->text(), "4");
    // Lookup goes by kind as well as by id: 2001 exists, but as an edit.
    EXPECT_EQ(view->combo(2001), nullptr);
    EXPECT_FALSE(view->createCombo(2000, {0, 0, 10, 10})) << "one control per id";

    SaveScreenshot(frame, "ViewsClockView.png");

    box->SetSelection(1);
    // Setting the selection from code sends no event, so the close-up that a user's choice would
    // cause is sent by hand.
    wxCommandEvent closeUp(wxEVT_COMBOBOX_CLOSEUP, 2000);
    closeUp.SetEventObject(box);
    box->GetEventHandler()->ProcessEvent(closeUp);
    // The read-back may come after the handler has returned, so events run until it has been
    // counted, for at most two seconds.
    PumpUntil([&] { return device.readBacks > 0; }, 2000);
    EXPECT_EQ(device.readBacks, 1);
    EXPECT_EQ(device.readSelection, 1);

    struct Case {
        int id, code;
        bool calls;
    };
    // Code 8 calls the device for ids 2000 to 2499; 1999 and 2500 are the nearest ids outside. The
    // last case has a valid id but another code, and must not call it.
    const Case cases[] = {{2000, 8, true}, {2499, 8, true}, {2500, 8, false}, {1999, 8, false}, {2000, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(view->OnControlNotify(c.id, c.code), c.calls) << c.id << " " << c.code;

    documents->DeletePage(0);
    // Closing the page clears the global pointer, which would otherwise point at a deleted window.
    EXPECT_EQ(g_pClockView, nullptr);
}

} // namespace
