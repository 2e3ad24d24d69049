// FolderTrees: folders known by device and inode, and the check of a project folder against
// them: up from each root, up from where the project goes, and down the folders a copy
// reaches.
#include "FolderTrees.h"

#include <algorithm>
#include <charconv>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

// The folder at `path` (links followed), as the system knows it.
std::optional<struct stat> FolderAt(const fs::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return st;
}

bool SameFolder(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a real folder (no link) stands at `path`.
bool IsRealFolder(const fs::path& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// `path` and every folder around it, from the inside out, by its real path (links and ".."
// resolved); empty when it cannot be resolved.
std::vector<std::string> FoldersAround(const fs::path& path)
{
    std::error_code ec;
    fs::path at = fs::canonical(path, ec);
    std::vector<std::string> chain;
    if (ec)
        return chain;
    for (;;) {
        chain.push_back(at.string());
        if (at == at.root_path() || !at.has_parent_path())
            return chain;
        at = at.parent_path();
    }
}

// The nearest folder that exists among `path` (names that exist only in another case taken as
// they exist) and the folders it lies in, as spelt.
fs::path NearestExistingFolder(const std::string& path)
{
    std::error_code ec;
    fs::path at = fs::absolute(ResolveNoCase(path), ec);
    while (!FolderAt(at) && at.has_relative_path())
        at = at.parent_path();
    return at;
}

// `destination` and the folders below it that copying the tree `source` into it reaches
// through real folders, their names matched as the copy matches them, added to `folders`.
void FoldersCopiedInto(const fs::path& source, const fs::path& destination, std::vector<std::string>& folders)
{
    folders.push_back(destination.string());
    std::error_code ec;
    std::vector<fs::path> below;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (fs::is_directory(it->symlink_status(kind)))
            below.push_back(it->path());
    }
    std::sort(below.begin(), below.end());
    for (const fs::path& folder : below) {
        const fs::path target = ResolveNoCase((destination / folder.filename()).string());
        if (IsRealFolder(target))
            FoldersCopiedInto(folder, target, folders);
    }
}

// The folders inside the real folder `project` that `writes` write into, as far as they stand
// there as real folders: those down to each destination, and those a tree copy reaches.
std::vector<std::string> FoldersWrittenInside(const std::string& project, const std::vector<TreeWrite>& writes)
{
    std::vector<std::string> folders;
    for (const TreeWrite& write : writes) {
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
            folders.push_back(at.string());
        }
        if (there && !write.source.empty())
            FoldersCopiedInto(write.source, write.destination, folders);
    }
    return folders;
}

// The mounts of this process's view: how many show each file system (by its device numbers),
// and the real path of each.
struct Mounts {
    std::unordered_map<dev_t, int> byDevice;
    std::vector<std::string> points;
};

// A mount point as the table writes it: a blank, tab, line feed or backslash as "\" and three
// octal digits.
std::string Unescaped(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            int value = 0;
            const char* const digits = field.data() + i + 1;
            if (const auto [end, error] = std::from_chars(digits, digits + 3, value, 8);
                error == std::errc() && end == digits + 3) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// Nothing when the system does not tell.
std::optional<Mounts> ReadMounts()
{
    const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string table;
    char buffer[16384];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        table.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    Mounts mounts;
    for (std::string_view rest = table; !rest.empty();) {
        const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size()));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        // "36 35 98:0 /root /mount/point options ...": major:minor, then the mount point.
        std::string_view fields[5];
        std::string_view left = line;
        for (std::string_view& field : fields) {
            const std::size_t end = std::min(left.find(' '), left.size());
            field = left.substr(0, end);
            left.remove_prefix(std::min(end + 1, left.size()));
        }
        unsigned major = 0, minor = 0;
        const char* const end = fields[2].data() + fields[2].size();
        const auto [colon, error] = std::from_chars(fields[2].data(), end, major);
        if (error != std::errc() || colon == end || *colon != ':' ||
            std::from_chars(colon + 1, end, minor).ec != std::errc() || fields[4].empty())
            continue;
        ++mounts.byDevice[makedev(major, minor)];
        mounts.points.push_back(Unescaped(fields[4]));
    }
    if (mounts.points.empty())
        return std::nullopt;
    return mounts;
}

