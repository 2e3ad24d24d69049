// Atomic file replacement: the new content goes to "<path>.tmp" beside the target and only a
// complete, synced file is renamed over it, so an interrupted save leaves the old file whole.
// The stream writes through our own sink so that the first write error (a full disk, a file
// size limit) is kept with its reason instead of being folded into the stream's error flag.
#include "AtomicFileWriter.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "FileFailure.h"
#include "FileTransaction.h"
#include "InputFile.h"

namespace fs = std::filesystem;

struct AtomicFileWriter::Sink {
    int fd = -1;
    int error = 0;  // errno of the first failed write, 0 while all went well
};

namespace {

using Sink = AtomicFileWriter::Sink;

ssize_t SinkWrite(void* cookie, const char* buffer, std::size_t size)
{
    auto* sink = static_cast<Sink*>(cookie);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(sink->fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (sink->error == 0)
                sink->error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int SinkClose(void* cookie)
{
    auto* sink = static_cast<Sink*>(cookie);
    const int result = ::close(sink->fd);
    sink->fd = -1;
    return result;
}

void SyncFolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path, LinkAtPath links)
    : name_(path), path_(std::move(path)), links_(links)
{
    if (path_.empty()) {
        Fail(name_, "no file name");
        return;
    }
    if (ResolveTarget() && TargetReplaceable())
        CreateTemporary();
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::Fail(const std::string& path, const std::string& reason)
{
    RecordFileFailure(path, reason);
    discard();
    return false;
}

// A save through a symbolic link replaces the file it leads to, never the link; a link that
// leads nowhere is refused rather than replaced by a plain file.
bool AtomicFileWriter::ResolveTarget()
{
    struct stat entry {};
    if (links_ == LinkAtPath::Replace || ::lstat(path_.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return true;
    char* resolved = ::realpath(path_.c_str(), nullptr);
    if (!resolved)
        return Fail(name_, BrokenLinkReason(errno));
    path_ = resolved;
    std::free(resolved);
    return true;
}

// Only a regular file is replaced, and only one that could be written in place: a file the
// user made read-only stays, although the rename would pass over its mode.
bool AtomicFileWriter::TargetReplaceable()
{
    struct stat st {};
    const bool follow = links_ == LinkAtPath::Follow;
    if ((follow ? ::stat(path_.c_str(), &st) : ::lstat(path_.c_str(), &st)) != 0)
        return true;  // a new file; a folder that cannot take it shows in CreateTemporary
    if (!follow && S_ISLNK(st.st_mode))
        return true;  // the link is replaced, whatever it leads to
    if (!S_ISREG(st.st_mode))
        return Fail(name_, NotRegularReason(st.st_mode));
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return Fail(name_, std::strerror(errno));
    ::close(fd);
    oldMode_ = static_cast<int>(st.st_mode & 07777);
    return true;
}

bool AtomicFileWriter::CreateTemporary()
{
    tempPath_ = path_ + ".tmp";
    // A file of the open batch waiting for this target goes first: this one replaces it.
    if (SyncBatch* batch = SyncBatch::Current())
        batch->settle(path_);
    // 0666 under the umask, as a plain fopen would make it.
    const auto create = [this] {
        return ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    };
    int fd = create();
    // A temporary file left by a crash, or a link planted in its place, is removed rather
    // than written through.
    if (fd < 0 && errno == EEXIST) {
        if (::unlink(tempPath_.c_str()) != 0 && errno != ENOENT) {
            const int error = errno;
            if (error == EISDIR || error == EPERM)
                return Fail(tempPath_, std::strerror(EISDIR));
            return Fail(name_, std::strerror(error));
        }
        fd = create();
    }
    if (fd < 0) {
        const int error = errno;
        return Fail(error == EEXIST ? tempPath_ : name_, std::strerror(error));
    }
    tempCreated_ = true;
    if (oldMode_ >= 0)
        ::fchmod(fd, static_cast<mode_t>(oldMode_));
    sink_ = std::make_unique<Sink>();
    sink_->fd = fd;
    file_ = ::fopencookie(sink_.get(), "w", cookie_io_functions_t{nullptr, SinkWrite, nullptr, SinkClose});
    if (!file_) {
        const int error = errno;
        ::close(fd);
        return Fail(name_, std::strerror(error));
    }
    return true;
}

void AtomicFileWriter::setMode(mode_t mode)
{
    if (file_ && sink_)
        ::fchmod(sink_->fd, mode);
}

bool AtomicFileWriter::finish()
{
    if (!file_)
        return false;
    std::FILE* f = std::exchange(file_, nullptr);
    int error = 0;
    if (std::fflush(f) != 0 || std::ferror(f))
        error = sink_->error ? sink_->error : EIO;
    // In a batch the disk is waited for at its close; the writing starts now.
    synced_ = !SyncBatch::Current();
    if (error == 0 && !synced_)
        ::sync_file_range(sink_->fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    else if (error == 0 && ::fsync(sink_->fd) != 0)
        error = errno;
    if (std::fclose(f) != 0 && error == 0)
        error = sink_->error ? sink_->error : errno;
    if (error != 0)
        return Fail(name_, std::strerror(error));
    // Something may have taken the target's place while the file was written.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !(S_ISLNK(st.st_mode) && links_ == LinkAtPath::Replace))
        return Fail(name_, NotRegularReason(st.st_mode));
    finished_ = true;
    return true;
}

bool AtomicFileWriter::publish()
{
    if (!finished_)
        return false;
    finished_ = false;
    if (SyncBatch* batch = SyncBatch::Current()) {
        batch->add(tempPath_, path_, name_);
        tempCreated_ = false;
        return true;
    }
    // Finished for a batch that closed since: the content goes to the disk before the rename.
    if (!synced_) {
        const int fd = ::open(tempPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            return Fail(name_, std::strerror(error));
        }
        ::close(fd);
    }
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0)
        return Fail(name_, std::strerror(errno));
    tempCreated_ = false;
    SyncFolderOf(path_);
    return true;
}

void AtomicFileWriter::discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (tempCreated_) {
        ::unlink(tempPath_.c_str());
        tempCreated_ = false;
    }
    finished_ = false;
}
