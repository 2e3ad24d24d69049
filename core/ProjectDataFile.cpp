// ProjectDataFile: the load and save guards of the project data file.
#include "ProjectDataFile.h"

#include "TextUtil.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <tuple>

#include "AppContext.h"
#include "FileFailure.h"

namespace {

constexpr int kMaxKeptCopies = 99;

// An entry left in place after a failed load, known by its identity on disk (the change time
// tells a new entry that got the same inode number): once it is gone or replaced (a new project
// of that name deletes it, the user mends it), saves go on.
struct KeptEntry {
    std::string path;
    dev_t device {};
    ino_t inode {};
    std::int64_t changedNs = 0;
    bool operator<(const KeptEntry& o) const
    {
        return std::tie(path, device, inode, changedNs) < std::tie(o.path, o.device, o.inode, o.changedNs);
    }
};

std::set<KeptEntry>& KeptEntries()
{
    static std::set<KeptEntry> kept;
    return kept;
}

bool Identity(const std::string& path, KeptEntry& entry)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return false;
    entry = {path, st.st_dev, st.st_ino, static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
    return true;
}

bool IsKept(const std::string& path)
{
    KeptEntry entry;
    return Identity(path, entry) && KeptEntries().count(entry) > 0;
}

void Keep(const std::string& path)
{
    KeptEntry entry;
    if (Identity(path, entry))
        KeptEntries().insert(entry);
}

bool IsPlainFile(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Renames `path` to the first free kept-copy name, never over an existing file.
bool MoveAside(const std::string& path, std::string& kept)
{
    for (int attempt = 1; attempt <= kMaxKeptCopies; ++attempt) {
        kept = UnreadableCopyName(path, attempt);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        if (errno == EEXIST)
            continue;
        // A file system without the no-replace rename: look first, then rename.
        struct stat st {};
        if ((errno == EINVAL || errno == ENOSYS) && ::lstat(kept.c_str(), &st) != 0 &&
            std::rename(path.c_str(), kept.c_str()) == 0)
            return true;
        return false;
    }
    return false;
}

void ReportRefusedLoad(const std::string& path, const std::string& reason)
{
    RecordFileFailure(path, reason);
    const std::string head = "Could not read the project data file '" + path + "'.\n" + reason + "\n";
    std::string kept;
    if (IsPlainFile(path) && MoveAside(path, kept)) {
        ShowMessage(head + "The file was kept as '" + kept + "' and the project starts from default settings.",
                    MsgIcon::Stop);
        return;
    }
    Keep(path);
    ShowMessage(head + "The file is left as it is, and the project's settings will not be saved to it.",
                MsgIcon::Stop);
}

} // namespace

std::string UnreadableCopyName(const std::string& path, int attempt)
{
    std::string name = path + ".unreadable";
    if (attempt > 1)
        name += Sprintf("-%d", attempt);
    return name;
}

ProjectDataLoad::ProjectDataLoad(const std::string& path) : in_(ReadInputFile(path))
{
    if (in_.status == InputStatus::Ok)
        stream_ = std::make_unique<MemoryFile>(in_.text);
    else if (in_.status != InputStatus::Missing)
        ReportRefusedLoad(path, in_.reason);
}

ProjectDataSave::ProjectDataSave(const std::string& path)
{
    if (IsKept(path)) {
        RecordFileFailure(path, "Kept as it was: it could not be read when the project was opened");
        return;
    }
    writer_.emplace(path);
}
