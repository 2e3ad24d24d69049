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
    // A folder of the trees: the path under which it was met, and the folder it is told by (the
    // root of its tree, or the folder right below that root that holds it).
    struct Folder {
        std::string path;
        std::string tree;
    };
    // Takes the tree at `root` (a link at the root followed): the root at once, the folders
    // below it when every folder is taken. A folder is told by `root`; with `byTopFolder`, a
    // folder below `root` by the folder right below `root` that holds it (a device folder of
    // the database). A folder taken once stays as it was taken.
    void AddTree(const std::string& root, bool byTopFolder = false);
    // Takes every folder of the trees (no link below a root followed, every file system mounted
    // below entered), each once; a tree already walked is not walked again.
    void TakeEveryFolder();
    // The folder at `path` (links followed), when it is one of those taken.
    std::optional<Folder> Find(const std::string& path) const;
    // The first of `chain` (a folder, then each folder around it) that is one of those taken. A
    // root told by its top folders, met there, is told by the folder of the chain right inside it.
    std::optional<Folder> FindInnermost(const std::vector<std::string>& chain) const;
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
        std::size_t parent;  // in met_, npos for a root
        std::string name;    // the root's path for a root
        std::size_t tree;    // in trees_; npos for a root told by its top folders
        nlink_t links;       // a root's link count
        bool walked;         // a root whose folders are taken
    };
    void Walk(int fd, std::size_t at, nlink_t links);
    std::optional<std::size_t> IndexOf(const std::string& path) const;
    std::string PathOf(std::size_t at) const;
    std::string TreeOf(std::size_t at) const;
    std::vector<std::string> roots_;
    std::vector<std::size_t> rootsMet_;  // in met_, npos for a root that is no folder
    std::vector<std::string> trees_;
    std::vector<Met> met_;
    std::unordered_map<Id, std::size_t, IdHash> folders_;  // in met_
    std::vector<char> entries_;                            // a folder's entries as the system lists them
};

// The folders of the device database `database` (DevInfo): its whole tree, each folder below it
// told by its device folder (the folder right below the database), a device folder ("dev_"
// in any case) that is a link leading elsewhere followed; and the tree of the device's own
// folder `deviceFolder`, taken first. Only the roots are taken at once.
FolderTrees DatabaseFolders(const std::string& database, const std::string& deviceFolder);

// Where a copy meets the trees it copies from, and which way.
struct FolderNesting {
    bool sourceInside;        // false: the destination lies in the trees; true: it holds them
    std::string source;       // the folder of the trees met, or the root that lies inside
    std::string destination;  // the folder written into that meets them, as it is spelt
};

// Where writing `writes` (their destinations inside `project`) meets `trees`, before anything
// is written: the project folder holding a root of the trees (the root is the source); the
// project folder, or the nearest folder it lies in that exists, or a folder around that, being
// a folder of the trees (told by its tree), however the path is spelt (links and ".."
// followed, names that exist only in another case taken as they exist); or a folder inside
// the project that a write reaches through real folders (a link there is replaced, never
// written through), matched without regard to case as the copies match names, being one of
// theirs (told by itself). Every folder of the trees is taken only where a folder asked about
// is on a file system that more than one mount shows (or the system does not tell): elsewhere
// each folder has one real path, and the roots tell what lies in them. Nothing when writing
// meets none of them.
std::optional<FolderNesting> FindNesting(FolderTrees& trees, const std::string& project,
                                         const std::vector<TreeWrite>& writes);
