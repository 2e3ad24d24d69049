// The pin maps of the sample database: with every peripheral-list entry ticked, the pin functions
// the checks ask for can each be selected on a pin of its own, one instance at a time on every
// sample device and every instance at once on TQ6N504; once they are selected, no check asks for
// a pin. A function no pin of the package offers (a smaller package) is not asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"

using namespace tdtest;

namespace {

// What one check message asks for: one of `choices`, each a set of functions selected together.
struct Demand {
    std::string entry;
    std::vector<std::vector<std::string>> choices;
    bool operator==(const Demand&) const = default;
};

// Pin number by function.
using Placement = std::map<std::string, int>;

std::string Trimmed(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : line.substr(first);
}

// The demand of a check message about pins; nullopt for another message. A message that names
// no function ("PWM3 : output is not selected") asks for any one of its entry's functions.
std::optional<Demand> DemandOf(const CDev_Parent& dev, const std::string& line)
{
    static const std::regex kNoName(R"(^(\S+) : output is not selected$)");
    static const std::regex kOne(R"(^(\S+) : (?:pin )?(\S+) is not selected(?: as \w+)?$)");
    static const std::regex kPair(R"(^(\S+) : (\S+)/(\S+) pair is not selected$)");
    static const std::regex kEitherPair(R"(^(\S+) : (\S+)/(\S+) or (\S+)/(\S+) pair is not selected$)");
    static const std::regex kClockPin(R"(^(Clock) : Select (\w+)\(\w+\) port$)");
    std::smatch m;
    const std::string text = Trimmed(line);
    if (std::regex_match(text, m, kNoName)) {
        Demand d{m[1], {}};
        const int entry = dev.FindPeri(d.entry);
        for (const std::string& function : dev.peris[static_cast<std::size_t>(entry)].pins)
            d.choices.push_back({function});
        return d;
    }
    if (std::regex_match(text, m, kEitherPair))
        return Demand{m[1], {{m[2], m[3]}, {m[4], m[5]}}};
    if (std::regex_match(text, m, kPair))
        return Demand{m[1], {{m[2], m[3]}}};
    if (std::regex_match(text, m, kOne) || std::regex_match(text, m, kClockPin))
        return Demand{m[1], {{m[2]}}};
    return std::nullopt;
}


// The pins offering `function` among their names (the port name aside).
std::vector<int> PinsOffering(const CDev_Parent& dev, const std::string& function)
{
    std::vector<int> pins;
    for (int n = dev.FindPinByFunc(function, 0); n > 0; n = dev.FindPinByFunc(function, n))
        if (!EqualsNoCase(dev.GetPinFunc(n, 0), function))
            pins.push_back(n);
    return pins;
}

// The demands of the checks' messages; choices naming a function no pin offers are dropped, and
// so is a demand left without choices.
std::vector<Demand> Demands(const CDev_Parent& dev, const std::vector<std::string>& lines)
{
    std::vector<Demand> demands;
    for (const std::string& line : lines) {
        std::optional<Demand> d = DemandOf(dev, line);
        if (!d)
            continue;
        std::erase_if(d->choices, [&](const std::vector<std::string>& choice) {
            return std::any_of(choice.begin(), choice.end(),
                               [&](const std::string& f) { return PinsOffering(dev, f).empty(); });
        });
        if (!d->choices.empty() && std::find(demands.begin(), demands.end(), *d) == demands.end())
            demands.push_back(*d);
    }
    return demands;
}

// A message that asks for a pin the package offers, or that finds a function on two pins.
bool IsPinMessage(const CDev_Parent& dev, const std::string& line)
{
    return !Demands(dev, {line}).empty() || line.find("is selected more than 1 pin") != std::string::npos;
}

// Each function on a pin of its own (augmenting paths); nullopt when they do not all fit.
std::optional<Placement> Match(const CDev_Parent& dev, const std::set<std::string>& functions)
{
    std::map<int, std::string> owner;
    std::function<bool(const std::string&, std::set<int>&)> place = [&](const std::string& f, std::set<int>& seen) {
        for (int pin : PinsOffering(dev, f)) {
            if (!seen.insert(pin).second)
                continue;
            if (!owner.contains(pin) || place(owner[pin], seen)) {
                owner[pin] = f;
                return true;
            }
        }
        return false;
    };
    for (const std::string& f : functions) {
        std::set<int> seen;
        if (!place(f, seen))
            return std::nullopt;
    }
    Placement placement;
    for (const auto& [pin, f] : owner)
        placement[f] = pin;
    return placement;
}

// A choice of every demand whose functions all fit at once.
std::optional<Placement> Place(const CDev_Parent& dev, const std::vector<Demand>& demands, std::size_t next = 0,
                               std::set<std::string> functions = {})
{
    if (next == demands.size())
        return Match(dev, functions);
    for (const std::vector<std::string>& choice : demands[next].choices) {
        std::set<std::string> with = functions;
        with.insert(choice.begin(), choice.end());
        if (std::optional<Placement> p = Place(dev, demands, next + 1, with))
            return p;
    }
    return std::nullopt;
}

std::string Describe(const CDev_Parent& dev, const std::vector<Demand>& demands)
{
    std::string text;
    for (const Demand& d : demands)
        for (const auto& choice : d.choices)
            for (const std::string& f : choice) {
                text += "\n  " + d.entry + " " + f + " on";
                for (int pin : PinsOffering(dev, f))
                    text += " " + dev.GetPinFunc(pin, 0);
            }
    return text;
}

// Selects the placement's functions and nothing else, then checks.
std::vector<std::string> CheckWith(CDev_Parent& dev, HeadlessContext& ctx, const Placement& placement)
{
    for (int n = 1; n <= dev.pinCount; ++n)
        dev.Pin(n)->func = -1;
    for (const auto& [function, pin] : placement)
        dev.SelectPinFunc(pin, function);
    dev.RecalcDerived();
    dev.RunChecks();
    return ctx.output.lines;
}

// Places the demands of `entries` (all entries when empty), selects them, and repeats with what
// the checks then ask for, until they ask for nothing more; fails when they do not fit.
::testing::AssertionResult FitsAtOnce(CDev_Parent& dev, HeadlessContext& ctx, const std::set<std::string>& entries,
                                      const std::vector<Demand>& first)
{
    const auto wanted = [&](const Demand& d) { return entries.empty() || entries.contains(d.entry); };
    std::vector<Demand> demands;
    std::copy_if(first.begin(), first.end(), std::back_inserter(demands), wanted);
    for (int round = 0; round < 4; ++round) {
        const std::optional<Placement> placement = Place(dev, demands);
        if (!placement)
            return ::testing::AssertionFailure() << "the pins do not fit at once:" << Describe(dev, demands);
        std::vector<std::string> left;
        for (const std::string& line : CheckWith(dev, ctx, *placement)) {
            const std::string text = Trimmed(line);
            if (IsPinMessage(dev, text) && (entries.empty() || entries.contains(text.substr(0, text.find(' ')))))
                left.push_back(text);
        }
        const std::vector<Demand> asked = Demands(dev, left);
        std::vector<Demand> more;
        std::copy_if(asked.begin(), asked.end(), std::back_inserter(more), wanted);
        if (left.empty())
            return ::testing::AssertionSuccess();
        if (more.empty())
            return ::testing::AssertionFailure() << "with the pins selected the checks still say:\n  " << left.front();
        demands.insert(demands.end(), more.begin(), more.end());
    }
    return ::testing::AssertionFailure() << "the checks keep asking for more pins";
}

struct SamplePart {
    std::string package;
    std::unique_ptr<CDev_Parent> dev;
};

std::vector<SamplePart> SampleParts()
{
    std::vector<SamplePart> devices;
    for (const auto& folder : std::filesystem::directory_iterator(SampleDevInfoDir())) {
        const auto package = folder.path() / "Package.txt";
        if (!std::filesystem::exists(package))
            continue;
        for (auto& dev : LoadDevices(package.string()))
            devices.push_back({package.string(), std::move(dev)});
    }
    return devices;
}

// Every entry ticked, no pin selected: what the checks ask for.
std::vector<Demand> TickEverything(CDev_Parent& dev, HeadlessContext& ctx)
{
    MakeCurrentDevice(dev);
    dev.BuildPeriList();
    for (peri_pin_struct& entry : dev.peris)
        entry.enabled = true;
    return Demands(dev, CheckWith(dev, ctx, {}));
}

}  // namespace

