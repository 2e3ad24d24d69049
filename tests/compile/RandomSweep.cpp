// RandomSweep: the session makes and generates the project in a temporary folder, the compiler
// runs on each C file of the first generation, and the judgement reads what both printed.
#include "RandomSweep.h"

#include <algorithm>
#include <filesystem>

#include "CrossCompile.h"
#include "ProjectSettings.h"
#include "Session.h"
#include "SweepJudgementAdvice.h"
#include "SweepSession.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Leaves a sweep's evidence in a folder of its own: the script, the report and, where one was
// made, the generated project. It copies out of `temp`, so it has to run while that folder still
// exists. Making the folder and copying the project report failure through `ec` instead of
// throwing.
void Keep(const SweepResult& result, const std::string& temp, const std::string& keepDir)
{
    // Device TQ6B502 with seed 74 goes to `TQ6B502-74`, so a second run of the same device and
    // seed writes into the same folder. The cast is there because `%llu` needs exactly that type,
    // which `std::uint64_t` is not on every platform.
    const fs::path dir = fs::path(keepDir) / Sprintf("%s-%llu", result.device, static_cast<unsigned long long>(result.seed));
    std::error_code ec;
    fs::create_directories(dir, ec);
    WriteFileBytes((dir / "sweep.session").string(),
                   "# " + result.device + Sprintf(", seed %llu\n", static_cast<unsigned long long>(result.seed)) +
                       Joined(result.script, "\n") + "\n");
    WriteFileBytes((dir / "report.txt").string(), Report(result));
    // A project that stopped before it was generated has no such folder; its script and report are
    // kept all the same.
    if (fs::is_directory(temp + "/project"))
        fs::copy(temp + "/project", dir / "project", fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ec);
}

// Every C file of the project compiled and judged.
void CompileAndJudge(const SampleDevice& device, const std::string& compiler, const TempDir& tmp, SweepResult& result)
{
    const std::string project = tmp / "project";
    // The settings and the generated code are read once and serve every file. Both come from the
    // folder Generate filled, so this runs only after a session without a problem.
    const ProjectSettings settings = ReadKeilSettings(project);
    const GeneratedCode code = GeneratedCode::Read(project);
    for (const std::string& file : CFiles(project)) {
        const CompileResult compiled =
            CrossCompile(compiler, device.cpu, project, file, settings, tmp / (fs::path(file).stem().string() + ".o"));
        // Reads `result.question`, which the caller must have set before. Excused errors are added
        // as well: the report prints them, and Passed leaves them out through Unexcused.
        const std::vector<SweepError> judged = JudgeErrors(compiled, code, result.question);
        result.errors.insert(result.errors.end(), judged.begin(), judged.end());
        // Catches a compile that failed in a way its error lines do not explain, such as a
        // compiler that dies with status 4. An empty string means there is nothing to add.
        if (const std::string failed = UnaccountedExit(file, compiled, judged); !failed.empty())
            result.compiles.push_back(failed);
    }
}

