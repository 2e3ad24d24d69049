// Fuzz targets of the project data file: its load by a device of the family it was written for
// (the sample database has one of every family), and the round trip that must settle after one
// save. Each load is made by a new device, so that no input sees what an earlier one left.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FileFailure.h"
#include "FuzzScratch.h"
#include "ProjectDataFile.h"
#include "FuzzTargets.h"

namespace {

// A device of the small fixture database or of the sample database, which has a device of
// every family; kept as data so that every run starts afresh.
struct Pattern {
    std::string family, folder, part, package;
    int pinCount = 0;
    std::vector<std::string> names;
    std::vector<peri_pin_struct> list;  // its peripheral list as BuildPeriList makes it
    std::set<std::string> entries;      // the list's names, in lower case
};

const std::vector<Pattern>& Patterns()
{
    static const std::vector<Pattern> patterns = [] {
        QuietContext quiet;
        const std::string fixture = FuzzScratch::Read(VANTRIX_TESTS_DIR "/devices/fixtures/tabledriven_small.txt");
        FuzzScratch::Write("patterns/DevInfo/dev_small/Package.txt", fixture);
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(VANTRIX_TESTS_DIR "/../sample/DevInfo", ec)) {
            const std::string list = FuzzScratch::Read(entry.path().string() + "/Package.txt");
            if (!list.empty())
                FuzzScratch::Write("patterns/DevInfo/" + entry.path().filename().string() + "/Package.txt", list);
        }
        LoadDeviceInfoFrom(FuzzScratch::Folder() + "/patterns");
        std::vector<Pattern> out;
        for (int i = 0; i < g_nDevices; ++i) {
            CDev_Parent& d = *g_pDevices[i];
            Pattern p{d.family, d.devFolder, d.partName, d.packageType, d.pinCount, {}, {}, {}};
            for (const pinStruct& pin : d.pins)
                p.names.push_back(pin.names);
            d.BuildPeriList();
            p.list = d.peris;
            for (const peri_pin_struct& e : d.peris)
                p.entries.insert(LowerAscii(e.name));
            out.push_back(std::move(p));
        }
        FreeDeviceRegistry();
        // In a fixed order, whatever order the folders were listed in.
        std::sort(out.begin(), out.end(), [](const Pattern& a, const Pattern& b) {
            return std::tie(a.folder, a.part, a.package, a.pinCount) < std::tie(b.folder, b.part, b.package, b.pinCount);
        });
        return out;
    }();
    return patterns;
}

[[maybe_unused]] bool SameList(const std::vector<peri_pin_struct>& a, const std::vector<peri_pin_struct>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const peri_pin_struct& x, const peri_pin_struct& y) {
        return std::tie(x.name, x.pins, x.enabled, x.errTarget) == std::tie(y.name, y.pins, y.enabled, y.errTarget);
    });
}

// The names the input's enable lines give ("*UART0 1": "uart0"), as the reader takes them.
std::vector<std::string> EnableNames(std::string_view text)
{
    std::vector<std::string> names;
    for (std::size_t at = text.starts_with('*') ? 0 : text.find("\n*"); at != std::string_view::npos;
         at = text.find("\n*", at + 1)) {
        const std::size_t begin = text[at] == '*' ? at : at + 1;
        const std::string_view line = text.substr(begin, text.find('\n', begin) - begin);
        const std::size_t start = std::min(line.find_first_not_of(" \t", 1), line.size());
        names.push_back(LowerAscii(line.substr(start, line.find_first_of(" \t", start) - start)));
    }
    return names;
}

// The device that reads an input: the one it was written for, as far as its enable lines tell
// (the list with most of the names the input gives and fewest others), so that a mutated input
// goes on being read by the same device; among equals, one chosen by the input's size and
// first bytes. Every family's inputs are read by its own device, and what the fuzzer mixes
// into them with it.
const Pattern& PatternFor(const std::uint8_t* data, std::size_t size)
{
    const std::vector<Pattern>& patterns = Patterns();
    // For each entry name, the patterns whose lists have it.
    static const std::unordered_map<std::string, std::vector<std::size_t>> listing = [&] {
        std::unordered_map<std::string, std::vector<std::size_t>> out;
        for (std::size_t i = 0; i < patterns.size(); ++i)
            for (const std::string& name : patterns[i].entries)
                out[name].push_back(i);
        return out;
    }();
    std::vector<long> matched(patterns.size());
    for (const std::string& name : EnableNames(std::string_view(reinterpret_cast<const char*>(data), size)))
        if (const auto found = listing.find(name); found != listing.end())
            for (const std::size_t i : found->second)
                ++matched[i];
    std::vector<const Pattern*> best;
    long bestScore = 0;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const long score = 2 * matched[i] - static_cast<long>(patterns[i].entries.size());
        if (best.empty() || score > bestScore) {
            best.clear();
            bestScore = score;
        }
        if (score == bestScore)
            best.push_back(&patterns[i]);
    }
    if (best.size() == 1)
        return *best.front();
    std::uint32_t hash = 2166136261u ^ static_cast<std::uint32_t>(size);
    for (std::size_t i = 0; i < size && i < 64; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return *best[hash % best.size()];
}

