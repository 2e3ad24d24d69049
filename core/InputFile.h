// The one way the readers take a file in: only a regular file (a link is followed to it),
// never blocking on a pipe or a device, and never more than kMaxInputFileBytes, so that a
// damaged or planted file is refused quickly instead of hanging or swamping the program.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// Far above any real project data file, descriptor or device list (a few hundred kilobytes
// at most), low enough that a refused file costs nothing and a read one loads in a moment.
inline constexpr std::uintmax_t kMaxInputFileBytes = 4u * 1024u * 1024u;

enum class InputStatus {
    Ok,
    Missing,     // nothing of that name
    BrokenLink,  // a link to nothing, or links in a loop
    NotRegular,  // a folder, pipe, device or socket
    TooLarge,    // over kMaxInputFileBytes
    Unreadable,  // the system refused to open or read it
};

struct InputFile {
    InputStatus status = InputStatus::Missing;
    std::string text;    // the whole content when status is Ok
    std::string reason;  // for any other status: why, in words for a message
};

// The same read into a buffer that is not copied again: the scan shares it with the devices it
// makes.
struct InputBytes {
    InputStatus status = InputStatus::Missing;
    std::shared_ptr<const char[]> data;  // the whole content when status is Ok
    std::size_t size = 0;
    std::string reason;
    std::string_view view() const { return data ? std::string_view(data.get(), size) : std::string_view(); }
};

// The reason given for a link that leads nowhere: `error` is the errno of following it.
std::string BrokenLinkReason(int error);
// The reason given for an entry that is not a regular file, from its mode.
std::string NotRegularReason(unsigned mode);

// Reads the whole file at `path` under the rules above.
InputFile ReadInputFile(const std::string& path);
InputBytes ReadInputBytes(const std::string& path);

// Whether `path` is a regular file that opens for reading (whatever its size), without
// reading it.
bool CanOpenInputFile(const std::string& path);

// A read-only stdio stream over text held in memory, for readers written on FILE*.
class MemoryFile {
public:
    explicit MemoryFile(const std::string& text);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    std::FILE* file() const { return file_; }

private:
    std::FILE* file_ = nullptr;
};
