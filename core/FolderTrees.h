// FolderTrees: the folders of some trees as the system knows them (device and inode), so that
// one folder shown under two paths (a link, a bind mount, a container's volume) is one folder;
// and where writing into a project folder meets those trees.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

#include "FileOps.h"

class FolderTrees {
public:
    // A folder of the trees: the path under which the walk met it, and the folder it is told
    // by (the root of its tree, or the folder right below that root holding it).
    struct Folder {
        std::string path;
        std::string tree;
    };
    // Takes every folder of the tree at `root` (a link at the root followed, none below it,
    // every file system mounted below it entered), each once. A folder is told by `root`; with
    // `byTopFolder`, a folder below `root` by the folder right below `root` that holds it (a
    // device folder of the database). A folder already taken stays as it was taken.
    void AddTree(const std::string& root, bool byTopFolder = false);
    // The folder at `path` (links followed), when it is one of the trees'.
    std::optional<Folder> Find(const std::string& path) const;
    // The roots, in the order they were added.
    const std::vector<std::string>& Roots() const { return roots_; }
    std::size_t FolderCount() const { return folders_.size(); }

private:
    struct Id {
        dev_t device;
        ino_t inode;
        bool operator==(const Id&) const = default;
    };
    struct IdHash {
        std::size_t operator()(const Id& id) const { return std::hash<ino_t>()(id.inode) * 31 + id.device; }
    };
    struct Met {
        std::string path;
        std::size_t tree;  // in trees_
    };
    void Walk(int fd, const std::string& path, std::size_t tree, bool byTopFolder, bool top);
    void Take(const struct stat& st, const std::string& path, std::size_t tree);
    std::vector<std::string> roots_;
    std::vector<std::string> trees_;
    std::unordered_map<Id, Met, IdHash> folders_;
};

// The folders of the device database `database` (DevInfo): its whole tree, each folder below it
// told by its device folder (the folder right below the database), a device folder ("dev_"
// in any case) that is a link leading elsewhere followed; and the tree of the device's own
// folder `deviceFolder`, taken first.
FolderTrees DatabaseFolders(const std::string& database, const std::string& deviceFolder);

// Where a copy meets the trees it copies from, and which way.
struct FolderNesting {
    bool sourceInside;        // false: the destination lies in the trees; true: it holds them
    std::string source;       // the folder of the trees met, or the root that lies inside
    std::string destination;  // the folder written into that meets them, as it is spelt
};

// Where writing `writes` (their destinations inside `project`) meets `trees`, before anything
// is written: the project folder holding a root of the trees (the root's tree is the source);
// the project folder, or the nearest folder it lies in that exists, or a folder around that,
// being a folder of the trees (told by its tree), however the path is spelt (links and ".."
// followed, names that exist only in another case taken as they exist); or a folder inside
// the project that a write reaches through real folders (a link there is replaced, never
// written through), matched without regard to case as the copies match names, being one of
// theirs (told by itself). Nothing when writing meets none of them.
std::optional<FolderNesting> FindNesting(const FolderTrees& trees, const std::string& project,
                                         const std::vector<TreeWrite>& writes);
