// The wx application of the desktop program: it runs VantrixDesktop from start-up to exit.
#pragma once

#include <memory>

#include <wx/app.h>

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

private:
    std::unique_ptr<VantrixDesktop> desktop_;
};

wxDECLARE_APP(VantrixWxApp);