// The numbers typed and the Output pane's lines about times, rates and what to set, judged as
// each edit left them and as each entry's page was looked at.
void JudgeMessages(const SweptSession& made, SweepResult& result)
{
    // The untold numbers, each with the lines of its entry.
    const auto note = [](const std::vector<TypedNumber>& untold, const std::vector<std::string>& output,
                         std::vector<UntoldNumber>& into) {
        for (const TypedNumber& t : untold) {
            UntoldNumber n{t, {}};
            // `rfind` with position 0 matches only at the start of the line. The " : " after the
            // entry keeps TIMER1 from collecting the lines of TIMER10.
            for (const std::string& line : output)
                if (line.rfind(t.entry + " : ", 0) == 0)
                    n.said.push_back(line);
            into.push_back(n);
        }
    };
    // Each look holds one number and the output that stood after its edit, so a number is judged
    // even if a later edit changes what the pane says of it.
    for (const TypedLook& look : made.atEdits)
        note(UntoldTypedNumbers({look.number}, look.output), look.output, result.untoldAtEdit);
    std::vector<std::string> judged;
    // The second judgement, on the pages as they were looked at: the numbers typed into one entry
    // are set against the output of that entry's look.
    for (const auto& [entry, output] : made.output) {
        std::vector<TypedNumber> typed;
        for (const TypedNumber& t : made.typed)
            if (t.entry == entry)
                typed.push_back(t);
        note(UntoldTypedNumbers(typed, output), output, result.untoldTyped);
        // Each line once, at the look of its own entry's page.
        std::vector<std::string> own;
        // Output lines of other entries are passed over here and wait for the look of their own
        // entry. `judged` carries over from look to look and drops a line that an earlier one
        // already took.
        for (const std::string& line : output)
            if (line.rfind(entry + " : ", 0) == 0 && std::find(judged.begin(), judged.end(), line) == judged.end())
                own.push_back(line);
        judged.insert(judged.end(), own.begin(), own.end());
        const std::vector<std::string> unread = UnreadLines(own);
        result.unread.insert(result.unread.end(), unread.begin(), unread.end());
        // Unlike the check for unread lines, this one needs the values the pages showed and the
        // numbers typed, because it compares what a line claims with them.
        const std::vector<FaultyLine> unfounded = UnfoundedTimeLines(own, made.shown, made.typed);
        result.unfounded.insert(result.unfounded.end(), unfounded.begin(), unfounded.end());
        const std::vector<FaultyLine> unfollowable = UnfollowableAdvice(own, made.shown);
        result.unfollowable.insert(result.unfollowable.end(), unfollowable.begin(), unfollowable.end());
    }
}

// Makes the project with `make`, generates and compiles it, and judges it.
template <class Make>
SweepResult CompiledProject(const SampleDevice& device, std::uint64_t seed, const std::string& compiler,
                            const std::string& keepDir, bool keepPassed, bool random, const std::string& newLine,
                            const SweepOptions& options, Make make)
{
    SweepResult result;
    result.device = device.name;
    result.seed = seed;
    result.random = random;
    // Declared at function level because the judging, the compile and Keep all use paths inside
    // it, long after the sweeper has gone.
    TempDir tmp;
    SweptSession made;
    const std::vector<std::string> words = Session::Words(newLine);
    // The line "new TQ6B50x TQ6B502 LQFP 80 sweep" has six words, and the last, "sweep", is the
    // project name. With any other count the name stays empty.
    const std::string projectName = words.size() == 6 ? words[5] : std::string();
    {
        // The inner block ends the sweeper's life before anything is read from `made`. Generate
        // runs only when `make` returns true.
        Sweeper sweeper(made, seed, tmp.path(), options);
        if (make(sweeper))
            sweeper.Generate(projectName);
    }
    // Copied whether or not the session succeeded, so that a project stopped by a problem still
    // has its script to keep and its edits to report.
    result.script = made.script;
    result.edits = made.edits;
    result.problem = made.problem;
    // With a problem, nothing below is judged and the lists stay empty; Passed is false all the
    // same, because it tests the problem itself.
    if (result.problem.empty()) {
        // Set first, since UntoldItems, ReopenDifference and CompileAndJudge all judge against
        // this question.
        result.question = ClosingQuestionOf(made.generation);
        result.shown = made.shown;
        result.untold = UntoldItems(result.shown, result.question);
        result.typed = made.typed;
        result.textItems = made.textItems;
        result.texts = made.texts;
        result.textFaults = made.textFaults;
        JudgeMessages(made, result);
        // Compares two generations of one project: the first in `project`, the one after opening
        // it again in `reopened`, each with its own closing question.
        result.reopened = ReopenDifference(result.question, GeneratedCode::Read(tmp / "project"),
                                           ClosingQuestionOf(made.regeneration), GeneratedCode::Read(tmp / "reopened"));
        CompileAndJudge(device, compiler, tmp, result);
        result.followed = FollowAdvice(made, tmp / "home", projectName, seed, options);
    }
    // Comes after all the judging, because Passed and the written report read the finished result.
    // An empty `keepDir` keeps nothing, even with `keepPassed`.
    if (!keepDir.empty() && (keepPassed || !result.Passed()))
        Keep(result, tmp.path(), keepDir);
    return result;
}

