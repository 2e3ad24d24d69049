// A clock-view drop-down list always shows the setting: the mouse's wheel over a closed list
// scrolls the view and leaves the list and the setting as they are; a change of the shown entry
// made otherwise (the keys, the toolkit's own scroll handling) reaches the device at once,
// without waiting for a list to close.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <memory>

#include <wx/combobox.h>
#include <wx/uiaction.h>

#include "AppContext.h"
#include "ClockViewWindow.h"
#include "GuiSupport.h"
#include "ShellSequences.h"
#include "TestSupport.h"
#include "pll/PllFamily.h"

namespace {

// A wheel notch (X button 4 up, 5 down) over the middle of a window, as the X server reports
// the mouse's: through the server's test extension, which the toolkit's library loads.
template <class Function>
Function* Loaded(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

constexpr unsigned kWheelUp = 4;
constexpr unsigned kWheelDown = 5;

bool WheelNotchOver(wxWindow* window, unsigned button)
{
    auto* display = Loaded<void*()>("gdk_x11_get_default_xdisplay");
    auto* fakeButton = Loaded<int(void*, unsigned, int, unsigned long)>("XTestFakeButtonEvent");
    auto* flush = Loaded<int(void*)>("XFlush");
    if (!display || !fakeButton || !flush)
        return false;
    const wxRect rect = window->GetScreenRect();
    wxUIActionSimulator mouse;
    mouse.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    PumpEvents(50);
    fakeButton(display(), button, 1, 0);
    fakeButton(display(), button, 0, 0);
    flush(display());
    PumpEvents(100);
    return true;
}

// The toolkit's scroll event handed to the list's own widget, which moves its shown entry on
// it (as it does on some desktops for the mouse's wheel). The event's fields as GTK 3 lays them.
struct GdkScrollFields {
    int type;
    void* window;
    signed char sendEvent;
    unsigned time;
    double x;
    double y;
    unsigned state;
    int direction;
    void* device;
};

bool ScrollDeliveredToWidget(wxWindow* window, bool down)
{
    using Getter = void*(void*);
    auto* newEvent = Loaded<void*(int)>("gdk_event_new");
    auto* freeEvent = Loaded<void(void*)>("gdk_event_free");
    auto* setDevice = Loaded<void(void*, void*)>("gdk_event_set_device");
    auto* display = Loaded<void*()>("gdk_display_get_default");
    auto* seat = Loaded<Getter>("gdk_display_get_default_seat");
    auto* pointer = Loaded<Getter>("gdk_seat_get_pointer");
    auto* windowOf = Loaded<Getter>("gtk_widget_get_window");
    auto* ref = Loaded<Getter>("g_object_ref");
    auto* deliver = Loaded<int(void*, void*)>("gtk_widget_event");
    void* widget = window->GetHandle();
    if (!newEvent || !freeEvent || !setDevice || !display || !seat || !pointer || !windowOf || !ref || !deliver ||
        !widget || !windowOf(widget))
        return false;
    constexpr int kGdkScroll = 31;
    void* event = newEvent(kGdkScroll);
    auto* scroll = static_cast<GdkScrollFields*>(event);
    scroll->window = ref(windowOf(widget));
    scroll->sendEvent = 1;
    scroll->direction = down ? 1 : 0;
    setDevice(event, pointer(seat(display())));
    deliver(widget, event);
    freeEvent(event);
    PumpEvents(100);
    return true;
}

class ClockViewListChange : public testing::Test {
protected:
    void SetUp() override
    {
        dev_ = MakeTq6b60x();
        ASSERT_NE(dev_, nullptr);
        MakeCurrentDevice(*dev_);
        g_nSelPeri = dev_->FindPeri("Clock");
        ShellSequences::PeripheralSelected();
        window_ = std::make_unique<ClockViewFrame>(kMclk);
        ASSERT_NE(window_->view(), nullptr);
        ASSERT_NE(window_->combo(kMclk), nullptr);
    }

    PllFamily& pll() { return dynamic_cast<PllFamily&>(*dev_); }
    std::string MclkShownOnPage() { return context_.grid.findItem("MCLK OSC", "MCLK input")->valueText(); }

    static constexpr int kMclk = 2004;
    HeadlessContext context_;
    std::unique_ptr<CDev_Parent> dev_;
    std::unique_ptr<ClockViewFrame> window_;
};

TEST_F(ClockViewListChange, TheWheelOverAClosedListScrollsTheViewAndNeverLeavesItShowingOtherThanTheSetting)
{
    wxComboBox* mclk = window_->combo(kMclk);
    ClockViewWindow* view = window_->view();
    mclk->SetSelection(1);  // not at an end of the list: both directions could move it
    window_->CloseUp(kMclk, 1);
    PumpUntil([&] { return pll().mclkSel == 1; }, 2000);
    ASSERT_EQ(pll().mclkSel, 1);
    const std::string page = MclkShownOnPage();
    view->Scroll(0, 5);
    PumpEvents(50);
    const int top = view->GetViewStart().y;

    for (unsigned direction : {kWheelDown, kWheelUp, kWheelUp}) {
        ASSERT_TRUE(WheelNotchOver(mclk, direction));
        EXPECT_EQ(mclk->GetSelection(), 1) << direction;
        EXPECT_EQ(pll().mclkSel, 1) << direction;
        EXPECT_EQ(MclkShownOnPage(), page) << direction;
    }
    // Down once, up twice: the view went up by a notch from where it was.
    EXPECT_LT(view->GetViewStart().y, top);

    // Where the toolkit moves a list's entry on the wheel all the same, the device takes it at
    // once: what the list shows is the setting.
    for (bool down : {true, true, false}) {
        ASSERT_TRUE(ScrollDeliveredToWidget(mclk, down));
        ASSERT_TRUE(PumpUntil([&] { return pll().mclkSel == mclk->GetSelection(); }, 2000))
            << pll().mclkSel << " shown " << mclk->GetSelection();
        EXPECT_EQ(MclkShownOnPage(), mclk->GetStringSelection().utf8_string());
    }

    // A list that closes later reads what the lists show: still the setting.
    const int shown = mclk->GetSelection();
    window_->CloseUp(kMclk, shown);
    PumpEvents(100);
    EXPECT_EQ(pll().mclkSel, shown);
}

TEST_F(ClockViewListChange, AnEntryChosenWithTheKeysIsTheSettingAtOnce)
{
    wxComboBox* mclk = window_->combo(kMclk);
    ASSERT_EQ(mclk->GetSelection(), pll().mclkSel);
    const int before = mclk->GetSelection();
    mclk->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == mclk; }, 2000));
    wxUIActionSimulator keys;
    keys.Char(WXK_DOWN);
    // No list opened or closed: the shown entry moved, and the device took it.
    ASSERT_TRUE(PumpUntil([&] { return mclk->GetSelection() != before; }, 2000));
    ASSERT_TRUE(PumpUntil([&] { return pll().mclkSel == mclk->GetSelection(); }, 2000));
    EXPECT_EQ(MclkShownOnPage(), mclk->GetStringSelection().utf8_string());
}

} // namespace
