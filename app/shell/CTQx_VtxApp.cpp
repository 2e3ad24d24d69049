// CTQx_VtxApp: construction (database scan), start-up, the exit save and the generation command.
#include "CTQx_VtxApp.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FileFailure.h"
#include "FileOps.h"
#include "FileTransaction.h"
#include "GenerateCommand.h"
#include "InputFile.h"
#include "Paths.h"
#include "ProjectDataFile.h"
#include "ProjectLock.h"
#include "ShellSequences.h"
#include "TextUtil.h"

namespace {

// Makes a per-user folder when it is missing; when that fails (or a file stands in its
// place) the user is told which folder and the system's reason, and the result is false.
bool EnsureFolder(const std::string& path)
{
    if (IsDirectory(path))
        return true;
    errno = 0;
    const MakeDirResult made = MakeDir(path);
    const int error = errno;
    // A folder another Vantrix starting at the same time made meanwhile is as good as ours.
    if (made == MakeDirResult::Made || made == MakeDirResult::Exists)
        return true;
    // Something that is no folder (a file, a link to no folder) stands in its place.
    const int reason = Exists(path) || IsSymbolicLink(path) ? ENOTDIR : error ? error : EIO;
    ShowMessage(Sprintf("Could not make the folder\n%s\n(%s)\n\nVantrix ends.", path, std::strerror(reason)),
                MsgIcon::Stop);
    return false;
}

// Whether the data file at `path` holds just what a save of `dev` would write now: a failed
// save of such a project (on a full disk, in a folder turned read-only) loses nothing.
bool HoldsTheSettings(CDev_Parent& dev, const std::string& path)
{
    const InputFile onDisk = ReadInputFile(path);
    if (onDisk.status != InputStatus::Ok)
        return false;
    const ProjectDataCapture capture;
    dev.SaveDeviceSettings();
    return onDisk.text == capture.text();
}

// The current device when it holds settings that this session read from the current data
// file or made for a new project: nullptr before the project's data file is read and what the
// read told answered, when the device holds nothing of this session to save (the data file's
// writer refuses such a save whoever asks for it: this only keeps it from being told).
CDev_Parent* DeviceOfThisSession()
{
    return ProjectSettingsRead() ? CurrentDevice() : nullptr;
}

// Saves the current project; what failed and why when the save failed, nothing when it was
// saved or there was nothing to save.
std::optional<FileFailure> SaveProject()
{
    CDev_Parent* dev = DeviceOfThisSession();
    if (!dev) {
        // An open that ends at a message of its read leaves the project's files as they were.
        PutBackSetAsideProjectData(g_strVdaPath);
        return std::nullopt;
    }
    // A project opened read-only is not saved; changes made to it are told like a failed save.
    if (CurrentProjectOwnership().readOnly) {
        if (!ProjectDataWouldChange(*dev, g_strVdaPath))
            return std::nullopt;
        return FileFailure{g_strVdaPath, CurrentProjectOwnership().readOnlyReason};
    }
    ClearFileFailure();
    errno = 0;
    if (ShellSequences::SaveCurrentProject())
        return std::nullopt;
    const int err = errno;
    FileFailure failure = LastFileFailure();
    // A saver that records nothing: its file and the system's last word.
    if (failure.path.empty())
        failure = {g_strVdaPath, std::strerror(err ? err : EIO)};
    // A project whose data file already holds this session's settings loses nothing.
    if (HoldsTheSettings(*dev, g_strVdaPath))
        return std::nullopt;
    return failure;
}

std::string SaveFailureText(const FileFailure& failure)
{
    return Sprintf("Could not save the project data file\n%s\n(%s)\n\n", failure.path, failure.reason);
}

// Tells the failure and asks whether to stay; true when the user chose to stay. A project
// opened read-only cannot be saved from this program whatever the user does there: that is
// told without the question.
bool AskToStay(const FileFailure& failure, const char* question)
{
    if (CurrentProjectOwnership().readOnly) {
        ShowMessage(SaveFailureText(failure) + "The changes of this session are not saved.", MsgIcon::Exclamation);
        return false;
    }
    return ShowMessage(SaveFailureText(failure) + question, MsgIcon::Exclamation, MsgButtons::YesNo) ==
           MsgAnswer::Yes;
}

} // namespace

CTQx_VtxApp::CTQx_VtxApp()
{
    Construct(DevInfoPlaces());
}

CTQx_VtxApp::CTQx_VtxApp(const std::string& workDir)
{
    Construct({workDir});
}

void CTQx_VtxApp::Construct(const std::vector<std::string>& places)
{
    // A save or generation past the file-size limit fails and is told; the signal would end the
    // program and lose the session's settings.
    std::signal(SIGXFSZ, SIG_IGN);
    m_bHighColourIcons = true;
    // The database is read before any window exists: its messages come first.
    LoadDeviceInfoFromFirst(places);
    generation_ = std::make_unique<GenerationSettings>();
}

CTQx_VtxApp::~CTQx_VtxApp()
{
    try {
        SaveAtExit();
    } catch (...) {
        // Nothing may leave a destructor; a failed exit save loses only this session's edits.
    }
    // The project is no longer this program's.
    CurrentProjectOwnership() = ProjectOwnership{};
    OpenProjectDataFile({});
}

