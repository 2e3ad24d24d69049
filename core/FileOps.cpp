// File-system operations of generation and projects, on std::filesystem: case-insensitive
// path resolution, folder making, byte-exact copies of files and trees.
#include "FileOps.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <set>
#include <unordered_map>
#include <vector>

#include "AtomicFileWriter.h"
#include "FileFailure.h"
#include "FileTransaction.h"
#include "FolderTrees.h"
#include "InputFile.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Whether something stands at `path`: an entry (a link included) or a file the open batch will
// put there.
bool Present(const fs::path& path)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec)))
        return true;
    const SyncBatch* batch = SyncBatch::Current();
    return batch && batch->pending(path.string());
}

// Calls `take` with the name of each entry of the folder `dir` (the current one when empty) and
// of each file the open batch will put there.
template <class Take> void ForEachEntryName(const fs::path& dir, Take take)
{
    const std::string folder = dir.empty() ? std::string(".") : dir.string();
    if (DIR* entries = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(entries)) {
            const std::string_view name(entry->d_name);
            if (name != "." && name != "..")
                take(name);
        }
        ::closedir(entries);
    }
    if (const SyncBatch* batch = SyncBatch::Current())
        for (const std::string& name : batch->pendingIn(folder))
            take(name);
}

// The name in `dir` equal to `name` without regard to case: `name` itself when it is there, else
// the first in byte order, so the choice does not depend on the folder's order; empty when none.
// One look, nothing kept.
std::string MatchNoCase(const fs::path& dir, const std::string& name)
{
    bool exact = false;
    std::string first;
    ForEachEntryName(dir, [&](std::string_view entry) {
        if (entry == name)
            exact = true;
        else if (EqualsNoCase(entry, name) && (first.empty() || entry < first))
            first = entry;
    });
    return exact ? name : first;
}

// The names in a folder, with the files the open batch will put there, looked up without regard
// to case as MatchNoCase does: read once for a whole folder's copy, and told the names it adds.
class FolderNames {
public:
    explicit FolderNames(const fs::path& dir)
    {
        ForEachEntryName(dir, [this](std::string_view name) { add(std::string(name)); });
    }
    // The name equal to `name` without regard to case: `name` itself when it is there, else the
    // first in byte order, so the choice does not depend on the folder's order; empty when none.
    std::string match(const std::string& name) const
    {
        const auto found = byLower_.find(LowerAscii(name));
        if (found == byLower_.end())
            return std::string();
        return found->second.count(name) ? name : *found->second.begin();
    }
    // `match`, or `name` when nothing matches.
    std::string find(const std::string& name) const
    {
        const std::string found = match(name);
        return found.empty() ? name : found;
    }
    void add(const std::string& name) { byLower_[LowerAscii(name)].insert(name); }

private:
    std::unordered_map<std::string, std::set<std::string>> byLower_;
};

// A folder as the system knows it: the same folder under two paths (a bind mount, a container's
// volume, a second mount of one file system) has one identity.
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;
    bool operator==(const FolderId& other) const
    {
        return known && other.known && device == other.device && inode == other.inode;
    }
};

FolderId IdOf(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return {st.st_dev, st.st_ino, true};
}

constexpr const char* kDestinationInside = "The destination is a subtree of the source:";
constexpr const char* kSourceInside = "The source is a subtree of the destination:";

bool IsWithin(const fs::path& path, const fs::path& root)
{
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r)
            return false;
    return true;
}

std::vector<std::string>& Skipped()
{
    static std::vector<std::string> skipped;
    return skipped;
}

bool Record(const std::string& path, int error)
{
    RecordFileFailure(path, std::strerror(error));
    return false;
}

// What a template entry that is neither a file, a folder nor a link is, in words.
const char* SpecialKind(fs::file_type type)
{
    switch (type) {
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::block:
    case fs::file_type::character:
        return "a device";
    case fs::file_type::socket:
        return "a socket";
    default:
        return "not a regular file";
    }
}

