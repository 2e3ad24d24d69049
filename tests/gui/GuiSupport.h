// Helpers of the GUI tests: running the event loop for a while or until something holds,
// answering a modal dialog, simulated clicks, screenshots of a window, and the clock view of the
// current device in a frame of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/image.h>

#include "MessageBox.h"
#include "WxMessageBox.h"

class CDev_Parent;
class ClockViewWindow;
class wxAuiNotebook;
class wxComboBox;
class wxImage;
class wxTextCtrl;
class wxWindow;
class wxPoint;
class wxRect;

// Handles pending events, timers and idle work for about `ms` milliseconds.
void PumpEvents(int ms = 50);
// Handles events until `done` holds or `timeoutMs` passed; returns whether it held.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Runs `answer` on the dialog once it is open and modal (queue it before the dialog runs).
template <class Dialog>
void WhenOpen(std::function<void(Dialog&)> answer)
{
    wxTheApp->CallAfter([answer] {
        Dialog* dialog = Dialog::Current();
        if (!dialog || !dialog->IsModal()) {
            WhenOpen<Dialog>(answer);
            return;
        }
        answer(*dialog);
    });
}

// Queues the start dialog's answer: a new project `name` for the device and package entries
// given (package as the list shows it, "128 LQFP"), then the start button.
void AnswerStartDialogWithNewProject(const std::string& series, const std::string& device,
                                     const std::string& package, const std::string& name);

// The titles (UTF-8) of the top-level windows another process `pid` shows on the display (or
// on the X display of that name).
std::vector<std::string> WindowTitlesOf(int pid, const char* displayName = nullptr);
// On the X display of that name, what a window manager does to the shown window of process
// `pid` with that title: its close button (a WM_DELETE_WINDOW message), or Alt+F4 (Alt reaches
// the program, the keyboard is grabbed from it as F4 goes down, and the window is asked to
// close). False when no such window shows.
bool CloseWindowOnDisplay(const char* displayName, int pid, const std::string& title);
bool AltF4OnDisplay(const char* displayName, int pid, const std::string& title);
// The X window of the shown window of process `pid` with that title on the X display of that
// name (the last one made); 0 when none shows.
unsigned long WindowIdOnDisplay(const char* displayName, int pid, const std::string& title);
// What a window manager does as it maximizes the shown window of process `pid` with that title
// on the X display of that name (nullptr: the display): marks it maximized and gives it the
// whole screen. False when no such window shows.
bool MaximizeWindowOnDisplay(const char* displayName, int pid, const std::string& title);
// Gives the keyboard to the shown window of process `pid` with that title on the X display of
// that name, as a window manager gives it to a window it shows; false when none shows.
bool FocusWindowOnDisplay(const char* displayName, int pid, const std::string& title);
// A key (an X key symbol: XK_Return, 'y') pressed and let go through the X server of the
// display of that name, into the window that has the keyboard.
bool PressKeyOnDisplay(const char* displayName, unsigned long keySymbol);
// Keys typed through the X server of the display of that name (its test extension) into the
// window that has the keyboard: Ctrl+A first when `overWhatIsThere`, then the text's
// characters (those typed without Shift). False when the display or the extension is missing.
bool TypeOnDisplay(const char* displayName, const std::string& text, bool overWhatIsThere);
// Where the topmost window on the screen lies (a message box just shown), in screen
// coordinates; empty when the screen shows none.
wxRect TopmostWindowRect();
// A click of the first mouse button at a point of the screen of the X display of that name, as
// the server's mouse gives it (through its test extension); another process's window under the
// point gets it. False when the display or the extension is missing.
bool ClickOnDisplay(const char* displayName, const wxPoint& at);
// One step of the mouse wheel (up: away from the user) at a point of the screen, through the X
// server's test extension, with Ctrl held when asked. False when the extension is missing.
bool WheelOnDisplay(const char* displayName, const wxPoint& at, bool up, bool withCtrl);
// Gives the keyboard to the topmost window, as a window manager gives it to a window it shows.
void FocusTopmostWindow();

// Waits until the X server has handled everything this program sent it, what its last paint
// drew among it: the screen read next shows that.
void SyncWithDisplay();

// The screen's pixels in a rectangle of the screen, read from the X server itself (or from the
// X display of that name).
wxImage ReadScreen(const wxRect& rect, const char* displayName = nullptr);
// Saves an image as a PNG into the screenshot folder of the build tree and prints its path;
// returns the path ("" when it could not be saved).
std::string SaveScreenshotImage(const wxImage& image, const std::string& fileName);

// Saves what the window shows on screen as a PNG into the screenshot folder of the build tree
// and prints its path; returns the path ("" when it could not be saved).
std::string SaveScreenshot(wxWindow* window, const std::string& fileName);

// What the screen shows of a rectangle of the window's client area (invalid when nothing shows).
wxImage ReadScreenOf(wxWindow* window, const wxRect& rect);

// Sends what the process writes to its standard error (the toolkit's warnings and criticals
// among it) into a file while it lives; text() gives it back, once the stream is restored.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    // Restores the stream and returns what was written meanwhile.
    std::string text();

private:
    void restore();
    int saved_ = -1;
    std::string path_;
};

// A click with the pointer near the left end of a text box, then Ctrl+A and the text's keys,
// through the X server (the toolkit's simulator); false when the box did not take the focus.
bool TypeIntoBox(wxTextCtrl& box, const std::string& text);

// Sends a button click to a button as the user's click would.
void ClickButton(wxWindow* button);
// Sets a radio button and sends its click.
void ClickRadio(wxWindow* radio);
// Selects the item with this text in a choice or combo box and sends its selection event;
// false when no item has that text.
bool PickItem(wxWindow* control, const std::string& text);

// A TQ6B60x device with a few pins (the crystal's among them) and its peripheral list: a PLL
// family whose clock view has drop-down lists.
std::unique_ptr<CDev_Parent> MakeTq6b60x();

// A frame with the documents area and the clock view of the current device open in it, as the
// main window shows them; the view, the document views and the frame go at the end of its scope.
class ClockViewFrame {
public:
    // Waits until the device has made its controls, among them the combo box `firstCombo`.
    explicit ClockViewFrame(int firstCombo);
    ~ClockViewFrame();
    ClockViewFrame(const ClockViewFrame&) = delete;
    ClockViewFrame& operator=(const ClockViewFrame&) = delete;

    // The frame, as a screenshot takes it.
    wxWindow* frame() const { return frame_; }
    // nullptr when the view could not be opened.
    ClockViewWindow* view() const { return view_; }
    // The view's combo box of that id, nullptr when it has none.
    wxComboBox* combo(int id) const;
    // Selects entry `index` of combo box `id` and closes its list, as the user does.
    void CloseUp(int id, int index) const;

private:
    wxWindow* frame_ = nullptr;
    wxAuiNotebook* documents_ = nullptr;
    ClockViewWindow* view_ = nullptr;
};

// The desktop's own message box, its texts kept, closed as the user closes it: the box takes the
// keyboard from the main window, as a window manager gives it to a window it shows, and Return
// presses its button. Meanwhile the control that had the focus has lost it, as it has for the
// user.
class ClosedMessageBox : public IMessageBox {
public:
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    std::vector<std::string> texts;
    // Called while the box is shown and has the keyboard, before it is closed (a screenshot).
    std::function<void()> whileShown;

private:
    WxMessageBox real_;
};
