// Helpers of the GUI tests: running the event loop for a while or until something holds,
// answering a modal dialog, simulated clicks, and screenshots of a window.
#pragma once

#include <functional>
#include <string>

#include <wx/app.h>

class wxWindow;
class wxPoint;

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

// Saves what the window shows on screen as a PNG into the screenshot folder of the build tree
// and prints its path; returns the path ("" when it could not be saved).
std::string SaveScreenshot(wxWindow* window, const std::string& fileName);

// Sends a button click to a button as the user's click would.
void ClickButton(wxWindow* button);
// Sets a radio button and sends its click.
void ClickRadio(wxWindow* radio);
// Selects the item with this text in a choice or combo box and sends its selection event;
// false when no item has that text.
bool PickItem(wxWindow* control, const std::string& text);

