// Atomic file replacement: the new content goes to a temporary of ours beside the target and
// only a complete, synced file is renamed over it, so an interrupted save leaves the old file
// whole.
// The stream writes through our own sink so that the first write error (a full disk, a file
// size limit) is kept with its reason instead of being folded into the stream's error flag.
#include "AtomicFileWriter.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "FileFailure.h"
#include "FileTransaction.h"
#include "InputFile.h"

namespace fs = std::filesystem;

struct AtomicFileWriter::Sink {
    int fd = -1;
    int error = 0;  // errno of the first failed write, 0 while all went well
};

namespace {

using Sink = AtomicFileWriter::Sink;

ssize_t SinkWrite(void* cookie, const char* buffer, std::size_t size)
{
    auto* sink = static_cast<Sink*>(cookie);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(sink->fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (sink->error == 0)
                sink->error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int SinkClose(void* cookie)
{
    auto* sink = static_cast<Sink*>(cookie);
    const int result = ::close(sink->fd);
    sink->fd = -1;
    return result;
}

// ---- Temporaries -----------------------------------------------------------------------------

constexpr std::string_view kMarker = ".vantrix-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The first eight hex digits of the machine's boot id, "00000000" where it cannot be read.
std::string ReadBoot()
{
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string boot;
    for (char c; boot.size() < 8 && in.get(c);)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            boot += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return boot.size() == 8 ? boot : std::string(8, '0');
}

// A process's start time in clock ticks since the boot (its stat line's 22nd field); -1 when
// the process cannot be read.
long long StartTimeOf(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line))
        return -1;
    // The command name in brackets may hold blanks and brackets: the fields start after the last.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    long long start = -1;
    return fields >> start ? start : -1;
}

const std::string& Boot()
{
    static const std::string boot = ReadBoot();
    return boot;
}

// "<boot>-<pid>-<start>" of this process, made again in a forked child.
std::string ThisRun()
{
    static pid_t madeFor = -1;
    static std::string run;
    if (const pid_t pid = ::getpid(); pid != madeFor) {
        run = Boot() + "-" + std::to_string(pid) + "-" + std::to_string(std::max(StartTimeOf(pid), 0LL));
        madeFor = pid;
    }
    return run;
}

std::atomic<unsigned long> temporaryCount{0};

bool AllDigits(std::string_view text)
{
    return !text.empty() && text.size() <= 20 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct TemporaryRun {
    std::string_view boot;
    long pid = 0;
    long long start = 0;
};

// The run fields of our temporary `name`; false when the name is not one.
bool ParseTemporary(std::string_view name, TemporaryRun* run, std::string* of)
{
    if (name.size() < 2 || name[0] != '.' || !name.ends_with(kTemporarySuffix))
        return false;
    const std::size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker < 1)
        return false;
    std::string_view rest = name.substr(marker + kMarker.size());
    rest.remove_suffix(kTemporarySuffix.size());
    std::string_view parts[4];
    for (int i = 0; i < 4; ++i) {
        const std::size_t dash = rest.find('-');
        parts[i] = rest.substr(0, dash);
        rest = dash == std::string_view::npos ? std::string_view() : rest.substr(dash + 1);
        if (i < 3 && dash == std::string_view::npos)
            return false;
    }
    if (!rest.empty() || parts[0].size() != 8 ||
        !std::all_of(parts[0].begin(), parts[0].end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }) ||
        !AllDigits(parts[1]) || !AllDigits(parts[2]) || !AllDigits(parts[3]))
        return false;
    if (run) {
        run->boot = parts[0];
        run->pid = std::strtol(std::string(parts[1]).c_str(), nullptr, 10);
        run->start = std::strtoll(std::string(parts[2]).c_str(), nullptr, 10);
    }
    if (of)
        *of = std::string(name.substr(1, marker - 1));
    return true;
}

