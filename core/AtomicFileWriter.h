// Writes a file through a temporary file in the same folder, renamed over the old file on
// commit, so that a crash or a full disk in the middle of a save loses nothing. Every failure
// is recorded (RecordFileFailure) with the path as given and the system's reason.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>

// The temporaries of this program: ".<file>.vantrix-<boot>-<pid>-<start>-<n>.tmp" beside the file
// (the file's name shortened where the whole would be too long for the system), where boot,
// pid and start name the machine's boot, the writing process and its start time, and n counts
// the process's temporaries. No file a user makes is taken for one, and whether the run that
// wrote one still runs can be told.
std::string TemporaryPathFor(const std::string& path);
// Whether `name` (a file name, no folder) is one of our temporaries; `of` gets the name of the
// file it was written for.
bool IsOurTemporary(std::string_view name, std::string* of = nullptr);
// Whether the run that wrote our temporary `name` has ended: an earlier boot, or a process of
// this boot that is gone (or is another one now). A run that may still be writing is not.
bool TemporaryRunEnded(std::string_view name);

// What a symbolic link standing at the path is to the writer.
enum class LinkAtPath {
    Follow,   // the file it leads to is replaced (a user's own link to a project file)
    Replace,  // the link itself is replaced by the new file; nothing outside is written
};

class AtomicFileWriter {
public:
    // With Follow, a link at `path` is followed to the file it leads to, and a link that
    // leads nowhere is refused; with Replace, the link goes and its target stays untouched.
    // A target that is not a regular file, or one that cannot be written, is refused (file()
    // is then nullptr).
    explicit AtomicFileWriter(std::string path, LinkAtPath links = LinkAtPath::Follow);
    ~AtomicFileWriter();  // without commit the temporary file is removed and the old file stays
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The open temporary file, nullptr when it could not be created.
    std::FILE* file() const { return file_; }
    // The file the commit replaces (a link's target).
    const std::string& target() const { return path_; }

    // Gives the temporary file `mode` (the replaced file's mode otherwise), so that the commit
    // publishes it with that mode.
    void setMode(mode_t mode);
    // Flushes, syncs and closes the temporary file; false (temporary removed) on any error.
    // While a SyncBatch is open the sync is left to the batch.
    bool finish();
    // Renames the finished temporary over the target; false (old file kept) on any error.
    // While a SyncBatch is open the temporary is handed to it, which renames it at its close.
    bool publish();
    // finish() and publish().
    bool commit() { return finish() && publish(); }
    // Drops the temporary file; the old file stays.
    void discard();

    struct Sink;  // the stream's end: the descriptor and the first write error

private:
    bool ResolveTarget();
    bool TargetReplaceable();
    bool CreateTemporary();
    bool Fail(const std::string& path, const std::string& reason);

    std::string name_;  // the path as given, which failures name
    std::string path_;  // the file replaced
    std::string tempPath_;
    std::unique_ptr<Sink> sink_;
    std::FILE* file_ = nullptr;
    LinkAtPath links_;
    int oldMode_ = -1;  // the permissions of the regular file replaced, -1 when there is none
    bool tempCreated_ = false;
    bool finished_ = false;
    bool synced_ = false;  // finish() synced the temporary (no batch was open)
};
