// Helpers of the GUI tests.
#include "GuiSupport.h"

#include <chrono>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "CSW_startDlg.h"

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <wx/window.h>
#include <wx/gdicmn.h>

// Drives the tested windows and observes them, in two ways. Some helpers work inside the process:
// they build wx events and hand them to a control's handler, or run the event loop by hand until a
// condition holds. Others open a connection of their own to the X server, find a window by process
// and title, and send it focus, keys, clicks or messages, or read back pixels. The input helpers
// on a separate connection sleep instead of dispatching events, so a test that aims them at its
// own process must pump events afterwards before it looks for the effect.
void PumpEvents(int ms)
{
    PumpUntil([] { return false; }, ms);
}

// The condition is asked before the clock, so one that already holds returns true with no event
// dispatched, and a timeout of 0 still asks once. It is asked again on each pass, about every 5
// ms, so it should be cheap and free of side effects. A handler that blocks can carry the wait
// past the timeout.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        wxTheApp->ProcessPendingEvents();
        // With no active loop there is nothing to yield to, and the pass handles just the queued
        // events and the idle work.
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
}

// The viewable children of the root window, bottom to top, with where they lie.
std::vector<std::pair<Window, wxRect>> ShownTopWindows(Display* display)
{
    std::vector<std::pair<Window, wxRect>> shown;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a{};
        // Root is the parent, so x and y are already screen coordinates. Unmapped windows and
        // those one pixel wide are left out, so that the last element is a window a user could
        // see.
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.width > 1)
            shown.emplace_back(children[i], wxRect(a.x, a.y, a.width, a.height));
    }
    XFree(children);
    return shown;
}

// An empty rectangle means either that the display did not open or that nothing is shown. Menus
// and popups count as well, since they too are children of the root window.
wxRect TopmostWindowRect()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    const auto shown = ShownTopWindows(display);
    XCloseDisplay(display);
    return shown.empty() ? wxRect() : shown.back().second;
}

namespace {

// Gives null when the function cannot be found, which callers test before they open a display. The
// signature is the caller's word: nothing checks that Function matches the symbol. The library is
// never closed, so the pointers stay valid.
template <class Function>
Function* TestExtension(const char* name)
{
    // The toolkit loads the library; where it did not, it is loaded here.
    static void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_GLOBAL);
    void* found = dlsym(RTLD_DEFAULT, name);
    if (!found && library)
        found = dlsym(library, name);
    return reinterpret_cast<Function*>(found);
}

} // namespace

bool ClickOnDisplay(const char* displayName, const wxPoint& at)
{
    auto* move = TestExtension<int(Display*, int, int, int, unsigned long)>("XTestFakeMotionEvent");
    auto* button = TestExtension<int(Display*, unsigned, int, unsigned long)>("XTestFakeButtonEvent");
    Display* display = move && button ? XOpenDisplay(displayName) : nullptr;
    if (!display)
        return false;
    // Screen -1 means the screen the pointer is on. The sync and the pause let the window under
    // the pointer see it arrive before the button goes down.
    move(display, -1, at.x, at.y, 0);
    XSync(display, False);
    wxMilliSleep(100);
    button(display, 1, True, 0);
    button(display, 1, False, 0);
    XSync(display, False);
    XCloseDisplay(display);
    // The other program handles the click meanwhile.
    wxMilliSleep(400);
    return true;
}

// Does nothing when the display does not open or no window is shown. ClosedMessageBox relies on it
// to bring the keyboard to the box before Return is sent.
void FocusTopmostWindow()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const auto shown = ShownTopWindows(display);
    if (!shown.empty())
        XSetInputFocus(display, shown.back().first, RevertToParent, CurrentTime);
    XCloseDisplay(display);
}

void SyncWithDisplay()
{
    // The toolkit's own connection to the server, whose requests the screen is read after.
    using DefaultDisplay = Display*();
    // Requests on two connections have no order between them, so drawing still buffered on the
    // toolkit's connection could miss a ReadScreen made on another. The symbol is looked up at run
    // time; where it is absent, nothing is done.
    if (auto* display = reinterpret_cast<DefaultDisplay*>(dlsym(RTLD_DEFAULT, "gdk_x11_get_default_xdisplay")))
        XSync(display(), False);
}

