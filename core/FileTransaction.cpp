// FileTransaction: all-or-nothing replacement of several files on the atomic writer's two steps.
// SyncBatch: the deferred publication of every file committed while it is open.
#include "FileTransaction.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "AtomicFileWriter.h"
#include "FileFailure.h"

namespace fs = std::filesystem;

FileTransaction::FileTransaction() = default;

FileTransaction::~FileTransaction() = default;

std::FILE* FileTransaction::open(const std::string& path, LinkAtPath links)
{
    auto writer = std::make_unique<AtomicFileWriter>(path, links);
    std::FILE* file = writer->file();
    if (file)
        files_.push_back(std::move(writer));
    return file;
}

bool FileTransaction::commit()
{
    bool ok = true;
    for (auto& f : files_)
        ok = ok && f->finish();
    // Renames in the same folder fail only when something changed under us since the checks
    // of open and finish; the files renamed before such a failure stay new.
    for (auto& f : files_)
        ok = ok && f->publish();
    files_.clear();
    return ok;
}

void FileTransaction::discard()
{
    files_.clear();
}

// ---- SyncBatch ----------------------------------------------------------------------------------

namespace {

SyncBatch*& OpenBatch()
{
    static SyncBatch* batch = nullptr;
    return batch;
}

// One spelling per path, so that a target and the folder asked about compare equal. Paths
// joined from resolved names are normal already and are taken as they are.
std::string Key(const std::string& path)
{
    if (path.find("//") == std::string::npos && path.find("/.") == std::string::npos && path.rfind("./", 0) != 0 &&
        (path.size() < 2 || path.back() != '/'))
        return path;
    std::string key = fs::path(path).lexically_normal().string();
    if (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

std::string FolderOf(const std::string& key)
{
    const std::string folder = fs::path(key).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

// 0, or the errno of making the file's content durable.
int SyncFile(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// How many syncs wait at once at a batch's close: the file system and the disk take syncs that
// wait together in one commit and one cache flush.
constexpr std::size_t kSyncThreads = 8;

// A few threads that wait for the disk beside the calling one, made for one batch's close and
// used for each of its steps. They touch nothing but the files handed to them.
class SyncCrew {
public:
    SyncCrew() = default;
    SyncCrew(const SyncCrew&) = delete;
    SyncCrew& operator=(const SyncCrew&) = delete;
    ~SyncCrew()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        for (std::thread& helper : helpers_)
            helper.join();
    }

    // Runs work(0) .. work(count - 1) on the crew and this thread; returns when all are done.
    // Without threads to be had, this thread does it all.
    void run(std::size_t count, const std::function<void(std::size_t)>& work)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        work_ = &work;
        count_ = count;
        next_ = 0;
        ++round_;
        try {
            while (helpers_.size() + 1 < std::min(count, kSyncThreads))
                helpers_.emplace_back([this] { Serve(); });
        } catch (const std::system_error&) {
        }
        wake_.notify_all();
        Drain(lock);
        idle_.wait(lock, [this] { return active_ == 0; });
        work_ = nullptr;
    }

private:
    // Takes the round's next pieces of work until none is left.
    void Drain(std::unique_lock<std::mutex>& lock)
    {
        while (next_ < count_) {
            const std::size_t i = next_++;
            const std::function<void(std::size_t)>& work = *work_;
            lock.unlock();
            work(i);
            lock.lock();
        }
    }

    void Serve()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        unsigned long seen = 0;
        for (;;) {
            wake_.wait(lock, [&] { return ending_ || round_ != seen; });
            if (ending_)
                return;
            seen = round_;
            if (!work_)
                continue;
            ++active_;
            Drain(lock);
            if (--active_ == 0)
                idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0, next_ = 0, active_ = 0;
    unsigned long round_ = 0;
    bool ending_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace

SyncBatch::SyncBatch()
{
    if (!OpenBatch()) {
        OpenBatch() = this;
        owner_ = true;
    }
}

SyncBatch::~SyncBatch()
{
    close();
}

SyncBatch* SyncBatch::Current() { return OpenBatch(); }

bool SyncBatch::pending(const std::string& path) const
{
    return byTarget_.count(Key(path)) > 0;
}

const std::vector<std::string>& SyncBatch::pendingIn(const std::string& folder) const
{
    static const std::vector<std::string> none;
    const auto found = byFolder_.find(Key(folder));
    return found == byFolder_.end() ? none : found->second;
}

void SyncBatch::add(const std::string& temp, const std::string& target, const std::string& name)
{
    const std::string key = Key(target);
    // A later file for the same target was settled before its temporary was made: one entry.
    if (byTarget_.count(key))
        forget(byTarget_[key]);
    byTarget_[key] = entries_.size();
    byFolder_[FolderOf(key)].push_back(fs::path(key).filename().string());
    entries_.push_back({temp, target, name});
}

void SyncBatch::forget(std::size_t index)
{
    Entry& e = entries_[index];
    e.done = true;
    const std::string key = Key(e.target);
    byTarget_.erase(key);
    std::vector<std::string>& names = byFolder_[FolderOf(key)];
    names.erase(std::remove(names.begin(), names.end(), fs::path(key).filename().string()), names.end());
}

bool SyncBatch::settle(const std::string& target)
{
    const auto found = byTarget_.find(Key(target));
    if (found == byTarget_.end())
        return true;
    const std::size_t index = found->second;
    forget(index);
    const Entry& e = entries_[index];
    int error = SyncFile(e.temp, O_NOFOLLOW);
    if (error == 0 && std::rename(e.temp.c_str(), e.target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        RecordFileFailure(e.name, std::strerror(error));
        ::unlink(e.temp.c_str());
        return false;
    }
    folders_.push_back(FolderOf(Key(e.target)));
    return true;
}

bool SyncBatch::close()
{
    if (!owner_)
        return true;
    OpenBatch() = nullptr;
    owner_ = false;
    bool ok = true;
    const auto fail = [&ok](Entry& e, int error) {
        if (ok)
            RecordFileFailure(e.name, std::strerror(error));
        ok = false;
        ::unlink(e.temp.c_str());
        e.done = true;
    };
    // The content first: a target renamed before its data reached the disk could come back
    // empty after a power loss. Each temporary is synced itself, as every file system promises
    // for fsync (some log only the file synced, so one file's sync does not carry the others);
    // their writing started when each was finished, and the syncs are issued together from a
    // few threads, so the file system commits them in few waits.
    std::vector<std::size_t> waiting;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].done)
            waiting.push_back(i);
    std::vector<int> errors(waiting.size(), 0);
    SyncCrew crew;
    crew.run(waiting.size(), [&](std::size_t k) { errors[k] = SyncFile(entries_[waiting[k]].temp, O_NOFOLLOW); });
    for (std::size_t k = 0; k < waiting.size(); ++k)
        if (errors[k] != 0)
            fail(entries_[waiting[k]], errors[k]);
    for (Entry& e : entries_) {
        if (e.done)
            continue;
        if (std::rename(e.temp.c_str(), e.target.c_str()) != 0) {
            fail(e, errno);
            continue;
        }
        folders_.push_back(FolderOf(Key(e.target)));
    }
    // Then the names: each folder a file was renamed into, once, the syncs waiting together.
    std::sort(folders_.begin(), folders_.end());
    folders_.erase(std::unique(folders_.begin(), folders_.end()), folders_.end());
    crew.run(folders_.size(), [this](std::size_t k) { SyncFile(folders_[k], O_DIRECTORY); });
    entries_.clear();
    byTarget_.clear();
    byFolder_.clear();
    folders_.clear();
    return ok;
}

OutsideSyncBatch::OutsideSyncBatch() : open_(OpenBatch())
{
    OpenBatch() = nullptr;
}

OutsideSyncBatch::~OutsideSyncBatch()
{
    OpenBatch() = open_;
}
