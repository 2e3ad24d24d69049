// The wx application of the desktop program.
#include "VantrixWxApp.h"

#include <clocale>
#include <cstdlib>
#include <exception>

#include "SessionEndWatch.h"
#include "DesktopBuses.h"
#include "VantrixDesktop.h"

void VantrixWxApp::UseClassicScrollBars()
{
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);
}

// Made before the toolkit starts.
VantrixWxApp::VantrixWxApp()
{
    UseClassicScrollBars();
    DesktopBuses::BeforeToolkit();
}

VantrixWxApp::~VantrixWxApp() = default;

bool VantrixWxApp::OnInit()
{
    // GTK sets the user's locale; numbers in project files and generated code are always
    // written and read the "C" way.
    std::setlocale(LC_NUMERIC, "C");
    DesktopBuses::AfterToolkit();
    SetAppName("Vantrix");
    SetVendorName("KIRO Semiconductor");
    desktop_ = std::make_unique<VantrixDesktop>();
    sessionEnd_ = std::make_unique<SessionEndWatch>([this](bool displayGone) {
        if (desktop_)
            desktop_->SaveAtSessionEnd(displayGone);
    });
    // The command line is not read.
    return desktop_->Start();
}

std::string VantrixWxApp::CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of an unknown kind";
    }
}

void VantrixWxApp::Rescue()
{
    const std::string what = CurrentExceptionText();
    if (desktop_)
        desktop_->app().RescueAfterError(what);
}

bool VantrixWxApp::OnExceptionInMainLoop()
{
    Rescue();
    return false;  // the main loop ends; nothing more is saved over the project
}

void VantrixWxApp::OnUnhandledException()
{
    Rescue();
}

int VantrixWxApp::OnExit()
{
    desktop_->Stop();
    // A signal that came while the program was ending ends it by that signal.
    sessionEnd_->Finish();
    sessionEnd_.reset();
    desktop_.reset();
    return wxApp::OnExit();
}
