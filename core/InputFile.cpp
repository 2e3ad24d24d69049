// Reading input files safely: the file is checked before it is opened (no open of a pipe or a
// device, whose open alone may block or act), opened without blocking, checked again on the
// open descriptor, and read to at most the size limit.
#include "InputFile.h"

#include <algorithm>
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
InputStatus Open(const std::string& path, int& fd, std::string& reason, std::size_t& size)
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
    size = static_cast<std::size_t>(st.st_size);
    return InputStatus::Ok;
}

// Reads to the end straight into a buffer of the size fstat gave (one byte more shows a file
// that grew), left uninitialised; past the limit the file counts as too large.
InputStatus ReadAll(int fd, std::size_t expected, InputBytes& bytes)
{
    std::size_t capacity = std::min<std::size_t>(expected, kMaxInputFileBytes) + 1;
    std::shared_ptr<char[]> buffer(new char[capacity]);
    std::size_t got = 0;
    for (;;) {
        if (got == capacity) {
            if (got > kMaxInputFileBytes) {
                bytes.reason = TooLargeReason();
                return InputStatus::TooLarge;
            }
            const std::size_t grown = std::min<std::size_t>(got * 2 + 4096, kMaxInputFileBytes + 1);
            std::shared_ptr<char[]> larger(new char[grown]);
            std::copy_n(buffer.get(), got, larger.get());
            buffer = std::move(larger);
            capacity = grown;
        }
        const ssize_t n = ::read(fd, buffer.get() + got, capacity - got);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            bytes.reason = SystemReason(errno);
            return InputStatus::Unreadable;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxInputFileBytes) {
        bytes.reason = TooLargeReason();
        return InputStatus::TooLarge;
    }
    bytes.data = std::move(buffer);
    bytes.size = got;
    return InputStatus::Ok;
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

InputBytes ReadInputBytes(const std::string& path)
{
    InputBytes bytes;
    int fd = -1;
    std::size_t size = 0;
    bytes.status = Open(path, fd, bytes.reason, size);
    const Descriptor owner(fd);
    if (bytes.status == InputStatus::Ok)
        bytes.status = ReadAll(fd, size, bytes);
    if (bytes.status != InputStatus::Ok) {
        bytes.data.reset();
        bytes.size = 0;
    }
    return bytes;
}

InputFile ReadInputFile(const std::string& path)
{
    InputBytes bytes = ReadInputBytes(path);
    InputFile in;
    in.status = bytes.status;
    in.text.assign(bytes.view());
    in.reason = std::move(bytes.reason);
    return in;
}

bool CanOpenInputFile(const std::string& path)
{
    int fd = -1;
    std::string reason;
    std::size_t size = 0;
    const InputStatus status = Open(path, fd, reason, size);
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
