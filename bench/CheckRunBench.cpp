// The CPU time of a user's actions on the pages with every entry ticked, as the shell runs them
// (headless): each entry selected (page built, recomputed, checked, refreshed), then each time,
// rate, frequency or share of its page typed far beyond what it reaches (edit, recompute, checks
// with every held value told and its advice found, refresh), on every sample device. Only the
// devices' public operations are used, so the same file measures an earlier build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "HeldProject.h"
#include "headless/Headless.h"
#include "OutputList.h"
#include "PropertyGrid.h"

namespace {

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Headless {
    PropertyGrid grid;
    HeadlessOutputList output;
    HeadlessMessageBox messages;
    Headless()
    {
        App().grid = &grid;
        App().output = &output;
        App().messageBox = &messages;
    }
    ~Headless() { App() = AppContext{}; }
};

struct Figures {
    std::vector<double> actions;
    int held = 0;
};

void Measure(CDev_Parent& dev, Headless& h, Figures& f)
{
    const auto act = [&](auto&& action) {
        const double start = CpuMs();
        action();
        f.actions.push_back(CpuMs() - start);
    };
    held::HoldEveryValue(dev, h.grid, act, act, [&] {
        for (const std::string& line : h.output.lines)
            f.held += line.find(" is held to ") != std::string::npos;
    });
}

void CheckRun(benchmark::State& state, int device)
{
    Headless h;
    Figures f;
    for (auto _ : state) {
        FreeDeviceRegistry();
        LoadDeviceInfoFrom(VANTRIX_SAMPLE_DIR);
        CDev_Parent* dev = device < g_nDevices ? g_pDevices[device] : nullptr;
        if (!dev) {
            state.SkipWithError("no such device");
            return;
        }
        g_nCurDevice = device;
        dev->BuildPeriList();
        dev->RecalcDerived();
        f = {};
        Measure(*dev, h, f);
        state.SetLabel(dev->partName);
    }
    if (f.actions.empty())
        return;
    double sum = 0;
    for (double a : f.actions)
        sum += a;
    state.counters["actions"] = static_cast<double>(f.actions.size());
    state.counters["first_cpu_ms"] = f.actions.front();
    state.counters["mean_cpu_ms"] = sum / static_cast<double>(f.actions.size());
    state.counters["slowest_cpu_ms"] = *std::max_element(f.actions.begin(), f.actions.end());
    state.counters["held_lines"] = f.held;
}

}  // namespace

int main(int argc, char** argv)
{
    LoadDeviceInfoFrom(VANTRIX_SAMPLE_DIR);
    const int devices = g_nDevices;
    FreeDeviceRegistry();
    for (int d = 0; d < devices; ++d)
        benchmark::RegisterBenchmark(("CheckRun/" + std::to_string(d)).c_str(), CheckRun, d)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
