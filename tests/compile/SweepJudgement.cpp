// SweepJudgement: reads only texts (the print, the generated files, the compiler's output), so
// that each rule can be tried on hand-written cases.
#include "SweepJudgement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>

#include "SampleDevices.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCompleted = "Completed Code Generation";
constexpr const char* kNotComputableHead = "these values cannot be computed:";
constexpr const char* kWithoutCodeHead = "these settings have no code on this device, and their lines do not compile:";
constexpr const char* kTail[] = {"The Output pane tells what to set.", "Do you wish to open the target folder?"};

bool StartsWith(const std::string& text, const std::string& lead) { return text.rfind(lead, 0) == 0; }

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// `"T1", "T2"`: the quoted texts, or nothing when the list is not of that form.
std::optional<std::vector<std::string>> QuotedTexts(const std::string& list)
{
    std::vector<std::string> texts;
    std::size_t at = 0;
    while (at < list.size()) {
        if (list[at] != '"')
            return std::nullopt;
        // A text ends at the quote that the end or `, "` follows.
        std::size_t close = at + 1;
        for (;; ++close) {
            close = list.find('"', close);
            if (close == std::string::npos)
                return std::nullopt;
            if (close + 1 == list.size() || list.compare(close + 1, 3, ", \"") == 0)
                break;
        }
        texts.push_back(list.substr(at + 1, close - at - 1));
        at = close + 1 == list.size() ? close + 1 : close + 3;
    }
    if (texts.empty() || std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); }))
        return std::nullopt;
    return texts;
}

std::optional<NamedEntry> EntryLine(const std::string& line, bool withoutCode)
{
    static const std::regex kLine(R"(^(\S+): its code (?:holds (.+)|(compiles, but does not give what its page asks for))$)");
    std::smatch m;
    if (!std::regex_match(line, m, kLine))
        return std::nullopt;
    NamedEntry e;
    e.entry = m[1];
    e.withoutCode = withoutCode;
    if (m[3].matched) {
        e.compilesOtherwise = true;
        return e;
    }
    const std::optional<std::vector<std::string>> texts = QuotedTexts(m[2]);
    if (!texts)
        return std::nullopt;
    e.texts = *texts;
    return e;
}

// The text without its comments: each comment becomes a blank, its line feeds stay, so that the
// lines keep their numbers. Strings and characters are passed over as they are.
std::string WithoutComments(const std::string& text)
{
    std::string out;
    enum { Code, Block, LineComment, Quoted } state = Code;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && (next == '*' || next == '/')) {
                state = next == '*' ? Block : LineComment;
                out += ' ';
                ++i;
            } else {
                if (c == '"' || c == '\'') {
                    state = Quoted;
                    quote = c;
                }
                out += c;
            }
            break;
        case Block:
            if (c == '*' && next == '/') {
                state = Code;
                ++i;
            } else if (c == '\n') {
                out += c;
            }
            break;
        case LineComment:
            if (c == '\n') {
                state = Code;
                out += c;
            }
            break;
        case Quoted:
            out += c;
            if (c == '\\' && next) {
                out += next;
                ++i;
            } else if (c == quote || c == '\n') {
                state = Code;
            }
            break;
        }
    }
    return out;
}

std::string FileName(const std::string& file) { return fs::path(file).filename().string(); }

// The name a prototype line declares ("" for any other line).
std::string PrototypeName(const std::string& line)
{
    static const std::regex kPrototype(R"(^\s*(?:extern\s+)?[A-Za-z_][\w\s\*]*?\b(\w+)\s*\([^;{]*\)\s*;\s*$)");
    std::smatch m;
    return std::regex_match(line, m, kPrototype) ? m[1].str() : std::string();
}

std::string Normalised(const std::string& name)
{
    std::string n;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

std::string LastLines(const std::string& output, std::size_t count)
{
    std::vector<std::string> lines = Lines(output);
    if (lines.size() > count)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines.empty() ? std::string("(no output)") : Joined(lines, "\n    ");
}

}  // namespace

// ---- The closing question -------------------------------------------------------------------

std::vector<std::string> ClosingQuestion::Names() const
{
    std::vector<std::string> names;
    for (const NamedEntry& e : entries)
        names.push_back(e.entry);
    return names;
}

const NamedEntry* ClosingQuestion::Find(const std::string& entry) const
{
    for (const NamedEntry& e : entries)
        if (EqualsNoCase(e.entry, entry))
            return &e;
    return nullptr;
}

