// File-system operations of generation and projects, on std::filesystem: case-insensitive
// path resolution, folder making, byte-exact copies of files and trees.
#include "FileOps.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <sys/sysmacros.h>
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

// Whether `path` or one of the folders it lies in (as far as they exist) is the folder `id`.
bool ChainHolds(fs::path path, const FolderId& id)
{
    for (;;) {
        if (IdOf(path) == id)
            return true;
        const fs::path parent = path.parent_path();
        if (parent.empty() || parent == path)
            return false;
        path = parent;
    }
}

// The folder of `set` that `path` or one of the folders it lies in (as far as they exist) is.
std::optional<std::string> ChainIn(fs::path path, const FolderSet& set)
{
    // A folder the set's paths alone tell of lies in its trees only when `path` does, which
    // the callers see by the paths.
    for (;;) {
        if (std::optional<std::string> found = set.ShownElsewhere(path.string()) ? set.Find(path.string()) : std::nullopt)
            return found;
        const fs::path parent = path.parent_path();
        if (parent.empty() || parent == path)
            return std::nullopt;
        path = parent;
    }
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

// The path made absolute, with links, "." and ".." resolved; no trailing separator.
fs::path Resolved(const std::string& path)
{
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(ResolveNoCase(path), ec), ec);
    if (ec)
        resolved = fs::absolute(path, ec).lexically_normal();
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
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
    FolderSet sourceFolders;
    sourceFolders.AddTree(root.string());
    const char* nested = NestedTrees(root.string(), destination, &sourceFolders);
    const std::optional<FolderOverlap> inside =
        nested ? std::nullopt : FindFolderWrittenInto(sourceFolders, destination, {{root.string(), destination}});
    if (nested || inside) {
        const std::string at = inside ? inside->destination : destination;
        RecordFileFailure(at, (nested ? nested : kDestinationInside) + (" " + root.string()));
        if (failedPath)
            *failedPath = at;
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

const char* NestedTrees(const std::string& source, const std::string& destination, const FolderSet* sourceFolders)
{
    const fs::path from = Resolved(source), to = Resolved(destination);
    FolderSet walked;
    if (!sourceFolders) {
        walked.AddTree(from.string());
        sourceFolders = &walked;
    }
    if (IsWithin(to, from) || ChainIn(to, *sourceFolders))
        return kDestinationInside;
    if (IsWithin(from, to) || ChainHolds(from, IdOf(to)))
        return kSourceInside;
    return nullptr;
}

void FolderSet::AddTree(const std::string& root, const std::string& real) { roots_.push_back({root, true, real}); }

void FolderSet::AddFolder(const std::string& path, const std::string& real)
{
    roots_.push_back({path, false, real});
}

namespace {

// How many mounts of this process's view show each file system (by its device numbers); empty
// when the system does not tell. The table is read again only when the system marks it
// changed (the file is pollable for that), or when the process is another (a child) or has
// another view of the mounts.
std::unordered_map<dev_t, int> MountsByDevice()
{
    struct Table {
        std::mutex guard;
        int fd = -1;
        pid_t pid = 0;
        ino_t view = 0;
        std::unordered_map<dev_t, int> counts;
    };
    static Table& table = *new Table;  // used by the exit saves of statics that outlive it
    const std::lock_guard<std::mutex> lock(table.guard);
    struct stat view {};
    if (::stat("/proc/self/ns/mnt", &view) != 0)
        view.st_ino = 0;
    const pid_t pid = ::getpid();
    pollfd changed{table.fd, POLLPRI, 0};
    if (table.fd >= 0 && table.pid == pid && table.view == view.st_ino && ::poll(&changed, 1, 0) == 0)
        return table.counts;
    // A child's copy of the parent's descriptor is left to the parent.
    if (table.fd >= 0 && table.pid == pid)
        ::close(table.fd);
    table.counts.clear();
    table.fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    table.pid = pid;
    table.view = view.st_ino;
    std::string text;
    char buffer[16384];
    for (ssize_t n; table.fd >= 0 && (n = ::read(table.fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // "36 35 98:0 /root /mount/point options ...": the third field is major:minor.
        for (int field = 0; field < 2 && !line.empty(); ++field)
            line.remove_prefix(std::min(line.find(' ') + 1, line.size()));
        unsigned major = 0, minor = 0;
        const char* const last = line.data() + line.size();
        const auto [colon, majorError] = std::from_chars(line.data(), last, major);
        if (majorError != std::errc() || colon == last || *colon != ':' ||
            std::from_chars(colon + 1, last, minor).ec != std::errc())
            continue;
        ++table.counts[makedev(major, minor)];
    }
    return table.counts;
}

} // namespace

bool FolderSet::ShownElsewhere(const std::string& path) const
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !ShownOnce(st.st_dev);
}

bool FolderSet::ShownOnce(dev_t device) const
{
    if (!mounts_)
        mounts_ = MountsByDevice();
    const auto found = mounts_->find(device);
    return found != mounts_->end() && found->second == 1;
}

// A folder of a file system shown once has one real path: it lies in a tree exactly when that
// path lies in the tree's.
void FolderSet::KnowRealPaths() const
{
    if (realKnown_)
        return;
    realKnown_ = true;
    std::error_code ec;
    for (Root& root : roots_)
        if (root.real.empty())
            root.real = fs::canonical(root.path, ec).string();
}

bool FolderSet::MayBeInside(const std::string& path) const
{
    if (!mounts_)
        mounts_ = MountsByDevice();
    if (mounts_->empty() || std::any_of(mounts_->begin(), mounts_->end(), [](const auto& m) { return m.second > 1; }))
        return true;
    KnowRealPaths();
    std::error_code ec;
    const fs::path folder = fs::canonical(path, ec);
    return ec || std::any_of(roots_.begin(), roots_.end(), [&](const Root& root) {
        return !root.real.empty() && IsWithin(root.real, folder);
    });
}

std::optional<std::string> FolderSet::FindByPath(const std::string& path, const std::string& real) const
{
    std::error_code ec;
    KnowRealPaths();
    const fs::path folder = real.empty() ? fs::canonical(path, ec) : fs::path(real);
    if (folder.empty())
        return std::nullopt;
    for (const Root& root : roots_) {
        if (root.real.empty() || !(root.tree ? IsWithin(folder, root.real) : folder == fs::path(root.real)))
            continue;
        const fs::path below = folder.lexically_relative(root.real);
        return below.empty() || below == "." ? root.path : root.path + "/" + below.string();
    }
    return std::nullopt;
}

std::optional<std::string> FolderSet::Find(const std::string& path, const std::string& real) const
{
    struct stat st {};
    if (roots_.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    if (ShownOnce(st.st_dev))
        return FindByPath(path, real);
    if (!walked_) {
        walked_ = true;
        for (const Root& root : roots_) {
            struct stat r {};
            if (!root.tree) {
                if (::stat(root.path.c_str(), &r) == 0 && S_ISDIR(r.st_mode))
                    paths_.emplace(Key{r.st_dev, r.st_ino}, root.path);
            } else if (const int fd = ::open(root.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
                Walk(fd, root.path);
            }
        }
    }
    const auto found = paths_.find(Key{st.st_dev, st.st_ino});
    return found == paths_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// Takes the folder open at `fd` (closed here) and the folders below it, each once: a folder
// met again (a bind mount of a folder inside itself) is not walked again.
void FolderSet::Walk(int fd, const std::string& path) const
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !paths_.emplace(Key{st.st_dev, st.st_ino}, path).second) {
        ::close(fd);
        return;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat child {};
        if (entry->d_type == DT_DIR ||
            (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(dir), entry->d_name, &child, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISDIR(child.st_mode)))
            folders.emplace_back(name);
    }
    for (const std::string& name : folders) {
        const int sub = ::openat(::dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat child {};
        if (sub >= 0)
            Walk(sub, path + "/" + name);
        // A folder that cannot be entered is still a folder of the tree.
        else if (::fstatat(::dirfd(dir), name.c_str(), &child, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(child.st_mode))
            paths_.emplace(Key{child.st_dev, child.st_ino}, path + "/" + name);
    }
    ::closedir(dir);
}

FolderSet DatabaseFolders(const std::string& database, const std::string& deviceFolder)
{
    FolderSet set;
    std::error_code ec;
    // A device folder that is no link lies where the database does.
    const fs::path real = fs::canonical(database, ec);
    for (fs::directory_iterator it(database, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        const std::string name = it->path().filename().string();
        if (StartsWithNoCase(name, "dev_") && it->is_directory(kind) &&
            fs::is_regular_file(ResolveNoCase((it->path() / "Package.txt").string()), kind))
            set.AddTree(it->path().string(), it->is_symlink(kind) || real.empty() ? std::string() : (real / name).string());
    }
    set.AddTree(deviceFolder);
    // The database folder itself, without the folders in it that are no device's.
    set.AddFolder(database, real.string());
    return set;
}

namespace {

// Whether a real folder (no link) stands at `path`.
bool IsRealFolder(const fs::path& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The first folder of `set` among `destination` and the folders below it that a copy of the
// tree `source` reaches, matched as CopyTreeAt matches names; both stand there as folders.
// Asks `set` about each folder once. A folder reached from the project folder through real
// folders alone has the project folder's real path with its own names after it.
class Asking {
public:
    Asking(const FolderSet& set, const std::string& project) : set_(set), project_(project)
    {
        std::error_code ec;
        real_ = fs::canonical(project, ec);
    }
    std::optional<FolderOverlap> operator()(const fs::path& folder)
    {
        if (!asked_.insert(folder.string()).second)
            return std::nullopt;
        const fs::path below = folder.lexically_relative(project_);
        const std::string real = real_.empty() || below.empty() ? std::string()
                                 : below == "."                 ? real_.string()
                                                                : (real_ / below).string();
        if (const std::optional<std::string> found = set_.Find(folder.string(), real))
            return FolderOverlap{*found, folder.string()};
        return std::nullopt;
    }

private:
    const FolderSet& set_;
    fs::path project_, real_;
    std::set<std::string> asked_;
};

std::optional<FolderOverlap> FindInCopy(Asking& ask, const fs::path& source, const fs::path& destination)
{
    if (std::optional<FolderOverlap> found = ask(destination))
        return found;
    std::error_code ec;
    std::vector<fs::path> folders;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (fs::is_directory(it->symlink_status(kind)))
            folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        const std::string name = folder.filename().string();
        const std::string match = MatchNoCase(destination, name);
        const fs::path target = destination / (match.empty() ? name : match);
        if (!IsRealFolder(target))
            continue;
        if (auto found = FindInCopy(ask, folder, target))
            return found;
    }
    return std::nullopt;
}

} // namespace

std::optional<FolderOverlap> FindFolderWrittenInto(const FolderSet& set, const std::string& project,
                                                   const std::vector<TreeWrite>& writes)
{
    if (!IsRealFolder(project))
        return std::nullopt;
    Asking ask(set, project);
    if (std::optional<FolderOverlap> found = ask(project))
        return found;
    if (!set.MayBeInside(project))
        return std::nullopt;
    for (const TreeWrite& write : writes) {
        // The folders between the project folder and the destination.
        const fs::path relative = fs::path(write.destination).lexically_relative(project);
        if (relative.empty() || *relative.begin() == "..")
            continue;
        fs::path at(project);
        bool there = true;
        for (const fs::path& part : relative) {
            if (part == ".")
                continue;
            at /= part;
            there = IsRealFolder(at);
            if (!there)
                break;
            if (std::optional<FolderOverlap> found = ask(at))
                return found;
        }
        if (there && !write.source.empty())
            if (auto found = FindInCopy(ask, write.source, write.destination))
                return found;
    }
    return std::nullopt;
}

bool IsNestedTreesFailure(const FileFailure& failure)
{
    for (const char* words : {kDestinationInside, kSourceInside})
        if (failure.reason.rfind(words, 0) == 0)
            return true;
    return false;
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
