// The wx application of the desktop program.
#include "VantrixWxApp.h"

#include <clocale>
#include <cstdlib>

#include "VantrixDesktop.h"

void VantrixWxApp::UseClassicScrollBars()
{
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);
}

// Made before the toolkit starts.
VantrixWxApp::VantrixWxApp()
{
    UseClassicScrollBars();
}

VantrixWxApp::~VantrixWxApp() = default;

bool VantrixWxApp::OnInit()
{
    // GTK sets the user's locale; numbers in project files and generated code are always
    // written and read the "C" way.
    std::setlocale(LC_NUMERIC, "C");
    SetAppName("Vantrix");
    SetVendorName("KIRO Semiconductor");
    desktop_ = std::make_unique<VantrixDesktop>();
    // The command line is not read.
    return desktop_->Start();
}

int VantrixWxApp::OnExit()
{
    desktop_->Stop();
    desktop_.reset();
    return wxApp::OnExit();
}