ClosingQuestion ReadClosingQuestion(const std::string& text)
{
    ClosingQuestion q;
    const std::vector<std::string> lines = SplitLines(text);
    if (!StartsWith(lines.front(), kCompleted))
        return q;
    q.completed = true;
    // Which list the lines that follow belong to; none after the question's closing lines.
    enum { None, NotComputable, WithoutCode } list = None;
    const std::string but = std::string(kCompleted) + ", but ";
    // The second list's head after the first list: a sentence of its own.
    const std::string withoutCodeAfter = "T" + std::string(kWithoutCodeHead).substr(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (i == 0) {
            if (line == std::string(kCompleted) + ".")
                continue;
            if (!StartsWith(line, but)) {
                q.unread.push_back(line);
                continue;
            }
            line = line.substr(but.size());
        } else if (std::find(std::begin(kTail), std::end(kTail), line) != std::end(kTail)) {
            list = None;
            continue;
        }
        if (line == kNotComputableHead) {
            list = NotComputable;
        } else if (line == kWithoutCodeHead || (i > 0 && line == withoutCodeAfter)) {
            list = WithoutCode;
        } else if (const std::optional<NamedEntry> e = list == None ? std::nullopt : EntryLine(line, list == WithoutCode)) {
            q.entries.push_back(*e);
        } else {
            q.unread.push_back(line);
        }
    }
    return q;
}

ClosingQuestion ClosingQuestionOf(const std::string& print)
{
    static const std::regex kQuestion(R"(^question \w+: (Completed Code Generation.*) -> .*$)");
    std::string last;
    bool found = false;
    for (const std::string& line : Lines(print)) {
        std::smatch m;
        if (std::regex_match(line, m, kQuestion)) {
            last = m[1];
            found = true;
        }
    }
    if (!found)
        return {};
    std::string text;
    for (std::size_t i = 0; i < last.size(); ++i) {
        if (last.compare(i, 2, "\\n") == 0) {
            text += '\n';
            ++i;
        } else {
            text += last[i];
        }
    }
    return ReadClosingQuestion(text);
}

// ---- Which code a line is ---------------------------------------------------------------------

