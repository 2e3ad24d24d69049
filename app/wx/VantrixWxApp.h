// The wx application of the desktop program: it runs VantrixDesktop from start-up to exit.
#pragma once

#include <memory>

#include <wx/app.h>

class VantrixDesktop;

class VantrixWxApp : public wxApp {
public:
    VantrixWxApp();
    ~VantrixWxApp() override;

    bool OnInit() override;
    int OnExit() override;

private:
    std::unique_ptr<VantrixDesktop> desktop_;
};

wxDECLARE_APP(VantrixWxApp);
