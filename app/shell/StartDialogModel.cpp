// StartDialogModel: the start dialog's lists, modes and actions without a window.
#include "StartDialogModel.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FileFailure.h"
#include "FileOps.h"
#include "GenerateCommand.h"
#include "InputFile.h"
#include "KeptSessionSettings.h"
#include "ProjectDataFile.h"
#include "ProjectDescriptor.h"
#include "ProjectLock.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxPackageEntry = 63;

struct ProjectFile {
    std::string name;
    std::int64_t mtimeNs;
};

// Last-write time in nanoseconds; false when the file cannot be opened for reading.
bool LastWriteTime(const std::string& path, std::int64_t& ns)
{
    if (!CanOpenInputFile(path))
        return false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// A package-list entry "%d %s": pin count and package type; 0 and "" when it does not parse.
void ParsePackageEntry(const std::string& text, int& pins, std::string& type)
{
    std::size_t used = 0;
    if (!ScanDecimalInt(text, pins, &used))
        return;
    const std::vector<std::string> rest = Tokenize(std::string_view(text).substr(used), " \t\r\n");
    if (!rest.empty())
        type = rest[0];
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace

std::string StartCombo::selectedText() const
{
    if (selection < 0 || selection >= static_cast<int>(items.size()))
        return {};
    return items[static_cast<std::size_t>(selection)];
}

int StartCombo::find(const std::string& text) const
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (EqualsNoCase(items[i], text))
            return static_cast<int>(i);
    return -1;
}

void StartDialogModel::Changed()
{
    if (changed)
        changed();
}

void StartDialogModel::OnInitDialog()
{
    outcome = Outcome::Running;
    FillSeriesCombo();
    versionText = Sprintf("V%s  (%d.%2d.%2d)", kProgramVersion, kReleaseYear, kReleaseMonth, kReleaseDay);
    FillProjectList();
    SetStartMode(StartMode::Load);
    Changed();
}

void StartDialogModel::OnSeriesSelChange(int index)
{
    series.selection = index;
    FillDeviceCombo(series.selectedText());
    Changed();
}

void StartDialogModel::OnDeviceSelChange(int index)
{
    devices.selection = index;
    FillPackageCombo(devices.selectedText());
    Changed();
}

void StartDialogModel::OnPackageSelChange(int index)
{
    packages.selection = index;
    Changed();
}

void StartDialogModel::OnProjectSelChange(int index)
{
    projects.selection = index;
    projectText.clear();
    SetStartMode(StartMode::Load);
    Changed();
}

void StartDialogModel::OnProjectDropDown()
{
    FillProjectList();
    SetStartMode(StartMode::Load);
    Changed();
}

void StartDialogModel::OnCancel()
{
    g_nCurDevice = -1;
    outcome = Outcome::Cancel;
    Changed();
}

bool StartDialogModel::MatchesSeries(const std::string& pattern, const std::string& part)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'x')
            continue;
        if (i >= part.size() || part[i] != pattern[i])
            return false;
    }
    return true;
}

void StartDialogModel::FillSeriesCombo()
{
    series.clear();
    for (const CDev_Parent* d : g_pDevices) {
        if (!d || d->partName.empty())
            continue;
        const bool listed = std::any_of(series.items.begin(), series.items.end(),
                                        [&](const std::string& s) { return StartsWithNoCase(s, d->family); });
        if (!listed)
            series.items.push_back(d->family);
    }
    if (!series.items.empty()) {
        series.selection = 0;
        FillDeviceCombo(series.items[0]);
    }
}

void StartDialogModel::FillDeviceCombo(const std::string& seriesPattern)
{
    devices.clear();
    std::string last;
    for (const CDev_Parent* d : g_pDevices) {
        if (!d || !MatchesSeries(seriesPattern, d->partName) || d->partName == last)
            continue;
        devices.items.push_back(d->partName);
        last = d->partName;
    }
    if (!devices.items.empty()) {
        devices.selection = 0;
        FillPackageCombo(devices.items[0]);
    }
}

