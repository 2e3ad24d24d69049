// The device database scan over a generated database of 2000 devices of 100 pins each,
// against merely reading the same files, and the memory the filled registry takes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "AppContext.h"
#include "DeviceDatabase.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFolders = 20;
constexpr int kDevicesPerFolder = 100;
constexpr int kPins = 100;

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

// The generated working directory, made once and removed at exit.
const std::string& Database()
{
    static const std::string dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "vantrix-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data()))
            std::abort();
        const char* families[] = {"TQ6B60x", "TQ8D40x", "TQ6N50x", "TQ8B80x"};
        for (int f = 0; f < kFolders; ++f) {
            const fs::path folder = fs::path(tmpl) / "DevInfo" / ("dev_bench" + std::to_string(f));
            fs::create_directories(folder);
            std::ofstream out(folder / "Package.txt");
            out << "; generated for the scan benchmark\n";
            for (int d = 0; d < kDevicesPerFolder; ++d) {
                out << "*" << families[(f + d) % 4] << " PART" << f << "_" << d << " " << kPins << " LQFP\n";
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

// Reading every Package.txt line by line, as the scan does, without interpreting a line.
void ReadFilesOnly(benchmark::State& state)
{
    const std::vector<std::string> files = PackageFiles();
    for (auto _ : state) {
        std::size_t bytes = 0;
        char line[512];
        for (const std::string& path : files) {
            std::FILE* f = std::fopen(path.c_str(), "r");
            while (std::fgets(line, sizeof line, f))
                bytes += std::char_traits<char>::length(line);
            std::fclose(f);
        }
        benchmark::DoNotOptimize(bytes);
    }
}

double HeapMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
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

// The resident size of the whole process with the registry filled by its first scan.
void ResidentWithRegistry(benchmark::State& state)
{
    for (auto _ : state) {
        LoadDeviceInfoFrom(Database());
        state.PauseTiming();
        state.counters["process_MB"] = ResidentMegabytes();
        FreeDeviceRegistry();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ResidentWithRegistry)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ReadFilesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(ScanDatabase)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
