// FuzzScratch and QuietContext.
#include "FuzzScratch.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "MessageBox.h"

namespace fs = std::filesystem;

namespace {

std::string MakeFolder()
{
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // mkdtemp replaces the six X characters in place, which is why the pattern is a mutable string
    // and is also the result.
    std::string pattern = (base / "vantrix-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    return pattern;
}

// Removed at exit, after the last run.
struct ScratchFolder {
    std::string path = MakeFolder();
    ~ScratchFolder()
    {
        // With an error code, a failed removal is ignored instead of thrown out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

} // namespace

const std::string& FuzzScratch::Folder()
{
    static const ScratchFolder folder;
    return folder.path;
}

std::string FuzzScratch::Write(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    // Writing to the same name again replaces the file: O_TRUNC drops the old contents, so a
    // shorter input keeps no tail of a longer one.
    const std::string path = Folder() + "/" + name;
    // Written for every input: the folder is made only when the file cannot be.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    for (std::size_t done = 0; fd >= 0 && done < size;) {
        // write may take fewer bytes than asked. If 6 of 10 go out, the next turn asks for the 4
        // from data + 6.
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (fd >= 0)
        ::close(fd);
    return path;
}

std::string FuzzScratch::Write(const std::string& name, const std::string& text)
{
    return Write(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string FuzzScratch::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class QuietContext::Silent : public IMessageBox {
public:
    MsgAnswer show(const std::string&, MsgIcon, MsgButtons buttons) override
    {
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
};

// The context and both paths are copied in the initializer list, before the body replaces the
// context.
QuietContext::QuietContext()
    : silent_(std::make_unique<Silent>()), saved_(App()), vpr_(g_strVprPath), vda_(g_strVdaPath)
{
    App() = AppContext{};
    App().messageBox = silent_.get();
}

QuietContext::~QuietContext()
{
    // The saved context goes back while silent_ still exists, since members are destroyed after
    // this body; App() is therefore not left pointing to a destroyed message box.
    App() = saved_;
    g_strVprPath = vpr_;
    g_strVdaPath = vda_;
}