void StartDialogModel::FillPackageCombo(const std::string& part)
{
    packages.clear();
    for (const CDev_Parent* d : g_pDevices)
        if (d && EqualsNoCase(d->partName, part))
            packages.items.push_back(Truncate(Sprintf("%d %s", d->pinCount, d->packageType), kMaxPackageEntry));
    if (!packages.items.empty())
        packages.selection = 0;
}

void StartDialogModel::FillProjectList()
{
    std::vector<ProjectFile> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(GetListFolder(), ec)) {
        std::error_code dirError;
        const std::string name = entry.path().filename().string();
        std::int64_t ns = 0;
        if (!entry.is_directory(dirError) && EndsWithNoCase(name, ".vpr") &&
            LastWriteTime(GetListFilePath(name), ns))
            files.push_back({name, ns});
    }
    // Names first, so that equal times keep one order on every file system; then newest first.
    std::sort(files.begin(), files.end(), [](const ProjectFile& a, const ProjectFile& b) { return a.name < b.name; });
    std::stable_sort(files.begin(), files.end(),
                     [](const ProjectFile& a, const ProjectFile& b) { return a.mtimeNs > b.mtimeNs; });
    projects.clear();
    for (const ProjectFile& f : files)
        projects.items.push_back(f.name);
    if (!projects.items.empty())
        projects.selection = 0;
    ShowProjectInfo(0);
    UpdateDeleteEnabled();
}

void StartDialogModel::SetStartMode(StartMode mode)
{
    loadMode = mode == StartMode::Load;
    newMode = !loadMode;
    if (loadMode) {
        ShowProjectInfo(projects.selection);
        startButtonText = "Load Project";
    } else {
        startButtonText = "Configure Project";
        dateText.clear();
    }
    listsEnabled = newMode;
    UpdateDeleteEnabled();
}

void StartDialogModel::UpdateDeleteEnabled()
{
    deleteEnabled = loadMode && NamedProject() >= 0;
}

// The item found by a prefix search (no regard to case) that starts after the first item and
// wraps around to it, as the list control's own search does; no match clears the selection.
void StartDialogModel::SelectByPrefix(StartCombo& combo, const std::string& text)
{
    const std::size_t n = combo.items.size();
    combo.selection = -1;
    for (std::size_t k = 1; k <= n; ++k) {
        const std::size_t i = k % n;
        if (StartsWithNoCase(combo.items[i], text)) {
            combo.selection = static_cast<int>(i);
            return;
        }
    }
}

