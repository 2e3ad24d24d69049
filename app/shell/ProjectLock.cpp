// ProjectLock: the advisory lock that makes one program the owner of a project.
#include "ProjectLock.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "ProjectDataFile.h"

namespace {

// What stands at the lock's name when it is no regular file, in the words the user is told; a
// folder keeps the system's own words. Nullptr for a regular file.
const char* NotAFile(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return std::strerror(EISDIR);
    if (S_ISLNK(mode))
        return "A symbolic link stands at its name";
    if (S_ISFIFO(mode))
        return "A pipe (FIFO) stands at its name";
    if (S_ISSOCK(mode))
        return "A socket stands at its name";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "A device stands at its name";
    return "Something that is no file stands at its name";
}

bool SameFile(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

ProjectLock::~ProjectLock()
{
    Release();
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), failure_(std::move(other.failure_))
{
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        failure_ = std::move(other.failure_);
    }
    return *this;
}

ProjectLock::Result ProjectLock::Refused(const char* what)
{
    failure_ = what;
    return Result::Unavailable;
}

ProjectLock::Result ProjectLock::Refused(int error)
{
    // A link at the lock's name is refused rather than followed; the system would call it a loop.
    failure_ = error == ELOOP ? std::string("A symbolic link stands at its name") : std::strerror(error);
    return Result::Unavailable;
}

ProjectLock::Result ProjectLock::Take(const std::string& lockPath)
{
    Release();
    failure_.clear();
    // The last holder removes the file while it still holds it; a lock taken on a file that is
    // no longer the one named is taken again on the new one.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // Only a regular file is opened: opening a pipe waits for a writer, and opening a device
        // can act on it. The open never waits (O_NONBLOCK), and what it opened is looked at
        // again, for whatever came to stand there meanwhile.
        struct stat named {};
        if (::lstat(lockPath.c_str(), &named) == 0 && NotAFile(named.st_mode))
            return Refused(NotAFile(named.st_mode));
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EACCES || errno == EROFS)) {
            // An existing lock file still locks when it can only be read; without one, the
            // reason is that none could be made.
            const int createError = errno;
            fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                errno = createError;
        }
        if (fd < 0)
            return Refused(errno);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0) {
            const int error = errno;
            ::close(fd);
            return Refused(error);
        }
        if (const char* what = NotAFile(opened.st_mode)) {
            ::close(fd);
            return Refused(what);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::HeldElsewhere : Refused(error);
        }
        if (!SameFile(fd, lockPath)) {
            ::close(fd);
            continue;
        }
        // Who holds it, for the message of a second program.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            // A read-only lock file still locks; the holder is then not named.
        }
        fd_ = fd;
        path_ = lockPath;
        return Result::Taken;
    }
    failure_ = "The lock file was replaced again and again";
    return Result::Unavailable;
}

void ProjectLock::Release()
{
    if (fd_ < 0)
        return;
    if (SameFile(fd_, path_))
        ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

int ProjectLock::Holder(const std::string& lockPath)
{
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    int pid = 0;
    if (n > 0)
        std::from_chars(text, text + n, pid);
    return pid > 0 ? pid : 0;
}

ProjectOwnership& CurrentProjectOwnership()
{
    static ProjectOwnership ownership;
    return ownership;
}

void NoteProjectSettingsRead() { NoteProjectSettingsHeld(g_strVdaPath, g_nCurDevice); }

bool ProjectSettingsRead() { return ProjectSettingsHeld(g_strVdaPath, g_nCurDevice); }

std::string ProjectLockPath(const std::string& name)
{
    return GetListFilePath(name, ".lock");
}
