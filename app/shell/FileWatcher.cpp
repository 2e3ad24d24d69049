// FileWatcher: inotify watches of the folders of open documents and the thread that reads them.
#include "FileWatcher.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Name changes and finished writes; single writes are left out so that a file being written
// reports once, when it is closed.
constexpr std::uint32_t kFolderEvents =
    IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_ONLYDIR;
// The events after which a watched file may hold new content or be gone: a file created empty
// is looked at once it was written and closed.
constexpr std::uint32_t kFileEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_ATTRIB | IN_DELETE | IN_MOVED_FROM;

bool IsFolderPath(const std::string& path)
{
    return !path.empty() && path.back() == '/';
}

enum class FileState { Present, Missing, Unreadable };

// The file's last-write time in nanoseconds when it is present and opens.
FileState LastWriteTime(const std::string& path, std::int64_t& time)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
    struct stat info {};
    const bool ok = ::fstat(fd, &info) == 0;
    ::close(fd);
    if (!ok)
        return FileState::Unreadable;
    time = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return FileState::Present;
}

} // namespace

FileWatcher::FileWatcher(Notify notify, Notify deleted) : notify_(std::move(notify)), deleted_(std::move(deleted))
{
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

FileWatcher::~FileWatcher()
{
    std::lock_guard control(control_);
    StopThread();
    if (inotify_ >= 0)
        ::close(inotify_);
    if (wake_ >= 0)
        ::close(wake_);
}

std::string FileWatcher::SplitWatchFolder(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int FileWatcher::FindWatchFolder(const std::string& folder) const
{
    for (std::size_t i = 0; i < folders_.size(); ++i)
        if (folders_[i].path == folder)
            return static_cast<int>(i);
    return -1;
}

bool FileWatcher::WatchFolder(const std::string& folder)
{
    if (FindWatchFolder(folder) >= 0)
        return true;
    const std::string dir = folder.empty() ? std::string(".") : folder;
    const int wd = ::inotify_add_watch(inotify_, dir.c_str(), kFolderEvents);
    if (wd < 0)
        return false;
    folders_.push_back({folder, wd});
    return true;
}

void FileWatcher::UnwatchFolder(const std::string& folder)
{
    const int index = FindWatchFolder(folder);
    if (index < 0)
        return;
    const int wd = folders_[static_cast<std::size_t>(index)].wd;
    folders_.erase(folders_.begin() + index);
    // Two spellings of one folder share the kernel's watch: it goes with the last of them.
    const bool shared = std::any_of(folders_.begin(), folders_.end(), [wd](const Folder& f) { return f.wd == wd; });
    if (!shared)
        ::inotify_rm_watch(inotify_, wd);
}

unsigned FileWatcher::AddFileWatch(const std::string& path)
{
    std::lock_guard control(control_);
    if (inotify_ < 0 || wake_ < 0)
        return 0;
    Record record;
    record.path = path;
    record.folder = SplitWatchFolder(path);
    if (!IsFolderPath(path) && LastWriteTime(path, record.lastWrite) != FileState::Present)
        return 0;
    unsigned id = 0;
    {
        std::lock_guard guard(lock_);
        // A folder that cannot be watched would never report: the watch is refused.
        if (!WatchFolder(record.folder))
            return 0;
        id = nextId_++;
        table_.emplace(id, std::move(record));
    }
    if (!thread_.joinable())
        StartThread();
    return id;
}

void FileWatcher::RemoveFileWatch(unsigned id)
{
    std::lock_guard control(control_);
    bool empty = false;
    {
        std::lock_guard guard(lock_);
        const auto it = table_.find(id);
        if (it != table_.end()) {
            const std::string folder = it->second.folder;
            table_.erase(it);
            const bool folderInUse = std::any_of(table_.begin(), table_.end(),
                                                 [&](const auto& entry) { return entry.second.folder == folder; });
            if (!folderInUse)
                UnwatchFolder(folder);
        }
        empty = table_.empty();
    }
    if (empty)
        StopThread();
}

void FileWatcher::StartThread()
{
    {
        std::lock_guard guard(lock_);
        stop_ = false;
    }
    thread_ = std::thread(&FileWatcher::FileWatchThread, this);
}

void FileWatcher::StopThread()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard guard(lock_);
        stop_ = true;
        Wake();
    }
    // Outside the lock: the thread takes it once more before it sees the flag.
    thread_.join();
    std::lock_guard guard(lock_);
    for (const Folder& folder : folders_)
        ::inotify_rm_watch(inotify_, folder.wd);
    folders_.clear();
    table_.clear();
    // Events still queued belong to folders no longer watched; a later thread must not see them.
    bool overflow = false;
    ReadEvents(overflow);
}