// Makes `path` a real folder: made when missing, a link standing there replaced by a folder
// (what it led to stays as it was).
bool EnsureRealDir(const std::string& path)
{
    if (const SyncBatch* batch = SyncBatch::Current(); batch && batch->pending(path))
        return Record(path, ENOTDIR);
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return true;
        if (!S_ISLNK(st.st_mode))
            return Record(path, ENOTDIR);
        if (::unlink(path.c_str()) != 0)
            return Record(path, errno);
    } else if (errno != ENOENT) {
        return Record(path, errno);
    }
    if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return Record(path, errno);
    return (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) || Record(path, ENOTDIR);
}

// A link is followed only to a regular file that the copy may take: links to folders could
// loop, links elsewhere would copy what the template does not hold.
bool LinkTargetAllowed(const fs::path& link, const CopySources& from, fs::path& target)
{
    std::error_code ec;
    target = fs::canonical(link, ec);
    if (ec) {
        NoteSkipped(link.string(), "a link that leads nowhere");
        return false;
    }
    if (!from.Holds(target.string())) {
        NoteSkipped(link.string(), "a link that leads out of the device database");
        return false;
    }
    const fs::file_status status = fs::status(target, ec);
    if (fs::is_directory(status)) {
        NoteSkipped(link.string(), "a link to a folder");
        return false;
    }
    if (!fs::is_regular_file(status)) {
        NoteSkipped(link.string(), std::string("a link to ") + SpecialKind(status.type()));
        return false;
    }
    return true;
}

// The two roots of a copy. A folder of one met inside the other is a nesting that no path shows.
struct CopyRoots {
    fs::path source;
    FolderId sourceId, destinationId;
};

bool CopyTreeAt(const fs::path& source, const fs::path& destination, const CopySources& from,
                std::string* failedPath, const CopyRoots& roots)
{
    auto fail = [failedPath](const fs::path& p) {
        if (failedPath)
            *failedPath = p.string();
        return false;
    };
    if (!EnsureRealDir(destination.string()))
        return fail(destination);
    if (IdOf(destination) == roots.sourceId) {
        RecordFileFailure(destination.string(), kSourceInside + (" " + roots.source.string()));
        return fail(destination);
    }

    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    if (ec) {
        RecordReadFailure(source.string(), ec.value());
        return fail(source);
    }
    std::sort(entries.begin(), entries.end());

    FolderNames names(destination);
    for (const fs::directory_entry& entry : entries) {
        const std::string name = names.find(entry.path().filename().string());
        const fs::path target = destination / name;
        fs::path file = entry.path();
        const fs::file_status status = entry.symlink_status(ec);
        // A file being written or left by a run of ours is no template file: were the
        // destination to show through the source, the copy would take what it writes.
        if (!fs::is_directory(status) && IsOurTemporary(entry.path().filename().string()))
            continue;
        if (fs::is_symlink(status)) {
            if (!LinkTargetAllowed(entry.path(), from, file))
                continue;
        } else if (fs::is_directory(status)) {
            if (IdOf(entry.path()) == roots.destinationId) {
                RecordFileFailure(target.string(), kDestinationInside + (" " + roots.source.string()));
                return fail(target);
            }
            if (!CopyTreeAt(entry.path(), target, from, failedPath, roots))
                return false;
            names.add(name);
            continue;
        } else if (!fs::is_regular_file(status)) {
            NoteSkipped(entry.path().string(), SpecialKind(status.type()));
            continue;
        }
        if (CopyOneFile(file.string(), target.string(), false) != CopyFileResult::Ok)
            return fail(LastFileFailure().reading ? file : target);
        names.add(name);
    }
    return true;
}

} // namespace

