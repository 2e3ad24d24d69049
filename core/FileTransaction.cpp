// FileTransaction: all-or-nothing replacement of several files on the atomic writer's two steps.
// SyncBatch: the deferred publication of every file committed while it is open.
#include "FileTransaction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

// 0, or the errno of writing the file's content out to the disk and waiting for it; where the
// system cannot write a range out, the file is synced whole.
int WriteOut(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::sync_file_range(fd, 0, 0,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS || error == ESPIPE)
            error = ::fsync(fd) == 0 ? 0 : errno;
    }
    ::close(fd);
    return error;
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
    // empty after a power loss. Every temporary is written out, then one sync commits the
    // file system's journal, which holds the allocations of them all, and flushes the disk's
    // cache: one wait for the disk instead of one per file.
    const Entry* last = nullptr;
    for (Entry& e : entries_) {
        if (e.done)
            continue;
        if (const int error = WriteOut(e.temp))
            fail(e, error);
        else
            last = &e;
    }
    if (last)
        if (const int error = SyncFile(last->temp, O_NOFOLLOW))
            for (Entry& e : entries_)
                if (!e.done)
                    fail(e, error);
    for (Entry& e : entries_) {
        if (e.done)
            continue;
        if (std::rename(e.temp.c_str(), e.target.c_str()) != 0) {
            fail(e, errno);
            continue;
        }
        folders_.push_back(FolderOf(Key(e.target)));
    }
    std::sort(folders_.begin(), folders_.end());
    folders_.erase(std::unique(folders_.begin(), folders_.end()), folders_.end());
    for (const std::string& folder : folders_)
        SyncFile(folder, O_DIRECTORY);
    entries_.clear();
    byTarget_.clear();
    byFolder_.clear();
    folders_.clear();
    return ok;
}
