// RandomSweep: the project is made through the scripted-session driver, command by command, so
// that the driver can look at the page each command leaves before it picks the next one; the
// commands it gives are kept as the script of the project.
#include "RandomSweep.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPeriList.h"
#include "CPortFunc_Dlg.h"
#include "CrossCompile.h"
#include "EditAcceptance.h"
#include "ProjectSettings.h"
#include "PropertyGrid.h"
#include "Session.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace fs = std::filesystem;

namespace {

std::uint64_t SplitMix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// ---- Values -------------------------------------------------------------------------------------

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}
    // 0 .. n-1 (n above 0).
    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    std::uint64_t Between(std::uint64_t low, std::uint64_t high)
    {
        return std::uniform_int_distribution<std::uint64_t>(low, high)(engine_);
    }
    double Real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }

private:
    std::mt19937_64 engine_;
};

// What a number item takes, as its refusal of a text that is no number says it.
struct NumberRange {
    bool whole = false;       // whole numbers only
    bool hex = false;         // typed in hexadecimal
    bool aboveZero = false;   // the low end itself is refused
    std::optional<double> low, high;
};

double Bound(const std::string& text, bool hex)
{
    try {
        return hex ? static_cast<double>(std::stoull(text, nullptr, 16)) : std::stod(text);
    } catch (...) {
        return 0;
    }
}

std::optional<NumberRange> RangeOf(const Property& item)
{
    const std::string refusal = EditRefusal(item, "?");
    if (refusal.empty())
        return std::nullopt;  // free text, or an item that takes anything
    NumberRange r;
    r.whole = refusal.find("a whole number") != std::string::npos;
    r.hex = refusal.find("a hexadecimal number") != std::string::npos;
    r.whole = r.whole || r.hex;
    static const std::regex kFrom(R"(from (0[xX][0-9A-Fa-f]+|[0-9A-Fa-f.]+)[A-Za-z]* to (0[xX][0-9A-Fa-f]+|[0-9A-Fa-f.]+))");
    static const std::regex kUpTo(R"(above 0 up to ([0-9.]+))");
    std::smatch m;
    if (std::regex_search(refusal, m, kFrom)) {
        r.low = Bound(m[1], r.hex);
        r.high = Bound(m[2], r.hex);
    } else if (std::regex_search(refusal, m, kUpTo)) {
        r.aboveZero = true;
        r.low = 0;
        r.high = Bound(m[1], false);
    } else if (refusal.find("above 0") != std::string::npos) {
        r.aboveZero = true;
        r.low = 0;
    }
    // A number item of a page built in code whose values are whole numbers.
    double current = 0;
    if (!r.whole && ScanDouble(item.valueText(), current) && current == std::floor(current) &&
        (!r.low || *r.low == std::floor(*r.low)) && (!r.high || *r.high == std::floor(*r.high)) && !r.aboveZero)
        r.whole = item.valueText().find('.') == std::string::npos;
    return r;
}

