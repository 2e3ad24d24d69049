// A seeded random sweep of one sample device: a new project whose pins take random functions,
// every peripheral-list entry ticked, every item of every page (Clock, the GPIO ports, each
// entry) set to a random choice of its list or a random number inside its range and at its
// ends (a time or rate also far beyond what it reaches), generated for Keil and compiled as the
// compile test compiles it. A project passes when every file compiles, or every error is on a
// line of an entry the closing question names and about a name that entry's question line
// quotes; when every page item that shows "Error" or a stopped clock belongs to an entry the
// question names; when every number typed that its page shows far from what was typed is told
// in the Output pane, every time or rate line is borne out by its page, and every setting a
// line's advice names is on a page; when every text that only starts as a number is refused
// whole; and when, opened again, it generates the same files and question. The same seed makes
// the same project.
//
// The parts: SweepValues (the random choices and numbers), SweepSession (the script and the
// session that runs it), SweepJudgement (the rules, on texts alone) and this file (the compile
// and the report).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SampleDevices.h"
#include "SweepJudgement.h"
#include "SweepSession.h"

// A number typed that the Output pane did not tell, with what it said of that entry.
struct UntoldNumber {
    TypedNumber number;
    std::vector<std::string> said;
};

struct SweepResult {
    std::string device;
    std::uint64_t seed = 0;
    bool random = false;  // made from the seed (else from a script given)
    // The commands given to the session: a script that makes the same project again.
    std::vector<std::string> script;
    int edits = 0;                       // items set on the pages
    ClosingQuestion question;            // of the first generation
    std::vector<SweepError> errors;      // every compile error, judged
    std::vector<std::string> compiles;   // compiles that failed beyond their error lines
    std::vector<ShownItem> shown;        // every item the pages of the ticked entries show
    std::vector<ShownItem> untold;       // those showing a value not computed on entries not named
    std::vector<TypedNumber> typed;      // the numbers typed that stand, as the pages showed them
    // Numbers typed whose page showed below half or above twice of them, or no number, and that
    // the Output pane did not tell: as an edit left them, and as the pages were looked at.
    std::vector<UntoldNumber> untoldAtEdit, untoldTyped;
    std::vector<std::string> unread;     // lines about values in no form the sweep reads
    std::vector<FaultyLine> unfounded;   // lines about values the pages do not bear out
    std::vector<FaultyLine> unfollowable;  // lines whose advice names no setting a user can make there
    FollowedAdvice followed;             // advice followed in copies of the project, and what it did not do
    int textItems = 0, texts = 0;        // number items the texts were typed into, and the texts
    std::vector<TextJudged> textFaults;  // texts neither taken whole nor refused with the item's range
    std::string problem;                 // what went wrong before the compile (a refused line, a stop message)
    // What differs when the project is opened again and generated: another closing question,
    // or the first line of another file ("" when nothing does).
    std::string reopened;

    bool Passed() const;
    // The errors the closing question does not excuse.
    std::vector<SweepError> Unexcused() const;
};

// Makes, generates and compiles one project of `device` from `seed` with the cross compiler
// `compiler`. With `keepDir`, a project that fails (any project with `keepPassed`) is kept there
// as `<device>-<seed>/` with its script (`sweep.session`) and report beside the generated folder.
SweepResult SweepProject(const SampleDevice& device, std::uint64_t seed, const std::string& compiler,
                         const std::string& keepDir = {}, bool keepPassed = false, const SweepOptions& options = {});

// The same for the project `script` makes (its "new" line and what follows), as the sweep
// judges it; the advice of every line is followed, unless `options` says otherwise.
SweepResult CompileProject(const SampleDevice& device, const std::vector<std::string>& script,
                           const std::string& compiler, const SweepOptions& options = {1000, 1000, 0});

// What a failing project shows: the device and seed, the problem, the named entries, each
// error with its function and how it was judged, the failed compiles, the untold page items, and
// the command that runs it again.
std::string Report(const SweepResult& result);