std::string ResolveNoCase(const std::string& path)
{
    if (path.empty() || Present(path))
        return path;
    const fs::path input(path);
    // A new file in a folder that exists as written: only its own name is looked up.
    const fs::path parent = input.parent_path();
    const std::string last = input.filename().string();
    if (!parent.empty() && !last.empty() && last != "." && last != ".." && Present(parent)) {
        const std::string found = MatchNoCase(parent, last);
        return (parent / (found.empty() ? last : found)).string();
    }
    fs::path resolved = input.root_path();
    bool parentExists = true;
    for (const fs::path& part : input.relative_path()) {
        const std::string name = part.string();
        if (name.empty() || name == "." || name == "..") {
            resolved /= part;
            continue;
        }
        if (parentExists && Present(resolved / part)) {
            resolved /= part;
            continue;
        }
        const std::string found = parentExists ? MatchNoCase(resolved, name) : std::string();
        resolved /= found.empty() ? name : found;
        parentExists = !found.empty();
    }
    return resolved.string();
}

MakeDirResult MakeDir(const std::string& path)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return MakeDirResult::Made;
    const int error = errno;
    if (error == EEXIST)
        return IsDirectory(path) ? MakeDirResult::Exists : MakeDirResult::OtherError;
    return error == ENOENT ? MakeDirResult::ParentMissing : MakeDirResult::OtherError;
}

bool MakeDirs(const std::string& path)
{
    std::error_code ec;
    fs::create_directories(path, ec);
    if (IsDirectory(path))
        return true;
    RecordFileFailure(path, ec ? ec.message() : std::string("A file of that name is in the way"));
    return false;
}

bool MakeDirsWithin(const std::string& root, const std::string& path)
{
    const fs::path relative = fs::path(path).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") {
        RecordFileFailure(path, "Not inside '" + root + "'");
        return false;
    }
    fs::path at(root);
    for (const fs::path& part : relative) {
        if (part == ".")
            continue;
        at /= part;
        if (!EnsureRealDir(at.string()))
            return false;
    }
    return true;
}

namespace {

// Whether `path`, spelt as lying below `root`, lies there however links are followed: none of
// its entries below `root` is a link (or "." or ".."). Far cheaper than resolving both.
bool PlainlyWithin(const fs::path& path, const fs::path& root)
{
    if (root.empty() || !IsWithin(path, root))
        return false;
    fs::path at = root;
    auto part = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r)
        ++part;
    if (part == path.end())
        return false;
    for (; part != path.end(); ++part) {
        if (part->empty() || *part == "." || *part == "..")
            return false;
        at /= *part;
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
            return false;
    }
    return true;
}

} // namespace

bool CopySources::Holds(const std::string& path) const
{
    for (const std::string& root : roots)
        if (PlainlyWithin(path, root))
            return true;
    std::error_code ec;
    const fs::path target = fs::canonical(path, ec);
    if (ec)
        return false;
    for (const std::string& root : roots) {
        const fs::path inside = fs::canonical(root, ec);
        if (!ec && IsWithin(target, inside))
            return true;
    }
    return false;
}

CopyFileResult CopyOneFile(const std::string& source, const std::string& destination, bool failIfExists)
{
    // A file this generation already copied there counts as existing, though its rename waits.
    // Without `failIfExists` the writer looks at what stands there.
    struct stat to {};
    const SyncBatch* batch = SyncBatch::Current();
    if (failIfExists && (::lstat(destination.c_str(), &to) == 0 || (batch && batch->pending(destination)))) {
        // A source that is missing or no file is told first, as when nothing is in the way.
        struct stat from {};
        if (::stat(source.c_str(), &from) != 0)
            return errno == ENOENT ? CopyFileResult::SourceNotFound
                                   : (RecordReadFailure(source, errno), CopyFileResult::OtherError);
        if (!S_ISREG(from.st_mode)) {
            RecordReadFailure(source, NotRegularReason(from.st_mode));
            return CopyFileResult::OtherError;
        }
        return CopyFileResult::DestinationExists;
    }
    const int in = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) {
        if (errno == ENOENT)
            return CopyFileResult::SourceNotFound;
        RecordReadFailure(source, errno);
        return CopyFileResult::OtherError;
    }
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        RecordReadFailure(source, NotRegularReason(st.st_mode));
        ::close(in);
        return CopyFileResult::OtherError;
    }
    AtomicFileWriter out(destination, LinkAtPath::Replace);
    bool ok = out.file() != nullptr;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            RecordReadFailure(source, errno);
            ok = false;
            break;
        }
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), out.file());
    }
    ::close(in);
    // The copy takes the source's permissions, as a plain file copy does.
    if (ok)
        out.setMode(st.st_mode & 0777);
    if (!ok || !out.commit())
        return CopyFileResult::OtherError;
    return CopyFileResult::Ok;
}