const char* const GeneratedCode::kFiles[4] = {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"};

GeneratedCode::GeneratedCode(const std::map<std::string, std::string>& files)
{
    for (const char* name : kFiles) {
        const auto it = files.find(name);
        const std::string text = it == files.end() ? std::string() : it->second;
        files_[name] = {Lines(text), Lines(WithoutComments(text))};
    }
    static const std::regex kInit(R"(^void\s+(Init_\w+)\s*\(\s*void\s*\)\s*$)");
    std::string current;
    for (const std::string& line : files_["Peri.c"].lines) {
        std::smatch m;
        if (std::regex_match(line, m, kInit))
            current = m[1];
        functionOfPeriLine_.push_back(current);
    }
}

GeneratedCode GeneratedCode::Read(const std::string& project)
{
    std::map<std::string, std::string> files;
    for (const char* name : kFiles)
        files[name] = ReadFileBytes(project + "/Source/Main/" + name);
    return GeneratedCode(files);
}

const GeneratedCode::File* GeneratedCode::Find(const std::string& file) const
{
    const auto it = files_.find(FileName(file));
    return it == files_.end() ? nullptr : &it->second;
}

std::string GeneratedCode::Line(const std::string& file, int line) const
{
    const File* f = Find(file);
    return f && line >= 1 && line <= static_cast<int>(f->lines.size()) ? f->lines[static_cast<std::size_t>(line - 1)]
                                                                        : std::string();
}

std::string GeneratedCode::Code(const std::string& file, int line) const
{
    const File* f = Find(file);
    return f && line >= 1 && line <= static_cast<int>(f->code.size()) ? f->code[static_cast<std::size_t>(line - 1)]
                                                                       : std::string();
}

int GeneratedCode::LineCount(const std::string& file) const
{
    const File* f = Find(file);
    return f ? static_cast<int>(f->lines.size()) : 0;
}

std::string GeneratedCode::FunctionOf(const std::string& file, int line) const
{
    const std::string name = FileName(file);
    if (name == "SystemClock.c")
        return "SystemClock_Config";
    if (name == "Init.c") {
        static const std::regex kCall(R"(\b(Init_\w+|SystemClock_Config)\s*\(\s*\)\s*;)");
        const std::string code = Code(file, line);
        std::smatch m;
        return std::regex_search(code, m, kCall) ? m[1].str() : std::string();
    }
    if (name == "Peri.h")
        return FunctionDefining(PrototypeName(Code(file, line)));
    if (name != "Peri.c" || line < 1 || line > static_cast<int>(functionOfPeriLine_.size()))
        return {};
    if (const std::string f = FunctionDefining(PrototypeName(Code(file, line))); !f.empty())
        return f;
    return functionOfPeriLine_[static_cast<std::size_t>(line - 1)];
}

// The Init_ function in whose part of Peri.c `name` is defined.
std::string GeneratedCode::FunctionDefining(const std::string& name) const
{
    if (name.empty())
        return {};
    const std::regex definition("^[A-Za-z_][\\w\\s\\*]*?\\b" + name + "\\s*\\([^;]*$");
    const std::vector<std::string>& peri = files_.at("Peri.c").code;
    for (std::size_t i = 0; i < peri.size(); ++i)
        if (std::regex_search(peri[i], definition))
            return functionOfPeriLine_[i];
    return {};
}

bool EntryWrites(const std::string& entry, const std::string& function, const std::string& line)
{
    if (function == "SystemClock_Config")
        return EqualsNoCase(entry, "Clock");
    if (function.rfind("Init_", 0) != 0)
        return false;
    const std::string e = Normalised(entry), f = Normalised(function.substr(5));
    if (f == "GPIO") {
        static const std::regex kPort(R"(\bPORT([A-Z])\b|\bP([A-Z])->|CONFx_P([A-Z])\b)");
        std::smatch m;
        if (std::regex_search(line, m, kPort))
            return e == "GPIO" + (m[1].matched ? m[1] : m[2].matched ? m[2] : m[3]).str();
        return e.rfind("GPIO", 0) == 0;
    }
    return e == f || (e.size() > f.size() && e.rfind(f, 0) == 0 && !std::isdigit(static_cast<unsigned char>(e[f.size()])));
}

// ---- Compile errors -----------------------------------------------------------------------------

std::vector<std::string> CTokens(const std::string& line)
{
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        std::size_t end = i + 1;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (line.compare(i, 2, "//") == 0)
            break;
        if (line.compare(i, 2, "/*") == 0) {
            const std::size_t close = line.find("*/", i + 2);
            i = close == std::string::npos ? line.size() : close + 2;
            continue;
        }
        if (c == '"' || c == '\'') {
            while (end < line.size() && line[end] != c)
                end += line[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, line.size());
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
            // A number as the preprocessor reads one: digits, letters, points, and a sign after an exponent.
            while (end < line.size() && (nameChar(line[end]) || line[end] == '.' ||
                                         ((line[end] == '+' || line[end] == '-') && std::strchr("eEpP", line[end - 1]))))
                ++end;
        } else if (nameChar(c)) {
            while (end < line.size() && nameChar(line[end]))
                ++end;
        }
        tokens.push_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

std::string NameInMessage(const std::string& message)
{
    static const std::regex kQuoted("(?:'|\xE2\x80\x98)([A-Za-z_][A-Za-z0-9_]*)(?:'|\xE2\x80\x99)");
    std::smatch m;
    return std::regex_search(message, m, kQuoted) ? m[1].str() : std::string();
}

std::string ExcusingText(const std::string& message, const std::string& line, const std::vector<std::string>& texts)
{
    const std::string name = NameInMessage(message);
    if (name.empty())
        return {};
    const std::vector<std::string> tokens = CTokens(line);
    if (std::find(tokens.begin(), tokens.end(), name) == tokens.end())
        return {};
    // The text, or the end of the name after an underscore.
    const auto names = [&](const std::string& t) {
        const std::size_t cut = name.size() - std::min(name.size(), t.size());
        return !t.empty() && (name == t || (cut > 1 && name.compare(cut, std::string::npos, t) == 0 && name[cut - 1] == '_'));
    };
    const auto found = std::find_if(texts.begin(), texts.end(), names);
    return found == texts.end() ? std::string() : *found;
}

std::vector<SweepError> JudgeErrors(const CompileResult& compiled, const GeneratedCode& code,
                                    const ClosingQuestion& question)
{
    static const std::regex kError(R"(^(.*) line (\d+): (.*)$)");
    std::vector<SweepError> judged;
    for (const std::string& text : compiled.errors) {
        SweepError e;
        std::smatch m;
        if (std::regex_match(text, m, kError)) {
            e.file = m[1];
            e.line = std::stoi(m[2]);
            e.message = m[3];
        } else {
            e.message = text;
        }
        e.function = code.FunctionOf(e.file, e.line);
        const std::string line = code.Code(e.file, e.line);
        for (const NamedEntry& named : question.entries) {
            if (e.function.empty() || !EntryWrites(named.entry, e.function, line))
                continue;
            e.entry = named.entry;
            e.excusedBy = ExcusingText(e.message, line, named.texts);
            if (e.Excused())
                break;
        }
        judged.push_back(e);
    }
    return judged;
}

std::string UnaccountedExit(const std::string& file, const CompileResult& compiled,
                            const std::vector<SweepError>& judged)
{
    if (compiled.status == 0)
        return {};
    // Error lines account for the status the compiler gives them; the unexcused ones fail on
    // their own.
    if (compiled.status == 1 && !judged.empty())
        return {};
    const char* what = compiled.status == 1 ? " without an error line" : "";
    return Sprintf("%s: the compiler ended with status %d%s; its last output:\n    %s", file, compiled.status,
                   what, LastLines(compiled.output, 6));
}

// ---- Page items -------------------------------------------------------------------------------

namespace {

// Whether the item tells that its page's entry counts a clock that comes in on a pin: its times
// show "-" (a "-" of another item, a parity none is set for, tells nothing), or its clock source
// is the pin ("Ext.(ECn)", "EC20", a table-driven timer's "TnIO Input"; not "EXT.(MCCR3)", a
// clock the device makes).
bool CountsPinClock(const ShownItem& item)
{
    static const std::regex kPinSource(R"(Ext\..*|EC\d+)");
    return (item.value == "-" && IsTypedQuantity(item.item)) ||
           (item.item == "Clock source" && std::regex_match(item.value, kPinSource)) ||
           (item.item == "CKSEL" && item.value == "TnIO Input");
}

// A table-driven timer never started (TEN) shows its period without a clock ("inf", "nan").
bool NeverStarted(const ShownItem& item) { return item.item == "TEN" && item.value == "Disable"; }

// What a page shows for a value it cannot compute: "Error", "Stop" for a clock that does not run,
// and a division by a clock of 0 printed as the C library prints it.
bool NotComputed(const std::string& value)
{
    return value == "Error" || value == "Stop" || value == "inf" || value == "-inf" || value == "nan" ||
           value == "-nan";
}

}  // namespace

bool IsTypedQuantity(const std::string& item)
{
    static const std::regex kUnit(R"(.*\((?:ms|us|s|MHz|kHz|Hz|%|BPS|bps)\)\s*|.*\b(?:BPS|bps)\s*)");
    static const std::regex kBaudrate(R"(\s*Baud\s?rate\s*)", std::regex::icase);
    return std::regex_match(item, kUnit) || std::regex_match(item, kBaudrate);
}

std::optional<double> ShownNumber(const std::string& text)
{
    static const std::regex kDecimal(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
    if (!std::regex_match(text, kDecimal))
        return std::nullopt;
    const double v = std::strtod(text.c_str(), nullptr);
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

std::vector<ShownItem> UntoldItems(const std::vector<ShownItem>& shown, const ClosingQuestion& question)
{
    std::set<std::string> pinClocked, idle;
    for (const ShownItem& item : shown) {
        if (CountsPinClock(item))
            pinClocked.insert(item.entry);
        if (NeverStarted(item))
            idle.insert(item.entry);
    }
    std::vector<ShownItem> untold;
    for (const ShownItem& item : shown)
        if (NotComputed(item.value) && !pinClocked.count(item.entry) && !EqualsNoCase(item.entry, "Clock") &&
            !(idle.count(item.entry) && item.value != "Error" && item.value != "Stop") && !question.Find(item.entry))
            untold.push_back(item);
    return untold;
}

// ---- Opened again -----------------------------------------------------------------------------

std::string ReopenDifference(const ClosingQuestion& first, const GeneratedCode& firstCode,
                             const ClosingQuestion& again, const GeneratedCode& againCode)
{
    const std::vector<std::string> named = first.Names(), namedAgain = again.Names();
    if (named != namedAgain)
        return "its closing question names " + (namedAgain.empty() ? std::string("no entry") : Joined(namedAgain, ", "));
    for (const char* file : GeneratedCode::kFiles) {
        const int count = std::max(firstCode.LineCount(file), againCode.LineCount(file));
        for (int line = 1; line <= count; ++line) {
            const std::string a = line <= firstCode.LineCount(file) ? firstCode.Line(file, line) : "(no line)";
            const std::string b = line <= againCode.LineCount(file) ? againCode.Line(file, line) : "(no line)";
            if (a == b)
                continue;
            const std::string function = firstCode.FunctionOf(file, line);
            const std::string code = firstCode.Code(file, line);
            if (std::none_of(named.begin(), named.end(),
                             [&](const std::string& entry) { return EntryWrites(entry, function, code); }))
                return Sprintf("it generates other code: %s line %d: \"%s\", then \"%s\"", file, line, a, b);
        }
    }
    return {};
}

// ---- The Output pane's lines about values ------------------------------------------------------

namespace {

// An Output pane line "<entry> : <what it says>"; no entry for another line.
struct ToldLine {
    std::string entry, says;
};

ToldLine Told(const std::string& line)
{
    const std::size_t from = line.find_first_not_of(' ');
    const std::size_t at = line.find(" : ");
    if (from == std::string::npos || at == std::string::npos || at <= from)
        return {};
    return {line.substr(from, at - from), line.substr(at + 3)};
}

// Whether a line speaks of a value, a clock or what to set, whatever its wording.
bool SpeaksOfAValue(const std::string& says)
{
    static const std::regex kWords(
        R"(held to|gives no clock|cannot be given|\b0 ?Hz\b|\bis (?:Error|Stop)\b|cannot be computed|does not run|\bit gives\b|)"
        R"([,:] set |^Time setting)");
    return std::regex_search(says, kWords);
}

}  // namespace

ValueLine ReadValueLine(const std::string& line)
{
    const ToldLine told = Told(line);
    ValueLine v;
    if (told.entry.empty())
        return v;
    v.entry = told.entry;
    static const std::regex kHeld(
        R"(^(.+) (-?[0-9][-+.0-9eE]*)( \(its default\))? is held to (\S+) \(([-+][0-9]+(?:\.[0-9]+)?) %\), )"
        R"((?:set (.+)|the (most|least|nearest) it gives|the (?:fastest|most) it gives (not above) what was typed)$)");
    static const std::regex kNotGiven(
        R"(^(.+) (-?[0-9][-+.0-9eE]*)( \(its default\))? cannot be given, (?:set (.+)|and no single setting gives it)$)");
    static const std::regex kNoClock(R"(^(.+) (-?[0-9]+) gives no clock, set (.+)$)");
    static const std::regex kClockZero(R"(^its clock is 0Hz(?:, set (.+))?$)");
    static const std::regex kFrequencyZero(R"(^(.+) frequency is 0Hz(?:, set (.+))?$)");
    static const std::regex kNotComputed(R"(^(.+) is (Error, it cannot be computed|Stop, it does not run)(?:: set (.+))?$)");
    std::smatch m;
    const std::string& says = told.says;
    if (std::regex_match(says, m, kHeld) && ShownNumber(m[2]) && ShownNumber(m[4])) {
        v.form = ValueLine::Form::Held;
        v.item = m[1];
        v.typed = m[2];
        v.isDefault = m[3].matched;
        v.achieved = m[4];
        v.miss = m[5];
        v.advice = m[6];
        v.end = m[7].matched ? m[7].str() : m[8].str();
    } else if (std::regex_match(says, m, kNotGiven) && ShownNumber(m[2])) {
        v.form = ValueLine::Form::NotGiven;
        v.item = m[1];
        v.typed = m[2];
        v.isDefault = m[3].matched;
        v.advice = m[4];
    } else if (std::regex_match(says, m, kNoClock)) {
        v.form = ValueLine::Form::NoClock;
        v.item = m[1];
        v.typed = m[2];
        v.advice = m[3];
    } else if (std::regex_match(says, m, kClockZero)) {
        v.form = ValueLine::Form::ClockZero;
        v.advice = m[1];
    } else if (std::regex_match(says, m, kFrequencyZero)) {
        v.form = ValueLine::Form::FrequencyZero;
        v.item = m[1];
        v.advice = m[2];
    } else if (std::regex_match(says, m, kNotComputed)) {
        v.form = ValueLine::Form::NotComputed;
        v.item = m[1];
        v.shown = m[2].str().substr(0, m[2].str().find(','));
        v.advice = m[3];
    } else if (says == "Time setting is wrong") {
        v.form = ValueLine::Form::TimeWrong;
    } else if (SpeaksOfAValue(says)) {
        v.form = ValueLine::Form::Unread;
    }
    return v;
}

std::vector<std::string> UnreadLines(const std::vector<std::string>& output)
{
    std::vector<std::string> unread;
    for (const std::string& line : output)
        if (ReadValueLine(line).form == ValueLine::Form::Unread)
            unread.push_back(line);
    return unread;
}

// ---- Typed numbers and the messages about them -------------------------------------------------

double HalfLastDigit(const std::string& text)
{
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

bool NamesItem(const std::string& name, const std::string& group, const std::string& item)
{
    return name == item || (!group.empty() && name == group + " " + item);
}

bool IsRateItem(const std::string& item)
{
    static const std::regex kRate(R"(.*\((?:MHz|kHz|Hz|BPS|bps)\)\s*|.*\bBPS\s*|\s*Baud\s?rate\s*)", std::regex::icase);
    return std::regex_match(item, kRate);
}

bool ShowsNoValue(const std::string& value) { return NotComputed(value); }

std::string CodeShown(const std::vector<ShownItem>& shown, const std::string& entry, const std::string& group,
                      const std::string& item, int occurrence)
{
    const ShownItem* own = nullptr;
    for (const ShownItem& i : shown) {
        if (i.entry != entry || i.group != group || i.occurrence != occurrence)
            continue;
        if (i.item == item)
            own = &i;
        else if (i.item.rfind("Actual", 0) == 0 && IsTypedQuantity(i.item) && i.item != item)
            return i.value;
    }
    return own ? own->value : std::string();
}

bool IsModeItem(const std::string& item)
{
    static const std::regex kMode(R"((?:.*\s)?[Mm]ode|.*\(Mode\))");
    return std::regex_match(item, kMode);
}

bool OfAnotherMode(const std::vector<ShownItem>& page, const std::string& item)
{
    // The letters of a name's first word, or of a choice, in small letters ("PWM duty (ms)": pwm).
    const auto letters = [](const std::string& text, bool firstWord) {
        std::string out;
        for (const char c : text) {
            if (firstWord && c == ' ')
                break;
            if (std::isalpha(static_cast<unsigned char>(c)))
                out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return out;
    };
    const std::string word = letters(item, true);
    static const std::regex kMode(R"((?:.*\s)?[Mm]ode)");
    const auto names = [&](const std::string& option) {
        const std::string c = letters(option, false);
        return word.size() >= 3 && c.size() >= 3 && (c.rfind(word, 0) == 0 || word.rfind(c, 0) == 0);
    };
    // A pulse's time (a duty, "PWM ..." or "PPG ...") counts in a mode that makes pulses ("PPG
    // repeat", "PWM", "One shot"); no time a user asks for counts while the timer captures.
    const std::string name = letters(item, false);
    const auto pulse = [&](const std::string& option) {
        const std::string c = letters(option, false);
        return c.find("pwm") != std::string::npos || c.find("ppg") != std::string::npos ||
               c.find("pulse") != std::string::npos || c.find("shot") != std::string::npos;
    };
    const bool pulsed = word == "pwm" || word == "ppg" || name.find("duty") != std::string::npos;
    for (const ShownItem& i : page) {
        if (i.options.empty() || !std::regex_match(i.item, kMode))
            continue;
        if (!names(i.value) && std::any_of(i.options.begin(), i.options.end(), names))
            return true;
        if (pulsed && !pulse(i.value) && std::any_of(i.options.begin(), i.options.end(), pulse))
            return true;
        if (letters(i.value, false).rfind("capture", 0) == 0)
            return true;
    }
    return false;
}

bool SynchronousLine(const std::vector<ShownItem>& page)
{
    static const std::regex kMode(R"((?:.*\s)?[Mm]ode)"), kSynchronous(R"(\s*(?:Sync\b|SPI\b|Synchronous).*)");
    return std::any_of(page.begin(), page.end(), [](const ShownItem& i) {
        return !i.options.empty() && std::regex_match(i.item, kMode) && std::regex_match(i.value, kSynchronous);
    });
}

double ToleranceOf(const std::string& entry, const std::string& item, bool synchronous)
{
    static const std::regex kSerial(R"((?:UART|USART|LPUART|SC)[0-9]*)", std::regex::icase);
    return std::regex_match(entry, kSerial) && IsRateItem(item) && !synchronous ? 0.02 : 0.01;
}

namespace {

// Whether a page that shows `shown` shows the number typed as `typed`, to the digits it shows.
bool ShownAsTyped(const std::string& shown, double typed)
{
    const std::optional<double> s = ShownNumber(shown);
    return s && std::fabs(*s - typed) <= HalfLastDigit(shown) + 1e-9 * std::fabs(typed);
}

// Whether a message's number `text` is `typed` as a message writes it (six decimals, or six
// digits where that would read as none).
bool TellsNumber(const std::string& text, double typed)
{
    const std::optional<double> n = ShownNumber(text);
    return n && std::fabs(*n - typed) <= 5e-7 + 5e-6 * std::fabs(typed);
}

// Whether a held line tells the item of `group` typed as `typed`.
bool TellsTyped(const ValueLine& l, const std::string& group, const std::string& item, double typed)
{
    return (l.form == ValueLine::Form::Held || l.form == ValueLine::Form::NotGiven) && NamesItem(l.item, group, item) &&
           TellsNumber(l.typed, typed);
}

// Whether a line of an entry tells why a value of its page is no number.
bool TellsNoNumber(const ValueLine& l)
{
    using F = ValueLine::Form;
    return l.form == F::NotComputed || l.form == F::TimeWrong || l.form == F::NoClock || l.form == F::ClockZero ||
           l.form == F::FrequencyZero;
}

// Whether `name` stands in `text` as a word of its own (letters and digits do not go on).
bool HoldsWord(const std::string& text, const std::string& name)
{
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const bool before = at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1]));
        const std::size_t end = at + name.size();
        const bool after = end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]));
        if (!before && !after)
            return true;
    }
    return false;
}

