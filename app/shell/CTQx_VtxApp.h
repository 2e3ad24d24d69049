// CTQx_VtxApp: the application object without a toolkit. Its construction reads the device
// database; InitInstance prepares the per-user folders, runs the (optional) update check and
// the start dialog, lets the host make the main window and runs the first refresh; its
// destruction saves the current project. It also keeps the code-generation settings and runs
// the generation command. The desktop program and the scripted sessions are its hosts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FileFailure.h"
#include "StartDialogModel.h"

struct GenerationSettings;
class ICreateProjectDialog;

// Runs the start dialog modally over a model that OnInitDialog has prepared; returns when the
// model's outcome is no longer Running (the host cancels the model when its window closes).
class IStartDialogRunner {
public:
    virtual ~IStartDialogRunner() = default;
    virtual void RunModal(StartDialogModel& model) = 0;
};

// What InitInstance needs of the program around it.
class IStartupHost : public IStartDialogRunner {
public:
    // Profile, managers, document templates and the main window, not shown yet; false ends
    // start-up.
    virtual bool CreateMainWindow() = 0;
    // The main window's caption text from the current device and project.
    virtual void UpdateCaptionText() = 0;
    // Shows the main window once its panes are filled, with its document views open.
    virtual void ShowMainWindow() {}
};

class CTQx_VtxApp {
public:
    // Reads the device database of the first of the working directory, the program's folder
    // and the installed data folder that has one. A write past the file-size limit then fails
    // with its error instead of ending the program (SIGXFSZ is ignored).
    CTQx_VtxApp();
    // Reads the device database of `workDir` (sessions and tests).
    explicit CTQx_VtxApp(const std::string& workDir);
    // Saves the current project's data file (unless SaveAtExit already did).
    ~CTQx_VtxApp();
    CTQx_VtxApp(const CTQx_VtxApp&) = delete;
    CTQx_VtxApp& operator=(const CTQx_VtxApp&) = delete;

    // Folders, update check, start dialog, main window, first refresh, then the window shown;
    // false ends the program.
    bool InitInstance(IStartupHost& host);
    // Fills g_strMakerDir, g_strProductDir and g_strWorkspaceDir and makes the missing folders.
    bool PrepareWorkspace();
    // Saves the current project, runs the start dialog; false when no device was chosen.
    // When the save fails the user is told what failed and where, and may keep the current
    // project open instead (the dialog then does not run and the result is true).
    bool RunStartDialog(IStartDialogRunner& runner);
    // The save when the user leaves the program. When it fails the user is told what failed
    // and where and may stay to fix it: false then, and the program must stay open.
    bool SaveBeforeExit();
    // The save of the program's end, where staying is no longer possible: runs once, and a
    // failure is told.
    void SaveAtExit();
    // The save when the session ends under the program (a logout's signal, the display gone):
    // as the exit save, but nobody can answer. A question is answered No (a data file another
    // program changed is kept and the session's settings go beside it, "<name>.vda.session"),
    // messages go to stderr, and the project's lock is released. Also when the signal came
    // while a save of leaving was still asking, or while a generation holds its files back (on
    // a question it asks): the data file is whole in place when this returns.
    void SaveAtSessionEnd();
    // After an error the program cannot go on from (`what` says which): the settings of this
    // session are saved beside the data file ("<name>.vda.rescued", a free name) and the data
    // file is left as it was; the user is told where, and the exit save does nothing more.
    void RescueAfterError(const std::string& what);

    // The "Source Gen." command and whether it is enabled.
    void OnGenerateSource(ICreateProjectDialog& dialog);
    bool OnUpdateGenerateSource() const;

    // Toolchain, project name and target folder of the next generation.
    GenerationSettings& Generation() { return *generation_; }

    // The update check (CheckNewVersion in the desktop program): when set, it runs before the
    // start dialog and answering true (the user went to the download page) ends start-up.
    std::function<bool()> checkNewVersion;

    unsigned m_nLook = 0;
    bool m_bHighColourIcons = true;

private:
    void Construct(const std::vector<std::string>& places);

    // The save of leaving, counted as done from its start; a session end while it still runs
    // (waiting on its question) saves once more.
    std::optional<FileFailure> RunExitSave();

    std::unique_ptr<GenerationSettings> generation_;
    bool exitSaved_ = false;
    bool exitSaveRunning_ = false;
};