// Gives the end of the report's first line, such as: the closing question names ADC1 holding "x";
// GPIO-B (compiles otherwise). An entry that compiles otherwise is listed without its texts.
std::string Named(const ClosingQuestion& q)
{
    if (q.entries.empty())
        return "the closing question names no entry";
    std::vector<std::string> lines;
    for (const NamedEntry& e : q.entries) {
        std::vector<std::string> texts;
        for (const std::string& t : e.texts)
            texts.push_back("\"" + t + "\"");
        lines.push_back(e.entry + (e.compilesOtherwise ? " (compiles otherwise)" : " holding " + Joined(texts, ", ")));
    }
    return "the closing question names " + Joined(lines, "; ");
}

// Says how far an error could be traced: to no function, to a function whose entry is not named,
// to a named entry that does not account for it, or to the quoted text that excuses it. Each test
// relies on the ones before it having failed.
std::string Judged(const SweepError& e)
{
    if (e.function.empty())
        return "no generated function";
    if (e.entry.empty())
        return e.function + ", its entry not named";
    if (!e.Excused())
        return e.function + ", named " + e.entry + ", but the error is about none of the texts its line quotes";
    return e.function + ", named " + e.entry + ", holds \"" + e.excusedBy + "\"";
}

// Gives "Data A reg. / Period (ms)", or the item alone when there is no group.
std::string Place(const TypedNumber& t) { return (t.group.empty() ? std::string() : t.group + " / ") + t.item; }

// What the page showed of a typed number, and beside it what the code gets.
std::string Showed(const TypedNumber& t) { return t.shown + (t.code.empty() ? std::string() : " (beside it " + t.code + ")"); }

// What the Output pane said of the entry of an untold number.
std::string Said(const UntoldNumber& u)
{
    // Both results continue a sentence of the report that ends in "and the Output pane".
    if (u.said.empty())
        return "said nothing of " + u.number.entry;
    std::vector<std::string> quoted;
    for (const std::string& line : u.said)
        quoted.push_back("\"" + line + "\"");
    return "said only " + Joined(quoted, ", ");
}

}  // namespace

bool SweepResult::Passed() const
{
    // Every kind of fault has its term here and its lines in Report. A new kind needs both:
    // without the term it would be printed but pass, without the lines it would fail unexplained.
    // Compile errors count only when they are not excused.
    return problem.empty() && reopened.empty() && Unexcused().empty() && compiles.empty() && untold.empty() &&
           question.unread.empty() && untoldAtEdit.empty() && untoldTyped.empty() && unread.empty() &&
           unfounded.empty() && unfollowable.empty() && followed.faults.empty() && textFaults.empty();
}

std::vector<SweepError> SweepResult::Unexcused() const
{
    std::vector<SweepError> unexcused;
    for (const SweepError& e : errors)
        if (!e.Excused())
            unexcused.push_back(e);
    return unexcused;
}

SweepResult SweepProject(const SampleDevice& device, std::uint64_t seed, const std::string& compiler,
                         const std::string& keepDir, bool keepPassed, const SweepOptions& options)
{
    const std::vector<std::string> script = DeviceScript(device);
    // The lambda holds `script` by reference, which works because CompiledProject calls it before
    // returning. A device without a script starts from a bare "new".
    return CompiledProject(device, seed, compiler, keepDir, keepPassed, true, NewLine(script), options, [&](Sweeper& sweeper) {
        return sweeper.MakeRandom(script.empty() ? std::vector<std::string>{"new"} : script);
    });
}