// The rectangle must lie wholly on the screen, or the server refuses the request; SaveScreenshot
// and ReadScreenOf clip theirs first. On failure the image returned is not Ok.
wxImage ReadScreen(const wxRect& rect, const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return {};
    XImage* pixels = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                               static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    wxImage image;
    if (pixels) {
        image.Create(rect.width, rect.height);
        // Scales one colour field of a pixel to 0..255, whatever its width. With mask 0xF800 the
        // shift ends at 11 and the mask at 31, so a field of 31 gives 255 and one of 16 gives 16 *
        // 255 / 31 = 131. An empty mask gives 0.
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            int shift = 0;
            while (mask && !(mask & 1)) {
                mask >>= 1;
                ++shift;
            }
            return static_cast<unsigned char>(mask ? ((pixel >> shift) & mask) * 255 / mask : 0);
        };
        for (int y = 0; y < rect.height; ++y) {
            for (int x = 0; x < rect.width; ++x) {
                const unsigned long pixel = XGetPixel(pixels, x, y);
                image.SetRGB(x, y, channel(pixel, pixels->red_mask), channel(pixel, pixels->green_mask),
                             channel(pixel, pixels->blue_mask));
            }
        }
        XDestroyImage(pixels);
    }
    XCloseDisplay(display);
    return image;
}


std::string SaveScreenshot(wxWindow* window, const std::string& fileName)
{
    // The picture is taken from the screen, not from the window, so whatever lies on top would be
    // in it. The window is raised and given 400 ms of events to paint; handlers may run in that
    // time.
    window->Raise();
    window->Update();
    PumpEvents(400);
    // Clipping keeps ReadScreen within the screen. A window wholly outside it gives an empty path,
    // the same answer as a failed save.
    const wxRect rect = window->GetScreenRect().Intersect(wxRect(wxGetDisplaySize()));
    if (rect.IsEmpty())
        return {};
    return SaveScreenshotImage(ReadScreen(rect), fileName);
}

