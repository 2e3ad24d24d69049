// The CPU time of a user's actions on the pages with every entry ticked, as the shell runs them
// (headless): each entry selected (page built, recomputed, checked, refreshed), then each time,
// rate, frequency or share of its page typed far beyond what it reaches (edit, recompute, checks
// with every held value told and its advice found, refresh), on every sample device. Only the
// devices' public operations are used, so the same file measures an earlier build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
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

// An item named as a time, a rate, a frequency or a share.
bool NamedAsAQuantity(const std::string& name)
{
    static const std::regex kUnit(R"(.*\((?:ms|us|s|MHz|kHz|Hz|%|BPS|bps)\)\s*|.*\b(?:BPS|bps)\s*)");
    static const std::regex kBaudrate(R"(\s*Baud\s?rate\s*)", std::regex::icase);
    return std::regex_match(name, kUnit) || std::regex_match(name, kBaudrate);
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
    for (peri_pin_struct& entry : dev.peris)
        entry.enabled = true;
    for (std::size_t e = 0; e < dev.peris.size(); ++e) {
        act([&] {
            g_nSelPeri = static_cast<int>(e);
            dev.BuildPeriGrid(&h.grid);
            dev.RecalcDerived();
            dev.RunChecks();
            dev.RefreshPeriGrid(&h.grid);
        });
        std::vector<std::pair<std::string, std::string>> items;
        for (int g = 0; g < h.grid.topLevelCount(); ++g) {
            const Property* top = h.grid.topLevel(g);
            for (int i = 0; i < top->subItemCount(); ++i) {
                const Property* item = top->subItem(i);
                if (item->kind() == PropertyKind::Text && item->enabled() && NamedAsAQuantity(item->name()))
                    items.emplace_back(top->name(), item->name());
            }
        }
        for (const auto& [group, name] : items) {
            Property* item = h.grid.findItem(group, name);
            if (!item)
                continue;
            const std::string far = name.find('%') != std::string::npos ? "250" : "1000000000";
            if (!item->acceptance() || item->acceptance()(far).empty()) {
                act([&] {
                    item->setValueText(far);
                    dev.OnPeriPropChanged(item);
                    dev.RecalcDerived();
                    dev.RunChecks();
                    dev.RefreshPeriGrid(&h.grid);
                });
            }
        }
        for (const std::string& line : h.output.lines)
            f.held += line.find(" is held to ") != std::string::npos;
    }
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