std::string NumberText(double v, const NumberRange& r)
{
    if (r.whole) {
        const auto n = static_cast<std::uint64_t>(std::llround(std::max(v, 0.0)));
        return r.hex ? Sprintf("%llX", static_cast<unsigned long long>(n))
                     : Sprintf("%llu", static_cast<unsigned long long>(n));
    }
    std::string text = Sprintf("%.3f", v);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Inside the range: either end, or a value between them; without a range, one near the value
// the item has (or 0 and 1, the small ends every count has).
std::optional<std::string> RandomNumber(const Property& item, Random& random)
{
    const std::optional<NumberRange> range = RangeOf(item);
    if (!range)
        return std::nullopt;
    const NumberRange& r = *range;
    double current = 0;
    ScanDouble(item.valueText(), current);
    if (!std::isfinite(current) || current < 0)
        current = 0;
    double low = r.low.value_or(0);
    double high = r.high.value_or(std::max(2 * current, 16.0));
    if (r.aboveZero)
        low = r.whole ? 1 : std::min(high, std::max(high / 1000, 0.001));
    if (high < low)
        std::swap(low, high);
    double v = 0;
    const std::size_t pick = random.Below(6);
    if (pick == 0)
        v = low;
    else if (pick == 1)
        v = high;
    else if (pick == 2 && !r.low && !r.high)
        v = current;
    else if (r.whole)
        v = static_cast<double>(random.Between(static_cast<std::uint64_t>(std::ceil(low)),
                                               static_cast<std::uint64_t>(std::floor(high))));
    else
        v = random.Real(low, high);
    // Typed as the item reads it: a hexadecimal item may want its "0x".
    for (const std::string& text : {NumberText(v, r), "0x" + NumberText(v, r)})
        if (EditRefusal(item, text).empty())
            return text;
    return std::nullopt;
}

std::optional<std::string> RandomValue(const Property& item, Random& random)
{
    if (item.kind() == PropertyKind::Choice && item.optionCount() > 0)
        return item.option(static_cast<int>(random.Below(static_cast<std::size_t>(item.optionCount()))));
    if (item.kind() == PropertyKind::Group)
        return std::nullopt;
    return RandomNumber(item, random);
}

// ---- Script lines -------------------------------------------------------------------------------

std::string Quoted(const std::string& word)
{
    std::string q = "\"";
    for (const char c : word) {
        if (c == '"' || c == '\\')
            q += '\\';
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        q += c;
    }
    return q + "\"";
}

// An item of the page by its place: the group's name and which group of that name it is (from
// 1; 0 for an item at the top level), and its own name.
struct ItemPlace {
    std::string group;
    int occurrence = 0;
    std::string item;
};

std::vector<ItemPlace> PlacesOnPage(const PropertyGrid& grid)
{
    std::vector<ItemPlace> places;
    for (int i = 0; i < grid.topLevelCount(); ++i) {
        const Property* top = grid.topLevel(i);
        if (top->kind() != PropertyKind::Group) {
            places.push_back({"", 0, top->name()});
            continue;
        }
        int occurrence = 0;
        for (int k = 0; k <= i; ++k)
            if (grid.topLevel(k)->kind() == PropertyKind::Group && EqualsNoCase(grid.topLevel(k)->name(), top->name()))
                ++occurrence;
        for (int s = 0; s < top->subItemCount(); ++s)
            places.push_back({top->name(), occurrence, top->subItem(s)->name()});
    }
    return places;
}

// The item the script's edit of that place reaches, as the session finds it.
Property* ItemAt(const PropertyGrid& grid, const ItemPlace& place)
{
    if (place.occurrence == 0)
        return grid.findItem(place.item);
    int n = place.occurrence;
    for (int i = 0; i < grid.topLevelCount(); ++i) {
        const Property* group = grid.topLevel(i);
        if (group->kind() == PropertyKind::Group && EqualsNoCase(group->name(), place.group) && --n == 0)
            return group->findSubItem(place.item);
    }
    return nullptr;
}

std::string EditLine(const ItemPlace& place, const std::string& value)
{
    if (place.occurrence == 0)
        return "edit \"\" " + Quoted(place.item) + " " + Quoted(value);
    return "edit " + Quoted(place.group) + " #" + std::to_string(place.occurrence) + " " + Quoted(place.item) + " " +
           Quoted(value);
}

// ---- The closing question ---------------------------------------------------------------------

// The entries the print's closing question names: the lines after each list's head (a line
// ending in ':'), "ENTRY: its code …", up to the next other line.
std::vector<std::string> NamedEntries(const std::string& print)
{
    std::vector<std::string> named;
    for (const std::string& line : Lines(print)) {
        const std::string lead = "question exclamation: Completed Code Generation";
        if (line.rfind(lead, 0) != 0)
            continue;
        std::string text = line.substr(std::string("question exclamation: ").size());
        text = text.substr(0, text.rfind(" -> "));
        bool inList = false;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find("\\n", start);
            if (end == std::string::npos)
                end = text.size();
            const std::string part = text.substr(start, end - start);
            if (const std::size_t code = part.find(": its code "); inList && code != std::string::npos)
                named.push_back(part.substr(0, code));
            else if (!part.empty() && part.back() == ':')
                inList = true;
            else if (part.find(' ') != std::string::npos)
                inList = false;
            else if (inList && !part.empty())
                named.push_back(part);
            start = end + 2;
        }
    }
    return named;
}

