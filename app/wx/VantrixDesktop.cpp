// The desktop program around the application object.
#include "VantrixDesktop.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CMainFrame.h"
#include "ProjectDataFile.h"
#include "UpdateCheck.h"
#include "WxProfile.h"

VantrixDesktop::VantrixDesktop(const DesktopOptions& options) : options_(options)
{
    // Message boxes first: the device database is read while the application object is made,
    // and its problems are shown before any window exists.
    App().messageBox = options_.messageBox ? options_.messageBox : &messages_;
    App().shell = options_.shell ? options_.shell : &shell_;
    app_ = options_.workDir.empty() ? std::make_unique<CTQx_VtxApp>()
                                    : std::make_unique<CTQx_VtxApp>(options_.workDir);
    app_->checkNewVersion = [this] { return CheckForUpdate(); };
}

WxProfile& VantrixDesktop::Profile()
{
    // The per-user profile under the vendor's name, with the four recent files.
    if (!profile_) {
        profile_ = options_.profilePath.empty() ? std::make_unique<WxProfile>()
                                                : std::make_unique<WxProfile>(options_.profilePath);
        App().profile = profile_.get();
    }
    return *profile_;
}

namespace {

// The update check's wait: the download runs beside the GUI thread; after a moment a small
// window says that it runs, and its Cancel gives the wait up at once.
bool FetchShowingProgress(const std::string& url, std::string& text, const CancellableFetch& fetch,
                          const std::function<void(wxProgressDialog&)>& shown)
{
    std::unique_ptr<wxProgressDialog> progress;
    const auto start = std::chrono::steady_clock::now();
    return FetchWhileWaiting(url, text, fetch, [&] {
        if (!progress &&
            std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(kUpdateProgressDelayMs)) {
            progress = std::make_unique<wxProgressDialog>(kUpdateProgressTitle, kUpdateProgressText, 100, nullptr,
                                                          wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
            if (shown)
                shown(*progress);
        }
        return !progress || progress->Pulse();
    });
}

} // namespace

bool VantrixDesktop::CheckForUpdate()
{
    // No host, no check: the program starts without asking the network.
    const std::string host = Profile().getString(kUpdateHostKey, "");
    if (host.empty())
        return false;
    const CancellableFetch fetch = options_.versionListFetch ? options_.versionListFetch : HttpsVersionListFetch();
    return CheckNewVersion(host, [this, &fetch](const std::string& url, std::string& text) {
        return FetchShowingProgress(url, text, fetch, options_.updateProgressShown);
    });
}

VantrixDesktop::~VantrixDesktop()
{
    Stop();
}

bool VantrixDesktop::Start()
{
    return app_->InitInstance(*this);
}

void VantrixDesktop::Stop()
{
    if (frame_) {
        CommitTypedValues(false);
        frame_->SaveLayout();
        frame_->Destroy();
    }
    if (app_)
        app_->SaveAtExit();
    if (profile_)
        profile_->flush();
    App() = AppContext{};
}

namespace {

// The messages of a session's end, which nobody can answer: on stderr, as without a window, and
// counted.
class SessionEndMessages : public IMessageBox {
public:
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        ++shown;
        std::cerr << "[" << ToString(icon) << "] " << text << '\n';
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    int shown = 0;
};

// What a save of the device would write now.
std::string SettingsOf(CDev_Parent& dev)
{
    const ProjectDataCapture capture;
    dev.SaveDeviceSettings();
    return capture.text();
}

} // namespace

void VantrixDesktop::CommitTypedValues(bool sessionEnds)
{
    if (!frame_)
        return;
    std::vector<CMainFrame::TypedValue> typed = frame_->TypedValues();
    if (!sessionEnds) {
        for (const CMainFrame::TypedValue& value : typed)
            value.commit();
        return;
    }
    SessionEndMessages messages;
    IMessageBox* const shown = App().messageBox;
    App().messageBox = &messages;
    for (const CMainFrame::TypedValue& value : typed) {
        CDev_Parent* dev = CurrentDevice();
        const std::string before = dev ? SettingsOf(*dev) : std::string();
        const int told = messages.shown;
        value.commit();
        // Told, and nothing changed: refused.
        if (dev && messages.shown > told && SettingsOf(*dev) == before)
            std::cerr << "\"" << value.text << "\" typed into " << value.where
                      << " was not taken as the session ended: the setting keeps the value it had.\n";
    }
    App().messageBox = shown;
}

void VantrixDesktop::SaveAtSessionEnd(bool displayGone)
{
    // Nothing of the windows may be used once the display is gone: the device goes on without
    // them, and what the editors hold is read from the program's memory.
    if (frame_ && displayGone)
        frame_->LeaveTheDisplay();
    CommitTypedValues(true);
    // The layout is read from the windows: not once the display is gone.
    if (frame_ && !displayGone)
        frame_->SaveLayout();
    if (app_)
        app_->SaveAtSessionEnd();
    if (profile_)
        profile_->flush();
}

void VantrixDesktop::RunModal(StartDialogModel& model)
{
    startDialog_.RunModal(model);
}

bool VantrixDesktop::CreateMainWindow()
{
    frame_ = new CMainFrame(*app_, &Profile(), createProjectDialog_);
    // Until the window is shown, what the start-up tells waits for it.
    startupMessages_ = std::make_unique<HeldMessages>(*App().messageBox, [this] { ShowWindowDrawn(); });
    App().messageBox = startupMessages_.get();
    // Leaving saves the project; when that fails the user may stay to fix it.
    frame_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // What was typed and not committed yet is saved too, or refused with its message.
        CommitTypedValues(false);
        if (event.CanVeto() && !app_->SaveBeforeExit()) {
            event.Veto();
            return;
        }
        frame_->SaveLayout();
        event.Skip();
    });
    frame_->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == frame_)
            frame_ = nullptr;
        event.Skip();
    });
    if (wxTheApp)
        wxTheApp->SetTopWindow(frame_);
    return true;
}

void VantrixDesktop::ShowWindowDrawn()
{
    if (!frame_ || frame_->IsShown())
        return;
    frame_->Show();
    frame_->Update();
}

void VantrixDesktop::ShowMainWindow()
{
    ShowWindowDrawn();
    // The messages held meanwhile, over the window they belong to; from now on they are shown
    // as they come.
    if (startupMessages_) {
        if (App().messageBox == startupMessages_.get())
            App().messageBox = &startupMessages_->box();
        startupMessages_->release();
    }
}

void VantrixDesktop::UpdateCaptionText()
{
    if (frame_)
        frame_->UpdateCaptionText();
}
