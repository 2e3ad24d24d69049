// On every sample device, whatever its family: what the user types into a page is what every
// recalculation fits, so a run of clock changes shows and generates what the same numbers typed
// after those changes do.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"

using namespace tdtest;

namespace {

struct ItemRef {
    std::string group;
    std::string name;
};

std::vector<ItemRef> ItemsOf(const PropertyGrid& grid, PropertyKind kind)
{
    std::vector<ItemRef> items;
    EachItem(grid, [&](const Property& p) {
        if (p.kind() == kind && p.enabled() && !p.parentName().empty())
            items.push_back({p.parentName(), p.name()});
    });
    return items;
}

// The page as the user reads it.
std::string PageText(const PropertyGrid& grid)
{
    std::string text;
    EachItem(grid, [&](const Property& p) { text += p.parentName() + " / " + p.name() + " = " + p.valueText() + "\n"; });
    return text;
}

bool Typable(const peri_pin_struct& entry)
{
    return !EqualsNoCase(entry.name, "Clock") && entry.name.rfind("GPIO", 0) != 0;
}

// Numbers a user types into a time, rate or divisor item.
constexpr const char* kTyped[] = {"1", "0.25", "2.5", "9600", "115200", "40", "0.0015", "1000", "17", "3.3", "250"};

// Every entry's number items, each given one of kTyped as the generator picks.
void TypeNumbers(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick)
{
    for (const peri_pin_struct& entry : std::vector<peri_pin_struct>(dev.peris)) {
        if (!Typable(entry))
            continue;
        Select(dev, grid, entry.name);
        for (const ItemRef& item : ItemsOf(grid, PropertyKind::Choice)) {
            const Property* p = grid.findItem(item.group, item.name);
            if (p && p->optionCount() > 0 && pick() % 3 == 0)
                Edit(dev, grid, item.group, item.name, p->option(static_cast<int>(pick() % p->optionCount())));
        }
        for (const ItemRef& item : ItemsOf(grid, PropertyKind::Text))
            Edit(dev, grid, item.group, item.name, kTyped[pick() % std::size(kTyped)]);
    }
}

// `steps` choices of the clock page, each item and entry as the generator picks.
void ChangeClock(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick, int steps)
{
    Select(dev, grid, "Clock");
    for (int s = 0; s < steps; ++s) {
        const std::vector<ItemRef> choices = ItemsOf(grid, PropertyKind::Choice);
        if (choices.empty())
            return;
        const ItemRef& item = choices[pick() % choices.size()];
        const Property* p = grid.findItem(item.group, item.name);
        if (!p || p->optionCount() == 0)
            continue;
        Edit(dev, grid, item.group, item.name, p->option(static_cast<int>(pick() % p->optionCount())));
    }
}

// What the user sees of the device: every page and every function of Peri.c, by name, and
// SystemClock.c; the entries the checks noted as not computable (a time no clock drives, whose
// count stays as it was) are left out with their functions.
struct Seen {
    std::map<std::string, std::string> parts;
    std::vector<std::string> notComputable;
};

Seen WhatTheUserSees(CDev_Parent& dev, PropertyGrid& grid)
{
    Seen seen;
    for (const peri_pin_struct& entry : std::vector<peri_pin_struct>(dev.peris)) {
        if (!Typable(entry))
            continue;
        Select(dev, grid, entry.name);
        seen.parts["page " + entry.name] = PageText(grid);
    }
    seen.notComputable = dev.Noted(CDev_Parent::NoteReason::NotComputable);
    TempDir dir;
    dev.RecalcDerived();
    dev.GenerateCode(&dev, dir.path());
    const std::string peri = ReadFileBytes(dir.path() + "/Source/Main/Peri.c");
    for (std::size_t at = peri.find("\nvoid "); at != std::string::npos;) {
        const std::size_t next = peri.find("\nvoid ", at + 1);
        const std::size_t name = at + 6;
        seen.parts["code " + peri.substr(name, peri.find('(', name) - name)] = peri.substr(at, next - at);
        at = next;
    }
    seen.parts["code SystemClock.c"] = ReadFileBytes(dir.path() + "/Source/Main/SystemClock.c");
    return seen;
}

// A page or function of an entry noted as not computable ("TIMER30_PWM" writes Init_TIMER30,
// "FreeRunTimer" Init_FRT, "SPI" Init_SPI0).
bool OfNotComputable(const std::string& part, const std::vector<std::string>& noted)
{
    const std::string name = part.substr(part.find(' ') + 1);
    for (const std::string& n : noted) {
        if (part.rfind("page ", 0) == 0) {
            if (EqualsNoCase(name, n))
                return true;
            continue;
        }
        std::string capitals;
        for (const char c : n)
            if (c >= 'A' && c <= 'Z')
                capitals += c;
        std::string function = name.substr(name.find('_') + 1);
        if (n.find_first_of("0123456789") == std::string::npos)
            function = function.substr(0, function.find_last_not_of("0123456789") + 1);
        if (EqualsNoCase(function, n.substr(0, n.find('_'))) || (capitals.size() > 1 && function == capitals))
            return true;
    }
    return false;
}

std::unique_ptr<CDev_Parent> Fresh(const std::string& package, std::size_t index)
{
    std::vector<std::unique_ptr<CDev_Parent>> devices = LoadDevices(package);
    if (index >= devices.size())
        return nullptr;
    std::unique_ptr<CDev_Parent> dev = std::move(devices[index]);
    dev->BuildPeriList();
    for (peri_pin_struct& entry : dev->peris)
        entry.enabled = true;
    return dev;
}

// The first line where the two texts differ.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t line = a.rfind('\n', at);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    return "typed before: " + a.substr(from, a.find('\n', at) - from) + "\ntyped after:  " +
           b.substr(from, b.find('\n', at) - from);
}

}  // namespace