// An item's name without what its parentheses add ("LSI(kHz)" LSI, "MCLK (MHz)" MCLK).
std::string BareName(const std::string& item)
{
    std::string name = item.substr(0, item.find('('));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

bool StoppedClockValue(const std::string& value)
{
    const std::optional<double> n = ShownNumber(value);
    return value == "Stop" || value == "Error" || (n && *n == 0);
}

bool Typed(const std::vector<TypedNumber>& typed, const ShownItem& i)
{
    return std::any_of(typed.begin(), typed.end(), [&](const TypedNumber& t) {
        return t.entry == i.entry && t.group == i.group && t.item == i.item;
    });
}

// Why the page of the line's entry bears out a line that its time is wrong: "" when nothing on
// it does.
std::string ReasonOnPage(const ValueLine& told, const std::vector<ShownItem>& shown, const std::vector<TypedNumber>& typed)
{
    for (const ShownItem& i : shown) {
        if (i.entry == told.entry && NotComputed(i.value))
            return i.item + " shows " + i.value;
        // A rate the page asks for as 0, typed or kept so.
        if (const std::optional<double> n = ShownNumber(i.value); i.entry == told.entry && IsRateItem(i.item) && n && *n == 0)
            return i.item + " asks for a rate of 0";
    }
    for (const TypedNumber& t : typed) {
        const std::optional<double> v = ShownNumber(t.typed);
        if (t.entry != told.entry || !v || *v < 0 || t.shown == "-")
            continue;
        if (!ShownAsTyped(t.shown, *v))
            return t.item + " shows " + t.shown + " for " + t.typed + " typed";
        if (*v == 0 && IsRateItem(t.item))
            return t.item + " asks for a rate of 0";
        // What the page shows beside what was typed ("Actual BPS" beside "Baudrate").
        for (const ShownItem& i : shown)
            if (i.entry == t.entry && i.group == t.group && i.item != t.item && IsTypedQuantity(i.item) &&
                !Typed(typed, i) && ShownNumber(i.value) && !ShownAsTyped(i.value, *v))
                return i.item + " shows " + i.value + " beside " + t.typed + " typed into " + t.item;
    }
    for (const ShownItem& clock : shown) {
        const std::string name = BareName(clock.item);
        if (clock.entry != "Clock" || name.size() < 2 || !StoppedClockValue(clock.value))
            continue;
        if (HoldsWord(told.advice, name))
            return "it names " + name + ", which the Clock page shows as " + clock.value;
        for (const ShownItem& i : shown)
            if (i.entry == told.entry && HoldsWord(i.value, name))
                return i.item + " is " + i.value + ", and the Clock page shows " + clock.item + " as " + clock.value;
    }
    return {};
}

// The item of the entry's page a line names: by its name, or led by its group.
const ShownItem* NamedItem(const std::vector<ShownItem>& shown, const std::string& entry, const std::string& name)
{
    const auto it = std::find_if(shown.begin(), shown.end(), [&](const ShownItem& i) {
        return i.entry == entry && NamesItem(name, i.group, i.item);
    });
    return it == shown.end() ? nullptr : &*it;
}

// What is untrue in what a held line, or one of a value not given, tells as typed into `item`: ""
// when nothing is; `requested` then holds what was typed there (where nothing was, the request
// the page shows), unset where the request is no longer this entry's.
std::string AskedFault(const ValueLine& line, const ShownItem& item, const std::vector<TypedNumber>& typed,
                       std::optional<double>& requested)
{
    const auto asked = std::find_if(typed.rbegin(), typed.rend(), [&](const TypedNumber& n) {
        return n.entry == line.entry && n.group == item.group && n.item == item.item;
    });
    // A setting the pages of several entries show, typed since on another's page: what was typed
    // there is no longer this entry's request.
    if (asked != typed.rend() && asked->retyped)
        return {};
    if (asked == typed.rend() && !line.isDefault)
        return "it tells " + line.typed + " as typed into " + line.item + ", where nothing was typed";
    const std::string request = asked != typed.rend() ? asked->typed : item.value;
    requested = ShownNumber(request);
    if (!requested || !TellsNumber(line.typed, *requested)) {
        requested.reset();
        return "it tells " + line.typed + " as " + (line.isDefault ? "the default of " : "typed into ") + line.item +
               ", where " +
               (asked != typed.rend() ? request + " was typed" : "nothing was typed and the page shows " + request);
    }
    return {};
}

// What is untrue in a held line: its numbers, its miss, its end, its item, what it tells as
// typed, what it tells the page shows; "" when nothing is.
std::string HeldLineFault(const ValueLine& held, const std::vector<ShownItem>& shown, const std::vector<TypedNumber>& typed)
{
    const double t = *ShownNumber(held.typed), a = *ShownNumber(held.achieved);
    if (held.typed == held.achieved)
        return "its two numbers read the same";
    // The miss, as the two numbers give it to the digits written.
    if (t != 0) {
        // Each number as written took its rounding: the miss moves by that of the value held
        // and, over what was typed, by the typed number's.
        const double miss = (a - t) / t * 100, written = *ShownNumber(held.miss);
        const double h = HalfLastDigit(held.typed), low = std::max(std::fabs(t) - h, std::fabs(t) / 2);
        const double slack = HalfLastDigit(held.miss) + 100 * HalfLastDigit(held.achieved) / low +
                             100 * std::fabs(a) * h / (std::fabs(t) * low) + 1e-9;
        if (std::fabs(miss - written) > slack)
            return Sprintf("it tells a miss of %s %%, where %s for %s is %+.4g %%", held.miss, held.achieved, held.typed,
                           miss);
    }
    if ((held.end == "most" && a >= t) || (held.end == "least" && a <= t))
        return "it is the " + held.end + " it gives, but " + held.achieved + (a >= t ? " is above " : " is below ") +
               held.typed;
    const ShownItem* item = NamedItem(shown, held.entry, held.item);
    if (!item)
        return "its page has no item " + held.item;
    std::optional<double> requested;
    if (const std::string fault = AskedFault(held, *item, typed, requested); !fault.empty() || !requested)
        return fault;
    // The item shows what it is held to, or an item beside it does ("Actual BPS"), or the item
    // shows the request as it was asked (a page that shows the rate asked for, as the UARTs'
    // pages do), and the line says what the code gets.
    const std::string code = CodeShown(shown, held.entry, item->group, item->item, item->occurrence);
    if (code == item->value && ShownAsTyped(item->value, *requested))
        return {};
    const std::optional<double> s = ShownNumber(code);
    if (!s || std::fabs(*s - a) > HalfLastDigit(code) + HalfLastDigit(held.achieved))
        return "its page shows " + (code == item->value ? held.item : "beside it what the code gets") + " = " + code +
               ", not the " + held.achieved + " it is held to";
    return {};
}

// What is untrue in a line of a typed value the code gets nothing of: its item, what it tells
// as typed, and the page where it shows the code gets a value (the item, or a rate beside it).
std::string NotGivenLineFault(const ValueLine& line, const std::vector<ShownItem>& shown,
                              const std::vector<TypedNumber>& typed)
{
    const ShownItem* item = NamedItem(shown, line.entry, line.item);
    if (!item)
        return "its page has no item " + line.item;
    std::optional<double> requested;
    if (const std::string fault = AskedFault(line, *item, typed, requested); !fault.empty() || !requested)
        return fault;
    // A page that shows only what was asked shows nothing of what the code gets.
    const std::string code = CodeShown(shown, line.entry, item->group, item->item, item->occurrence);
    if (code == item->value && ShownAsTyped(item->value, *requested))
        return {};
    if (const std::optional<double> s = ShownNumber(code); s && *s > 0)
        return "its page shows " + (code == item->value ? line.item : "beside it what the code gets") + " = " + code +
               ", which the code gets";
    return {};
}

// What is untrue in a divisor's line: the divisor it tells, the range it names, the item it names.
std::string DivisorLineFault(const ValueLine& line, const std::vector<ShownItem>& shown)
{
    const ShownItem* item = NamedItem(shown, line.entry, line.item);
    if (!item)
        return "its page has no item " + line.item;
    if (!ShownAsTyped(item->value, *ShownNumber(line.typed)))
        return "its page shows " + line.item + " = " + item->value;
    static const std::regex kRange(R"(^(.+) \((-?[0-9]+) to ([0-9]+)\)$)");
    std::smatch m;
    if (!std::regex_match(line.advice, m, kRange) || m[1] != line.item)
        return "it names no range of " + line.item + " to set";
    if (std::stod(m[2]) <= *ShownNumber(line.typed))
        return "the range it names holds " + line.typed;
    return {};
}

}  // namespace

