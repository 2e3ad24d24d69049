// SweepJudgement: reads only texts (the print, the generated files, the compiler's output), so
// that each rule can be tried on hand-written cases.
#include "SweepJudgement.h"

#include <algorithm>
#include <cctype>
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

// A character of a name or a number ("PLL.PLLM", "1.5").
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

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

bool HoldsText(const std::string& code, const std::string& text)
{
    if (text.empty())
        return false;
    for (std::size_t at = code.find(text); at != std::string::npos; at = code.find(text, at + 1)) {
        const bool inNameBefore = at > 0 && code[at - 1] != '_' && IsNameChar(code[at - 1]);
        const std::size_t end = at + text.size();
        const bool inNameAfter = end < code.size() && IsNameChar(code[end]);
        if (!inNameBefore && !inNameAfter)
            return true;
    }
    return false;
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
            for (const std::string& t : named.texts)
                if (HoldsText(line, t)) {
                    e.excusedBy = t;
                    break;
                }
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
// show "-", or its clock source is the pin ("Ext.(ECn)", "EC20", a table-driven timer's "TnIO
// Input"; not "EXT.(MCCR3)", a clock the device makes).
bool CountsPinClock(const ShownItem& item)
{
    static const std::regex kPinSource(R"(Ext\..*|EC\d+)");
    return item.value == "-" || (item.item == "Clock source" && std::regex_match(item.value, kPinSource)) ||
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
