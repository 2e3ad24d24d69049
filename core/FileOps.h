// File-system operations of generation and projects, on the file system directly (no shell).
// Template folders come from Windows, where names do not depend on case: paths under a
// device folder and inside a generated project are resolved without regard to case.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

struct FileFailure;

// `path` with every component that exists under another case replaced by the existing name (a
// file the open SyncBatch will put there counts as existing); components that exist in no case
// are kept as written.
std::string ResolveNoCase(const std::string& path);

enum class MakeDirResult { Made, Exists, ParentMissing, OtherError };
// Makes one folder level. Exists only when a folder (not a file) is already there.
MakeDirResult MakeDir(const std::string& path);

// Makes the folder and its missing parents; true when it is a folder afterwards.
bool MakeDirs(const std::string& path);

// Makes `path` and the folders between it and `root` (a folder that must exist) real folders:
// missing ones are made and a symbolic link among them is replaced by an empty folder, so
// that nothing written below `path` lands outside `root`. False, with the failure recorded,
// when a file stands in the way or `path` does not lie below `root`.
bool MakeDirsWithin(const std::string& root, const std::string& path);

enum class CopyFileResult { Ok, SourceNotFound, DestinationExists, OtherError };
// Copies one file byte for byte, whole or not at all (through a temporary renamed over the
// destination). A symbolic link at the destination is replaced, never written through; with
// `failIfExists` an existing destination (a link included) is not touched.
CopyFileResult CopyOneFile(const std::string& source, const std::string& destination, bool failIfExists);

// The folders a copy may take files from: a symbolic link is followed only to a regular file
// that lies inside one of them. Empty: the copied tree itself.
struct CopySources {
    std::vector<std::string> roots;
    // Whether `path`, with every link in it followed, lies inside one of the roots.
    bool Holds(const std::string& path) const;
};

// Copies the folder tree `source` into `destination` (made when missing), overwriting files;
// `destination` and every folder made below it are real folders (a link there is replaced).
// Links to folders, links that lead nowhere, links out of `from`, pipes, devices and sockets
// are not copied; each is noted as skipped (NoteSkipped), and our own temporaries are no
// entries to copy. A destination inside the source, or a source inside the destination, is
// refused before anything is written (NestedTrees), and so is a folder of the destination
// that the copy would write into and that is a folder of the source's tree however it is
// shown there (FindFolderWrittenInto). On failure
// `failedPath` names the entry that failed (the source file when it could not be read) and
// the failure is recorded.
bool CopyTree(const std::string& source, const std::string& destination, std::string* failedPath = nullptr,
              const CopySources& from = {});

// Folders as the system knows them (device and inode), each with the path under which a walk
// meets it: one folder shown under another path (a bind mount, a container's volume) is found
// whatever path shows it. Nothing is walked until a folder is asked about, and only when the
// file system that folder is on is shown by more than one mount: where it is shown once, its
// real path alone tells whether it lies in one of the trees.
class FolderSet {
public:
    // Every folder of the tree at `root` (a link at the root followed, none below it, every file
    // system below entered), each met once. `real`, when given, is the root's real path (links
    // resolved), which the caller knows already.
    void AddTree(const std::string& root, const std::string& real = {});
    // The folder at `path` (a link followed) alone.
    void AddFolder(const std::string& path, const std::string& real = {});
    // The path under which the walk meets the folder at `path` (a link followed); nothing when it
    // is none of them. `real`, when given, is the folder's real path.
    std::optional<std::string> Find(const std::string& path, const std::string& real = {}) const;
    // Whether the folder at `path` is on a file system that more than one mount shows (or one
    // the system does not tell of): only there can a folder of the trees stand at a path
    // outside them.
    bool ShownElsewhere(const std::string& path) const;
    // Whether a folder below the folder at `path` can be one of the set's: a tree lies inside it
    // (by the real paths), or some file system is shown by more than one mount.
    bool MayBeInside(const std::string& path) const;

private:
    struct Key {
        dev_t device;
        ino_t inode;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& k) const { return std::hash<ino_t>()(k.inode) * 31 + k.device; }
    };
    struct Root {
        std::string path;
        bool tree;
        std::string real;  // "" until known
    };
    bool ShownOnce(dev_t device) const;
    void KnowRealPaths() const;
    std::optional<std::string> FindByPath(const std::string& path, const std::string& real) const;
    void Walk(int fd, const std::string& path) const;
    mutable std::vector<Root> roots_;
    mutable bool realKnown_ = false;  // every root's real path looked up ("" for a root that is none)
    mutable std::optional<std::unordered_map<dev_t, int>> mounts_;  // mounts showing each file system
    mutable bool walked_ = false;
    mutable std::unordered_map<Key, std::string, Hash> paths_;
};