SweepResult CompileProject(const SampleDevice& device, const std::vector<std::string>& script,
                           const std::string& compiler, const SweepOptions& options)
{
    // The empty folder means such a project is never kept, and `random` false makes Report leave
    // out the seed and the command to run it again.
    return CompiledProject(device, 0, compiler, {}, false, false, NewLine(script), options,
                           [&](Sweeper& sweeper) { return sweeper.MakeFrom(script); });
}

std::string Report(const SweepResult& r)
{
    // The heading is written for passing projects too; after it comes one indented line for each
    // finding, so a clean project gives little more than the heading.
    std::string text = r.random ? Sprintf("%s, seed %llu: %d items set, ", r.device,
                                          static_cast<unsigned long long>(r.seed), r.edits)
                                : r.device + ", a project of a script given: ";
    text += Named(r.question) + "\n";
    if (!r.problem.empty())
        text += "  " + r.problem + "\n";
    for (const std::string& line : r.question.unread)
        text += "  the closing question has a line that is no entry line: \"" + line + "\"\n";
    if (!r.reopened.empty())
        text += "  opened again, " + r.reopened + "\n";
    // Goes through all errors, not just the unexcused ones, and the brackets give the reason for
    // each judgement.
    for (const SweepError& e : r.errors)
        text += Sprintf("  %s line %d: %s  [%s]\n", e.file, e.line, e.message, Judged(e));
    for (const std::string& c : r.compiles)
        text += "  " + c + "\n";
    for (const ShownItem& i : r.untold)
        text += Sprintf("  the %s page shows %s%s = %s, and the closing question does not name %s\n", i.entry,
                        i.group.empty() ? std::string() : i.group + " / ", i.item, i.value, i.entry);
    // For example: typed 100000 into TIMER10 / Data A reg. / Period (ms), the page showed 6.554,
    // and the Output pane said nothing of TIMER10.
    for (const UntoldNumber& u : r.untoldAtEdit)
        text += Sprintf("  typed %s into %s / %s, the page showed %s, and the Output pane %s\n", u.number.typed,
                        u.number.entry, Place(u.number), Showed(u.number), Said(u));
    // The same number can also appear in the list above, since the two judgements are made at
    // different moments.
    for (const UntoldNumber& u : r.untoldTyped)
        text += Sprintf("  the %s page shows %s = %s for %s typed, and the Output pane %s\n", u.number.entry,
                        Place(u.number), Showed(u.number), u.number.typed, Said(u));
    for (const std::string& line : r.unread)
        text += Sprintf("  the Output pane says \"%s\", in no form the sweep reads\n", line);
    // In this loop and the next two, `why` has to read on after "but", as it finishes the
    // sentence.
    for (const FaultyLine& f : r.unfounded)
        text += Sprintf("  the Output pane says \"%s\", but %s\n", f.line, f.why);
    for (const FaultyLine& f : r.unfollowable)
        text += Sprintf("  the Output pane says \"%s\", but %s\n", f.line, f.why);
    for (const FaultyLine& f : r.followed.faults)
        text += Sprintf("  the Output pane says \"%s\", but in a copy of the project %s\n", f.line, f.why);
    for (const TextJudged& t : r.textFaults)
        text += Sprintf("  typed \"%s\" into %s / %s%s, which showed %s: %s\n", t.trial.text, t.trial.entry,
                        t.trial.group.empty() ? std::string() : t.trial.group + " / ", t.trial.item, t.trial.before,
                        t.why);
    // Only a project made from a seed can be named by one. DIR is printed as it stands, for the
    // reader to replace.
    if (r.random)
        text += Sprintf("  again: compile_sweep --device %s --project-seed %llu --keep DIR\n", r.device,
                        static_cast<unsigned long long>(r.seed));
    return text;
}
