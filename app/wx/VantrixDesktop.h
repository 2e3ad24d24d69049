// VantrixDesktop: the desktop program around the application object. It installs the wx
// message boxes, shell and profile into the program context, runs the start-up with the start
// dialog window, makes the main window and saves at the end. The wx application and the GUI
// tests both run the program through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CCreate_CProject_Dlg.h"
#include "CSW_startDlg.h"
#include "CTQx_VtxApp.h"
#include "UpdateCheck.h"
#include "WxMessageBox.h"
#include "WxShell.h"

class CMainFrame;
class WxProfile;
class wxProgressDialog;

// The window the update check shows while it waits, after this many milliseconds.
inline constexpr int kUpdateProgressDelayMs = 200;
inline constexpr const char* kUpdateProgressTitle = "Vantrix";
inline constexpr const char* kUpdateProgressText = "Looking for a newer version of Vantrix...";

struct DesktopOptions {
    // Folder holding DevInfo; "" = the working directory.
    std::string workDir;
    // Profile file; "" = the user's default.
    std::string profilePath;
    // Replacements of the wx message boxes and shell (tests answer them from a script).
    IMessageBox* messageBox = nullptr;
    IShell* shell = nullptr;
    // Replaces the update check's download (tests); empty: over HTTPS.
    CancellableFetch versionListFetch;
    // Told when the update check's progress window shows (tests look at it and cancel it).
    std::function<void(wxProgressDialog&)> updateProgressShown;
};

class VantrixDesktop : public IStartupHost {
public:
    explicit VantrixDesktop(const DesktopOptions& options = {});
    ~VantrixDesktop() override;
    VantrixDesktop(const VantrixDesktop&) = delete;
    VantrixDesktop& operator=(const VantrixDesktop&) = delete;

    // The application's start-up; false ends the program.
    bool Start();
    // The program's end: what was typed and not committed yet is committed, the project is
    // saved and the program context emptied.
    void Stop();
    // The session ends under the program (a logout): what was typed and not committed yet is
    // committed (from what the editors hold, once the display is gone), then the window's layout
    // (while the display is there), the project and the profile are saved without a question,
    // and the project's lock is released. The process ends right after.
    void SaveAtSessionEnd(bool displayGone);

    CTQx_VtxApp& app() { return *app_; }
    // The main window, nullptr before it is made and after it was closed.
    CMainFrame* frame() const { return frame_; }
    WxProfile* profile() const { return profile_.get(); }

    bool CreateMainWindow() override;
    void UpdateCaptionText() override;
    void ShowMainWindow() override;
    void RunModal(StartDialogModel& model) override;

private:
    // The per-user profile, made on first use (the update check reads its host from it).
    WxProfile& Profile();
    // The update check before the start dialog; true when the user went to the download page.
    // While it waits for the server a small window says so and lets the user give it up.
    bool CheckForUpdate();
    // What was typed into the grid's editor or a clock-view box and not committed yet is
    // committed before the save at the end, or refused with its message. When the session
    // ends nobody can be asked: the messages go to stderr, and a value refused is named there
    // with the setting kept as it was.
    void CommitTypedValues(bool sessionEnds);
    // Shows the main window and draws it at once (nothing when it shows already).
    void ShowWindowDrawn();

    DesktopOptions options_;
    WxMessageBox messages_;
    // The messages of the start-up, between the main window's making and its showing (the
    // project's data file read, its clock computed): held until the window is shown and drawn,
    // then shown over it. A question cannot wait for its answer: the window is shown first.
    // The settings read are the session's once those about the read are answered.
    std::unique_ptr<HeldMessages> startupMessages_;
    WxShell shell_;
    WxStartDialogRunner startDialog_;
    WxCreateProjectDialogRunner createProjectDialog_;
    std::unique_ptr<WxProfile> profile_;
    std::unique_ptr<CTQx_VtxApp> app_;
    CMainFrame* frame_ = nullptr;
};
