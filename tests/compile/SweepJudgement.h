// The random sweep's judgement of a generated project, apart from how the project was made: the
// closing question read, each failing compile line traced to the entry that writes it and
// excused only where that entry's question line quotes a text the line holds, compiles that
// fail without such a line, page items that show "Error" or "Stop" on an entry the question does
// not name, and what a second generation after the project is opened again does otherwise.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CrossCompile.h"

// One entry line of the closing question.
struct NamedEntry {
    std::string entry;
    // `ENTRY: its code holds "T1", "T2"`: every text the generator wrote for a value it could
    // not give; empty for `ENTRY: its code compiles, but does not give what its page asks for`.
    std::vector<std::string> texts;
    bool compilesOtherwise = false;  // the second form
    bool withoutCode = false;        // in the list of settings that have no code on the device
};

struct ClosingQuestion {
    bool completed = false;  // a "Completed Code Generation" question was asked
    std::vector<NamedEntry> entries;
    // Lines of its lists read as no entry line (a changed wording shows here, not as no entry).
    std::vector<std::string> unread;

    std::vector<std::string> Names() const;
    const NamedEntry* Find(const std::string& entry) const;
};

// The question as its box shows it (lines separated by line feeds).
ClosingQuestion ReadClosingQuestion(const std::string& text);
// The last "Completed Code Generation" question of a session print (its line feeds printed as
// "\n"); not completed when there is none.
ClosingQuestion ClosingQuestionOf(const std::string& print);

// The four generated files of a project (Init.c, Peri.c, Peri.h, SystemClock.c), and for each
// of their lines the generated function it belongs to.
class GeneratedCode {
public:
    // The files' texts by name ("Peri.c"); a file left out is taken as empty.
    explicit GeneratedCode(const std::map<std::string, std::string>& files);
    // The files in `project`/Source/Main.
    static GeneratedCode Read(const std::string& project);
    static const char* const kFiles[4];

    // "SystemClock_Config" for SystemClock.c, the Init_ function of a line of Peri.c (the
    // function a prototype declares, for a prototype there or in Peri.h), the Init_ function an
    // Init.c line calls; "" for any other file or line. `file` may have folders before the name.
    std::string FunctionOf(const std::string& file, int line) const;
    // The line as generated, and with its comments taken out ("" outside the file).
    std::string Line(const std::string& file, int line) const;
    std::string Code(const std::string& file, int line) const;
    int LineCount(const std::string& file) const;

private:
    struct File {
        std::vector<std::string> lines, code;
    };
    const File* Find(const std::string& file) const;
    std::string FunctionDefining(const std::string& name) const;

    std::map<std::string, File> files_;
    std::vector<std::string> functionOfPeriLine_;
};

// Whether the entry writes the line of the function: "Clock" SystemClock_Config, a "GPIO-"
// entry the lines of Init_GPIO (those that name a port, "PORTB" or "PB->", only the entry of
// that port), any other entry the Init_ function of its name, or of the name it starts with
// when what follows is no digit (TIMER30_PWM writes Init_TIMER30).
bool EntryWrites(const std::string& entry, const std::string& function, const std::string& line);

// A compile error, traced and judged.
struct SweepError {
    std::string file;  // relative to the project folder
    int line = 0;
    std::string message;
    std::string function;  // the generated function the line belongs to ("Init_TIMER3"), or ""
    std::string entry;     // the entry the closing question names that writes it, or ""
    std::string excusedBy;  // the text of the entry's question line the line holds, or ""

    bool Excused() const { return !excusedBy.empty(); }
};

// Whether the code holds `text` alone or as the end of a name ("ADC_TRIGGER_MPWM_ID_Error"), not
// inside a longer name or number ("Error_Handler", "10 - 1").
bool HoldsText(const std::string& code, const std::string& text);

// Every error line of a compile, each traced to its function and named entry; a line is excused
// only when such an entry writes it and the line, without its comments, holds one of the texts
// that entry's question line quotes.
std::vector<SweepError> JudgeErrors(const CompileResult& compiled, const GeneratedCode& code,
                                    const ClosingQuestion& question);

// What fails a compile of `file` besides its error lines, "" when nothing does: an exit status
// other than 0 that no error line accounts for (error lines account for 1, the compiler's status
// for errors in the code, and the unexcused ones fail on their own; a compiler that dies or
// cannot start fails whatever it printed), told with the status and the output's last lines.
std::string UnaccountedExit(const std::string& file, const CompileResult& compiled,
                            const std::vector<SweepError>& judged);

// An item a page of a ticked entry shows.
struct ShownItem {
    std::string entry, group, item, value;
};

// The items that show what the checks must tell, on entries the question does not name: "Error",
// or "Stop" (a clock that does not run). Not judged: the page of an entry that counts a clock
// coming in on a pin (its times show "-", or "Error" where the page takes that clock for 0, and
// the internal clock it does not use may stop), and the Clock page, which shows "Error" for a
// clock output that is off and for every frequency while MCLK is 0, and "Stop" for an
// oscillator stopped by choice; what a stopped clock leaves without a clock shows on the pages
// of the entries that use it.
std::vector<ShownItem> UntoldItems(const std::vector<ShownItem>& shown, const ClosingQuestion& question);

// What the second generation, after the project was opened again, does otherwise: another set
// of entries named, or the first line of a file that differs outside the lines of the entries
// named (their code carries what could not be computed, which need not be what it was); "" when
// nothing does.
std::string ReopenDifference(const ClosingQuestion& first, const GeneratedCode& firstCode,
                             const ClosingQuestion& again, const GeneratedCode& againCode);