std::vector<TypedNumber> UntoldTypedNumbers(const std::vector<TypedNumber>& typed, const std::vector<std::string>& output)
{
    std::vector<ValueLine> lines;
    for (const std::string& line : output)
        lines.push_back(ReadValueLine(line));
    std::vector<TypedNumber> untold;
    for (const TypedNumber& t : typed) {
        const std::optional<double> v = ShownNumber(t.typed);
        if (!IsTypedQuantity(t.item) || !v || *v <= 0 || t.shown == "-" || t.retyped || t.otherMode)
            continue;
        // Within its tolerance of what was typed, whatever the page's rounding took.
        const std::string& code = t.code.empty() ? t.shown : t.code;
        const std::optional<double> s = ShownNumber(code);
        if (s && std::fabs(*s - *v) <= ToleranceOf(t.entry, t.item, t.synchronous) * *v + HalfLastDigit(code) + 1e-9 * *v)
            continue;
        const bool told = std::any_of(lines.begin(), lines.end(), [&](const ValueLine& l) {
            // A setting the pages of several entries show (a prescaler four channels share) is
            // told once, of one of them: the line of another entry tells it with the number typed.
            if (TellsTyped(l, t.group, t.item, *v))
                return !l.entry.empty();
            return !s && l.entry == t.entry && TellsNoNumber(l);
        });
        if (!told)
            untold.push_back(t);
    }
    return untold;
}

