// A generation of a sample device's project for Keil into a fresh folder and again over the
// project it made, against a plain in-process copy of the same template files: the TQ4D201 at
// its defaults against the bare copy, and the TQ4D351 with every entry configured (the kept
// project of the fuzz corpus) against the copy followed by one syncfs, the floor of a copy
// that reaches the disk. The calls that wait for the disk are counted by the interposers below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FolderTrees.h"
#include "GenerateCommand.h"

namespace fs = std::filesystem;

namespace {

std::atomic<long> syncCalls{0};  // fsync and fdatasync
std::atomic<long> waitCalls{0};  // every call that waits for the disk: those, syncfs, waiting sync_file_range

} // namespace

// Every fsync, fdatasync, syncfs and sync_file_range of the program's code lands here first
// (the executable's own definition wins over the C library's), and goes on to the system.
extern "C" int fsync(int fd)
{
    ++syncCalls;
    ++waitCalls;
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd)
{
    ++syncCalls;
    ++waitCalls;
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int syncfs(int fd)
{
    ++waitCalls;
    return static_cast<int>(::syscall(SYS_syncfs, fd));
}

extern "C" int sync_file_range(int fd, off64_t offset, off64_t count, unsigned int flags)
{
    if (flags & (SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WAIT_AFTER))
        ++waitCalls;
    return static_cast<int>(::syscall(SYS_sync_file_range, fd, offset, count, flags));
}

namespace {

// Answers every question Yes (the overwrite questions of a second generation) and shows nothing.
class YesToAll : public IMessageBox {
public:
    MsgAnswer show(const std::string&, MsgIcon, MsgButtons buttons) override
    {
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
};

// A folder of its own under the system's temporary folder, removed at exit. Its name is never
// destroyed: statics go before the handlers registered while they were made.
const std::string& WorkFolder()
{
    static const std::string& dir = *[] {
        std::string tmpl = (fs::temp_directory_path() / "vantrix-generate-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        std::atexit([] { fs::remove_all(dir); });
        return new std::string(tmpl);
    }();
    return dir;
}

enum class Sample { Tq4d201, Tq4d351Configured };

// The sample device, made the current one; the TQ4D351 with the settings of its kept project.
CDev_Parent* Device(Sample which)
{
    static const bool loaded = LoadDeviceInfoFrom(VANTRIX_SAMPLE_DIR);
    static std::map<Sample, CDev_Parent*> devices;
    if (!loaded)
        std::abort();
    CDev_Parent*& dev = devices[which];
    if (!dev) {
        const bool configured = which == Sample::Tq4d351Configured;
        const int index = configured ? FindDevice("TQ4D35x", "TQ4D351", "LQFP", 100)
                                     : FindDevice("TQ4D20x", "TQ4D201", "LQFP", 128);
        if (index < 0)
            std::abort();
        dev = g_pDevices[index];
        if (configured) {
            g_strVdaPath = WorkFolder() + "/configured.vda";
            fs::copy_file(std::string(VANTRIX_SAMPLE_DIR) + "/../tests/fuzz/corpus/data_load/seed_configured_TQ4D351.vda",
                          g_strVdaPath, fs::copy_options::overwrite_existing);
            dev->BuildPeriList();
            if (!dev->LoadDeviceSettings())
                std::abort();
        }
    }
    for (int i = 0; i < g_nDevices; ++i)
        if (g_pDevices[i] == dev)
            g_nCurDevice = i;
    return dev;
}

// The template files a Keil generation of the device copies, with their places in the project.
struct Copy {
    std::string from, to;
};

std::vector<Copy> TemplateFiles(const std::string& devFolder)
{
    std::vector<Copy> files;
    const auto tree = [&](const fs::path& from, const std::string& to) {
        for (const auto& e : fs::recursive_directory_iterator(from))
            if (e.is_regular_file())
                files.push_back({e.path().string(), to + "/" + fs::relative(e.path(), from).string()});
    };
    tree(devFolder + "/CSource/Source", "Source");
    for (const auto& e : fs::directory_iterator(devFolder + "/KEIL")) {
        const std::string name = e.path().filename().string();
        if (e.is_directory())
            tree(e.path(), name);
        else
            files.push_back({e.path().string(), name});
    }
    for (const auto& e : fs::directory_iterator(devFolder + "/Source/Main"))
        files.push_back({e.path().string(), "Source/Main/" + e.path().filename().string()});
    return files;
}

// The floor: each file read and written once with plain calls, folders made as needed; with
// `sync`, one syncfs of the project's file system after the last.
void PlainCopyInto(const std::vector<Copy>& files, const std::string& project, bool sync = false)
{
    std::vector<char> buffer(65536);
    for (const Copy& c : files) {
        const fs::path to = fs::path(project) / c.to;
        fs::create_directories(to.parent_path());
        const int in = ::open(c.from.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (in < 0 || out < 0)
            std::abort();
        for (ssize_t n; (n = ::read(in, buffer.data(), buffer.size())) > 0;)
            if (::write(out, buffer.data(), static_cast<std::size_t>(n)) != n)
                std::abort();
        ::close(in);
        ::close(out);
    }
    if (sync) {
        const int fd = ::open(project.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0)
            std::abort();
        ::close(fd);
    }
}

std::size_t FileCount(const std::string& folder)
{
    std::size_t count = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        count += e.is_regular_file() ? 1 : 0;
    return count;
}

// Each fresh run writes a folder of its own, all removed after the loop: removing them between
// runs would make the file system's search for free inodes part of the timing.
std::string FreshFolder(const std::string& kind, int run)
{
    return WorkFolder() + "/" + kind + std::to_string(run);
}

void RemoveFreshFolders(const std::string& kind, int runs)
{
    for (int run = 0; run < runs; ++run)
        fs::remove_all(FreshFolder(kind, run));
}

// The floor: the template files copied into a new folder (`again` false) or over the copy made
// before.
void PlainCopy(benchmark::State& state, Sample which, bool again)
{
    const std::vector<Copy> files = TemplateFiles(Device(which)->devFolder);
    int runs = 0;
    if (again)
        PlainCopyInto(files, FreshFolder("plain", 0));
    for (auto _ : state)
        PlainCopyInto(files, FreshFolder("plain", again ? 0 : runs++));
    RemoveFreshFolders("plain", std::max(runs, 1));
    state.counters["files"] = static_cast<double>(files.size());
}

// A generation into a folder that does not exist yet (`again` false) or over the project the
// previous one made, every overwrite question answered Yes.
void Generate(benchmark::State& state, Sample which, bool again)
{
    CDev_Parent* dev = Device(which);
    YesToAll answers;
    App().messageBox = &answers;
    int runs = 0;
    const auto settings = [&] { return GenerationSettings{kIdeKeil, "proj" + std::to_string(runs), WorkFolder()}; };
    if (again && !GenerateProject(kIdeKeil, dev, settings(), ""))
        state.SkipWithError("the first generation failed");
    long syncs = 0, waits = 0;
    for (auto _ : state) {
        const long syncsBefore = syncCalls, waitsBefore = waitCalls;
        if (!GenerateProject(kIdeKeil, dev, settings(), ""))
            state.SkipWithError("the generation failed");
        syncs = syncCalls - syncsBefore;
        waits = waitCalls - waitsBefore;
        runs += again ? 0 : 1;
    }
    state.counters["files"] = static_cast<double>(FileCount(FreshFolder("proj", 0)));
    state.counters["fsync"] = static_cast<double>(syncs);
    state.counters["waits"] = static_cast<double>(waits);
    RemoveFreshFolders("proj", std::max(runs, 1));
    App().messageBox = nullptr;
}

// The configured device beside the floor, in the same runs: each run copies the template files
// into a new folder followed by one syncfs, then generates the project into another (`again`:
// both over what the first run made), so that both meet the file system in the same state.
// Each fresh folder stays until the program ends: removing them in between would make the file
// system's search past the inodes just freed part of the timing of whatever runs next. The
// benchmark's time is the generation's; the counters give the floor, the ratio and the
// generation's own CPU.
void BesideTheFloor(benchmark::State& state, bool again)
{
    using Clock = std::chrono::steady_clock;
    const auto cpu = [] {
        timespec t{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    CDev_Parent* dev = Device(Sample::Tq4d351Configured);
    const std::vector<Copy> files = TemplateFiles(dev->devFolder);
    YesToAll answers;
    App().messageBox = &answers;
    static int made = 0;
    const std::string parent = WorkFolder() + (again ? "/beside-again" : "/beside");
    fs::create_directories(parent);
    const auto fresh = [&](const char* kind) { return std::string(kind) + std::to_string(made++); };
    std::string copy = parent + "/" + fresh("copy");
    GenerationSettings settings{kIdeKeil, fresh("proj"), parent};
    if (again && (PlainCopyInto(files, copy), !GenerateProject(kIdeKeil, dev, settings, "")))
        state.SkipWithError("the first generation failed");
    double floor = 0, generation = 0, generationCpu = 0;
    long waits = 0;
    for (auto _ : state) {
        if (!again) {
            copy = parent + "/" + fresh("copy");
            settings.projectName = fresh("proj");
        }
        const Clock::time_point start = Clock::now();
        PlainCopyInto(files, copy, true);
        const Clock::time_point copied = Clock::now();
        const double cpuBefore = cpu();
        const long waitsBefore = waitCalls;
        if (!GenerateProject(kIdeKeil, dev, settings, ""))
            state.SkipWithError("the generation failed");
        const Clock::time_point generated = Clock::now();
        generationCpu += cpu() - cpuBefore;
        waits = waitCalls - waitsBefore;
        floor += std::chrono::duration<double>(copied - start).count();
        const double took = std::chrono::duration<double>(generated - copied).count();
        generation += took;
        state.SetIterationTime(took);
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floor_ms"] = floor * 1000 / runs;
    state.counters["cpu_ms"] = generationCpu * 1000 / runs;
    state.counters["ratio"] = floor > 0 ? generation / floor : 0;
    state.counters["waits"] = static_cast<double>(waits);
    state.counters["files"] = static_cast<double>(FileCount(parent + "/" + settings.projectName));
    App().messageBox = nullptr;
}

// The generation's check of where it writes, alone, for a project folder still to be made in
// the workspace: as the generation runs it (the database's roots, and its every folder only
// where a mount shows a file system twice), and with the walk of every folder of the sample
// database forced (`walked`). `folders` is the folders known at the end.
void FolderCheck(benchmark::State& state, bool walk)
{
    CDev_Parent* dev = Device(Sample::Tq4d201);
    const std::string project = WorkFolder() + "/check";
    const std::vector<TreeWrite> writes = dev->ProjectWrites(kIdeKeil, "", project);
    std::size_t folders = 0;
    for (auto _ : state) {
        FolderTrees database = DatabaseFolders(dev->TemplateSources().roots.front(), dev->devFolder);
        if (walk)
            database.TakeEveryFolder();
        if (FindNesting(database, project, writes))
            state.SkipWithError("the project folder was refused");
        folders = database.FolderCount();
    }
    state.counters["folders"] = static_cast<double>(folders);
}

void FolderCheckAsRun(benchmark::State& state) { FolderCheck(state, false); }
void FolderCheckWalked(benchmark::State& state) { FolderCheck(state, true); }
void PlainCopyFresh(benchmark::State& state) { PlainCopy(state, Sample::Tq4d201, false); }
void PlainCopyAgain(benchmark::State& state) { PlainCopy(state, Sample::Tq4d201, true); }
void GenerateFresh(benchmark::State& state) { Generate(state, Sample::Tq4d201, false); }
void GenerateAgain(benchmark::State& state) { Generate(state, Sample::Tq4d201, true); }
void ConfiguredFresh(benchmark::State& state) { BesideTheFloor(state, false); }
void ConfiguredAgain(benchmark::State& state) { BesideTheFloor(state, true); }

} // namespace

BENCHMARK(FolderCheckAsRun)->Unit(benchmark::kMillisecond);
BENCHMARK(FolderCheckWalked)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopyFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainCopyAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateAgain)->Unit(benchmark::kMillisecond);
BENCHMARK(ConfiguredFresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);
BENCHMARK(ConfiguredAgain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

BENCHMARK_MAIN();
