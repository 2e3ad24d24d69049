// Fuzz target of the flash image ELF reader: any file is read or refused with an exception,
// and what is read stays within the file.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "ElfImage.h"
#include "FuzzTargets.h"

namespace {

// The input as a file the reader can open by name, without touching the disk.
class MemoryFd {
public:
    MemoryFd(const std::uint8_t* data, std::size_t size) : fd_(::memfd_create("elf", MFD_CLOEXEC))
    {
        for (std::size_t done = 0; fd_ >= 0 && done < size;) {
            const ssize_t n = ::write(fd_, data + done, size - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
    }
    ~MemoryFd() { if (fd_ >= 0) ::close(fd_); }
    MemoryFd(const MemoryFd&) = delete;
    MemoryFd& operator=(const MemoryFd&) = delete;
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

private:
    int fd_;
};

std::string Inspect(const ElfImage& image, std::size_t size)
{
    for (const ElfImage::Section& s : image.sections())
        if (s.data.size() > size)
            return "section " + s.name + " holds " + std::to_string(s.data.size()) + " bytes of a " +
                   std::to_string(size) + "-byte file";
    for (const ElfImage::Symbol& sym : image.symbols()) {
        try {
            const auto bytes = image.bytesAt(sym.value, std::min<std::uint32_t>(sym.size, 64));
            if (bytes.size() != std::min<std::uint32_t>(sym.size, 64))
                return "symbol " + sym.name + " read with the wrong length";
        } catch (const std::runtime_error&) {
            // no contents at that address: refused, as it should be
        }
    }
    image.section("PrgCode");
    image.symbol("Init");
    image.armAttributes();
    return {};
}

} // namespace

std::string FuzzElfImage(const std::uint8_t* data, std::size_t size)
{
    const MemoryFd file(data, size);
    try {
        const ElfImage image(file.path());
        return Inspect(image, size);
    } catch (const std::runtime_error&) {
        return {};
    }
}
