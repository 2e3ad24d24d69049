// FolderTrees: folders known by device and inode, and the check of a project folder against
// them: walking up from where the project goes, down the folders a copy reaches, and up from
// each root.
#include "FolderTrees.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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
std::vector<fs::path> FoldersAround(const fs::path& path)
{
    std::error_code ec;
    fs::path at = fs::canonical(path, ec);
    std::vector<fs::path> chain;
    if (ec)
        return chain;
    for (;;) {
        chain.push_back(at);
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
    while (!FolderAt(at)) {
        if (!at.has_relative_path())
            break;
        at = at.parent_path();
    }
    return at;
}

// The first folder of `trees` among `destination` and the folders below it that copying the
// tree `source` into it reaches through real folders, their names matched as the copy matches
// them.
std::optional<FolderNesting> FindInCopy(const FolderTrees& trees, const fs::path& source, const fs::path& destination)
{
    if (const std::optional<FolderTrees::Folder> found = trees.Find(destination))
        return FolderNesting{false, found->path, destination.string()};
    std::error_code ec;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (!fs::is_directory(it->symlink_status(kind)))
            continue;
        const fs::path target = ResolveNoCase((destination / it->path().filename()).string());
        if (IsRealFolder(target))
            if (std::optional<FolderNesting> found = FindInCopy(trees, it->path(), target))
                return found;
    }
    return std::nullopt;
}

} // namespace

void FolderTrees::AddTree(const std::string& root, bool byTopFolder)
{
    roots_.push_back(root);
    trees_.push_back(root);
    const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        Walk(fd, root, trees_.size() - 1, byTopFolder, true);
}

void FolderTrees::Take(const struct stat& st, const std::string& path, std::size_t tree)
{
    folders_.emplace(Id{st.st_dev, st.st_ino}, Met{path, tree});
}

// Takes the folder open at `fd` (closed here) and the folders below it, each once: a folder
// met again (a bind mount of a folder inside itself, a tree already taken) is not walked again.
void FolderTrees::Walk(int fd, const std::string& path, std::size_t tree, bool byTopFolder, bool top)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !folders_.emplace(Id{st.st_dev, st.st_ino}, Met{path, tree}).second) {
        ::close(fd);
        return;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat child {};
        if (entry->d_type == DT_DIR ||
            (entry->d_type == DT_UNKNOWN && ::fstatat(::dirfd(dir), entry->d_name, &child, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISDIR(child.st_mode)))
            names.emplace_back(name);
    }
    for (const std::string& name : names) {
        const std::string below = path + "/" + name;
        std::size_t in = tree;
        if (byTopFolder && top) {
            trees_.push_back(below);
            in = trees_.size() - 1;
        }
        const int sub = ::openat(::dirfd(dir), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat child {};
        if (sub >= 0)
            Walk(sub, below, in, byTopFolder, false);
        // A folder that cannot be entered is still a folder of the tree.
        else if (::fstatat(::dirfd(dir), name.c_str(), &child, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(child.st_mode))
            Take(child, below, in);
    }
    ::closedir(dir);
}

std::optional<FolderTrees::Folder> FolderTrees::Find(const std::string& path) const
{
    const std::optional<struct stat> st = FolderAt(path);
    if (!st)
        return std::nullopt;
    const auto found = folders_.find(Id{st->st_dev, st->st_ino});
    if (found == folders_.end())
        return std::nullopt;
    return Folder{found->second.path, trees_[found->second.tree]};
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

std::optional<FolderNesting> FindNesting(const FolderTrees& trees, const std::string& project,
                                         const std::vector<TreeWrite>& writes)
{
    // A project folder that holds a root of the trees (the folder itself is one of theirs).
    if (const std::optional<struct stat> folder = FolderAt(project)) {
        for (const std::string& root : trees.Roots()) {
            const std::vector<fs::path> around = FoldersAround(root);
            for (std::size_t i = 1; i < around.size(); ++i)
                if (const std::optional<struct stat> st = FolderAt(around[i]); st && SameFolder(*st, *folder))
                    return FolderNesting{true, root, project};
        }
    }
    // The project folder, or where it is to be made, and every folder around it.
    for (const fs::path& around : FoldersAround(NearestExistingFolder(project)))
        if (const std::optional<FolderTrees::Folder> found = trees.Find(around))
            return FolderNesting{false, found->tree, project};
    // Inside a project folder that is a folder already (a link there is replaced by a new one):
    // the folders down to each destination, and those a tree copy reaches.
    if (!IsRealFolder(project))
        return std::nullopt;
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
            if (const std::optional<FolderTrees::Folder> found = trees.Find(at))
                return FolderNesting{false, found->path, at.string()};
        }
        if (there && !write.source.empty())
            if (std::optional<FolderNesting> found = FindInCopy(trees, write.source, write.destination))
                return found;
    }
    return std::nullopt;
}