// ---- Which code a failing line is ----------------------------------------------------------------

// The generated files, and for each line of Peri.c the function of the entry it belongs to.
class GeneratedCode {
public:
    explicit GeneratedCode(const std::string& project)
    {
        const std::string main = project + "/Source/Main/";
        peri_ = Lines(ReadFileBytes(main + "Peri.c"));
        header_ = Lines(ReadFileBytes(main + "Peri.h"));
        init_ = Lines(ReadFileBytes(main + "Init.c"));
        static const std::regex kInit(R"(^void\s+(Init_\w+)\s*\(\s*void\s*\)\s*$)");
        std::string current;
        for (const std::string& line : peri_) {
            std::smatch m;
            if (std::regex_match(line, m, kInit))
                current = m[1];
            functionOfLine_.push_back(current);
        }
    }

    // "SystemClock_Config" for SystemClock.c, the Init_ function of a line of Peri.c (the
    // function a prototype declares, for a prototype there or in Peri.h), the Init_ function an
    // Init.c line calls; "" for any other file or line.
    std::string FunctionOf(const std::string& file, int line) const
    {
        const std::string name = fs::path(file).filename().string();
        if (EqualsNoCase(name, "SystemClock.c"))
            return "SystemClock_Config";
        const auto at = [line](const std::vector<std::string>& lines) {
            return line >= 1 && line <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line - 1)]
                                                                        : std::string();
        };
        static const std::regex kCall(R"(\b(Init_\w+|SystemClock_Config)\s*\(\s*\)\s*;)");
        std::smatch m;
        if (EqualsNoCase(name, "Init.c")) {
            const std::string text = at(init_);
            return std::regex_search(text, m, kCall) ? m[1].str() : std::string();
        }
        if (EqualsNoCase(name, "Peri.h"))
            return FunctionDefining(PrototypeName(at(header_)));
        if (!EqualsNoCase(name, "Peri.c") || line < 1 || line > static_cast<int>(peri_.size()))
            return {};
        if (const std::string declared = PrototypeName(at(peri_)); !declared.empty())
            if (const std::string f = FunctionDefining(declared); !f.empty())
                return f;
        return functionOfLine_[static_cast<std::size_t>(line - 1)];
    }

    // The text of a line of Peri.c ("" for another file or a line outside it).
    std::string PeriLine(const std::string& file, int line) const
    {
        if (!EqualsNoCase(fs::path(file).filename().string(), "Peri.c") || line < 1 ||
            line > static_cast<int>(peri_.size()))
            return {};
        return peri_[static_cast<std::size_t>(line - 1)];
    }

private:
    // The function a line declares ("void app_i2c0_irq_handler(uint32_t event, void *context);").
    static std::string PrototypeName(const std::string& line)
    {
        static const std::regex kPrototype(R"(^\s*[A-Za-z_][\w\s\*]*?\b(\w+)\s*\([^;{]*\)\s*;\s*$)");
        std::smatch m;
        return std::regex_match(line, m, kPrototype) ? m[1].str() : std::string();
    }
    // The Init_ function in whose part of Peri.c `name` is defined.
    std::string FunctionDefining(const std::string& name) const
    {
        if (name.empty())
            return {};
        const std::regex definition("^[A-Za-z_][\\w\\s\\*]*?\\b" + name + "\\s*\\([^;]*$");
        for (std::size_t i = 0; i < peri_.size(); ++i)
            if (std::regex_search(peri_[i], definition))
                return functionOfLine_[i];
        return {};
    }

    std::vector<std::string> peri_, header_, init_;
    std::vector<std::string> functionOfLine_;
};