// Whether the folder at `folder` is on a file system that more than one mount shows, or one the
// system does not tell of: only there can a folder of the trees stand at a path outside them.
bool ShownTwice(const std::optional<Mounts>& mounts, const std::string& folder)
{
    const std::optional<struct stat> st = FolderAt(folder);
    if (!st)
        return false;
    if (!mounts)
        return true;
    const auto found = mounts->byDevice.find(st->st_dev);
    return found == mounts->byDevice.end() || found->second != 1;
}

// Whether a mount lies inside the folder whose real path is `real`.
bool MountInside(const Mounts& mounts, const std::string& real)
{
    const std::string prefix = real == "/" ? real : real + "/";
    return std::any_of(mounts.points.begin(), mounts.points.end(),
                       [&](const std::string& point) { return point.size() > prefix.size() && point.starts_with(prefix); });
}

} // namespace

void FolderTrees::AddTree(const std::string& root, bool byTopFolder)
{
    roots_.push_back(root);
    rootsMet_.push_back(std::string::npos);
    struct stat st {};
    if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        !folders_.emplace(Id{st.st_dev, st.st_ino}, met_.size()).second)
        return;
    std::size_t tree = std::string::npos;
    if (!byTopFolder) {
        trees_.push_back(root);
        tree = trees_.size() - 1;
    }
    rootsMet_.back() = met_.size();
    met_.push_back({std::string::npos, root, tree, st.st_nlink, false});
}

void FolderTrees::TakeEveryFolder()
{
    for (const std::size_t at : rootsMet_) {
        if (at == std::string::npos || met_[at].walked)
            continue;
        met_[at].walked = true;
        const int fd = ::open(met_[at].name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        Walk(fd, at, met_[at].links);
        ::close(fd);
    }
}

// Takes the folders below the folder open at `fd`, met as `at`, each once: a folder met again (a
// bind mount of a folder inside itself, a tree already taken) is not walked again. A folder's
// link count tells how many folders it holds (its name, its "." and each one's ".."): one that
// holds none is not opened, and a folder's list is read no further than its last folder.
void FolderTrees::Walk(int fd, std::size_t at, nlink_t links)
{
    if (entries_.empty())
        entries_.resize(32768);
    // Some file systems count no links for folders (btrfs gives one): then every entry is read.
    nlink_t left = links >= 2 ? links - 2 : ~nlink_t(0);
    std::vector<std::pair<std::size_t, nlink_t>> below;
    for (ssize_t n; left > 0 && (n = ::getdents64(fd, entries_.data(), entries_.size())) > 0;) {
        for (ssize_t offset = 0; offset < n && left > 0;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries_.data() + offset);
            offset += entry->d_reclen;
            const std::string_view name(entry->d_name);
            if ((entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) || name == "." || name == "..")
                continue;
            struct stat st {};
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode))
                continue;
            --left;
            if (!folders_.emplace(Id{st.st_dev, st.st_ino}, met_.size()).second)
                continue;
            // Right below a root told by its top folders, each folder tells its own tree.
            std::size_t tree = met_[at].tree;
            if (tree == std::string::npos) {
                trees_.push_back(met_[at].name + "/" + std::string(name));
                tree = trees_.size() - 1;
            }
            met_.push_back({at, std::string(name), tree, 0, false});
            if (st.st_nlink != 2)
                below.emplace_back(met_.size() - 1, st.st_nlink);
        }
    }
    for (const auto& [folder, folderLinks] : below) {
        // A folder that cannot be entered is still a folder of the tree.
        const int sub = ::openat(fd, met_[folder].name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0)
            continue;
        Walk(sub, folder, folderLinks);
        ::close(sub);
    }
}

std::string FolderTrees::PathOf(std::size_t at) const
{
    const Met& met = met_[at];
    return met.parent == std::string::npos ? met.name : PathOf(met.parent) + "/" + met.name;
}

