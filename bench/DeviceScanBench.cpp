// The device database scan over a generated database of 2000 devices of 100 pins each, against
// the floor of reading the same files with one read() each, the memory the filled registry takes,
// and the time from a fresh program's start to the start dialog's lists filled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "AppContext.h"
#include "CTQx_VtxApp.h"
#include "DeviceDatabase.h"
#include "Paths.h"
#include "StartDialogModel.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kFolders = 20;
constexpr int kDevicesPerFolder = 100;
constexpr int kPins = 100;
constexpr int kFreshRuns = 7;
constexpr const char* kChildVariable = "VANTRIX_SCAN_BENCH_CHILD";
constexpr const char* kDatabaseVariable = "VANTRIX_SCAN_BENCH_DATABASE";

// Every family, so the registry's size covers them all.
constexpr const char* kFamilies[] = {
    "TZ70D4x72", "TQ6B40x", "TQ6B50x", "TQ6B60x", "TQ6B70x",   "TQ6B75x",   "TQ6B65x", "TQ6N50x", "TQ6N60x", "TQ6N65x", "TQ6W90x",
    "TQ6H60x",   "TQ6E55x", "TZ73Dx072", "TZ73Dx136", "TQ8B80x", "TQ8B85x", "TQ8D40x", "TQ4D20x", "TQ4D25x", "TQ4D35x",
};

// One pin line: a port pin with a few alternate functions, or a supply pin.
std::string PinLine(int pin)
{
    if (pin % 10 == 0)
        return std::to_string(pin) + " VDD\n";
    const char port = static_cast<char>('A' + (pin / 16) % 8);
    const int bit = pin % 16;
    return std::to_string(pin) + " P" + port + std::to_string(bit) + "/TXD" + std::to_string(bit % 4) + "/AN" +
           std::to_string(pin % 32) + "/T" + std::to_string(bit % 8) + "IO\n";
}

// The generated working directory: made once by the parent process and removed at its exit;
// child processes get its path.
const std::string& Database()
{
    static const std::string dir = [] {
        if (const char* given = std::getenv(kDatabaseVariable))
            return std::string(given);
        std::string tmpl = (fs::temp_directory_path() / "vantrix-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        for (int f = 0; f < kFolders; ++f) {
            const fs::path folder = fs::path(tmpl) / "DevInfo" / ("dev_bench" + std::to_string(f));
            fs::create_directories(folder);
            std::ofstream out(folder / "Package.txt");
            out << "; generated for the scan benchmark\n";
            for (int d = 0; d < kDevicesPerFolder; ++d) {
                out << "*" << kFamilies[(f * kDevicesPerFolder + d) % std::size(kFamilies)] << " PART" << f << "_" << d
                    << " " << kPins << " LQFP\n";
                for (int pin = 1; pin <= kPins; ++pin)
                    out << PinLine(pin);
            }
        }
        std::atexit([] { fs::remove_all(dir); });
        return tmpl;
    }();
    return dir;
}

std::vector<std::string> PackageFiles()
{
    std::vector<std::string> files;
    for (int f = 0; f < kFolders; ++f)
        files.push_back(Database() + "/DevInfo/dev_bench" + std::to_string(f) + "/Package.txt");
    return files;
}

std::size_t TotalBytes()
{
    std::size_t total = 0;
    for (const std::string& path : PackageFiles())
        total += static_cast<std::size_t>(fs::file_size(path));
    return total;
}

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double HeapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// One read() per file into a buffer of its size: into `buffers` (kept, as a fresh program keeps
// what it reads) or into one reused buffer.
std::size_t ReadWhole(const std::vector<std::string>& files, std::vector<std::string>& buffers)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int fd = ::open(files[i].c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0)
            std::abort();
        std::string& buffer = buffers[buffers.size() == 1 ? 0 : i];
        buffer.resize(static_cast<std::size_t>(st.st_size));
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        bytes += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
    return bytes;
}

