// compile_sweep: the long random sweep (scripts/sweep.sh runs it). Without --device every sample
// device is swept; each project's seed comes from the sweep's seed, the device and the
// project's number, and a failing project prints the command that makes it again.
//
//   compile_sweep [--seed N] [--projects K] [--device NAME]... [--keep DIR] [--all]
//                 [--follow K] [--ends K] [--texts SHARE] [--jobs J]
//   compile_sweep --device NAME --project-seed S [--keep DIR]
//
// --all prints the report of every project, not only of those that fail, and keeps each with
// --keep. --follow, --ends and --texts say how many lines per project have their advice followed
// and their ends tried, and the share of number items the texts are typed into (4, 2 and 0.05).
// --jobs sweeps that many devices at once, each in a process of its own; the devices' lines
// and the totals come out as one process prints them.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "RandomSweep.h"
#include "SampleDevices.h"
#include "SweepValues.h"

namespace {

int Usage()
{
    std::cerr << "usage: compile_sweep [--seed N] [--projects K] [--device NAME]... [--keep DIR] [--all]\n"
                 "                     [--follow K] [--ends K] [--texts SHARE] [--jobs J]\n"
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
    int jobs = 1;
    // The long run follows more advice and types more texts than the short one.
    SweepOptions options{4, 2, 0.05};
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
        } else if (a == "--follow") {
            options.followLines = std::atoi(v.c_str());
        } else if (a == "--ends") {
            options.endLines = std::atoi(v.c_str());
        } else if (a == "--texts") {
            options.textItems = std::atof(v.c_str());
        } else if (a == "--jobs") {
            jobs = std::max(1, std::atoi(v.c_str()));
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
    // The figures of a device, and of the whole run.
    struct Figures {
        int projects = 0, failed = 0, withErrors = 0, errors = 0, withNamed = 0, named = 0, reopened = 0, untold = 0;
        int typedUntold = 0, unread = 0, unfounded = 0, unfollowable = 0;
        int linesFollowed = 0, settingsFollowed = 0, untrueLines = 0, endsTried = 0, settingsTried = 0, untrueEnds = 0;
        int textItems = 0, texts = 0, textFaults = 0;

        std::vector<int*> All()
        {
            return {&projects,      &failed,           &withErrors,  &errors,    &withNamed,     &named,
                    &reopened,      &untold,           &typedUntold, &unread,    &unfounded,     &unfollowable,
                    &linesFollowed, &settingsFollowed, &untrueLines, &endsTried, &settingsTried, &untrueEnds,
                    &textItems,     &texts,            &textFaults};
        }
        void Add(Figures other)
        {
            std::vector<int*> mine = All(), theirs = other.All();
            for (std::size_t k = 0; k < mine.size(); ++k)
                *mine[k] += *theirs[k];
        }
        void Add(const SweepResult& r)
        {
            ++projects;
            failed += r.Passed() ? 0 : 1;
            errors += static_cast<int>(r.errors.size());
            withErrors += r.errors.empty() ? 0 : 1;
            named += static_cast<int>(r.question.entries.size());
            withNamed += r.question.entries.empty() ? 0 : 1;
            reopened += r.reopened.empty() ? 0 : 1;
            untold += r.untold.empty() ? 0 : 1;
            typedUntold += static_cast<int>(r.untoldAtEdit.size() + r.untoldTyped.size());
            unread += static_cast<int>(r.unread.size());
            unfounded += static_cast<int>(r.unfounded.size());
            unfollowable += static_cast<int>(r.unfollowable.size());
            linesFollowed += r.followed.lines;
            settingsFollowed += r.followed.settings;
            endsTried += r.followed.ends;
            settingsTried += r.followed.tried;
            untrueLines += r.followed.untrue;
            untrueEnds += r.followed.untrueEnds;
            textItems += r.textItems;
            texts += r.texts;
            textFaults += static_cast<int>(r.textFaults.size());
        }
    };
    // One device's projects, its failures and its line printed; its figures returned.
    const auto sweep = [&](const SampleDevice* d) {
        Figures device;
        const int count = oneProject ? 1 : projects;
        for (int k = 0; k < count; ++k) {
            const SweepResult r =
                SweepProject(*d, oneProject ? projectSeed : ProjectSeed(seed, d->name, k), compiler, keep, all, options);
            device.Add(r);
            if (!r.Passed())
                std::cout << "FAILED " << (oneProject ? std::string() : "project " + std::to_string(k) + ": ") << Report(r);
            else if (oneProject || all)
                std::cout << Report(r);
        }
        std::printf("%-10s %3d projects, %4d compile errors, %3d entries named, %3d typed numbers untold, %3d lines "
                    "unread, %3d lines unfounded, %3d advised settings no user can make, %d of %d lines followed "
                    "(%d settings) and %d of %d ends tried (%d settings) untrue, %d of %d texts (%d items) neither taken "
                    "whole nor refused with the range, %d failed\n",
                    d->name, count, device.errors, device.named, device.typedUntold, device.unread, device.unfounded,
                    device.unfollowable, device.untrueLines, device.linesFollowed, device.settingsFollowed,
                    device.untrueEnds, device.endsTried, device.settingsTried, device.textFaults, device.texts, device.textItems,
                    device.failed);
        std::fflush(stdout);
        return device;
    };
    Figures total;
    if (jobs == 1 || oneProject || devices.size() < 2) {
        for (const SampleDevice* d : devices)
            total.Add(sweep(d));
    } else {
        // Each device in a child process that prints into a file of its own and leaves its
        // figures beside it; printed in the devices' order once all have ended.
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("compile_sweep." + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        std::size_t next = 0, running = 0;
        while (next < devices.size() || running > 0) {
            if (next < devices.size() && running < static_cast<std::size_t>(jobs)) {
                const std::string base = (dir / std::to_string(next)).string();
                std::fflush(stdout);
                const pid_t pid = fork();
                if (pid == 0) {
                    if (!std::freopen((base + ".out").c_str(), "w", stdout))
                        _exit(3);
                    Figures f = sweep(devices[next]);
                    std::fflush(stdout);
                    std::ofstream fig(base + ".fig");
                    for (int* v : f.All())
                        fig << *v << "\n";
                    fig.close();
                    _exit(fig ? 0 : 3);
                }
                if (pid < 0) {
                    std::cerr << "fork failed\n";
                    return 2;
                }
                ++next;
                ++running;
                continue;
            }
            int status = 0;
            if (wait(&status) > 0)
                --running;
        }
        bool complete = true;
        for (std::size_t k = 0; k < devices.size(); ++k) {
            const std::string base = (dir / std::to_string(k)).string();
            std::ifstream out(base + ".out");
            std::cout << out.rdbuf();
            std::cout.flush();
            std::ifstream fig(base + ".fig");
            Figures f;
            for (int* v : f.All())
                complete = static_cast<bool>(fig >> *v) && complete;
            if (!complete)
                std::cout << devices[k]->name << ": the sweep of this device did not complete\n";
            total.Add(f);
        }
        std::filesystem::remove_all(dir);
        if (!complete)
            total.failed += 1;
    }
    std::printf("projects swept %d, compile errors %d (in %d projects), entries named %d (in %d projects), "
                "generated otherwise when opened again %d, showing a value not computed on an entry not named %d, "
                "typed numbers further than their tolerance untold %d, lines about values in no form the sweep "
                "reads %d, lines about values unfounded %d, advised settings no user can make %d, advice followed on "
                "%d lines (%d settings) with %d untrue, ends tried on %d lines (%d settings) with %d untrue, texts typed %d into "
                "%d items with %d neither taken whole nor refused with the range, failed %d\n",
                total.projects, total.errors, total.withErrors, total.named, total.withNamed, total.reopened,
                total.untold, total.typedUntold, total.unread, total.unfounded, total.unfollowable,
                total.linesFollowed, total.settingsFollowed, total.untrueLines, total.endsTried, total.settingsTried,
                total.untrueEnds, total.texts, total.textItems, total.textFaults, total.failed);
    return total.failed == 0 ? 0 : 1;
}