std::optional<FileFailure> CTQx_VtxApp::RunExitSave()
{
    exitSaveRunning_ = true;
    std::optional<FileFailure> failure;
    try {
        failure = SaveProject();
    } catch (...) {
        exitSaveRunning_ = false;
        throw;
    }
    exitSaveRunning_ = false;
    return failure;
}

bool CTQx_VtxApp::SaveBeforeExit()
{
    if (exitSaved_)
        return true;
    if (const auto failure = RunExitSave()) {
        if (AskToStay(*failure, "The changes of this session are not saved.\nKeep the program open to fix it? (Y/N)"))
            return false;
    }
    exitSaved_ = true;
    return true;
}

void CTQx_VtxApp::SaveAtExit()
{
    if (exitSaved_)
        return;
    exitSaved_ = true;
    if (const auto failure = RunExitSave())
        ShowMessage(SaveFailureText(*failure) + "The changes of this session are lost.", MsgIcon::Stop);
}

void CTQx_VtxApp::SaveAtSessionEnd()
{
    // Without a message box a question is answered No and a message goes to stderr.
    IMessageBox* const shown = App().messageBox;
    App().messageBox = nullptr;
    if (!exitSaved_ || exitSaveRunning_) {
        exitSaved_ = true;
        // The process ends right after: the data file is renamed into place now, also while a
        // generation waits with its files on a question (the generation's files stay as a
        // killed generation leaves them).
        const OutsideSyncBatch outside;
        if (const auto failure = RunExitSave())
            ShowMessage(SaveFailureText(*failure) + "The changes of this session are lost.", MsgIcon::Stop);
    }
    App().messageBox = shown;
    // The project is no longer this program's.
    CurrentProjectOwnership() = ProjectOwnership{};
    OpenProjectDataFile({});
}

void CTQx_VtxApp::RescueAfterError(const std::string& what)
{
    exitSaved_ = true;
    std::string text = "An unexpected error stopped Vantrix:\n" + what + "\n\n";
    CDev_Parent* dev = DeviceOfThisSession();
    if (!dev || g_strVdaPath.empty()) {
        ShowMessage(text + "No project was open.", MsgIcon::Stop);
        return;
    }
    const std::string dataFile = g_strVdaPath;
    const std::string rescued = FreeCopyName(dataFile, ".rescued");
    bool saved = false;
    ClearFileFailure();
    try {
        // The settings may be half-way through a change: they go beside the data file, which
        // stays as the last good save left it.
        g_strVdaPath = rescued;
        saved = !rescued.empty() && dev->SaveDeviceSettings();
    } catch (...) {
        saved = false;
    }
    g_strVdaPath = dataFile;
    if (saved)
        text += Sprintf("The settings of this session were saved as\n%s\nThe project data file\n%s\nwas left as it was.",
                        rescued, dataFile);
    else
        text += Sprintf("The settings of this session could not be saved (%s).\nThe project data file\n%s\nwas left "
                        "as it was.",
                        LastFileFailure().reason.empty() ? std::string("no free name") : LastFileFailure().reason,
                        dataFile);
    ShowMessage(text, MsgIcon::Stop);
}

bool CTQx_VtxApp::PrepareWorkspace()
{
    const std::string documents = DocumentsDir();
    if (documents.empty()) {
        ShowMessage("Could not find the documents folder: HOME is not set.\n\nVantrix ends.", MsgIcon::Stop);
        return false;
    }
    g_strMakerDir = Sprintf("%s/KIRO", documents);
    if (!EnsureFolder(g_strMakerDir))
        return false;
    g_strProductDir = g_strMakerDir + "/Vantrix";
    if (!EnsureFolder(g_strProductDir))
        return false;
    g_strWorkspaceDir = g_strProductDir + "/workspace";
    return EnsureFolder(g_strWorkspaceDir);
}

bool CTQx_VtxApp::RunStartDialog(IStartDialogRunner& runner)
{
    if (const auto failure = SaveProject()) {
        if (AskToStay(*failure, "Keep the current project open to fix it? (Y/N)"))
            return true;
    }
    StartDialogModel model;
    model.OnInitDialog();
    runner.RunModal(model);
    if (model.outcome == StartDialogModel::Outcome::Running)
        model.OnCancel();
    if (g_nCurDevice < 0)
        return false;
    generation_->targetFolder = g_strWorkspaceDir;
    // A loaded project arrives with its ".vpr", a typed name may hold dots: keep the first piece.
    const std::vector<std::string> pieces = Tokenize(model.projectName, ".");
    generation_->projectName = pieces.empty() ? std::string() : pieces[0];
    return true;
}

bool CTQx_VtxApp::InitInstance(IStartupHost& host)
{
    if (!PrepareWorkspace())
        return false;
    if (checkNewVersion && checkNewVersion())
        return false;
    if (!RunStartDialog(host))
        return false;
    if (!host.CreateMainWindow())
        return false;
    ShellSequences::StartupRefresh([&host] { host.UpdateCaptionText(); });
    // Shown only now: its first paint has every pane and view to draw.
    host.ShowMainWindow();
    return true;
}

void CTQx_VtxApp::OnGenerateSource(ICreateProjectDialog& dialog)
{
    ::OnGenerateSource(*generation_, dialog);
}

bool CTQx_VtxApp::OnUpdateGenerateSource() const
{
    return IsGenerateSourceEnabled();
}