// On every sample device, numbers typed into every page and then a run of clock changes show
// and generate exactly what the same numbers typed after those clock changes do.
TEST(EveryFamily, TypedNumbersSurviveClockChanges)
{
    constexpr std::uint32_t kSeed = 74;
    constexpr int kClockSteps = 12;
    constexpr int kRuns = 3;
    for (const std::string& package : SamplePackages()) {
        for (std::size_t index = 0; Fresh(package, index); ++index) {
            for (int run = 0; run < kRuns; ++run) {
                const std::uint32_t seed = kSeed + 1000 * static_cast<std::uint32_t>(index) + run;
                Seen seen[2];
                std::string part;
                for (int typedFirst = 0; typedFirst < 2; ++typedFirst) {
                    HeadlessContext ctx;
                    auto dev = Fresh(package, index);
                    MakeCurrentDevice(*dev);
                    part = dev->partName;
                    std::mt19937 numbers(seed), clocks(seed ^ 0x5A5Au);
                    if (typedFirst) {
                        TypeNumbers(*dev, ctx.grid, numbers);
                        ChangeClock(*dev, ctx.grid, clocks, kClockSteps);
                    } else {
                        ChangeClock(*dev, ctx.grid, clocks, kClockSteps);
                        TypeNumbers(*dev, ctx.grid, numbers);
                    }
                    seen[typedFirst] = WhatTheUserSees(*dev, ctx.grid);
                }
                std::vector<std::string> noted = seen[0].notComputable;
                noted.insert(noted.end(), seen[1].notComputable.begin(), seen[1].notComputable.end());
                for (const auto& [name, text] : seen[0].parts) {
                    const std::string& before = seen[1].parts[name];
                    if (!OfNotComputable(name, noted) && before != text)
                        ADD_FAILURE() << part << " seed " << seed << " " << name << "\n" << FirstDifference(before, text);
                }
            }
        }
    }
}