std::string FolderTrees::TreeOf(std::size_t at) const
{
    return met_[at].tree == std::string::npos ? met_[at].name : trees_[met_[at].tree];
}

std::optional<std::size_t> FolderTrees::IndexOf(const std::string& path) const
{
    const std::optional<struct stat> st = FolderAt(path);
    if (!st)
        return std::nullopt;
    const auto found = folders_.find(Id{st->st_dev, st->st_ino});
    return found == folders_.end() ? std::nullopt : std::optional<std::size_t>(found->second);
}

std::optional<FolderTrees::Folder> FolderTrees::Find(const std::string& path) const
{
    const std::optional<std::size_t> at = IndexOf(path);
    if (!at)
        return std::nullopt;
    return Folder{PathOf(*at), TreeOf(*at)};
}

std::optional<FolderTrees::Folder> FolderTrees::FindInnermost(const std::vector<std::string>& chain) const
{
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const std::optional<std::size_t> at = IndexOf(chain[i]);
        if (!at)
            continue;
        Folder found{PathOf(*at), TreeOf(*at)};
        // A root told by its top folders, its folders not taken: the top folder on the way.
        if (i > 0 && met_[*at].tree == std::string::npos)
            found.tree += "/" + fs::path(chain[i - 1]).filename().string();
        return found;
    }
    return std::nullopt;
}

FolderTrees DatabaseFolders(const std::string& database, const std::string& deviceFolder)
{
    FolderTrees trees;
    if (!deviceFolder.empty())
        trees.AddTree(deviceFolder);
    trees.AddTree(database, true);
    // A device folder may be a link to a folder elsewhere; links below it lead nowhere the
    // generation takes from.
    std::error_code ec;
    for (fs::directory_iterator it(database, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_symlink(kind) && it->is_directory(kind) &&
            StartsWithNoCase(it->path().filename().string(), "dev_"))
            trees.AddTree(it->path().string());
    }
    return trees;
}

std::optional<FolderNesting> FindNesting(FolderTrees& trees, const std::string& project,
                                         const std::vector<TreeWrite>& writes)
{
    // A project folder that holds a root of the trees (the folder itself is one of theirs).
    if (const std::optional<struct stat> folder = FolderAt(project)) {
        for (const std::string& root : trees.Roots()) {
            const std::vector<std::string> around = FoldersAround(root);
            for (std::size_t i = 1; i < around.size(); ++i)
                if (const std::optional<struct stat> st = FolderAt(around[i]); st && SameFolder(*st, *folder))
                    return FolderNesting{true, root, project};
        }
    }
    // The project folder, or where it is to be made, and every folder around it. The roots tell
    // what lies in them wherever each folder has one real path; elsewhere a folder of theirs may
    // stand at a path outside them, and every folder of theirs is asked about.
    const std::vector<std::string> around = FoldersAround(NearestExistingFolder(project));
    if (const std::optional<FolderTrees::Folder> found = trees.FindInnermost(around))
        return FolderNesting{false, found->tree, project};
    const std::optional<Mounts> mounts = ReadMounts();
    bool walk = std::any_of(around.begin(), around.end(), [&](const std::string& f) { return ShownTwice(mounts, f); });
    // Inside a project folder that is a folder already (a link there is replaced by a new one),
    // the folders the writes reach: one of theirs can be there only on a file system shown
    // twice, or through a mount inside the project folder.
    std::vector<std::string> inside;
    if (IsRealFolder(project) && !around.empty() &&
        (walk || !mounts || MountInside(*mounts, around.front()))) {
        inside = FoldersWrittenInside(project, writes);
        walk = walk || std::any_of(inside.begin(), inside.end(), [&](const std::string& f) { return ShownTwice(mounts, f); });
    }
    if (!walk)
        return std::nullopt;
    trees.TakeEveryFolder();
    if (const std::optional<FolderTrees::Folder> found = trees.FindInnermost(around))
        return FolderNesting{false, found->tree, project};
    for (const std::string& folder : inside)
        if (const std::optional<FolderTrees::Folder> met = trees.Find(folder))
            return FolderNesting{false, met->path, folder};
    return std::nullopt;
}
