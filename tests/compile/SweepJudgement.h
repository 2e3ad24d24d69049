// The random sweep's judgement of a generated project, apart from how the project was made: the
// closing question read, each failing compile line traced to the entry that writes it and
// excused only where that entry's question line quotes a text the line holds, compiles that
// fail without such a line, page items that show "Error" or "Stop" on an entry the question does
// not name, and what a second generation after the project is opened again does otherwise.
#pragma once

#include <map>
#include <optional>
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

// The C tokens of a line: names, numbers, string and character literals (whole, with their
// quotes) and punctuators, without blanks and comments.
std::vector<std::string> CTokens(const std::string& line);

// The name a compiler's message is about: the first it quotes ('Error' or ‘Error’); "" when
// it quotes none.
std::string NameInMessage(const std::string& message);

// Which of `texts` excuses an error of the compiler's `message` on the code `line`: the name the
// message is about is that text, or ends in it after an underscore (ADC_TRIGGER_MPWM_ID_Error),
// and stands on the line as a name token of its own (not inside a string). A text that is no
// name ("0 - 1") excuses nothing: it compiles. "" when none excuses it.
std::string ExcusingText(const std::string& message, const std::string& line, const std::vector<std::string>& texts);

// Every error line of a compile, each traced to its function and named entry; an error is
// excused only when such an entry writes its line and the name the compiler's message is about
// is one of the texts that entry's question line quotes (ExcusingText).
std::vector<SweepError> JudgeErrors(const CompileResult& compiled, const GeneratedCode& code,
                                    const ClosingQuestion& question);

// What fails a compile of `file` besides its error lines, "" when nothing does: an exit status
// other than 0 that no error line accounts for (error lines account for 1, the compiler's status
// for errors in the code, and the unexcused ones fail on their own; a compiler that dies or
// cannot start fails whatever it printed), told with the status and the output's last lines.
std::string UnaccountedExit(const std::string& file, const CompileResult& compiled,
                            const std::vector<SweepError>& judged);

// An item a page of a ticked entry shows, and the choices of its list.
struct ShownItem {
    std::string entry, group, item, value;
    std::vector<std::string> options = {};  // a choice item's list; none for a number or text
    int occurrence = 1;  // which group of that name on the page, from 1 (0: an item at the top level)
};

// Whether the item holds a time, rate, frequency or share the user types, as its name shows it:
// a unit of time, frequency or share in parentheses at its end ("Period (ms)", "Freq. (kHz)",
// "Duty UH(%)", "Baudrate(BPS)", "PLL Out(MHz)"), a rate in bits per second ("Actual BPS"), or a
// baud rate's bare name ("Baudrate").
// Counts ("Period(clock)"), divisors, hexadecimal words and choices are not.
bool IsTypedQuantity(const std::string& item);

// What a page shows as a number: the whole text a decimal number; none for "Error", "-", "10MHz".
std::optional<double> ShownNumber(const std::string& text);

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

// ---- The Output pane's lines about values --------------------------------------------------------

// A line of the Output pane about an entry's value, its clock or a divisor, read by its form:
//   "<entry> : <item> <typed>[ (its default)] is held to <value> (<miss> %), set <settings>" or
//     "..., the most it gives" ("the least", "the nearest"),
//   "<entry> : <item> <n> gives no clock, set <item> (<low> to <high>)",
//   "<entry> : its clock is 0Hz[, set <settings>]", "<entry> : <clock> frequency is 0Hz[, set ...]",
//   "<entry> : <item> is Error, it cannot be computed[: set ...]" ("is Stop, it does not run"),
//   "<entry> : Time setting is wrong".
// A line that speaks of such things in another wording (held, a clock of 0Hz, Error or Stop, what
// it gives, what to set) is unread: a changed wording fails a project rather than being taken
// for a line that says nothing.
struct ValueLine {
    enum class Form { None, Held, NotGiven, NoClock, ClockZero, FrequencyZero, NotComputed, TimeWrong, Unread };
    Form form = Form::None;
    std::string entry;
    std::string item;      // the item (led by its group where its page repeats its name); the clock's name
    std::string typed;     // Held, NotGiven: the number told as typed; NoClock: the divisor's
    bool isDefault = false;  // Held, NotGiven: "(its default)", a value nobody typed
    std::string achieved;  // Held: what the code gets
    std::string miss;      // Held: the signed percentage, as written ("+17.2")
    std::string end;       // Held without settings: "most", "least", "nearest" or "not above" (what was typed)
    std::string shown;     // NotComputed: "Error" or "Stop"
    std::string advice;    // what follows "set ", "" for none
};
ValueLine ReadValueLine(const std::string& line);

// The lines of `output` that speak of a value in no form ReadValueLine reads.
std::vector<std::string> UnreadLines(const std::vector<std::string>& output);

// ---- Typed numbers and the messages about them -----------------------------------------------