// A device of the pattern as the scan makes it, with its list; every load gets a new one, so
// that nothing of an earlier input is left in it. The list depends on the pins' names and the
// family alone: the pattern's, made by BuildPeriList once, is copied (a debug build makes it
// again and compares).
std::unique_ptr<CDev_Parent> Fresh(const Pattern& p)
{
    std::unique_ptr<CDev_Parent> d(CreateDevice(p.family));
    d->family = p.family;
    d->devFolder = p.folder;
    d->SetPackage(p.part, p.package, p.pinCount);
    for (int n = 1; n <= p.pinCount; ++n) {
        d->Pin(n)->names = p.names[static_cast<std::size_t>(n - 1)];
        d->InitPinCaps(n);
    }
    d->peris = p.list;
#ifndef NDEBUG
    d->BuildPeriList();
    if (!SameList(d->peris, p.list))
        std::abort();
#endif
    return d;
}

// What a save of the device writes, held in memory.
std::string SavedText(CDev_Parent& d, std::string& broken)
{
    const ProjectDataCapture capture;
    if (!d.SaveDeviceSettings())
        broken = d.family + ": save failed: " + LastFileFailure().reason;
    return capture.text();
}

// Forgets the loads of an input's files when it ends: what the program keeps of a load is
// allocated and freed within the input, as the fuzzer's leak check expects.
struct ForgetLoads {
    std::vector<std::string> paths;
    ~ForgetLoads()
    {
        for (const std::string& path : paths)
            ForgetProjectDataFile(path);
    }
};

std::string CheckLoaded(const CDev_Parent& d)
{
    for (const pinStruct& p : d.pins)
        if (p.comment.size() > kMaxPinText)
            return d.family + ": a pin comment over " + std::to_string(kMaxPinText) + " characters";
    for (const peri_pin_struct& e : d.peris)
        if (CDev_Parent::IsAlwaysEnabledPeri(e.name) && !e.enabled)
            return d.family + ": " + e.name + " disabled";
    return {};
}

// The save of a device loaded from the data file at `path`; "" (and `broken` set) on failure.
std::string LoadAndSave(const Pattern& p, const std::string& path, std::string& broken)
{
    g_strVdaPath = path;
    const auto d = Fresh(p);
    d->LoadDeviceSettings();
    broken = CheckLoaded(*d);
    const std::string saved = broken.empty() ? SavedText(*d, broken) : std::string();
    return broken.empty() ? saved : std::string();
}

// The first saves whose round trip was made and held, each with its device: the same save
// loaded by a new device of the pattern is the same run, made once per process. A table of
// fixed size, so that nothing is allocated while inputs run (the fuzzer's leak check counts
// allocations); once half full it takes no more.
class SettledSaves {
public:
    static std::uint64_t Key(const Pattern& p, const std::string& save)
    {
        const std::uint64_t key = std::hash<std::string>()(save) ^ (reinterpret_cast<std::uintptr_t>(&p) * 0x9E3779B97F4A7C15u);
        return key ? key : 1;
    }
    bool contains(std::uint64_t key) const
    {
        for (std::size_t at = key % kSlots; slots_[at]; at = (at + 1) % kSlots)
            if (slots_[at] == key)
                return true;
        return false;
    }
    void insert(std::uint64_t key)
    {
        if (2 * used_ >= kSlots || contains(key))
            return;
        std::size_t at = key % kSlots;
        while (slots_[at])
            at = (at + 1) % kSlots;
        slots_[at] = key;
        ++used_;
    }

private:
    static constexpr std::size_t kSlots = std::size_t(1) << 20;
    std::array<std::uint64_t, kSlots> slots_ {};
    std::size_t used_ = 0;
};

SettledSaves& Settled()
{
    static SettledSaves settled;
    return settled;
}

std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    // The line the difference is in; a line feed that differs ends the line it belongs to.
    const std::size_t before = at == 0 ? std::string::npos : a.rfind('\n', at - 1);
    const std::size_t from = before == std::string::npos ? 0 : before + 1;
    return "\"" + a.substr(from, a.find('\n', at) - from) + "\" became \"" + b.substr(from, b.find('\n', at) - from) +
           "\"";
}

} // namespace

std::string FuzzDataLoad(const std::uint8_t* data, std::size_t size)
{
    QuietContext quiet;
    g_strVdaPath = FuzzScratch::Write("data/load.vda", data, size);
    const ForgetLoads forget{{g_strVdaPath}};
    const auto d = Fresh(PatternFor(data, size));
    d->LoadDeviceSettings();
    return CheckLoaded(*d);
}

std::string FuzzDataRoundTrip(const std::uint8_t* data, std::size_t size)
{
    QuietContext quiet;
    const std::string input = FuzzScratch::Write("data/trip.vda", data, size);
    const std::string saved = FuzzScratch::Folder() + "/data/trip-saved.vda";
    const ForgetLoads forget{{input, saved}};
    const Pattern& p = PatternFor(data, size);
    std::string broken;
    const std::string first = LoadAndSave(p, input, broken);
    if (!broken.empty())
        return broken;
    const std::uint64_t key = SettledSaves::Key(p, first);
    if (Settled().contains(key))
        return {};
    FuzzScratch::Write("data/trip-saved.vda", first);
    const std::string second = LoadAndSave(p, saved, broken);
    if (!broken.empty())
        return broken;
    if (first != second)
        return p.family + ": the second save differs: " + FirstDifference(first, second);
    Settled().insert(key);
    return {};
}