// The folders of the device database `database` (DevInfo): the folder itself and the tree of
// each of its device folders (a "dev_" folder with its device list), `deviceFolder`'s always.
FolderSet DatabaseFolders(const std::string& database, const std::string& deviceFolder);

// What a generation writes: the tree `source` copied into the folder `destination`, or, with
// no source, files written into the folder `destination`.
struct TreeWrite {
    std::string source;
    std::string destination;
};

// A folder that a copy would write into, `destination`, that is the folder `source` of a set.
struct FolderOverlap {
    std::string source;
    std::string destination;
};

// The first folder, in the order of `writes`, that writing them inside `project` writes into
// and that is a folder of `set`: the project folder, every folder down to each destination,
// and each folder a tree copy reaches, as far as each stands there as a real folder (a link
// there is replaced, never written through; a folder still to be made is new). Names are
// matched without regard to case as the copies match them. Nothing when none is.
std::optional<FolderOverlap> FindFolderWrittenInto(const FolderSet& set, const std::string& project,
                                                   const std::vector<TreeWrite>& writes);

// When one of the two trees lies inside the other (or they are one), the words saying which,
// to be followed by the source; nullptr when they are apart. Both are compared resolved: links
// followed, "." and ".." taken out, names that exist only under another case taken as they
// exist, component by component; and as folders of the system, so that one folder under two
// paths (a bind mount, a container's volume) is one: the destination and every folder it lies
// in against every folder of the source's tree, and the source and every folder it lies in
// against the destination. `sourceFolders`, when given, is the source's tree already walked.
const char* NestedTrees(const std::string& source, const std::string& destination,
                        const FolderSet* sourceFolders = nullptr);
// Whether a failed copy stopped at a nesting that only showed inside the trees (a folder of the
// source that is the destination, or the other way), with NestedTrees' words as the reason.
bool IsNestedTreesFailure(const FileFailure& failure);

// Removes, under `folder` (links not followed), the temporaries of ours (IsOurTemporary) whose
// run has ended, in `folder` and in the folders of `targets` (paths relative to `folder`, in
// lower case, compared without regard to case). Temporaries of a run that may still be writing
// stay, and so does every other file, whatever its name. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder, const std::set<std::string>& targets);

// The system's lock on a folder, taken without waiting and held while the object lives: a lock
// on a descriptor of the folder itself, so nothing is made in it, which the system releases
// however the program ends.
class FolderLock {
public:
    enum class State {
        Held,      // this object holds it
        Busy,      // another holds it
        NotTaken,  // the folder cannot be opened, or its file system takes no locks
    };
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::NotTaken;
};

// Template entries a copy left out, each with the reason, since ClearSkippedEntries.
void NoteSkipped(const std::string& path, const std::string& why);
const std::vector<std::string>& SkippedEntries();
void ClearSkippedEntries();

bool IsDirectory(const std::string& path);
bool IsSymbolicLink(const std::string& path);
bool Exists(const std::string& path);
bool RemoveFile(const std::string& path);
