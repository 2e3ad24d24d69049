// The program installed under a prefix given at install time (cmake --install --prefix), as a
// packager or a user installing under their home does, started from a folder of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "GuiSupport.h"
#include "StartDialogModel.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

int RunCommand(const std::vector<std::string>& words)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& w : words)
            argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(InstalledProgram, FindsItsDeviceDatabaseFromAnyFolder)
{
    TempDir t;
    const std::string prefix = t / "opt/vantrix";
    ASSERT_EQ(RunCommand({VANTRIX_CMAKE_COMMAND, "--install", VANTRIX_BUILD_DIR, "--prefix", prefix}), 0);
    ASSERT_TRUE(fs::is_directory(prefix + "/share/vantrix/DevInfo"));
    const std::string elsewhere = t / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(t / "home/Documents");

    const pid_t program = ::fork();
    if (program == 0) {
        if (::chdir(elsewhere.c_str()) != 0)
            ::_exit(127);
        ::setenv("HOME", (t / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (t / "home/.config").c_str(), 1);
        ::setenv("VANTRIX_DOCUMENTS", (t / "home/Documents").c_str(), 1);
        const std::string path = prefix + "/bin/vantrix";
        ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The start dialog opens with the database read; a message box ("DevInfo folder is not
    // exist !") would come first, titled with the program's name alone.
    std::vector<std::string> shown;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until && ::waitpid(program, nullptr, WNOHANG) == 0) {
        shown = WindowTitlesOf(program);
        if (!shown.empty())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
    EXPECT_EQ(shown, std::vector<std::string>{StartDialogModel::kTitle});
}