// A number typed into an item, and what the item showed when it was judged.
struct TypedNumber {
    std::string entry, group, item;
    std::string typed;  // as typed
    std::string shown;  // what the page showed
    // Typed again later into the item of that name and group on another entry's page, which its
    // own page has since come to show, or which showed once typed what this page shows (both held
    // to the same end) (one setting two pages show: the TQ8B80x PWM channels' prescaler).
    bool retyped = false;
    // What a rate beside it in its group shows ("Actual BPS": what the code gets where the item
    // shows what was asked); "" where there is none.
    std::string code = "";
    // A time of another mode than the page's (OfAnotherMode): the code writes none.
    bool otherMode = false;
    // The page's mode makes the line synchronous (SynchronousLine).
    bool synchronous = false;
};

// Whether the page's mode (a choice item "Timer mode", "Mode") is one in which the item does not
// count: the mode names, by the item's first word, a mode other than the one it shows ("PWM duty
// (ms)" and "OneShot delay (ms)" of a timer set to "Periodic", whose "Period (ms)" alone its code
// writes); a pulse's time (a duty, "PWM ...", "PPG ...") where the mode makes no pulse but the list
// offers one ("Timer/Counter" beside "PPG repeat"); any time while the timer captures ("Capture").
bool OfAnotherMode(const std::vector<ShownItem>& page, const std::string& item);
// Whether a choice item is the entry's mode by its name: "Mode", "Timer mode", "MS(Mode)".
bool IsModeItem(const std::string& item);

// Half a unit of the last digit `text` shows: what a page's rounding may take from a value.
double HalfLastDigit(const std::string& text);
// Whether a line names the item of `group` as `name`: by its name, or led by its group (where its
// page repeats the name in other groups, "ADC Trigger #2 reg. Trigger time (ms)").
bool NamesItem(const std::string& name, const std::string& group, const std::string& item);
// A rate or frequency, by its name: a baud rate, or a unit of frequency or of bits per second.
bool IsRateItem(const std::string& item);
// "Error", "Stop", "inf", "nan": what a page shows for a value it cannot compute.
bool ShowsNoValue(const std::string& value);
// What the page shows the code gets for the item: a rate beside it in its group ("Actual BPS"),
// else the item itself; "" where the page has no such item.
std::string CodeShown(const std::vector<ShownItem>& shown, const std::string& entry, const std::string& group,
                      const std::string& item, int occurrence);

// Whether the page's mode (a choice item "Mode") makes its line a synchronous one: "Sync.", "SPI".
bool SynchronousLine(const std::vector<ShownItem>& page);

// How far what the code gets may lie from what was typed before it is told, as a share of what
// was typed: 2 % for the rate of an asynchronous serial line (an entry UART, USART, LPUART or SC,
// with its number, not set to a synchronous mode), 1 % for every other time, rate, frequency or
// share.
double ToleranceOf(const std::string& entry, const std::string& item, bool synchronous = false);

// The typed numbers (of items IsTypedQuantity names) whose page shows what the code gets (the
// item, or a rate beside it) further from what was typed than its tolerance (whatever the page's
// rounding to the digits shown took), or no number, and that no line of `output` tells: a held
// line of the item with the number typed (of any entry: one setting several entries' pages show
// is told once), or, where the page shows no number, a line of the entry telling why (a value
// not computed, a divisor that gives no clock, a clock of 0Hz, "Time setting is wrong"). Not
// judged: 0 or less typed (no time or rate asked for), an item shown as "-" (a clock that comes
// in on a pin), one typed again on another page (`retyped`), and a time of another mode.
std::vector<TypedNumber> UntoldTypedNumbers(const std::vector<TypedNumber>& typed,
                                            const std::vector<std::string>& output);

// A line of the Output pane and what is wrong with it.
struct FaultyLine {
    std::string line;
    std::string why;
};

// The lines about an entry's value that its page does not bear out. A held line: its two numbers
// read otherwise, its miss is what they give, "the most it gives" is below what was typed and
// "the least" above, its item is on the page, the number it tells as typed is what was typed
// there ("(its default)" where nothing was: then what the page shows there), and the item or a
// rate beside it in its group ("Actual BPS") shows the value it is held to, to the digits shown,
// or the item shows the request as it was asked. A divisor's line: the page shows the divisor as
// the line tells it, below the range the line names, and the line names that item to set. A
// value's line ("is Error"): the page shows the item so. "Time setting is wrong": the page shows
// a value as "Error", "Stop", "inf" or "nan", a number typed there other than it was typed
// (beyond half a unit of the last digit shown) or a rate beside it ("Actual BPS") other than
// that, a rate of 0 typed, or a clock the Clock page shows at 0, "Stop" or "Error" that the line
// or a value of the page names. `shown` holds every page looked at ("Clock" among them), `typed`
// the numbers typed as they stand there; an entry whose page was not looked at is not judged.
std::vector<FaultyLine> UnfoundedTimeLines(const std::vector<std::string>& output, const std::vector<ShownItem>& shown,
                                           const std::vector<TypedNumber>& typed);