std::string SaveScreenshotImage(const wxImage& image, const std::string& fileName)
{
    if (!image.IsOk())
        return {};
    std::filesystem::create_directories(VANTRIX_SCREENSHOT_DIR);
    const std::string path = std::string(VANTRIX_SCREENSHOT_DIR) + "/" + fileName;
    // Once: every further call logs a line per handler it already has.
    static const bool handlers = [] {
        wxInitAllImageHandlers();
        return true;
    }();
    (void)handlers;
    if (!image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        return {};
    std::printf("Screenshot: %s\n", path.c_str());
    return path;
}

// The rectangle is in the window's client coordinates. Where it reaches past the screen the image
// is smaller than asked, and if the left or top was cut, its pixel (0, 0) is no longer the
// rectangle's corner.
wxImage ReadScreenOf(wxWindow* window, const wxRect& rect)
{
    window->Raise();
    window->Update();
    PumpEvents(200);
    const wxRect screen = wxRect(window->ClientToScreen(rect.GetPosition()), rect.GetSize())
                              .Intersect(wxRect(wxGetDisplaySize()));
    return screen.IsEmpty() ? wxImage() : ReadScreen(screen);
}

StderrCapture::StderrCapture()
{
    // Text buffered before the capture goes to the old stderr, not into the file.
    std::fflush(stderr);
    char name[] = "/tmp/vantrix-stderr-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0)
        return;
    path_ = name;
    saved_ = dup(STDERR_FILENO);
    // The switch is made on the descriptor, so what C libraries write to stderr is caught too, not
    // just C++ streams. Descriptor 2 keeps the file open, so fd can be closed.
    dup2(fd, STDERR_FILENO);
    close(fd);
}

StderrCapture::~StderrCapture()
{
    restore();
    if (!path_.empty())
        std::filesystem::remove(path_);
}

// Can be called repeatedly: saved_ is set to -1 once the old stderr is back, and later calls
// return at once. Both text() and the destructor depend on this.
void StderrCapture::restore()
{
    if (saved_ < 0)
        return;
    // Flushed while descriptor 2 still leads to the file, or the last captured text would come out
    // on the old stderr.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
}

std::string StderrCapture::text()
{
    // Reading ends the capture: what is written to stderr afterwards is not collected, and a
    // second call returns the same text again.
    restore();
    std::string text;
    if (std::FILE* file = path_.empty() ? nullptr : std::fopen(path_.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

// The handler runs before this returns, so if it opens a modal dialog the call lasts until that
// dialog closes. No mouse is involved, and whether the button is enabled or covered is not
// considered.
void ClickButton(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void ClickRadio(wxWindow* radio)
{
    // SetValue sends no event, so the one a user's click would cause is built below. The cast is
    // unchecked: the window passed must be a wxRadioButton.
    static_cast<wxRadioButton*>(radio)->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(click);
}

bool PickItem(wxWindow* control, const std::string& text)
{
    auto* items = dynamic_cast<wxControlWithItems*>(control);
    if (!items)
        return false;
    // The match is on the whole text and on case. When it fails, the selection stays as it was and
    // no event is sent.
    const int index = items->FindString(wxString::FromUTF8(text), true);
    if (index == wxNOT_FOUND)
        return false;
    items->SetSelection(index);
    // Selecting from code tells the program nothing, so the event is sent by hand, of the type
    // that a combo box or a choice sends; a handler bound to the other type would not run.
    wxCommandEvent pick(dynamic_cast<wxComboBox*>(control) ? wxEVT_COMBOBOX : wxEVT_CHOICE, control->GetId());
    pick.SetEventObject(control);
    pick.SetInt(index);
    pick.SetString(items->GetString(static_cast<unsigned>(index)));
    control->GetEventHandler()->ProcessEvent(pick);
    return true;
}

void AnswerStartDialogWithNewProject(const std::string& series, const std::string& device,
                                     const std::string& package, const std::string& name)
{
    // The strings are captured by value, because the action may run after this function has
    // returned. A failed pick is reported with EXPECT, which does not stop the lambda, so the
    // start button is still clicked.
    WhenOpen<CSW_startDlg>([=](CSW_startDlg& dialog) {
        ClickRadio(dialog.newRadio());
        EXPECT_TRUE(PickItem(dialog.seriesList(), series));
        EXPECT_TRUE(PickItem(dialog.deviceList(), device));
        EXPECT_TRUE(PickItem(dialog.packageList(), package));
        dialog.nameBox()->SetValue(wxString::FromUTF8(name));
        ClickButton(dialog.startButton());
    });
}

namespace {

// The shown top-level windows of another process `pid` with their titles (UTF-8).
std::vector<std::pair<Window, std::string>> ShownWindowsOf(Display* display, int pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // Reads at most 1024 units of 32 bits, so a title is cut at 4096 bytes. It returns false when
    // the property is missing or has another type.
    auto property = [&](Window w, Atom name, Atom type, std::string& bytes) {
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, w, name, 0, 1024, False, type, &actual, &format, &count, &after, &data) !=
                Success ||
            !data)
            return false;
        // Xlib hands 32-bit items over as longs.
        const unsigned long size = format == 32 ? sizeof(long) : static_cast<unsigned long>(format / 8);
        // One process id in format 32 has a count of 1 and fills sizeof(long) bytes, 8 on 64-bit
        // Linux; a title of 16 bytes in format 8 has a count of 16 and fills 16.
        bytes.assign(reinterpret_cast<const char*>(data), count * size);
        XFree(data);
        return actual == type;
    };
    std::vector<std::pair<Window, std::string>> shown;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &n))
        return shown;
    for (unsigned int i = 0; i < n; ++i) {
        std::string owner, title;
        XWindowAttributes attributes{};
        // The size is tested before the bytes are read as a long. Windows that do not state their
        // process are passed over.
        if (!property(children[i], pidAtom, XA_CARDINAL, owner) || owner.size() < sizeof(long) ||
            *reinterpret_cast<const long*>(owner.data()) != pid)
            continue;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            property(children[i], nameAtom, utf8, title))
            shown.emplace_back(children[i], title);
    }
    if (children)
        XFree(children);
    return shown;
}

// The shown window of `pid` with that title (the last one made), 0 when none.
Window ShownWindowOf(Display* display, int pid, const std::string& title)
{
    Window found = 0;
    // The list runs from bottom to top and the search does not stop at the first match, so of two
    // windows with the same title the upper one wins.
    for (const auto& [window, shown] : ShownWindowsOf(display, pid))
        if (shown == title)
            found = window;
    return found;
}

// What a window manager sends for its close button: WM_DELETE_WINDOW.
void SendDeleteWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window. That program may still ask the user or refuse to close.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

using FakeKey = int(Display*, unsigned, int, unsigned long);

void Key(Display* display, FakeKey* key, KeySym symbol, bool press)
{
    // The symbol is turned into a physical key and no modifier is added: XK_A and XK_a press the
    // same key. Syncing after each event keeps presses, grabs and messages in the order written.
    key(display, XKeysymToKeycode(display, symbol), press ? True : False, 0);
    XSync(display, False);
}

} // namespace

