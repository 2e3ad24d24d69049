// Child processes for tests that change privileges, limits or mounts.
#include "ChildProcess.h"

#include <csignal>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

std::string RunInChild(const std::function<std::string()>& body)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe for the child";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "no child process";
    if (pid == 0) {
        ::close(fds[0]);
        std::string report;
        // An exception must not leave this block: the forked copy would unwind into the test
        // runner and carry on as a second test process.
        try {
            report = body();
        } catch (const std::exception& e) {
            report = std::string("child threw: ") + e.what();
        }
        // A pipe may take fewer bytes than offered, so the rest is sent in further rounds.
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = ::write(fds[1], report.data() + done, report.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    // Reading 0 means that every write end is closed, which is why the parent closes its own
    // first. The pipe is drained before waitpid, since a child with a report larger than the pipe
    // would otherwise block forever.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            break;
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status))
        return report + "[child killed by signal " + std::to_string(WTERMSIG(status)) + "]";
    return report;
}

bool DropFileOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface fills two 32-bit sets. The three capabilities dropped are numbers
    // 1 to 3, so they all lie in `data[0]`.
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const unsigned dropped = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~dropped;
    // Cleared here as well, or the child could raise the effective bits again.
    data[0].permitted &= ~dropped;
    data[0].inheritable &= ~dropped;
    return ::syscall(SYS_capset, &header, data) == 0;
}

bool LimitFileSize(std::size_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

namespace {

// A mount namespace of the child's own, whose mounts no other process sees.
bool PrivateMounts()
{
    // A new namespace starts with copies that may still pass mounts on to the original; making
    // everything under "/" private stops that.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

bool MountSmallTmpfs(const std::string& folder, std::size_t bytes)
{
    if (!PrivateMounts())
        return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

bool BindMount(const std::string& folder, const std::string& at)
{
    return PrivateMounts() && ::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0;
}