TEST(SamplePinMaps, EveryInstanceCanTakeThePinsItsCheckAsksFor)
{
    HeadlessContext ctx;
    std::vector<SamplePart> devices = SampleParts();
    ASSERT_FALSE(devices.empty());
    for (SamplePart& s : devices) {
        const std::vector<Demand> demands = TickEverything(*s.dev, ctx);
        std::set<std::string> entries;
        for (const Demand& d : demands)
            entries.insert(d.entry);
        for (const std::string& entry : entries)
            EXPECT_TRUE(FitsAtOnce(*s.dev, ctx, {entry}, demands)) << s.dev->partName << " " << entry;
    }
}

// TQ6N504: every instance of every kind at once, SC1 with all seven of its pins included.
TEST(SamplePinMaps, EveryInstanceOfTheTq6n504FitsAtOnce)
{
    HeadlessContext ctx;
    for (SamplePart& s : SampleParts()) {
        if (s.dev->partName != "TQ6N504")
            continue;
        const std::vector<Demand> demands = TickEverything(*s.dev, ctx);
        const auto sc1 = std::count_if(demands.begin(), demands.end(), [](const Demand& d) { return d.entry == "SC1"; });
        EXPECT_EQ(sc1, 7);
        EXPECT_TRUE(FitsAtOnce(*s.dev, ctx, {}, demands));
        return;
    }
    FAIL() << "no TQ6N504 in the sample database";
}