std::vector<std::string> WindowTitlesOf(int pid, const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return {};
    std::vector<std::string> titles;
    for (auto& [window, title] : ShownWindowsOf(display, pid))
        titles.push_back(std::move(title));
    XCloseDisplay(display);
    return titles;
}

// True means that the window was found and the request sent, not that it has closed; callers have
// to wait for that themselves.
bool CloseWindowOnDisplay(const char* displayName, int pid, const std::string& title)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return false;
    const Window window = ShownWindowOf(display, pid, title);
    if (window)
        SendDeleteWindow(display, window);
    XCloseDisplay(display);
    return window != 0;
}

bool AltF4OnDisplay(const char* displayName, int pid, const std::string& title)
{
    auto* key = TestExtension<FakeKey>("XTestFakeKeyEvent");
    Display* display = key ? XOpenDisplay(displayName) : nullptr;
    if (!display)
        return false;
    const Window window = ShownWindowOf(display, pid, title);
    if (window) {
        // Alt reaches the program; the manager's grab of Alt+F4 takes the keyboard from it as
        // F4 goes down, and the manager asks the window to close.
        Key(display, key, XK_Alt_L, true);
        wxMilliSleep(50);
        // From here until the ungrab, key events go to this connection. The program has seen Alt
        // go down, but sees neither F4 nor the release of Alt, just a loss of the keyboard and the
        // request to close.
        XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime);
        XSync(display, False);
        Key(display, key, XK_F4, true);
        SendDeleteWindow(display, window);
        Key(display, key, XK_F4, false);
        Key(display, key, XK_Alt_L, false);
        wxMilliSleep(50);
        XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

// Ids belong to the server, not to the connection, so the value still names the window after the
// display is closed. 0 stands both for no such window and for no display.
unsigned long WindowIdOnDisplay(const char* displayName, int pid, const std::string& title)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return 0;
    const Window window = ShownWindowOf(display, pid, title);
    XCloseDisplay(display);
    return window;
}

bool MaximizeWindowOnDisplay(const char* displayName, int pid, const std::string& title)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return false;
    const Window window = ShownWindowOf(display, pid, title);
    if (window) {
        const Atom state[] = {XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                              XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False)};
        // Takes the window manager's part: the state is written first and the size changed after,
        // so the program is told in that order. Replacing the property drops any other state it
        // held. Format 32 expects an array of longs, which Atom is.
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(state), 2);
        const Screen* screen = DefaultScreenOfDisplay(display);
        XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(WidthOfScreen(screen)),
                          static_cast<unsigned>(HeightOfScreen(screen)));
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

bool FocusWindowOnDisplay(const char* displayName, int pid, const std::string& title)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return false;
    const Window window = ShownWindowOf(display, pid, title);
    if (window) {
        // The server rejects focus for a window that is not viewable; ShownWindowOf returns
        // viewable ones. The pause below does not dispatch events, so a window of the calling
        // process learns of its focus at the next pump.
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XSync(display, False);
    }
    XCloseDisplay(display);
    wxMilliSleep(200);
    return window != 0;
}

// The key goes to whichever window has the keyboard on that display, so focus has to be set
// beforehand.
bool PressKeyOnDisplay(const char* displayName, unsigned long keySymbol)
{
    auto* key = TestExtension<FakeKey>("XTestFakeKeyEvent");
    Display* display = key ? XOpenDisplay(displayName) : nullptr;
    if (!display)
        return false;
    Key(display, key, keySymbol, true);
    Key(display, key, keySymbol, false);
    XCloseDisplay(display);
    wxMilliSleep(300);
    return true;
}