bool CopyTree(const std::string& source, const std::string& destination, std::string* failedPath,
              const CopySources& from)
{
    std::error_code ec;
    const fs::path root = fs::canonical(source, ec);
    if (ec || !fs::is_directory(root, ec)) {
        if (failedPath)
            *failedPath = source;
        return false;
    }
    // A copy into its own tree would copy what it writes, for ever: refused before anything is
    // written, wherever the destination shows a folder of the source.
    FolderTrees sourceFolders;
    sourceFolders.AddTree(root.string());
    if (const std::optional<FolderNesting> nested =
            FindNesting(sourceFolders, destination, {{root.string(), destination}})) {
        RecordFileFailure(nested->destination,
                          (nested->sourceInside ? kSourceInside : kDestinationInside) + (" " + root.string()));
        if (failedPath)
            *failedPath = nested->destination;
        return false;
    }
    const fs::path parent = fs::path(destination).parent_path();
    if (!parent.empty() && !fs::exists(fs::symlink_status(parent, ec)) && !MakeDirs(parent.string())) {
        if (failedPath)
            *failedPath = parent.string();
        return false;
    }
    const CopySources scope = from.roots.empty() ? CopySources{{root.string()}} : from;
    if (!EnsureRealDir(destination)) {
        if (failedPath)
            *failedPath = destination;
        return false;
    }
    return CopyTreeAt(root, destination, scope, failedPath, CopyRoots{root, IdOf(root), IdOf(destination)});
}

FolderLock::FolderLock(const std::string& folder)
{
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::Busy : State::NotTaken;
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void NoteSkipped(const std::string& path, const std::string& why)
{
    Skipped().push_back(path + " (" + why + ")");
}

const std::vector<std::string>& SkippedEntries() { return Skipped(); }

void ClearSkippedEntries() { Skipped().clear(); }

TreesNesting NestingOfFailure(const FileFailure& failure)
{
    if (failure.reason.starts_with(kDestinationInside))
        return TreesNesting::DestinationInside;
    if (failure.reason.starts_with(kSourceInside))
        return TreesNesting::SourceInside;
    return TreesNesting::Apart;
}

int RemoveStaleTemporaries(const std::string& folder, const std::set<std::string>& targets)
{
    std::set<std::string> folders;
    for (const std::string& target : targets)
        for (fs::path p = fs::path(target).parent_path(); !p.empty(); p = p.parent_path())
            folders.insert(p.string());
    int removed = 0;
    std::error_code ec;
    auto it = fs::recursive_directory_iterator(folder, ec);
    for (const auto end = fs::recursive_directory_iterator(); !ec && it != end; it.increment(ec)) {
        std::error_code gone;
        const fs::file_status status = it->symlink_status(gone);
        if (fs::is_directory(status)) {
            if (!folders.count(LowerAscii(fs::path(it->path()).lexically_relative(folder).string())))
                it.disable_recursion_pending();
            continue;
        }
        const std::string name = it->path().filename().string();
        if (fs::is_regular_file(status) && IsOurTemporary(name) && TemporaryRunEnded(name) &&
            ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsSymbolicLink(const std::string& path)
{
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(path, ec));
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(path, ec);
}

bool RemoveFile(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || fs::is_directory(fs::symlink_status(path, ec)))
        return false;
    return fs::remove(path, ec);
}
