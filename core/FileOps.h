// File-system operations of generation and projects, on the file system directly (no shell).
// Template folders come from Windows, where names do not depend on case: paths under a
// device folder and inside a generated project are resolved without regard to case.
#pragma once

#include <set>
#include <string>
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
// entries to copy. A destination that lies in the source's tree or holds it, however either
// is spelt or shown (FindNesting), is refused before anything is written. On failure
// `failedPath` names the entry that failed (the source file when it could not be read) and
// the failure is recorded.
bool CopyTree(const std::string& source, const std::string& destination, std::string* failedPath = nullptr,
              const CopySources& from = {});

// What a generation writes: the tree `source` copied into the folder `destination`, or, with
// no source, files written into the folder `destination`.
struct TreeWrite {
    std::string source;
    std::string destination;
};

// Which way a failed copy found the source's tree and the destination nested, when that is
// what stopped it (the reason then begins with the words saying so).
enum class TreesNesting { Apart, DestinationInside, SourceInside };
TreesNesting NestingOfFailure(const FileFailure& failure);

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
