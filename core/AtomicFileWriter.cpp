// Atomic file replacement: the new content goes to "<path>.tmp" beside the target and only a
// complete, synced file is renamed over it, so an interrupted save leaves the old file whole.
#include "AtomicFileWriter.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A save through a symbolic link replaces the file it points to, not the link.
std::string ResolveTarget(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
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

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path))
{
    if (path_.empty())
        return;
    path_ = ResolveTarget(path_);
    tempPath_ = path_ + ".tmp";
    // A temporary file left by a crash, or a link planted in its place, is removed rather
    // than written through; 0666 under the umask, as a plain fopen would make it.
    ::unlink(tempPath_.c_str());
    const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat old {};
    if (::stat(path_.c_str(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        ::close(fd);
        ::unlink(tempPath_.c_str());
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (file_) {
        std::fclose(file_);
        ::unlink(tempPath_.c_str());
    }
}

bool AtomicFileWriter::commit()
{
    if (!file_)
        return false;
    std::FILE* f = file_;
    file_ = nullptr;
    bool ok = std::fflush(f) == 0 && !std::ferror(f);
    ok = ok && ::fsync(::fileno(f)) == 0;
    ok = (std::fclose(f) == 0) && ok;
    ok = ok && std::rename(tempPath_.c_str(), path_.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath_.c_str());
        return false;
    }
    SyncFolderOf(path_);
    return true;
}