bool TypeIntoBox(wxTextCtrl& box, const std::string& text)
{
    wxUIActionSimulator sim;
    const wxRect at = box.GetScreenRect();
    // Clicks 4 pixels in from the left edge at half the height: a box at (100, 50) and 24 high is
    // clicked at (104, 62).
    sim.MouseMove(at.GetLeft() + 4, at.GetTop() + at.GetHeight() / 2);
    sim.MouseClick();
    // Without the focus nothing is typed, since the keys would land in some other control.
    if (!PumpUntil([&] { return wxWindow::FindFocus() == &box; }, 2000))
        return false;
    sim.Char('a', wxMOD_CONTROL);
    sim.Text(text.c_str());
    PumpEvents(100);
    return true;
}

bool WheelOnDisplay(const char* displayName, const wxPoint& at, bool up, bool withCtrl)
{
    auto* key = TestExtension<FakeKey>("XTestFakeKeyEvent");
    auto* move = TestExtension<int(Display*, int, int, int, unsigned long)>("XTestFakeMotionEvent");
    auto* button = TestExtension<int(Display*, unsigned, int, unsigned long)>("XTestFakeButtonEvent");
    Display* display = key && move && button ? XOpenDisplay(displayName) : nullptr;
    if (!display)
        return false;
    move(display, -1, at.x, at.y, 0);
    XSync(display, False);
    wxMilliSleep(100);
    // Ctrl is pressed before the wheel step and released after the server has taken it, so the
    // step carries the modifier.
    if (withCtrl)
        Key(display, key, XK_Control_L, true);
    // Buttons 4 and 5 are the wheel's steps up and down.
    const unsigned wheel = up ? 4 : 5;
    // A press and a release together make one step; the wheel has no button that stays down.
    button(display, wheel, True, 0);
    button(display, wheel, False, 0);
    XSync(display, False);
    if (withCtrl)
        Key(display, key, XK_Control_L, false);
    XCloseDisplay(display);
    wxMilliSleep(100);
    return true;
}

bool TypeOnDisplay(const char* displayName, const std::string& text, bool overWhatIsThere)
{
    auto* key = TestExtension<FakeKey>("XTestFakeKeyEvent");
    Display* display = key ? XOpenDisplay(displayName) : nullptr;
    if (!display)
        return false;
    if (overWhatIsThere) {
        Key(display, key, XK_Control_L, true);
        Key(display, key, XK_a, true);
        Key(display, key, XK_a, false);
        Key(display, key, XK_Control_L, false);
    }
    // Characters typed without Shift: Latin-1 key symbols are their codes.
    for (const char c : text) {
        // The cast through unsigned char keeps codes from 0x80 up from turning negative and
        // becoming a wrong symbol. Text goes byte by byte, so a UTF-8 character of several bytes
        // would be sent as several keys.
        Key(display, key, static_cast<KeySym>(static_cast<unsigned char>(c)), true);
        Key(display, key, static_cast<KeySym>(static_cast<unsigned char>(c)), false);
    }
    XCloseDisplay(display);
    // The other program handles the keys meanwhile.
    wxMilliSleep(300);
    return true;
}

MsgAnswer ClosedMessageBox::show(const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    // Recorded before the box opens, so a test that waits on texts sees it while the box is still
    // up.
    texts.push_back(text);
    wxTimer closer;
    bool focused = false;
    // The timer fires while the real box blocks in show() below. The first tick, at about 300 ms,
    // moves the focus; the second, at about 600 ms, runs whileShown and presses Return. If the box
    // is still open, later ticks repeat that second step, so whileShown may run more than once.
    closer.Bind(wxEVT_TIMER, [this, &focused](wxTimerEvent&) {
        if (!focused) {
            FocusTopmostWindow();
            focused = true;
            return;
        }
        if (whileShown)
            whileShown();
        wxUIActionSimulator().Char(WXK_RETURN);
    });
    closer.Start(300);
    // Blocks until Return closes the box, which keeps closer and focused alive for the handler.
    // The answer is the one the real box gives for Return.
    return real_.show(text, icon, buttons);
}
