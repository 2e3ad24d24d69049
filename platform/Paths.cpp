// Well-known folders of the user's session.
#include "Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one give the same result, which is why callers test only empty().
std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// XDG_DOCUMENTS_DIR from ~/.config/user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string UserDirsDocuments(const std::string& home)
{
    // A file that cannot be opened yields no lines, so the result is empty and DocumentsDir() goes
    // on to its next choice.
    std::ifstream in(ConfigDir() + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        // rfind at position 0 matches only at the start of the line, so commented or indented
        // entries are passed over.
        if (line.rfind(key, 0) != 0)
            continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        // Only a leading $HOME is replaced, five characters long: with home "/home/user",
        // "$HOME/Documents" becomes "/home/user/Documents".
        if (v.rfind("$HOME", 0) == 0)
            v = home + v.substr(5);
        return v;
    }
    return {};
}

} // namespace

std::string ConfigDir()
{
    if (std::string v = Env("XDG_CONFIG_HOME"); !v.empty())
        return v;
    const std::string home = Env("HOME");
    return home.empty() ? std::string() : home + "/.config";
}

std::string DocumentsDir()
{
    if (std::string v = Env("VANTRIX_DOCUMENTS"); !v.empty())
        return v;
    const std::string home = Env("HOME");
    if (std::string v = Env("XDG_DOCUMENTS_DIR"); !v.empty())
        return v;
    if (home.empty())
        return {};
    // A folder named in the file must exist to be chosen, unlike the environment values above,
    // which are returned as given.
    if (std::string v = UserDirsDocuments(home); !v.empty() && fs::is_directory(v))
        return v;
    std::error_code ec;
    if (fs::is_directory(home + "/Documents", ec))
        return home + "/Documents";
    return home;
}

const std::string& WorkingDir()
{
    // The first call decides which directory is kept, so it has to come before any change of
    // directory. A failed lookup is kept as an empty string and not retried.
    static const std::string dir = [] {
        std::error_code ec;
        auto p = fs::current_path(ec);
        return ec ? std::string() : p.string();
    }();
    return dir;
}

const std::string& ProgramDir()
{
    static const std::string dir = [] {
        std::error_code ec;
        // On Linux this link names the running executable, however the program was started.
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        return ec ? std::string() : program.parent_path().string();
    }();
    return dir;
}

std::string InstalledDataDir()
{
    return VANTRIX_DATA_DIR;
}

std::string ProgramDataDir()
{
    if (ProgramDir().empty())
        return {};
    // The ".." is folded by text alone, without touching the disk: "/opt/v/bin" joined with
    // "../share/vantrix" gives "/opt/v/share/vantrix", whether or not that folder exists.
    return (fs::path(ProgramDir()) / VANTRIX_DATA_FROM_PROGRAM).lexically_normal().string();
}
