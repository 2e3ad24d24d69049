// CTQx_VtxApp: construction (database scan), start-up, the exit save and the generation command.
#include "CTQx_VtxApp.h"

#include <vector>

#include "AppContext.h"
#include "DeviceDatabase.h"
#include "FileOps.h"
#include "GenerateCommand.h"
#include "Paths.h"
#include "ShellSequences.h"
#include "TextUtil.h"

namespace {

// Makes the folder when nothing of that name exists; false when it is missing afterwards.
bool EnsureFolder(const std::string& path)
{
    return Exists(path) || MakeDir(path) == MakeDirResult::Made;
}

} // namespace

CTQx_VtxApp::CTQx_VtxApp()
{
    Construct(WorkingDir());
}

CTQx_VtxApp::CTQx_VtxApp(const std::string& workDir)
{
    Construct(workDir);
}

void CTQx_VtxApp::Construct(const std::string& workDir)
{
    m_bHighColourIcons = true;
    // The database is read before any window exists: its messages come first.
    LoadDeviceInfoFrom(workDir);
    generation_ = std::make_unique<GenerationSettings>();
}

CTQx_VtxApp::~CTQx_VtxApp()
{
    try {
        SaveAtExit();
    } catch (...) {
        // Nothing may leave a destructor; a failed exit save loses only this session's edits.
    }
}

void CTQx_VtxApp::SaveAtExit()
{
    if (exitSaved_)
        return;
    exitSaved_ = true;
    ShellSequences::SaveCurrentProject();
}

bool CTQx_VtxApp::PrepareWorkspace()
{
    const std::string documents = DocumentsDir();
    if (documents.empty())
        return false;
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
    ShellSequences::SaveCurrentProject();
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
