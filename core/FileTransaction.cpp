// FileTransaction: all-or-nothing replacement of several files on the atomic writer's two steps.
// SyncBatch: the deferred publication of every file committed while it is open.
#include "FileTransaction.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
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

// How many waits for the disk run at once at a batch's close: enough for the file system to
// commit the files together, few enough to stay light.
constexpr std::size_t kSyncThreads = 8;

// Runs `work` for 0 .. count-1 on this thread and up to kSyncThreads - 1 others; without
// threads, on this one alone.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next{0};
    const auto drain = [&] {
        for (std::size_t i; (i = next++) < count;)
            work(i);
    };
    std::vector<std::thread> helpers;
    try {
        for (std::size_t t = 1; t < std::min(count, kSyncThreads); ++t)
            helpers.emplace_back(drain);
    } catch (const std::system_error&) {
        // No more threads: the ones made and this one do the rest.
    }
    drain();
    for (std::thread& helper : helpers)
        helper.join();
}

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
    InParallel(waiting.size(), [&](std::size_t k) { errors[k] = SyncFile(entries_[waiting[k]].temp, O_NOFOLLOW); });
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
    // Then the names: each folder a file was renamed into, once.
    std::sort(folders_.begin(), folders_.end());
    folders_.erase(std::unique(folders_.begin(), folders_.end()), folders_.end());
    InParallel(folders_.size(), [this](std::size_t k) { SyncFile(folders_[k], O_DIRECTORY); });
    entries_.clear();
    byTarget_.clear();
    byFolder_.clear();
    folders_.clear();
    return ok;
}
