// The code-generation command, its toolchain drivers, the project folder and the copy of the
// device's source tree, which works on the file system and reports Windows copy codes.
#include "GenerateCommand.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "FileFailure.h"
#include "FileOps.h"
#include "FileTransaction.h"
#include "FolderTrees.h"
#include "Shell.h"

namespace {

constexpr int kCopyReadFault = 0x1E;
constexpr int kCopyNested = 0x76;
constexpr int kCopySourceDenied = 0x78;
constexpr int kCopyInvalidPath = 0x7C;
constexpr int kCopyDestinationIsFile = 0x7E;
constexpr int kCopyUnspecified = 0x10000;

struct CopyError {
    int code;
    const char* text;
};

const CopyError kCopyErrors[] = {
    {0x71, "The source and destination files are the same file."},
    {0x72, "Multiple file paths were specified in the source buffer,but only one destination file path."},
    {0x73, "Rename operation was specified but the destination pathis a different directory. Use the move "
           "operation instead."},
    {0x74, "The source is a root directory, which cannot be moved or renamed."},
    {0x75, "The operation was canceled by the user, or silently canceledif the appropriate flags were supplied to "
           "SHFileOperation."},
    {0x76, "The destination is a subtree of the source."},
    {0x78, "Security settings denied access to the source."},
    {0x79, "The source or destination path exceeded or would exceed MAX_PATH."},
    {0x7A, "The operation involved multiple destination paths,which can fail in the case of a move operation."},
    {0x7C, "The path in the source or destination or both was invalid."},
    {0x7D, "The source and destination have the same parent folder."},
    {0x7E, "The destination path is an existing file."},
    {0x80, "The destination path is an existing folder."},
    {0x81, "The name of the file exceeds MAX_PATH."},
    {0x82, "The destination is a read-only CD-ROM, possibly unformatted."},
    {0x83, "The destination is a read-only DVD, possibly unformatted."},
    {0x84, "The destination is a writable CD-ROM, possibly unformatted."},
    {0x85, "The file involved in the operation is too large for the"},
    {0x86, "The source is a read-only CD-ROM, possibly unformatted."},
    {0x87, "The source is a read-only DVD, possibly unformatted."},
    {0x88, "The source is a writable CD-ROM, possibly unformatted."},
    {0xB7, "MAX_PATH was exceeded during the operation."},
    {0x402, "An unknown error occurred. This is typically due toan invalid path in the source or destination.This "
            "error does not occur on Windows Vista and later."},
    {0x10000, "An unspecified error occurred on the destination."},
    {0x10074, "Destination is a root directory and cannot be renamed."},
};

void BadNameMessage() { ShowMessage("Can not make the project !\nCheck your project name.", MsgIcon::Stop); }

std::string BaseName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A copy of a tree into itself or into a folder it lies in, or into a folder that holds it,
// refused with both paths and the words saying which lies in which.
void ShowNestedCopy(const std::string& source, const std::string& destination, bool sourceInside)
{
    std::string text = CopyFolderErrorText(kCopyNested);
    if (sourceInside)
        text = text.substr(0, text.find('\n') + 1) + "\n\nThe source is a subtree of the destination.";
    ShowMessage(text + fmt::format("\n\nSource: {}\nDestination: {}", source, destination), MsgIcon::Stop);
}

// Why `path` is no folder to read: the system's reason for nothing there (a link to nothing
// included), "Not a directory" for anything else.
void RecordNoFolder(const std::string& path)
{
    struct stat st {};
    RecordReadFailure(path, ::stat(path.c_str(), &st) == 0 ? ENOTDIR : errno);
}

// Whether nothing at all stands at `path` in a folder that is there: a device folder without
// a source tree, which some devices have by design.
bool NothingThere(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

// The copy's Windows code; a failure records the file that failed (the source file when it
// could not be read) and the reason. `target` is the folder the copy makes.
int CopyFolderCode(const std::string& source, const std::string& destinationParent, const CopySources& from,
                   std::string& target)
{
    if (!IsDirectory(source)) {
        RecordNoFolder(source);
        return kCopyInvalidPath;
    }
    if (!from.roots.empty() && !from.Holds(source)) {
        NoteSkipped(source, "a link that leads out of the device database");
        return 0;
    }
    if (Exists(destinationParent) && !IsDirectory(destinationParent)) {
        RecordFileFailure(destinationParent, std::strerror(ENOTDIR));
        return kCopyDestinationIsFile;
    }
    target = ResolveNoCase(destinationParent + "/" + BaseName(source));
    if (Exists(target) && !IsDirectory(target)) {
        RecordFileFailure(target, std::strerror(ENOTDIR));
        return kCopyDestinationIsFile;
    }
    std::string failed;
    if (CopyTree(source, target, &failed, from))
        return 0;
    if (LastFileFailure().path.empty())
        RecordFileFailure(failed);
    const FileFailure& failure = LastFileFailure();
    if (NestingOfFailure(failure) != TreesNesting::Apart)
        return kCopyNested;
    if (failure.reading)
        return failure.error == EACCES || failure.error == EPERM ? kCopySourceDenied : kCopyReadFault;
    return kCopyUnspecified;
}

// The copy's message, then the file that failed and the system's reason, as a failed save
// tells them; a source file that could not be read is named as such.
void ShowCopyFailure(int code)
{
    std::string text = CopyFolderErrorText(code);
    const FileFailure& failure = LastFileFailure();
    if (!failure.path.empty())
        text += fmt::format("\n\n{}{}\n({})", failure.reading ? "Could not read " : "", failure.path, failure.reason);
    ShowMessage(text, MsgIcon::Stop);
}

// A project folder that is a folder of the device database or lies in one (the device's own
// folder, another device's, DevInfo itself), or one that holds the device's folder or the
// database, would write into the database and copy the device's template trees into
// themselves; so would a folder of the project that the generation writes into and that is a
// folder of the database shown there (a bind mount, a container's volume). Refused before
// anything is written, even while the project folder is still to be made, with the two paths.
bool RefuseNestedProject(const CDev_Parent& dev, int ide, const std::string& iarVersion, const std::string& project)
{
    if (dev.devFolder.empty())
        return false;
    FolderTrees database = DatabaseFolders(dev.TemplateSources().roots.front(), dev.devFolder);
    // Only a project folder that is there already holds folders the writes could meet.
    const bool there = IsDirectory(project) && !IsSymbolicLink(project);
    const std::optional<FolderNesting> nested =
        FindNesting(database, project, there ? dev.ProjectWrites(ide, iarVersion, project) : std::vector<TreeWrite>());
    if (!nested)
        return false;
    ShowNestedCopy(nested->source, nested->destination, nested->sourceInside);
    return true;
}

// What the code of a noted entry holds: the texts written where a value could not be given,
// or, where it holds none, that it compiles without giving what its page asks.
std::string NoteLine(const CDev_Parent& dev, const CDev_Parent::EntryNote& note)
{
    const std::vector<std::string> holds = dev.CodeHolds(note);
    if (holds.empty())
        return note.entry + ": its code compiles, but does not give what its page asks for\n";
    std::string line = note.entry + ": its code holds ";
    for (std::size_t i = 0; i < holds.size(); ++i)
        line += (i ? ", \"" : "\"") + holds[i] + "\"";
    return line + "\n";
}

// The question that ends a generation. Entries whose values cannot be computed, and entries
// with a setting the device has no code for (as the last check run found them), are named with
// what their code holds, with the exclamation icon.
MsgAnswer AskToOpenCompletedProject(const CDev_Parent& dev)
{
    using Reason = CDev_Parent::NoteReason;
    const auto listed = [&dev](Reason reason) {
        std::string lines;
        for (const CDev_Parent::EntryNote& note : dev.EntryNotes())
            if (note.reason == reason)
                lines += NoteLine(dev, note);
        return lines;
    };
    const std::string notComputable = listed(Reason::NotComputable);
    const std::string withoutCode = listed(Reason::WithoutCode);
    if (notComputable.empty() && withoutCode.empty())
        return ShowMessage("Completed Code Generation.\nDo you wish to open the target folder?", MsgIcon::Information,
                           MsgButtons::YesNo);
    std::string text = "Completed Code Generation, but ";
    if (!notComputable.empty())
        text += "these values cannot be computed:\n" + notComputable;
    if (!withoutCode.empty()) {
        text += notComputable.empty() ? "these" : "These";
        text += " settings have no code on this device, and their lines do not compile:\n" + withoutCode;
    }
    text += "The Output pane tells what to set.\nDo you wish to open the target folder?";
    return ShowMessage(text, MsgIcon::Exclamation, MsgButtons::YesNo);
}

// The entries the generation left out of the project, in one message.
void ShowSkippedEntries()
{
    const std::vector<std::string>& skipped = SkippedEntries();
    if (skipped.empty())
        return;
    constexpr std::size_t kShown = 10;
    std::string text = "These template items were not copied into the project:";
    for (std::size_t i = 0; i < skipped.size() && i < kShown; ++i)
        text += "\n" + skipped[i];
    if (skipped.size() > kShown)
        text += fmt::format("\n... and {} more", skipped.size() - kShown);
    ShowMessage(text, MsgIcon::Exclamation);
}

} // namespace

bool IsValidProjectName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

bool IsGenerateSourceEnabled() { return g_nDevices > 0 && g_nCurDevice < g_nDevices; }

bool OnGenerateSource(GenerationSettings& settings, ICreateProjectDialog& dialog)
{
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return false;
    if (settings.targetFolder.empty())
        settings.targetFolder = g_strWorkspaceDir;
    if (settings.projectName.empty())
        settings.projectName = "untitled";

    CreateProjectDialogModel model(settings.ide, settings.projectName, settings.targetFolder);
    if (!dialog.run(model))
        return false;
    settings.ide = model.Ide();
    settings.projectName = model.Name();
    settings.targetFolder = model.Folder();
    if (!IsValidProjectName(settings.projectName)) {
        BadNameMessage();
        return false;
    }

    const std::string project = settings.targetFolder + "/" + settings.projectName;
    if (IsDirectory(project) &&
        ShowMessage("Target Folder already exist!\nDo you want to overwrite?", MsgIcon::None, MsgButtons::YesNo,
                    MsgAnswer::No) != MsgAnswer::Yes) {
        ShowMessage("Cancelled overwriting on target project path.", MsgIcon::Exclamation);
        return false;
    }
    const int ide = settings.ide >= kIdeKeil && settings.ide <= kIdeVsCode ? settings.ide : kIdeKeil;
    if (!GenerateProject(ide, dev, settings, model.IarVersion()))
        return false;
    if (AskToOpenCompletedProject(*dev) == MsgAnswer::Yes && App().shell)
        App().shell->openWithDefaultApp(project);
    return true;
}

bool GenerateProject(int ide, CDev_Parent* dev, const GenerationSettings& settings, const std::string& iarVersion)
{
    if (!dev)
        return false;
    if (!IsValidProjectName(settings.projectName)) {
        BadNameMessage();
        return false;
    }
    const std::string source = ResolveNoCase(dev->devFolder + "/CSource/Source");
    const std::string project = settings.targetFolder + "/" + settings.projectName;
    if (RefuseNestedProject(*dev, ide, ide == kIdeIar ? iarVersion : std::string(), project))
        return false;
    // A device folder that went after the database was read (moved, removed, a drive gone)
    // stops here, before anything is made.
    if (!IsDirectory(dev->devFolder)) {
        ClearFileFailure();
        RecordNoFolder(dev->devFolder);
        ShowCopyFailure(kCopyInvalidPath);
        return false;
    }
    // Only a folder that was there can hold what an interrupted generation left.
    const bool existed = IsDirectory(project);
    if (!MakeTargetFolder(project))
        return false;
    // One generation at a time writes into a folder: two would take each other's files for
    // their own and remove them.
    const FolderLock lock(project);
    if (lock.state() == FolderLock::State::Busy) {
        ShowMessage("Code generation stopped: another generation is writing into\n" + project +
                        "\nNothing was written. Try again when it has finished.",
                    MsgIcon::Stop);
        return false;
    }
    if (existed)
        dev->ClearStaleTemporaries(project);
    ClearSkippedEntries();
    // Every file is synced and renamed into place at the end, in one pass; what was copied
    // before a failure stays.
    SyncBatch batch;
    // A device without a source tree still gets its project; a copy that failed (a source that
    // went, one that is no folder, a file that could not be read or written) stops the
    // generation at its message.
    if (!NothingThere(source) && CopyFolderShell(source, project, dev->TemplateSources()) != 0)
        return false;
    bool done = dev->CopyIdeProjectFiles(ide, dev, project, ide == kIdeIar ? iarVersion : std::string());
    if (!batch.close() && done) {
        const FileFailure& failure = LastFileFailure();
        ShowMessage("Could not write '" + failure.path + "'.\n" + failure.reason, MsgIcon::Stop);
        done = false;
    }
    ShowSkippedEntries();
    return done;
}

namespace {

// The target folder that could not be made, with the system's reason.
void TellTargetFolderFailure(const std::string& path, int error)
{
    ShowMessage("Could not make target folder.\n" + path + "\n" + std::strerror(error ? error : EIO), MsgIcon::Stop);
}

} // namespace

bool MakeTargetFolder(const std::string& path)
{
    // A link standing where the project folder goes is replaced by a folder: the generation
    // writes inside the chosen folder only.
    errno = 0;
    if (IsSymbolicLink(path) && !RemoveFile(path)) {
        TellTargetFolderFailure(path, errno);
        return false;
    }
    // Anything but a folder afterwards stops here: a file of that name or a refused folder
    // would only make every later copy fail.
    errno = 0;
    const MakeDirResult made = MakeDir(path);
    const int error = errno;
    if (made == MakeDirResult::Made || made == MakeDirResult::Exists)
        return true;
    // Something that is no folder (a file, a link to no folder) stands in its place.
    TellTargetFolderFailure(path, Exists(path) || IsSymbolicLink(path) ? ENOTDIR : error);
    return false;
}

int CopyFolderShell(const std::string& source, const std::string& destinationParent, const CopySources& from)
{
    ClearFileFailure();
    std::string target;
    const int code = CopyFolderCode(source, destinationParent, from, target);
    if (code == kCopyNested)
        ShowNestedCopy(source, target, NestingOfFailure(LastFileFailure()) == TreesNesting::SourceInside);
    else if (code != 0)
        ShowCopyFailure(code);
    return code;
}

std::string CopyFolderErrorText(int code)
{
    std::string text = fmt::format("Copy folder error ! (0x{:X})\n", static_cast<unsigned>(code));
    for (const CopyError& e : kCopyErrors)
        if (e.code == code)
            return text + "\n\n" + e.text;
    return text;
}

void ShowCopyFolderError(int code) { ShowMessage(CopyFolderErrorText(code), MsgIcon::Stop); }
