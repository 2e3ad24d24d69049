// The wx application of the desktop program: it runs VantrixDesktop from start-up to exit.
#pragma once

#include <memory>
#include <string>

#include <wx/app.h>

class SessionEndWatch;
class VantrixDesktop;

class VantrixWxApp : public wxApp {
public:
    // Classic scroll bars in every scrolled pane: GTK's overlay bars fade in and out, and every
    // frame of the fade repaints the whole pane, so a pointer crossing a pane would cost CPU.
    // Takes effect only before the toolkit starts.
    static void UseClassicScrollBars();

    VantrixWxApp();
    ~VantrixWxApp() override;

    bool OnInit() override;
    int OnExit() override;
    // An exception that escapes an event handler: the session's settings are saved aside, the
    // user is told, and the program ends.
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;

private:
    // What the exception being handled says.
    static std::string CurrentExceptionText();
    void Rescue();

    std::unique_ptr<VantrixDesktop> desktop_;
    // A logout (a signal, the X server gone) saves as leaving does, without a question.
    std::unique_ptr<SessionEndWatch> sessionEnd_;
};

wxDECLARE_APP(VantrixWxApp);
