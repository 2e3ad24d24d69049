// A seeded random sweep of one sample device: a new project whose pins take random functions,
// every peripheral-list entry ticked, every item of every page (Clock, the GPIO ports, each
// entry) set to a random choice of its list or a random number inside its range and at its
// ends, generated for Keil and compiled as the compile test compiles it. A project passes when
// it compiles, or when every line that fails belongs to an entry the closing question of the
// generation names, and when, opened again, it generates the same files and question. The
// same seed makes the same project.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SampleDevices.h"

struct SweepError {
    std::string file;     // relative to the project folder
    int line = 0;
    std::string message;
    std::string function;  // the generated function the line belongs to ("Init_TIMER3", "SystemClock_Config"), or ""
    std::string entry;     // the entry named by the closing question that writes it, or ""
};

struct SweepResult {
    std::string device;
    std::uint64_t seed = 0;
    // The commands given to the session: a script that makes the same project again.
    std::vector<std::string> script;
    int edits = 0;                    // items set on the pages
    std::vector<std::string> named;   // the entries the closing question names
    std::vector<SweepError> errors;   // every compile error
    std::string problem;              // what went wrong before the compile (a refused line, a stop message)
    // What differs when the project is opened again and generated: the first line of another
    // file, or another closing question ("" when nothing does).
    std::string reopened;

    bool Passed() const;
    // The errors of no entry the closing question names.
    std::vector<SweepError> Unnamed() const;
};

// The seed of project `index` of `device` in a sweep with the seed `seed`.
std::uint64_t ProjectSeed(std::uint64_t seed, const std::string& device, int index);

// Makes, generates and compiles one project of `device` from `seed` with the cross compiler
// `compiler`. With `keepDir`, a project that fails (any project with `keepPassed`) is kept there
// as `<device>-<seed>/` with its script (`sweep.session`) and report beside the generated folder.
SweepResult SweepProject(const SampleDevice& device, std::uint64_t seed, const std::string& compiler,
                         const std::string& keepDir = {}, bool keepPassed = false);

// The same for the project `script` makes (its "new" line and what follows), as the sweep
// judges it.
SweepResult CompileProject(const SampleDevice& device, const std::vector<std::string>& script,
                           const std::string& compiler);

// What a failing project shows: the device and seed, the problem, each error with its function
// and whether its entry was named, and the command that runs it again.
std::string Report(const SweepResult& result);
