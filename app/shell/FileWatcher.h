// FileWatcher: tells open source documents that their file was written on disk, or deleted.
// Each watched folder has one inotify watch; one worker thread waits on them and, when a
// folder reports that a watched file was written, replaced or touched, compares the file's
// last-write time with the time it remembered. For each file that changed it hands only the
// watch id to the notify function; the receiver looks the id up itself, so nothing of the
// watch table leaves the lock. Because the folder is watched rather than the file, a file that
// is deleted and written again (as editors save) stays watched. A file that stays away for a
// moment is reported as deleted, once, to the deleted function; when it comes back, that is a
// change. The thread runs from the first watch to the removal of the last.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FileWatcher {
public:
    // Called on the watcher's thread with the id of a watch whose file changed; it must only
    // queue the id for its own thread (it must not block or call back into the watcher).
    using Notify = std::function<void(unsigned id)>;

    // `deleted` (may be empty) hears of watched files that were deleted or moved away.
    explicit FileWatcher(Notify notify, Notify deleted = nullptr);
    // Stops the thread; no notification follows.
    ~FileWatcher();
    FileWatcher(const FileWatcher&) = delete;
    FileWatcher& operator=(const FileWatcher&) = delete;

    // Watches a file, or a folder when the path ends with "/" (every change in it notifies).
    // Returns the watch id (from 1, never reused), or 0 when the file cannot be opened or its
    // folder cannot be watched.
    unsigned AddFileWatch(const std::string& path);
    // Ends a watch; 0 or an unknown id changes nothing. The thread ends with the last watch.
    void RemoveFileWatch(unsigned id);

    // The folder part of a path with its trailing "/" ("" for a bare file name).
    static std::string SplitWatchFolder(const std::string& path);

    bool threadRunning() const;
    std::size_t watchCount() const;
    std::size_t folderCount() const;

    // How long a watched file must stay away to count as deleted: an editor that replaces it
    // by renaming puts the new one in place well within it.
    static constexpr std::chrono::milliseconds kGoneDelay{200};

private:
    using Clock = std::chrono::steady_clock;
    struct Record {
        std::string path;
        std::string folder;
        std::int64_t lastWrite = 0;  // nanoseconds; 0 for a folder watch
        bool missing = false;        // seen away since missingSince, not yet reported
        Clock::time_point missingSince;
        bool gone = false;           // reported as deleted, not back since
    };
    struct Folder {
        std::string path;
        int wd = -1;
    };
    struct Event {
        int wd;
        std::uint32_t mask;
        std::string name;
    };

    int FindWatchFolder(const std::string& folder) const;
    bool WatchFolder(const std::string& folder);
    void UnwatchFolder(const std::string& folder);
    void StartThread();
    void StopThread();
    void FileWatchThread();
    std::vector<Event> ReadEvents(bool& overflow);
    // Whether the events may have changed the watched path of folder watch `wd`.
    static bool Concerns(const std::vector<Event>& events, int wd, const std::string& path);
    // Looks at the watches the events concern (all of them when `all`) and at those whose file
    // has been away long enough; collects the ids of changed and of deleted files.
    void LookAtWatches(const std::vector<Event>& events, bool all, std::vector<unsigned>& changed,
                       std::vector<unsigned>& deleted);
    static void LookAtFile(unsigned id, Record& record, Clock::time_point now, std::vector<unsigned>& changed,
                           std::vector<unsigned>& deleted);
    // Milliseconds until a missing file is due to be reported, -1 when none is missing.
    int NextDueMs() const;
    void Wake();

    Notify notify_;
    Notify deleted_;
    int inotify_ = -1;
    int wake_ = -1;

    // Serialises AddFileWatch, RemoveFileWatch and destruction (the thread never takes it).
    std::mutex control_;
    // Guards the table, the folder list and the stop flag.
    mutable std::mutex lock_;
    std::map<unsigned, Record> table_;
    std::vector<Folder> folders_;
    bool stop_ = false;
    unsigned nextId_ = 1;
    std::thread thread_;
};
