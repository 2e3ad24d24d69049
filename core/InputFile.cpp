// Reading input files safely: the file is checked before it is opened (no open of a pipe or a
// device, whose open alone may block or act), opened without blocking, checked again on the
// open descriptor, and read to at most the size limit.
#include "InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string SystemReason(int error) { return std::strerror(error); }

std::string TooLargeReason()
{
    return "File too large (over " + std::to_string(kMaxInputFileBytes / (1024 * 1024)) + " MiB)";
}

// What stands at `path` before anything is opened: Ok only for a regular file or a link that
// leads to one.
InputStatus Inspect(const std::string& path, std::string& reason)
{
    struct stat entry {};
    if (path.empty() || ::lstat(path.c_str(), &entry) != 0) {
        const int error = path.empty() ? ENOENT : errno;
        if (error == ENOENT || error == ENOTDIR)
            return InputStatus::Missing;
        reason = SystemReason(error);
        return InputStatus::Unreadable;
    }
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) {
        const int error = errno;
        if (!S_ISLNK(entry.st_mode)) {
            reason = SystemReason(error);
            return InputStatus::Unreadable;
        }
        reason = BrokenLinkReason(error);
        return InputStatus::BrokenLink;
    }
    if (!S_ISREG(target.st_mode)) {
        reason = NotRegularReason(target.st_mode);
        return InputStatus::NotRegular;
    }
    return InputStatus::Ok;
}

// Opens what Inspect accepted; the descriptor is checked again, since the entry may have been
// swapped between the two looks.
InputStatus Open(const std::string& path, int& fd, std::string& reason)
{
    const InputStatus status = Inspect(path, reason);
    if (status != InputStatus::Ok)
        return status;
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = SystemReason(errno);
        return InputStatus::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = NotRegularReason(st.st_mode);
        return InputStatus::NotRegular;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > kMaxInputFileBytes) {
        reason = TooLargeReason();
        return InputStatus::TooLarge;
    }
    return InputStatus::Ok;
}

// Reads to the end, or to one byte past the limit, which tells a file that grew too large.
InputStatus ReadAll(int fd, std::string& text, std::string& reason)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return InputStatus::Ok;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            reason = SystemReason(errno);
            return InputStatus::Unreadable;
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > kMaxInputFileBytes) {
            reason = TooLargeReason();
            return InputStatus::TooLarge;
        }
    }
}

} // namespace

std::string BrokenLinkReason(int error)
{
    return error == ELOOP ? SystemReason(ELOOP) : "Link to a file that does not exist";
}

std::string NotRegularReason(unsigned mode)
{
    return S_ISDIR(mode) ? SystemReason(EISDIR) : "Not a regular file";
}

InputFile ReadInputFile(const std::string& path)
{
    InputFile in;
    int fd = -1;
    in.status = Open(path, fd, in.reason);
    const Descriptor owner(fd);
    if (in.status == InputStatus::Ok)
        in.status = ReadAll(fd, in.text, in.reason);
    if (in.status != InputStatus::Ok)
        in.text.clear();
    return in;
}

bool CanOpenInputFile(const std::string& path)
{
    int fd = -1;
    std::string reason;
    const InputStatus status = Open(path, fd, reason);
    const Descriptor owner(fd);
    return status == InputStatus::Ok || status == InputStatus::TooLarge;
}

MemoryFile::MemoryFile(const std::string& text)
{
    // The stream only reads; fmemopen's buffer is not const for its write modes.
    file_ = ::fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

MemoryFile::~MemoryFile()
{
    if (file_)
        std::fclose(file_);
}