void FileWatcher::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake_, &one, sizeof one);
}

std::vector<FileWatcher::Event> FileWatcher::ReadEvents(bool& overflow)
{
    std::vector<Event> events;
    alignas(inotify_event) std::array<char, 16384> buffer;
    while (true) {
        const ssize_t length = ::read(inotify_, buffer.data(), buffer.size());
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->mask & IN_Q_OVERFLOW)
                overflow = true;
            else
                events.push_back({event->wd, event->mask, event->len ? std::string(event->name) : std::string()});
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return events;
}

bool FileWatcher::Concerns(const std::vector<Event>& events, int wd, const std::string& path)
{
    if (IsFolderPath(path))
        return std::any_of(events.begin(), events.end(), [wd](const Event& e) { return e.wd == wd; });
    const std::string name = path.substr(path.rfind('/') + 1);
    return std::any_of(events.begin(), events.end(), [&](const Event& e) {
        return e.wd == wd && (e.mask & kFileEvents) && e.name == name;
    });
}

void FileWatcher::LookAtWatches(const std::vector<Event>& events, bool all, std::vector<unsigned>& changed,
                                std::vector<unsigned>& deleted)
{
    const Clock::time_point now = Clock::now();
    for (auto& [id, record] : table_) {
        const int folder = FindWatchFolder(record.folder);
        if (folder < 0)
            continue;
        const int wd = folders_[static_cast<std::size_t>(folder)].wd;
        const bool due = record.missing && now - record.missingSince >= kGoneDelay;
        if (!due && !all && !Concerns(events, wd, record.path))
            continue;
        if (IsFolderPath(record.path))
            changed.push_back(id);
        else
            LookAtFile(id, record, now, changed, deleted);
    }
}

void FileWatcher::LookAtFile(unsigned id, Record& record, Clock::time_point now, std::vector<unsigned>& changed,
                             std::vector<unsigned>& deleted)
{
    std::int64_t time = 0;
    const FileState state = LastWriteTime(record.path, time);
    if (state == FileState::Missing) {
        // Away: reported once it stayed away a while, and only once until it comes back.
        if (record.gone)
            return;
        if (!record.missing) {
            record.missing = true;
            record.missingSince = now;
        } else if (now - record.missingSince >= kGoneDelay) {
            record.missing = false;
            record.gone = true;
            deleted.push_back(id);
        }
        return;
    }
    record.missing = false;
    // A file that cannot be opened now (being replaced) keeps its old time, so the new file is
    // reported once it is there. One that comes back after it was reported deleted is a change
    // whatever its time.
    if (state == FileState::Unreadable)
        return;
    if (!std::exchange(record.gone, false) && time == record.lastWrite)
        return;
    record.lastWrite = time;
    changed.push_back(id);
}

int FileWatcher::NextDueMs() const
{
    int wait = -1;
    const Clock::time_point now = Clock::now();
    for (const auto& [id, record] : table_) {
        if (!record.missing)
            continue;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(record.missingSince + kGoneDelay - now);
        const int ms = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        wait = wait < 0 ? ms : std::min(wait, ms);
    }
    return wait;
}

void FileWatcher::FileWatchThread()
{
    // Watching must never compete with the window for the processor.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
    std::unique_lock guard(lock_);
    while (!stop_) {
        // A missing file wakes the thread when it is due, events or not.
        const int timeout = NextDueMs();
        guard.unlock();
        pollfd fds[2] = {{wake_, POLLIN, 0}, {inotify_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeout);
        guard.lock();
        if (stop_)
            break;
        if (ready < 0)
            continue;
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = ::read(wake_, &count, sizeof count);
        }
        bool overflow = false;
        std::vector<Event> events;
        if (fds[1].revents & POLLIN)
            events = ReadEvents(overflow);
        std::vector<unsigned> changed, deleted;
        LookAtWatches(events, overflow, changed, deleted);
        // Only ids leave the lock; the receiver queues them for its own thread.
        guard.unlock();
        for (unsigned id : changed)
            notify_(id);
        if (deleted_)
            for (unsigned id : deleted)
                deleted_(id);
        guard.lock();
    }
}

bool FileWatcher::threadRunning() const
{
    return thread_.joinable();
}

std::size_t FileWatcher::watchCount() const
{
    std::lock_guard guard(lock_);
    return table_.size();
}

std::size_t FileWatcher::folderCount() const
{
    std::lock_guard guard(lock_);
    return folders_.size();
}