std::string Normalised(const std::string& name)
{
    std::string n;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

// Whether the entry writes the line of the function: "Clock" SystemClock_Config, a "GPIO-"
// entry the lines of Init_GPIO (those that name a port, "PORTB" or "PB->", only the entry of
// that port), any other entry the Init_ function of its name, or of the name it starts with
// when what follows is no digit (TIMER30_PWM writes Init_TIMER30).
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

void ReadErrors(const CompileResult& compiled, const GeneratedCode& code, const std::vector<std::string>& named,
                std::vector<SweepError>& errors)
{
    static const std::regex kError(R"(^(.*) line (\d+): (.*)$)");
    for (const std::string& text : compiled.errors) {
        std::smatch m;
        SweepError e;
        if (std::regex_match(text, m, kError)) {
            e.file = m[1];
            e.line = std::stoi(m[2]);
            e.message = m[3];
        } else {
            e.message = text;
        }
        e.function = code.FunctionOf(e.file, e.line);
        for (const std::string& entry : named)
            if (!e.function.empty() && EntryWrites(entry, e.function, code.PeriLine(e.file, e.line)))
                e.entry = entry;
        errors.push_back(e);
    }
}

// ---- The project --------------------------------------------------------------------------------

class Sweeper {
public:
    Sweeper(SweepResult& result, const std::string& temp)
        : result_(result), random_(result.seed), temp_(temp),
          session_(print_, TestsDir() + "/compile/scripts", SourceDir(), temp)
    {
    }

    // The project made by the lines as they are.
    bool MakeFrom(const std::vector<std::string>& lines)
    {
        return (Give(lines) && CurrentDevice()) || Problem("the project was not made");
    }

    // A project set at random: about every second one a new project with a random clock,
    // the others the device's compile script (whose clock runs, so that more peripherals have a
    // clock to compute from) with all but its clock page set at random.
    bool MakeRandom(const std::vector<std::string>& deviceScript)
    {
        const bool randomClock = random_.Chance(0.5);
        if (!Give(randomClock ? std::vector<std::string>{NewLine(deviceScript)} : deviceScript) || !CurrentDevice())
            return Problem("the project was not made");
        CDev_Parent& dev = *CurrentDevice();
        SetPins(dev);
        TickAll(dev);
        std::vector<std::string> entries;
        for (const peri_pin_struct& p : dev.peris)
            entries.push_back(p.name);
        for (const std::string& entry : entries)
            if ((randomClock || !EqualsNoCase(entry, "Clock")) && (!Give({"select " + entry}) || !SetPage()))
                return false;
        TickAll(dev);
        return result_.problem.empty();
    }

    // Generates into $TMP/project and reads the entries its closing question names; then
    // opens the project again (as the next session would) and generates it into
    // $TMP/reopened: what was set must be there, so the files and the question are the same.
    bool Generate(const std::string& projectName)
    {
        if (!Give({"generate keil $TMP project"}, true))
            return false;
        const std::string print = print_.str();
        if (const auto stop = print.find("message stop:"); stop != std::string::npos)
            return Problem("the generation stopped: " + print.substr(stop, print.find('\n', stop) - stop));
        if (print.find("question ") == std::string::npos || print.find("Completed Code Generation") == std::string::npos)
            return Problem("the generation did not complete:\n" + print);
        result_.named = NamedEntries(print);
        if (!Give({"restart", "open " + projectName, "generate keil $TMP reopened"}, true))
            return false;
        if (const std::vector<std::string> again = NamedEntries(print_.str()); again != result_.named) {
            result_.reopened = "its closing question names " + (again.empty() ? "no entry" : Joined(again, ", "));
        } else {
            const GeneratedCode code(temp_ + "/project");
            for (const char* file : {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"})
                if (result_.reopened.empty())
                    result_.reopened = FirstDifference(code, file);
        }
        return session_.Finish() || Problem("the session did not end");
    }

private:
    bool Problem(const std::string& what)
    {
        if (result_.problem.empty())
            result_.problem = what;
        return false;
    }

    // The first line of the generated `file` that differs between $TMP/project and
    // $TMP/reopened, "" when none does. The code of an entry the question names carries what
    // could not be computed, which need not be what it was: its lines are not compared.
    std::string FirstDifference(const GeneratedCode& code, const std::string& file) const
    {
        const std::vector<std::string> first = Lines(ReadFileBytes(temp_ + "/project/Source/Main/" + file));
        const std::vector<std::string> second = Lines(ReadFileBytes(temp_ + "/reopened/Source/Main/" + file));
        for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
            const std::string a = i < first.size() ? first[i] : "(no line)";
            const std::string b = i < second.size() ? second[i] : "(no line)";
            if (a == b)
                continue;
            const int line = static_cast<int>(i + 1);
            const std::string function = code.FunctionOf(file, line);
            const bool named = std::any_of(result_.named.begin(), result_.named.end(), [&](const std::string& entry) {
                return EntryWrites(entry, function, code.PeriLine(file, line));
            });
            if (!named)
                return Sprintf("it generates other code: %s line %d: \"%s\", then \"%s\"", file, line, a, b);
        }
        return {};
    }

    // Runs the lines; unless `keepPrint`, the print is dropped (it is kept on a refusal).
    bool Give(const std::vector<std::string>& lines, bool keepPrint = false)
    {
        print_.str("");
        result_.script.insert(result_.script.end(), lines.begin(), lines.end());
        if (!session_.Feed(lines))
            return Problem("the session refused a line:\n" + print_.str());
        if (!keepPrint)
            print_.str("");
        return true;
    }

    // A random function for about half the pins that have more than their port function.
    void SetPins(CDev_Parent& dev)
    {
        for (int pin = 1; pin <= dev.pinCount; ++pin) {
            CPortFunc_Dlg dlg(&dev, pin, 0, 0);
            dlg.OnInitDialog();
            if (dlg.functions.size() < 2 || !random_.Chance(0.5))
                continue;
            const std::string& function = dlg.functions[random_.Below(dlg.functions.size())];
            if (!Give({"pin " + std::to_string(pin) + " " + Quoted(function)}))
                return;
        }
    }

    void TickAll(const CDev_Parent& dev)
    {
        for (std::size_t i = 0; i < dev.peris.size(); ++i)
            if (CPeriList::ItemCheckState(dev, static_cast<int>(i)) == kPeriUnchecked &&
                !Give({"tick " + dev.peris[i].name}))
                return;
    }

    // Every item the page shows, from the top, set to a random value once; the page as each
    // edit leaves it decides what the next item is (an item a mode brings is set too).
    bool SetPage()
    {
        const PropertyGrid* grid = GetPropertyGrid();
        if (!grid)
            return Problem("no property grid");
        std::set<std::string> visited;
        for (;;) {
            const std::vector<ItemPlace> places = PlacesOnPage(*grid);
            const auto next = std::find_if(places.begin(), places.end(), [&](const ItemPlace& p) {
                return !visited.count(p.group + "\n" + std::to_string(p.occurrence) + "\n" + p.item);
            });
            if (next == places.end())
                return true;
            const ItemPlace place = *next;
            visited.insert(place.group + "\n" + std::to_string(place.occurrence) + "\n" + place.item);
            const Property* item = ItemAt(*grid, place);
            if (!item || item->kind() == PropertyKind::Group || !item->enabled() || !item->visible() ||
                (item->parent() && !item->parent()->visible()))
                continue;
            const std::optional<std::string> value = RandomValue(*item, random_);
            if (!value || *value == item->valueText())
                continue;
            ++result_.edits;
            if (!Give({EditLine(place, *value)}))
                return false;
        }
    }

    SweepResult& result_;
    Random random_;
    std::string temp_;
    std::ostringstream print_;
    Session session_;
};

void Keep(const SweepResult& result, const std::string& temp, const std::string& keepDir)
{
    const fs::path dir = fs::path(keepDir) / Sprintf("%s-%llu", result.device, static_cast<unsigned long long>(result.seed));
    std::error_code ec;
    fs::create_directories(dir, ec);
    WriteFileBytes((dir / "sweep.session").string(),
                   "# " + result.device + Sprintf(", seed %llu\n", static_cast<unsigned long long>(result.seed)) +
                       Joined(result.script, "\n") + "\n");
    WriteFileBytes((dir / "report.txt").string(), Report(result));
    if (fs::is_directory(temp + "/project"))
        fs::copy(temp + "/project", dir / "project", fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ec);
}

}  // namespace

bool SweepResult::Passed() const { return problem.empty() && reopened.empty() && Unnamed().empty(); }

std::vector<SweepError> SweepResult::Unnamed() const
{
    std::vector<SweepError> unnamed;
    for (const SweepError& e : errors)
        if (e.entry.empty())
            unnamed.push_back(e);
    return unnamed;
}

std::uint64_t ProjectSeed(std::uint64_t seed, const std::string& device, int index)
{
    std::uint64_t h = SplitMix(seed);
    for (const char c : device)
        h = SplitMix(h ^ static_cast<unsigned char>(c));
    return SplitMix(h ^ static_cast<std::uint64_t>(index)) % 1000000000000ull;
}

namespace {

// Makes the project with `make`, generates and compiles it, and reads its errors.
template <class Make>
SweepResult CompiledProject(const SampleDevice& device, std::uint64_t seed, const std::string& compiler,
                            const std::string& keepDir, bool keepPassed, const std::string& newLine, Make make)
{
    SweepResult result;
    result.device = device.name;
    result.seed = seed;
    TempDir tmp;
    {
        const std::vector<std::string> words = Session::Words(newLine);
        Sweeper sweeper(result, tmp.path());
        if (make(sweeper))
            sweeper.Generate(words.size() == 6 ? words[5] : std::string());
    }
    const std::string project = tmp / "project";
    if (result.problem.empty()) {
        const ProjectSettings settings = ReadKeilSettings(project);
        const GeneratedCode code(project);
        for (const std::string& file : CFiles(project))
            ReadErrors(CrossCompile(compiler, device.cpu, project, file, settings,
                                    tmp / (fs::path(file).stem().string() + ".o")),
                       code, result.named, result.errors);
    }
    if (!keepDir.empty() && (keepPassed || !result.Passed()))
        Keep(result, tmp.path(), keepDir);
    return result;
}

}  // namespace

SweepResult SweepProject(const SampleDevice& device, std::uint64_t seed, const std::string& compiler,
                         const std::string& keepDir, bool keepPassed)
{
    const std::vector<std::string> script = DeviceScript(device);
    return CompiledProject(device, seed, compiler, keepDir, keepPassed, NewLine(script), [&](Sweeper& sweeper) {
        return sweeper.MakeRandom(script.empty() ? std::vector<std::string>{"new"} : script);
    });
}

SweepResult CompileProject(const SampleDevice& device, const std::vector<std::string>& script,
                           const std::string& compiler)
{
    return CompiledProject(device, 0, compiler, {}, false, NewLine(script),
                           [&](Sweeper& sweeper) { return sweeper.MakeFrom(script); });
}

std::string Report(const SweepResult& r)
{
    std::string text = Sprintf("%s, seed %llu: %d items set", r.device, static_cast<unsigned long long>(r.seed), r.edits);
    text += r.named.empty() ? ", the closing question names no entry" : ", the closing question names " + Joined(r.named, ", ");
    text += "\n";
    if (!r.problem.empty())
        text += "  " + r.problem + "\n";
    if (!r.reopened.empty())
        text += "  opened again, " + r.reopened + "\n";
    for (const SweepError& e : r.errors)
        text += Sprintf("  %s line %d: %s  [%s, %s]\n", e.file, e.line, e.message,
                        e.function.empty() ? std::string("no generated function") : e.function,
                        e.entry.empty() ? std::string("its entry not named") : "named " + e.entry);
    text += Sprintf("  again: compile_sweep --device %s --project-seed %llu --keep DIR\n", r.device,
                    static_cast<unsigned long long>(r.seed));
    return text;
}
