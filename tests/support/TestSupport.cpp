// Test support.
#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs when a HeadlessContext is built and again when it goes, so no test sees another's devices
// or paths. The device pointers are dropped, not deleted.
void ResetGlobals()
{
    for (auto& d : g_pDevices)
        d = nullptr;
    g_nDevices = 0;
    // -1 stands for no current device, because 0 is a real slot, the one MakeCurrentDevice fills.
    g_nCurDevice = -1;
    g_nSelPeri = 0;
    g_nPeriListDevice = -1;
    g_strVprPath.clear();
    g_strVdaPath.clear();
    g_strMakerDir.clear();
    g_strProductDir.clear();
    g_strWorkspaceDir.clear();
    g_pClockView = nullptr;
}

// A line with its control characters made visible ("\r" shows as \r).
std::string Visible(const std::string& line)
{
    std::string out;
    // The unsigned type matters: as negative signed chars, bytes from 0x80 up would pass the c <
    // 0x20 test and UTF-8 text would be escaped.
    for (unsigned char c : line) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20)
            out += fmt::format("\\x{:02X}", c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

} // namespace

HeadlessContext::HeadlessContext()
{
    ResetGlobals();
    AppContext& app = App();
    app.grid = &grid;
    app.output = &output;
    app.periList = &periList;
    app.messageBox = &messages;
    app.shell = &shell;
    app.profile = &profile;
    // The callback holds this object's address, so it must not outlive the context; the destructor
    // clears it.
    app.invalidatePackageView = [this] { ++packageViewInvalidations; };
}

HeadlessContext::~HeadlessContext()
{
    // Members are destroyed after this body, so replacing the whole context here drops the
    // pointers to them while they still exist.
    App() = AppContext{};
    ResetGlobals();
}

std::vector<std::string> HeadlessContext::messageTexts() const
{
    return messages.texts();
}

TempDir::TempDir()
{
    // mkdtemp overwrites the six X's in place, so the template must be a writable string.
    std::string tmpl = (fs::temp_directory_path() / "vantrix-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    if (!made)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = made;
}

TempDir::~TempDir()
{
    // With an error code the calls below report failure without throwing, which would end the
    // program from a destructor.
    std::error_code ec;
    // A test may have taken rights from the folder; without write and search rights its entries
    // could not be removed.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

EnvScope::~EnvScope()
{
    // An empty optional means the variable did not exist, which differs from one set to an empty
    // text, so it is unset.
    for (auto& [name, value] : saved_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
}

void EnvScope::set(const std::string& name, const std::string* value)
{
    // Only the first call for a name saves its value. After set to "a" and then "b", the
    // destructor still restores what was there before "a".
    if (!saved_.count(name)) {
        const char* old = std::getenv(name.c_str());
        saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

// The registry keeps only the address, so `dev` must outlive its use there.
void MakeCurrentDevice(CDev_Parent& dev)
{
    g_pDevices[0] = &dev;
    g_nDevices = 1;
    g_nCurDevice = 0;
}

void SetPinNames(CDev_Parent& dev, const std::vector<std::string>& names)
{
    dev.pinCount = static_cast<int>(names.size());
    // Replaces earlier pins with fresh ones, so nothing from a previous layout remains.
    dev.pins.assign(names.size(), pinStruct{});
    for (std::size_t i = 0; i < names.size(); ++i)
        dev.pins[i].names = names[i];
}

std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final line feed adds no empty line: "a\n\nb\n" gives "a", "" and "b". A carriage return
    // stays in its line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool MakeSocketAt(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, as the terminating zero needs a byte.
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the name in the file system and fails if the path already exists.
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);  // the name stays
    return bound;
}

std::string TreeState(const std::string& folder)
{
    std::vector<std::string> entries;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = fs::relative(it->path(), folder).string();
        // Links are tested first because is_directory and is_regular_file look through them to the
        // target.
        if (it->is_symlink())
            entries.push_back(name + " -> " + fs::read_symlink(it->path()).string());
        else if (it->is_directory())
            entries.push_back(name + "/");
        else if (it->is_regular_file())
            entries.push_back(name + " = " + ReadFileBytes(it->path().string()));
    }
    // Directory iteration has no set order; sorting makes two states comparable as text.
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string& e : entries)
        out += e + "\n";
    return out;
}

std::string SourceDir() { return VANTRIX_SOURCE_DIR; }
std::string TestsDir() { return VANTRIX_TESTS_DIR; }
std::string SampleDevInfoDir() { return SourceDir() + "/sample/DevInfo"; }

namespace {

// A line of a compared file as the failure shows it, or the end of the file.
std::string Quoted(bool present, const std::string& line)
{
    if (!present)
        return "<end of file>";
    std::string text = "\"";
    text += Visible(line);
    text += '"';
    return text;
}

} // namespace

::testing::AssertionResult FileMatchesGolden(const std::string& actualPath, const std::string& goldenPath)
{
    // Without these checks two missing files would both read as empty and match.
    if (!fs::exists(actualPath))
        return ::testing::AssertionFailure() << "missing generated file " << actualPath;
    if (!fs::exists(goldenPath))
        return ::testing::AssertionFailure() << "missing golden file " << goldenPath;
    const std::string actual = ReadFileBytes(actualPath);
    const std::string golden = ReadFileBytes(goldenPath);
    // The byte comparison alone decides; the loop below just finds the place to report.
    if (actual == golden)
        return ::testing::AssertionSuccess();
    std::istringstream a(actual), g(golden);
    std::string la, lg;
    int line = 0;
    while (true) {
        ++line;
        bool ha = static_cast<bool>(std::getline(a, la));
        bool hg = static_cast<bool>(std::getline(g, lg));
        if (!ha && !hg)
            break;
        if (!ha || !hg || la != lg)
            return ::testing::AssertionFailure() << actualPath << " differs from " << goldenPath << " at line "
                                                 << line << ":\n  got:      " << Quoted(ha, la)
                                                 << "\n  expected: " << Quoted(hg, lg);
    }
    // Reached when every line agrees, as with "a\n" against "a".
    return ::testing::AssertionFailure() << actualPath << " differs from " << goldenPath
                                         << " in line ends or the final newline";
}