void StartDialogModel::ShowProjectInfo(int index)
{
    if (index < 0 || index >= static_cast<int>(projects.items.size())) {
        dateText.clear();
        return;
    }
    const std::string path = GetListFilePath(projects.items[static_cast<std::size_t>(index)]);
    ProjectDescriptor d;
    if (!d.Read(path)) {
        dateText = "No information found";
        return;
    }
    SelectByPrefix(series, d.family);
    FillDeviceCombo(d.family);
    SelectByPrefix(devices, d.part);
    FillPackageCombo(d.part);
    SelectByPrefix(packages, Sprintf("%d %s", d.pinCount, d.package));
    std::int64_t ns = 0;
    dateText.clear();
    if (LastWriteTime(path, ns) && ns != 0) {
        const std::time_t seconds = static_cast<std::time_t>(ns / 1000000000);
        std::tm local {};
        if (localtime_r(&seconds, &local))
            dateText = Sprintf(" (%d/%d/%d)", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    }
}

void StartDialogModel::OnProjectTextChange(const std::string& text)
{
    projectText = text;
    if (!loadMode)
        SetStartMode(StartMode::Load);
    // The date and the lists show the project the box names now, the date nothing while it
    // names none.
    ShowProjectInfo(NamedProject());
    UpdateDeleteEnabled();
    Changed();
}

int StartDialogModel::FindTypedProject(const std::string& typed) const
{
    // The list's own entries only: a typed name never reaches a path of its own.
    for (const std::string& name : {typed, typed + ".vpr"})
        for (std::size_t i = 0; i < projects.items.size(); ++i)
            if (projects.items[i] == name)
                return static_cast<int>(i);
    return -1;
}

std::string StartDialogModel::TypedProject() const
{
    const std::size_t first = projectText.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return projectText.substr(first, projectText.find_last_not_of(" \t") - first + 1);
}

int StartDialogModel::NamedProject() const
{
    const std::string typed = TypedProject();
    if (typed.empty() || typed == projects.selectedText())
        return projects.selectedText().empty() ? -1 : projects.selection;
    return FindTypedProject(typed);
}

int StartDialogModel::NamedProjectOrTell() const
{
    const int index = NamedProject();
    if (index < 0 && !TypedProject().empty())
        ShowMessage(Sprintf("The project \"%s\" does not exist.", TypedProject()), MsgIcon::Stop);
    return index;
}

void StartDialogModel::OnConfigDevice()
{
    if (loadMode) {
        // A name typed into the project box opens that project, not the one selected before.
        const int index = NamedProjectOrTell();
        if (index >= 0) {
            if (index != projects.selection) {
                projects.selection = index;
                ShowProjectInfo(index);
            }
            const std::string entry = projects.selectedText();
            LoadProject(entry);
            projectName = entry;
        }
    } else {
        StartNewProject();
    }
    Changed();
}

void StartDialogModel::StartNewProject()
{
    const std::string name = nameText;
    // A name of blanks is no name: it would make a project file called " .vpr".
    if (name.find_first_not_of(" \t") == std::string::npos) {
        ShowMessage("Fill the project name !", MsgIcon::Exclamation);
        return;
    }
    int pins = 0;
    std::string type;
    ParsePackageEntry(packages.selectedText(), pins, type);
    // A name that would leave the project folder is refused like one the folder cannot take.
    if (!IsValidProjectName(name) || CheckNewProjectName(name) != 0) {
        ShowMessage("Can not make the project !\nCheck your project name.", MsgIcon::Stop);
        return;
    }
    g_nCurDevice = FindDevice(series.selectedText(), devices.selectedText(), type, pins);
    if (g_nCurDevice < 0) {
        ShowMessage("Can not start NEW project.", MsgIcon::Stop);
        return;
    }
    if (StartProject(name, true))
        projectName = name;
}

void StartDialogModel::LoadProject(const std::string& entry)
{
    // The old first lines, then the file and what is wrong with it.
    const std::string path = GetListFilePath(entry);
    ProjectDescriptor d;
    if (!d.Read(path)) {
        ShowMessage(Sprintf("Project file format error !\nCould not read the project file '%s'.\n%s", path, d.problem),
                    MsgIcon::Stop);
        return;
    }
    g_nCurDevice = FindDevice(d.family, d.part, d.package, d.pinCount);
    if (g_nCurDevice < 0) {
        ShowMessage(Sprintf("Can not start the project.\nUnknown device.\nThe project file '%s' names the device "
                            "\"%s\", which is not in the device database.",
                            path, d.deviceText),
                    MsgIcon::Stop);
        return;
    }
    StartProject(entry, false);
}

bool StartDialogModel::StartProject(const std::string& name, bool newProject)
{
    std::string base = name;
    if (EndsWithNoCase(base, ".vpr") || EndsWithNoCase(base, ".vda"))
        base.resize(base.size() - 4);
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return false;
    // The project this program has open already stays its own.
    const ProjectLock& held = CurrentProjectOwnership().lock;
    const bool ours = held.held() && held.path() == ProjectLockPath(base);
    ProjectOwnership owner;
    if (!ours && !TakeOwnership(base, newProject, owner)) {
        g_nCurDevice = -1;
        return false;
    }
    const std::string vpr = GetListFilePath(base, ".vpr");
    // A new project without its descriptor could never be loaded again: refuse to start it.
    // A loaded project has its descriptor already; one that cannot be rewritten (a read-only
    // or full folder) keeps the old one and the project opens. A project open in another
    // program is not written to.
    if (!owner.readOnly && !ProjectDescriptor::Of(*dev).Write(vpr) && newProject) {
        std::string text = Sprintf("Could not create '%s'.", vpr);
        if (LastFileFailure().path == vpr)
            text += "\n" + LastFileFailure().reason;
        ShowMessage(text, MsgIcon::Stop);
        g_nCurDevice = -1;
        return false;
    }
    g_strVprPath = vpr;
    g_strVdaPath = GetListFilePath(base, ".vda");
    if (!ours)
        CurrentProjectOwnership() = std::move(owner);
    // The device holds no settings of the project until its data file is read as the main
    // window opens and every message about that read is answered (or, for a new one, its
    // settings are made): a session that ends meanwhile saves nothing over it.
    OpenProjectDataFile(g_strVdaPath);
    if (newProject) {
        RemoveFile(g_strVdaPath);
        SetAsideKeptSessionSettings(g_strVdaPath);
        dev->ResetDefaults();
        PreselectNewProjectPins();
        NoteProjectSettingsRead();
    } else if (!CurrentProjectOwnership().readOnly) {
        // Settings a logout kept beside the data file are told before the data file is read.
        OfferKeptSessionSettings(*dev, g_strVdaPath);
    }
    outcome = Outcome::Ok;
    return true;
}

bool StartDialogModel::TakeOwnership(const std::string& base, bool newProject, ProjectOwnership& owner)
{
    switch (owner.lock.Take(ProjectLockPath(base))) {
    case ProjectLock::Result::Taken: return true;
    case ProjectLock::Result::Unavailable: return GoOnUnlocked(base, newProject, owner);
    case ProjectLock::Result::HeldElsewhere: break;
    }
    const std::string where = OpenElsewhereText(base);
    if (newProject) {
        ShowMessage(where + "\nIt cannot be made anew while it is open there.", MsgIcon::Stop);
        return false;
    }
    // Its settings are read from its files: what the other program changed and has not saved
    // yet is not there.
    const std::string question = where + "\nOpen it read-only? (Y/N)\n"
                                         "It then shows the settings as last saved (changes not saved yet in the "
                                         "other Vantrix are not seen); they can be looked at and generated from, but "
                                         "not saved.";
    if (ShowMessage(question, MsgIcon::Exclamation, MsgButtons::YesNo) != MsgAnswer::Yes)
        return false;
    owner.readOnly = true;
    owner.readOnlyReason = "Opened read-only: the project is open in another Vantrix";
    return true;
}

bool StartDialogModel::GoOnUnlocked(const std::string& base, bool newProject, ProjectOwnership& owner)
{
    // A folder that takes no new file cannot take a new project either: the descriptor's own
    // failure tells that, with its reason.
    const bool folderWritable = ::faccessat(AT_FDCWD, GetListFolder().c_str(), W_OK, AT_EACCESS) == 0;
    if (newProject && !folderWritable)
        return true;
    const std::string told =
        Sprintf("The project \"%s\" could not be locked:\n%s\n(%s)\nAnother Vantrix could then open it too and "
                "save over its settings.",
                base, ProjectLockPath(base), owner.lock.failure());
    if (newProject)
        return ShowMessage(told + "\nMake it without a lock? (Y/N)", MsgIcon::Exclamation, MsgButtons::YesNo) ==
               MsgAnswer::Yes;
    // A save replaces the data file in its folder: one that may not be written takes none.
    const std::string unlocked =
        folderWritable ? std::string("No: it opens without a lock, and its settings are saved.")
                       : Sprintf("No: it opens without a lock, but its settings cannot be saved while the folder\n%s\n"
                                 "may not be written; leaving then says so and offers to keep the program open to "
                                 "fix it.",
                                 GetListFolder());
    const std::string question = told + "\nOpen it read-only? (Y/N)\n"
                                        "Yes: it shows the settings as last saved; they can be looked at and "
                                        "generated from, but not saved.\n" +
                                 unlocked;
    if (ShowMessage(question, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes) {
        owner.readOnly = true;
        owner.readOnlyReason = "Opened read-only: the project could not be locked";
    }
    return true;
}

std::string StartDialogModel::OpenElsewhereText(const std::string& base)
{
    const int holder = ProjectLock::Holder(ProjectLockPath(base));
    return Sprintf("The project \"%s\" is open in another Vantrix%s.", base,
                   holder > 0 ? Sprintf(" (process %d)", holder) : std::string());
}

void StartDialogModel::PreselectNewProjectPins()
{
    CDev_Parent* dev = CurrentDevice();
    for (int n = 1; n <= dev->pinCount; ++n)
        if (dev->GetPinPort(n) != -1)
            dev->Pin(n)->func = 0;
    auto selectFirst = [dev](const char* func) {
        if (const int pin = dev->FindPinByFunc(func, 0); pin > 0)
            dev->SelectPinFunc(pin, func);
    };
    if (dev->FindPinByFunc("SWCLK", 0) > 0 && dev->FindPinByFunc("SWDIO", 0) > 0) {
        selectFirst("SWCLK");
        selectFirst("SWDIO");
    } else {
        for (const char* f : {"nTRST", "TMS", "TCK", "TDI", "TDO"})
            selectFirst(f);
    }
    for (const char* f : {"nRESET", "BOOT", "nBOOT"})
        selectFirst(f);
}

int StartDialogModel::CheckNewProjectName(const std::string& name)
{
    if (MakeDir(GetListFolder()) == MakeDirResult::ParentMissing)
        return -2;
    if (CanOpenInputFile(GetListFilePath(name, ".vpr"))) {
        const MsgAnswer a =
            ShowMessage("Project file exist.\nOver write this ? (Y/N)", MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No);
        return a == MsgAnswer::Yes ? 0 : -1;
    }
    return 0;
}

void StartDialogModel::DeleteProject()
{
    // The project the box names, typed or picked; a typed name no project has deletes nothing.
    const int index = NamedProjectOrTell();
    if (index < 0) {
        Changed();
        return;
    }
    std::string name = projects.items[static_cast<std::size_t>(index)];
    name.resize(name.size() >= 4 ? name.size() - 4 : 0);
    if (GetListFilePath(name, ".vpr") == g_strVprPath) {
        ShowMessage("Could not delete current working project !", MsgIcon::Stop);
        return;
    }
    // A project another program has open is not deleted under it.
    ProjectLock lock;
    if (lock.Take(ProjectLockPath(name)) == ProjectLock::Result::HeldElsewhere) {
        ShowMessage(OpenElsewhereText(name) + "\nIt cannot be deleted while it is open there.", MsgIcon::Stop);
        return;
    }
    const std::string question = Sprintf("Do you really want to remove \"%s\" project?", name);
    if (ShowMessage(question, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No) == MsgAnswer::Yes) {
        // The descriptor first: while it stays, the project stays listed and whole.
        if (RemoveProjectFile(GetListFilePath(name, ".vpr")) && RemoveProjectFile(GetListFilePath(name, ".vda"))) {
            // The box shows the list again: the name it held is gone.
            projectText.clear();
        }
        FillProjectList();
    }
    Changed();
}

bool StartDialogModel::RemoveProjectFile(const std::string& path)
{
    errno = 0;
    if (RemoveFile(path))
        return true;
    const int error = errno;
    // A file that is not there (a project never saved has no data file) is deleted already.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return true;
    ShowMessage(Sprintf("Could not delete '%s'.\n%s", path, std::strerror(error ? error : EIO)), MsgIcon::Stop);
    return false;
}