std::vector<FaultyLine> UnfoundedTimeLines(const std::vector<std::string>& output, const std::vector<ShownItem>& shown,
                                           const std::vector<TypedNumber>& typed)
{
    std::vector<FaultyLine> faulty;
    for (const std::string& line : output) {
        const ValueLine l = ReadValueLine(line);
        const bool looked = std::any_of(shown.begin(), shown.end(), [&](const ShownItem& i) { return i.entry == l.entry; });
        if (l.entry.empty() || !looked)
            continue;
        std::string fault;
        switch (l.form) {
        case ValueLine::Form::Held:
            fault = HeldLineFault(l, shown, typed);
            break;
        case ValueLine::Form::NotGiven:
            fault = NotGivenLineFault(l, shown, typed);
            break;
        case ValueLine::Form::NoClock:
            fault = DivisorLineFault(l, shown);
            break;
        case ValueLine::Form::NotComputed:
            if (const ShownItem* item = NamedItem(shown, l.entry, l.item); !item)
                fault = "its page has no item " + l.item;
            else if (item->value != l.shown)
                fault = "its page shows " + l.item + " = " + item->value;
            break;
        case ValueLine::Form::TimeWrong:
            if (ReasonOnPage(l, shown, typed).empty())
                fault = "its page shows no value as Error, Stop, inf or nan, every number typed there as typed, and "
                        "no clock it names at 0";
            break;
        default:
            break;
        }
        if (!fault.empty())
            faulty.push_back({line, fault});
    }
    return faulty;
}