// The floor: every Package.txt read with one read() into a reused buffer, warm cache.
void ReadFilesWhole(benchmark::State& state)
{
    const std::vector<std::string> files = PackageFiles();
    std::vector<std::string> buffer(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWhole(files, buffer));
    state.counters["MB"] = static_cast<double>(TotalBytes()) / 1e6;
}

void ScanDatabase(benchmark::State& state)
{
    const std::string& dir = Database();
    FreeDeviceRegistry();
    double registryMb = 0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        LoadDeviceInfoFrom(dir);
        registryMb = HeapMegabytes() - before;
        if (g_nDevices != kFolders * kDevicesPerFolder)
            state.SkipWithError("not every device was read");
        state.PauseTiming();
        FreeDeviceRegistry();
        state.ResumeTiming();
    }
    state.counters["devices"] = kFolders * kDevicesPerFolder;
    state.counters["registry_MB"] = registryMb;
}

// ---- Fresh processes ----------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What a child measures, printed as "<ms> <resident MB>".
int RunChild(const std::string& what, Clock::time_point processStart)
{
    const std::vector<std::string> files = PackageFiles();
    const Clock::time_point start = Clock::now();
    double ms = 0;
    if (what == "floor") {
        std::vector<std::string> buffers(files.size());
        benchmark::DoNotOptimize(ReadWhole(files, buffers));
        ms = MillisecondsSince(start);
    } else if (what == "scan") {
        LoadDeviceInfoFrom(Database());
        ms = MillisecondsSince(start);
    } else {
        // The program's start-up: the application object reads the database, then the start
        // dialog fills its series, device and package lists.
        CTQx_VtxApp app(Database());
        StartDialogModel model;
        model.OnInitDialog();
        benchmark::DoNotOptimize(model.packages);
        ms = MillisecondsSince(processStart);
    }
    std::printf("%.3f %.1f\n", ms, ResidentMegabytes());
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs this program again with the child variable set and reads what it printed.
bool RunFresh(const char* self, const std::string& what, double& ms, double& residentMb)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> env = {std::string(kChildVariable) + "=" + what,
                                    std::string(kDatabaseVariable) + "=" + Database()};
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(self), nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char text[128] = {};
    const ssize_t n = spawned ? ::read(pipeFds[0], text, sizeof text - 1) : -1;
    ::close(pipeFds[0]);
    int status = 0;
    if (spawned)
        ::waitpid(pid, &status, 0);
    return n > 0 && std::sscanf(text, "%lf %lf", &ms, &residentMb) == 2;
}

const char* g_self = nullptr;

// Medians over fresh processes: the floor, the scan (and the resident size after it), and the
// time from the program's start to the start dialog's lists filled.
void FreshProcess(benchmark::State& state)
{
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    for (auto _ : state) {
        std::vector<double> floor, scan, startup, resident;
        for (int i = 0; i < kFreshRuns; ++i) {
            double ms = 0, mb = 0;
            if (RunFresh(g_self, "floor", ms, mb))
                floor.push_back(ms);
            if (RunFresh(g_self, "scan", ms, mb)) {
                scan.push_back(ms);
                resident.push_back(mb);
            }
            if (RunFresh(g_self, "startup", ms, mb))
                startup.push_back(ms);
        }
        state.counters["floor_ms"] = median(floor);
        state.counters["scan_ms"] = median(scan);
        state.counters["scan_per_floor"] = median(floor) > 0 ? median(scan) / median(floor) : 0;
        state.counters["resident_MB"] = median(resident);
        state.counters["startup_ms"] = median(startup);
    }
}

} // namespace

BENCHMARK(ReadFilesWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(FreshProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    const Clock::time_point processStart = Clock::now();
    if (const char* child = std::getenv(kChildVariable))
        return RunChild(child, processStart);
    g_self = "/proc/self/exe";
    Database();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