void SyncFolderOf(const std::string& path)
{
    const fs::path parent = fs::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string TemporaryPathFor(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string suffix = std::string(kMarker) + ThisRun() + "-" + std::to_string(++temporaryCount) +
                               std::string(kTemporarySuffix);
    if (1 + name.size() + suffix.size() > NAME_MAX)
        name.resize(NAME_MAX - 1 - suffix.size());
    return folder + "." + name + suffix;
}

bool IsOurTemporary(std::string_view name, std::string* of)
{
    return ParseTemporary(name, nullptr, of);
}

bool TemporaryRunEnded(std::string_view name)
{
    TemporaryRun run;
    if (!ParseTemporary(name, &run, nullptr))
        return false;
    if (run.boot != Boot())
        return true;
    if (run.pid <= 0 || run.pid > INT_MAX)
        return true;
    const long long start = StartTimeOf(run.pid);
    if (start >= 0)
        return start != run.start;
    // A process the system does not show (another user's, on a restricted /proc) may still run.
    return !(::kill(static_cast<pid_t>(run.pid), 0) == 0 || errno == EPERM);
}

AtomicFileWriter::AtomicFileWriter(std::string path, LinkAtPath links)
    : name_(path), path_(std::move(path)), links_(links)
{
    if (path_.empty()) {
        Fail(name_, "no file name");
        return;
    }
    if (ResolveTarget() && TargetReplaceable())
        CreateTemporary();
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::Fail(const std::string& path, const std::string& reason)
{
    RecordFileFailure(path, reason);
    discard();
    return false;
}

// A save through a symbolic link replaces the file it leads to, never the link; a link that
// leads nowhere is refused rather than replaced by a plain file.
bool AtomicFileWriter::ResolveTarget()
{
    struct stat entry {};
    if (links_ == LinkAtPath::Replace || ::lstat(path_.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode))
        return true;
    char* resolved = ::realpath(path_.c_str(), nullptr);
    if (!resolved)
        return Fail(name_, BrokenLinkReason(errno));
    path_ = resolved;
    std::free(resolved);
    return true;
}

// Only a regular file is replaced, and only one that could be written in place: a file the
// user made read-only stays, although the rename would pass over its mode.
bool AtomicFileWriter::TargetReplaceable()
{
    struct stat st {};
    const bool follow = links_ == LinkAtPath::Follow;
    if ((follow ? ::stat(path_.c_str(), &st) : ::lstat(path_.c_str(), &st)) != 0)
        return true;  // a new file; a folder that cannot take it shows in CreateTemporary
    if (!follow && S_ISLNK(st.st_mode))
        return true;  // the link is replaced, whatever it leads to
    if (!S_ISREG(st.st_mode))
        return Fail(name_, NotRegularReason(st.st_mode));
    const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return Fail(name_, std::strerror(errno));
    ::close(fd);
    oldMode_ = static_cast<int>(st.st_mode & 07777);
    return true;
}

bool AtomicFileWriter::CreateTemporary()
{
    // A file of the open batch waiting for this target goes first: this one replaces it.
    if (SyncBatch* batch = SyncBatch::Current())
        batch->settle(path_);
    // A new name of this run each time, made only where nothing stands (0666 under the umask,
    // as a plain fopen would make it): whatever has that name is left alone, never removed or
    // written through.
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempPath_ = TemporaryPathFor(path_);
        fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return Fail(name_, std::strerror(errno));
    tempCreated_ = true;
    if (oldMode_ >= 0)
        ::fchmod(fd, static_cast<mode_t>(oldMode_));
    sink_ = std::make_unique<Sink>();
    sink_->fd = fd;
    file_ = ::fopencookie(sink_.get(), "w", cookie_io_functions_t{nullptr, SinkWrite, nullptr, SinkClose});
    if (!file_) {
        const int error = errno;
        ::close(fd);
        return Fail(name_, std::strerror(error));
    }
    return true;
}

void AtomicFileWriter::setMode(mode_t mode)
{
    if (file_ && sink_)
        ::fchmod(sink_->fd, mode);
}

bool AtomicFileWriter::finish()
{
    if (!file_)
        return false;
    std::FILE* f = std::exchange(file_, nullptr);
    int error = 0;
    if (std::fflush(f) != 0 || std::ferror(f))
        error = sink_->error ? sink_->error : EIO;
    // In a batch the disk is waited for at its close; the writing starts now.
    synced_ = !SyncBatch::Current();
    if (error == 0 && !synced_)
        ::sync_file_range(sink_->fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    else if (error == 0 && ::fsync(sink_->fd) != 0)
        error = errno;
    if (std::fclose(f) != 0 && error == 0)
        error = sink_->error ? sink_->error : errno;
    if (error != 0)
        return Fail(name_, std::strerror(error));
    // Something may have taken the target's place while the file was written.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
        !(S_ISLNK(st.st_mode) && links_ == LinkAtPath::Replace))
        return Fail(name_, NotRegularReason(st.st_mode));
    finished_ = true;
    return true;
}

bool AtomicFileWriter::publish()
{
    if (!finished_)
        return false;
    finished_ = false;
    if (SyncBatch* batch = SyncBatch::Current()) {
        batch->add(tempPath_, path_, name_);
        tempCreated_ = false;
        return true;
    }
    // Finished for a batch that closed since: the content goes to the disk before the rename.
    if (!synced_) {
        const int fd = ::open(tempPath_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 || ::fsync(fd) != 0) {
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            return Fail(name_, std::strerror(error));
        }
        ::close(fd);
    }
    if (std::rename(tempPath_.c_str(), path_.c_str()) != 0)
        return Fail(name_, std::strerror(errno));
    tempCreated_ = false;
    SyncFolderOf(path_);
    return true;
}

void AtomicFileWriter::discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (tempCreated_) {
        ::unlink(tempPath_.c_str());
        tempCreated_ = false;
    }
    finished_ = false;
}
