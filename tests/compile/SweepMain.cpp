// compile_sweep: the long random sweep (scripts/sweep.sh runs it). Without --device every sample
// device is swept; each project's seed comes from the sweep's seed, the device and the
// project's number, and a failing project prints the command that makes it again.
//
//   compile_sweep [--seed N] [--projects K] [--device NAME]... [--keep DIR] [--all]
//   compile_sweep --device NAME --project-seed S [--keep DIR]
//
// --all prints the report of every project, not only of those that fail, and keeps each with
// --keep.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "RandomSweep.h"
#include "SampleDevices.h"
#include "SweepValues.h"

namespace {

int Usage()
{
    std::cerr << "usage: compile_sweep [--seed N] [--projects K] [--device NAME]... [--keep DIR] [--all]\n"
                 "       compile_sweep --device NAME --project-seed S [--keep DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000;
    std::uint64_t projectSeed = 0;
    bool oneProject = false;
    int projects = 30;
    std::vector<const SampleDevice*> devices;
    std::string keep;
    const std::string compiler = VANTRIX_ARM_GCC;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--all") {
            all = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        const std::string v = argv[++i];
        if (a == "--seed") {
            seed = std::strtoull(v.c_str(), nullptr, 10);
        } else if (a == "--project-seed") {
            projectSeed = std::strtoull(v.c_str(), nullptr, 10);
            oneProject = true;
        } else if (a == "--projects") {
            projects = std::atoi(v.c_str());
        } else if (a == "--keep") {
            keep = v;
        } else if (a == "--device") {
            const SampleDevice* d = FindSampleDevice(v);
            if (!d) {
                std::cerr << "no sample device " << v << "\n";
                return 2;
            }
            devices.push_back(d);
        } else {
            return Usage();
        }
    }
    if (compiler.empty()) {
        std::cerr << "arm-none-eabi-gcc was not found when the build was configured\n";
        return 2;
    }
    if (devices.empty())
        for (const SampleDevice& d : SampleDevices())
            devices.push_back(&d);
    if (oneProject && devices.size() != 1)
        return Usage();

    if (!oneProject)
        std::cout << "sweep seed " << seed << ", " << projects << " projects per device, " << devices.size()
                  << " devices\n";
    int swept = 0, failed = 0, withErrors = 0, errors = 0, withNamed = 0, named = 0, reopened = 0, untold = 0;
    int typedUntold = 0, unfounded = 0, unknown = 0, inPart = 0;
    for (const SampleDevice* d : devices) {
        int deviceErrors = 0, deviceNamed = 0, deviceFailed = 0, deviceTyped = 0, deviceUnfounded = 0, deviceUnknown = 0,
            deviceInPart = 0;
        const int count = oneProject ? 1 : projects;
        for (int k = 0; k < count; ++k) {
            const SweepResult r = SweepProject(*d, oneProject ? projectSeed : ProjectSeed(seed, d->name, k), compiler, keep, all);
            ++swept;
            errors += static_cast<int>(r.errors.size());
            deviceErrors += static_cast<int>(r.errors.size());
            withErrors += r.errors.empty() ? 0 : 1;
            named += static_cast<int>(r.question.entries.size());
            deviceNamed += static_cast<int>(r.question.entries.size());
            withNamed += r.question.entries.empty() ? 0 : 1;
            reopened += r.reopened.empty() ? 0 : 1;
            untold += r.untold.empty() ? 0 : 1;
            const int typed = static_cast<int>(r.untoldAtEdit.size() + r.untoldTyped.size());
            typedUntold += typed;
            deviceTyped += typed;
            unfounded += static_cast<int>(r.unfounded.size());
            deviceUnfounded += static_cast<int>(r.unfounded.size());
            unknown += static_cast<int>(r.unknownSettings.size());
            deviceUnknown += static_cast<int>(r.unknownSettings.size());
            inPart += static_cast<int>(r.takenInPart.size());
            deviceInPart += static_cast<int>(r.takenInPart.size());
            if (!r.Passed()) {
                ++failed;
                ++deviceFailed;
                std::cout << "FAILED " << (oneProject ? std::string() : "project " + std::to_string(k) + ": ") << Report(r);
            } else if (oneProject || all) {
                std::cout << Report(r);
            }
        }
        std::printf("%-10s %3d projects, %4d compile errors, %3d entries named, %3d typed numbers untold, %3d time "
                    "lines unfounded, %3d settings advised that are on no page, %3d texts taken in part, %d failed\n",
                    d->name, count, deviceErrors, deviceNamed, deviceTyped, deviceUnfounded, deviceUnknown, deviceInPart,
                    deviceFailed);
        std::fflush(stdout);
    }
    std::printf("projects swept %d, compile errors %d (in %d projects), entries named %d (in %d projects), "
                "generated otherwise when opened again %d, showing a value not computed on an entry not named %d, "
                "typed numbers untold %d, time lines unfounded %d, settings advised that are on no page %d, "
                "texts that only start as a number taken in part %d, failed %d\n",
                swept, errors, withErrors, named, withNamed, reopened, untold, typedUntold, unfounded, unknown, inPart,
                failed);
    return failed == 0 ? 0 : 1;
}
