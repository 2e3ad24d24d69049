// Fuzz targets of the project data file: the load of every table-driven family, and the round
// trip that must settle after one save.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FileFailure.h"
#include "FuzzScratch.h"
#include "FuzzTargets.h"

namespace {

// A device of the small fixture database (`always` run) or of the sample database, which has
// a device of every family; kept as data so that every run starts afresh.
struct Pattern {
    std::string family, folder, part, package;
    int pinCount = 0;
    std::vector<std::string> names;
    bool always = false;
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
            const CDev_Parent& d = *g_pDevices[i];
            Pattern p{d.family, d.devFolder, d.partName, d.packageType, d.pinCount, {}, d.devFolder.ends_with("/dev_small")};
            for (const pinStruct& pin : d.pins)
                p.names.push_back(pin.names);
            out.push_back(std::move(p));
        }
        FreeDeviceRegistry();
        return out;
    }();
    return patterns;
}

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
    d->BuildPeriList();
    return d;
}

// The patterns an input runs on: the table-driven fixture devices, and one sample device chosen
// by the input's bytes, so that every family reads inputs and each run stays quick.
std::vector<const Pattern*> PatternsFor(const std::uint8_t* data, std::size_t size)
{
    std::vector<const Pattern*> chosen, sample;
    for (const Pattern& p : Patterns())
        (p.always ? chosen : sample).push_back(&p);
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    if (!sample.empty())
        chosen.push_back(sample[hash % sample.size()]);
    return chosen;
}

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

// The save of a device loaded from the current data file; "" (and `broken` set) on failure.
std::string LoadAndSave(const Pattern& p, std::string& broken)
{
    const auto d = Fresh(p);
    d->LoadDeviceSettings();
    broken = CheckLoaded(*d);
    if (broken.empty() && !d->SaveDeviceSettings())
        broken = p.family + ": save failed: " + LastFileFailure().reason;
    return broken.empty() ? FuzzScratch::Read(g_strVdaPath) : std::string();
}

std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    return "\"" + a.substr(from, a.find('\n', at) - from) + "\" became \"" + b.substr(from, b.find('\n', at) - from) +
           "\"";
}

} // namespace

std::string FuzzDataLoad(const std::uint8_t* data, std::size_t size)
{
    QuietContext quiet;
    g_strVdaPath = FuzzScratch::Write("data/load.vda", data, size);
    for (const Pattern* p : PatternsFor(data, size)) {
        const auto d = Fresh(*p);
        d->LoadDeviceSettings();
        if (std::string broken = CheckLoaded(*d); !broken.empty())
            return broken;
    }
    return {};
}

std::string FuzzDataRoundTrip(const std::uint8_t* data, std::size_t size)
{
    QuietContext quiet;
    for (const Pattern* p : PatternsFor(data, size)) {
        g_strVdaPath = FuzzScratch::Write("data/trip.vda", data, size);
        std::string broken;
        const std::string first = LoadAndSave(*p, broken);
        const std::string second = broken.empty() ? LoadAndSave(*p, broken) : std::string();
        if (!broken.empty())
            return broken;
        if (first != second)
            return p->family + ": the second save differs: " + FirstDifference(first, second);
    }
    return {};
}
