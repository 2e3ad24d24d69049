// On every sample device, whatever its family: a time, rate or frequency typed on a page is what
// every recalculation fits, whatever the clock was then or is now. Numbers typed at a running
// clock, then the clock changed to a slower running one, to a stopped one and back: every page
// line and every generated function shows what it showed before.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "EditAcceptance.h"
#include "TableDrivenFixture.h"
#include "frame/FamilyFrame.h"

using namespace tdtest;

namespace {

// The steps between two looks at what the user sees skip the checks (which tell, note and blame,
// and change no value): each look selects its pages with the checks run.
constexpr Checks kQuiet = Checks::Skip;

// The seed of the sweep: VANTRIX_TYPED_SEED when set, else 74.
std::uint32_t SweepSeed()
{
    const char* text = std::getenv("VANTRIX_TYPED_SEED");
    return text && *text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 74u;
}

struct ItemRef {
    std::string group;
    std::string name;
};

// The items of that kind a user can change on the page shown.
std::vector<ItemRef> ItemsOf(const PropertyGrid& grid, PropertyKind kind)
{
    std::vector<ItemRef> items;
    EachItem(grid, [&](const Property& p) {
        if (p.kind() == kind && p.enabled() && !p.parentName().empty())
            items.push_back({p.parentName(), p.name()});
    });
    return items;
}

// The item as the shell's edit finds it; nullptr when the page has none.
const Property* Find(const PropertyGrid& grid, const ItemRef& item)
{
    const Property* p = grid.findItem(item.group, item.name);
    if (!p)
        p = grid.findItem(item.name);
    return p && EqualsNoCase(p->parentName(), item.group) ? p : nullptr;
}

// The page as the user reads it.
std::string PageText(const PropertyGrid& grid)
{
    std::string text;
    EachItem(grid, [&](const Property& p) { text += p.parentName() + " / " + p.name() + " = " + p.valueText() + "\n"; });
    return text;
}

// The entries whose pages hold what the user types for a peripheral: all but the clock and the ports.
std::vector<std::string> PeripheralEntries(const CDev_Parent& dev)
{
    std::vector<std::string> names;
    for (const peri_pin_struct& entry : dev.peris)
        if (!EqualsNoCase(entry.name, "Clock") && entry.name.rfind("GPIO", 0) != 0)
            names.push_back(entry.name);
    return names;
}

// A whole text that reads as a decimal number.
std::optional<double> Number(const std::string& text)
{
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// `v` in plain decimals with six significant digits, without trailing zeros.
std::string Decimal(double v)
{
    const int magnitude = v > 0 ? static_cast<int>(std::floor(std::log10(v))) : 0;
    std::string text = Sprintf("%.*f", std::clamp(5 - magnitude, 0, 9), v);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// ---- What an item takes -------------------------------------------------------------------------

// The least and the most a number item takes, as the page's rule for it decides: tiny numbers
// where it takes them, else the least whole number; the most up to 1e9. None for an item that
// takes no number.
struct Reach {
    double low = 0, high = 0;
};

std::optional<Reach> ReachOf(const Property& p)
{
    const auto takes = [&](double v) { return EditRefusal(p, Decimal(v)).empty(); };
    double top = 0;
    for (double d = 1e9; d >= 1e-6; d /= 10)
        if (takes(d)) {
            top = d;
            break;
        }
    if (top == 0)
        return std::nullopt;
    // The most: between a taken number and ten times it (or 1e9).
    double in = top, out = std::min(10 * top, 1e9);
    if (in < out && !takes(out)) {
        const bool whole = top >= 1;
        for (int n = 0; n < 40 && out - in > (whole ? 1 : in * 1e-6); ++n) {
            const double mid = whole ? std::floor((in + out) / 2) : (in + out) / 2;
            (takes(mid) ? in : out) = mid;
        }
    } else if (in < out) {
        in = out;
    }
    Reach t;
    t.high = in;
    for (const double tiny : {1e-6, 1e-3, 0.0, 1.0}) {
        if (takes(tiny)) {
            t.low = tiny;
            return t;
        }
    }
    // The least whole number: between one refused and the most.
    double refused = 1, taken = t.high;
    while (taken - refused > 1) {
        const double mid = std::floor((taken + refused) / 2);
        (takes(mid) ? taken : refused) = mid;
    }
    t.low = taken;
    return t;
}

// ---- Clocks ---------------------------------------------------------------------------------------

// The clocks the kinds run on, as the family's last clock computation left them: MCLK, HCLK,
// PCLK and the peripheral clock selectors.
std::vector<double> ClocksOf(const CDev_Parent& dev)
{
    std::vector<double> hz;
    const auto* frame = dynamic_cast<const FamilyFrame*>(&dev);
    if (!frame)
        return hz;
    for (const Clock c : {Clock::Mclk, Clock::Hclk, Clock::Pclk})
        hz.push_back(frame->ClockHz({c}));
    for (int k = 0; k < 16; ++k)
        hz.push_back(frame->ClockHz({Clock::Selector, k}));
    hz.push_back(frame->ClockHz({Clock::Selector, kTdPwmClockSelector}));
    return hz;
}

// The Clock page's choices, the clocks they give and the PLL's output.
struct ClockState {
    std::vector<std::pair<ItemRef, std::string>> choices;
    std::vector<double> hz;
    double pllHz = 0;
};

ClockState StateOf(CDev_Parent& dev, const PropertyGrid& clockPage)
{
    ClockState s;
    EachItem(clockPage, [&](const Property& p) {
        if (p.kind() == PropertyKind::Choice && !p.parentName().empty())
            s.choices.push_back({{p.parentName(), p.name()}, p.valueText()});
    });
    s.hz = ClocksOf(dev);
    if (const auto* frame = dynamic_cast<const FamilyFrame*>(&dev))
        s.pllHz = frame->ClockHz({Clock::Pll});
    return s;
}

// Sets the Clock page's choices to those of `state`, as a user would, until the page shows them.
void SetClock(CDev_Parent& dev, PropertyGrid& grid, const ClockState& state)
{
    Select(dev, grid, "Clock", kQuiet);
    for (int pass = 0; pass < 3; ++pass) {
        bool changed = false;
        for (const auto& [item, value] : state.choices) {
            const Property* p = Find(grid, item);
            if (!p || !p->enabled() || p->valueText() == value)
                continue;
            Edit(dev, grid, item.group, item.name, value, kQuiet);
            changed = true;
        }
        if (!changed)
            return;
    }
}

// Whether a clock that runs at `from` runs at `to` at a third or less, still near enough for a
// counter to reach the same times at both.
bool Slower(double from, double to) { return to > 0 && from >= 3 * to && from <= 256 * to; }

// Of the states a random walk over the Clock page went through: a running one and a slower
// running one, where the most bus clocks (MCLK, HCLK, PCLK) run slower and the fewest faster,
// then the same of the peripheral clock selectors, then the running one with the most clocks
// running (where the PLL runs in any, one where it runs); the next best slower one of other
// clocks; three other running ones, where the PLL makes other outputs of what was typed where it
// can; and the state that stops the most of the running one's clocks, MCLK first.
struct ClockPlan {
    ClockState fast, slow, alsoSlow, stopped;
    std::vector<ClockState> others;
    int slower = 0;
};

// `steps` random changes of the Clock page's choices, each state noted in `states`.
void WalkClock(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick, int steps, std::vector<ClockState>& states)
{
    Select(dev, grid, "Clock", kQuiet);
    for (int s = 0; s < steps; ++s) {
        std::vector<ItemRef> choices;
        EachItem(grid, [&](const Property& p) {
            if (p.kind() == PropertyKind::Choice && p.enabled() && p.optionCount() > 1 && !p.parentName().empty())
                choices.push_back({p.parentName(), p.name()});
        });
        if (choices.empty())
            break;
        const ItemRef& item = choices[pick() % choices.size()];
        const Property* p = Find(grid, item);
        if (!p)
            continue;
        const std::string was = p->valueText();
        const bool ran = states.back().hz[0] > 0;
        std::string other = p->option(static_cast<int>(pick() % p->optionCount()));
        if (other == was)
            other = p->option(static_cast<int>(pick() % p->optionCount()));
        Edit(dev, grid, item.group, item.name, other, kQuiet);
        states.push_back(StateOf(dev, grid));
        // Most steps that stop a running MCLK are taken back, so the walk stays among running clocks.
        if (ran && !(states.back().hz[0] > 0) && pick() % 4 != 0) {
            Edit(dev, grid, item.group, item.name, was, kQuiet);
            states.push_back(StateOf(dev, grid));
        }
    }
}

ClockPlan PlanOf(const std::vector<ClockState>& states, std::mt19937& pick)
{
    const auto running = [](const ClockState& s) {
        return static_cast<int>(std::count_if(s.hz.begin(), s.hz.end(), [](double hz) { return hz > 0; }));
    };
    constexpr std::size_t kBusClocks = 3;
    // How much slower `b` runs the clocks of `a`, and how many of them run slower.
    const bool pllRuns = std::any_of(states.begin(), states.end(), [](const ClockState& s) { return s.pllHz > 0; });
    const auto score = [&](const ClockState& a, const ClockState& b, int& slower) {
        std::array<int, 4> s{pllRuns && !(a.pllHz > 0) ? -1 : 0, 0, 0, running(a)};
        slower = 0;
        for (std::size_t k = 0; k < a.hz.size(); ++k) {
            const int change = a.hz[k] > 0 && Slower(a.hz[k], b.hz[k]) ? 1 : a.hz[k] > 0 && b.hz[k] > a.hz[k] ? -1 : 0;
            s[k < kBusClocks ? 1 : 2] += change;
            slower += change > 0;
        }
        return s;
    };
    ClockPlan plan;
    std::array<int, 4> best{-1000, -1000, -1000, -1000};
    for (const ClockState& a : states) {
        for (const ClockState& b : states) {
            int slower = 0;
            const std::array<int, 4> s = score(a, b, slower);
            if (!a.hz.empty() && a.hz[0] > 0 && b.hz[0] > 0 && slower > 0 && s > best) {
                best = s;
                plan.fast = a;
                plan.slow = plan.alsoSlow = b;
                plan.slower = slower;
            }
        }
    }
    if (plan.slower == 0)
        return plan;
    // The other slower one: the most clocks slower at another rate than the first, bus clocks first.
    std::array<int, 4> other{0, 0, 0, 0};
    for (const ClockState& b : states) {
        int slower = 0;
        const std::array<int, 4> s = score(plan.fast, b, slower);
        std::array<int, 4> key{0, 0, s[1], s[2]};
        for (std::size_t k = 0; k < b.hz.size(); ++k)
            key[k < kBusClocks ? 0 : 1] += Slower(plan.fast.hz[k], b.hz[k]) && b.hz[k] != plan.slow.hz[k];
        if (b.hz[0] > 0 && key[0] + key[1] > 0 && key > other) {
            other = key;
            plan.alsoSlow = b;
        }
    }
    std::vector<const ClockState*> others;
    for (const bool pllOnly : {true, false})
        for (const ClockState& c : states)
            if (c.hz[0] > 0 && c.hz != plan.fast.hz && (!pllOnly || (c.pllHz > 0 && plan.fast.pllHz > 0)))
                others.push_back(&c);
    for (std::size_t n = 0; n < 3 && n < others.size(); ++n) {
        // The first ones where the PLL runs, each at another output than those before.
        std::size_t k = n + pick() % (others.size() - n);
        for (std::size_t j = n; j < others.size(); ++j)
            if (others[j]->pllHz > 0 && std::none_of(plan.others.begin(), plan.others.end(), [&](const ClockState& o) { return o.pllHz == others[j]->pllHz; })) {
                k = j;
                break;
            }
        std::swap(others[n], others[k]);
        plan.others.push_back(*others[n]);
    }
    int stops = -1;
    for (const ClockState& c : states) {
        int n = c.hz[0] == 0 ? static_cast<int>(c.hz.size()) : 0;
        for (std::size_t k = 0; k < c.hz.size(); ++k)
            n += plan.fast.hz[k] > 0 && c.hz[k] == 0;
        if (n > stops) {
            stops = n;
            plan.stopped = c;
        }
    }
    return plan;
}

// The plan of a walk of `steps` changes, walked on (up to three times as far again) while it
// found no slower running clock: some clocks reach a slower one only through a few choices made
// together.
ClockPlan PlanClocks(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick, int steps)
{
    Select(dev, grid, "Clock", kQuiet);
    std::vector<ClockState> states{StateOf(dev, grid)};
    if (states.back().hz.empty())
        return {};
    WalkClock(dev, grid, pick, steps, states);
    ClockPlan plan = PlanOf(states, pick);
    for (int more = 0; more < 3 && plan.slower == 0; ++more) {
        WalkClock(dev, grid, pick, steps, states);
        plan = PlanOf(states, pick);
    }
    return plan;
}

// The choices of `to` that differ from `from`, for a failure's report.
std::string ClockChange(const ClockState& from, const ClockState& to)
{
    std::string text;
    for (std::size_t k = 0; k < to.choices.size() && k < from.choices.size(); ++k)
        if (to.choices[k].second != from.choices[k].second)
            text += "  " + to.choices[k].first.group + " / " + to.choices[k].first.name + " = " + to.choices[k].second + "\n";
    return text;
}

// ---- Typing ----------------------------------------------------------------------------------------

// One number item of a peripheral's page and what it showed when given the least and the most it
// takes, at the slow clock [0] and the running one [1].
struct Probe {
    std::optional<double> low[2], high[2];
    bool whole = true;
};

std::string Key(const std::string& entry, const ItemRef& item) { return entry + " / " + item.group + " / " + item.name; }

// Each number item of every peripheral's page given the least and then the most it takes; what
// it showed each time is noted in probes[key].`at`.
void ProbeItems(CDev_Parent& dev, PropertyGrid& grid, std::map<std::string, Probe>& probes, int at,
                const std::function<void(const std::string&, const ItemRef&, const Reach&)>& then = {})
{
    for (const std::string& entry : PeripheralEntries(dev)) {
        Select(dev, grid, entry, kQuiet);
        for (const ItemRef& item : ItemsOf(grid, PropertyKind::Text)) {
            const Property* p = Find(grid, item);
            const std::optional<Reach> takes = p ? ReachOf(*p) : std::nullopt;
            if (!takes)
                continue;
            Probe& probe = probes[Key(entry, item)];
            const auto shows = [&](double value, std::optional<double>& noted) {
                if (!Edit(dev, grid, item.group, item.name, Decimal(value), kQuiet))
                    return std::string();
                const std::string shown = Value(grid, item.group, item.name);
                noted = Number(shown);
                probe.whole = probe.whole && (!noted || shown.find('.') == std::string::npos);
                return shown;
            };
            // The most first; a least the item leaves as it was (a rate below 1) is tried again with 1.
            const std::string most = shows(takes->high, probe.high[at]);
            if (shows(takes->low, probe.low[at]) == most && takes->low < 1 && takes->high >= 1)
                shows(1, probe.low[at]);
            if (then)
                then(entry, item, *takes);
        }
    }
}

// A number inside what the item reached at both clocks, away from the ends where a fit holds
// it; a whole number it takes (up to 255) for an item that showed no decimal number.
double Draw(const Probe& probe, const Reach& takes, std::mt19937& pick)
{
    std::optional<double> low, high;
    for (int at = 0; at < 2; ++at) {
        if (probe.low[at] && probe.high[at]) {
            low = std::max(low.value_or(*probe.low[at]), *probe.low[at]);
            high = std::min(high.value_or(*probe.high[at]), *probe.high[at]);
        }
    }
    if (!low) {
        const double least = std::ceil(takes.low), most = std::max(least, std::min(takes.high, 255.0));
        return least + static_cast<double>(pick() % static_cast<std::uint32_t>(most - least + 1));
    }
    if (*high < *low)  // no time or rate both reach: one between
        std::swap(low, high);
    std::uniform_real_distribution<double> inner(0.1, 0.9);
    if (probe.whole)
        return std::round(*low + inner(pick) * (*high - *low));
    const double floor = std::max(*low, std::min(*high, 0.001));
    if (floor > 0 && *high > floor)
        return floor * std::pow(*high / floor, inner(pick));
    return *low + inner(pick) * (*high - *low);
}

// A random choice for about a third of every peripheral page's choices; an entry's choices are
// taken back where they leave an item of its page "-" that was not (an external clock source
// fits no time), so that no kind's fits drop out of the comparison.
void PickChoices(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick)
{
    const auto numbers = [&] {
        std::vector<bool> shown;
        for (const ItemRef& item : ItemsOf(grid, PropertyKind::Text))
            shown.push_back(Value(grid, item.group, item.name) != "-");
        return shown;
    };
    for (const std::string& entry : PeripheralEntries(dev)) {
        Select(dev, grid, entry, kQuiet);
        const std::vector<bool> before = numbers();
        std::vector<std::pair<ItemRef, std::string>> was;
        for (const ItemRef& item : ItemsOf(grid, PropertyKind::Choice)) {
            const Property* p = Find(grid, item);
            if (p && p->optionCount() > 0 && pick() % 3 == 0) {
                was.push_back({item, p->valueText()});
                Edit(dev, grid, item.group, item.name, p->option(static_cast<int>(pick() % p->optionCount())), kQuiet);
            }
        }
        const std::vector<bool> after = numbers();
        bool lost = after.size() < before.size();
        for (std::size_t k = 0; k < before.size() && k < after.size(); ++k)
            lost = lost || (before[k] && !after[k]);
        for (auto it = was.rbegin(); lost && it != was.rend(); ++it)
            Edit(dev, grid, it->first.group, it->first.name, it->second, kQuiet);
    }
}

// Every number of the Clock page (a crystal, a PLL output, a divisor) given one it takes, near
// what it shows where that is a number.
void TypeClockNumbers(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick)
{
    Select(dev, grid, "Clock", kQuiet);
    for (const ItemRef& item : ItemsOf(grid, PropertyKind::Text)) {
        const Property* p = Find(grid, item);
        const std::optional<Reach> takes = p ? ReachOf(*p) : std::nullopt;
        if (!takes)
            continue;
        Probe near;
        const std::optional<double> now = Number(p->valueText());
        if (now && *now > 0) {
            near.low[0] = *now / 2, near.high[0] = *now * 2;
            near.whole = false;  // a frequency no PLL setting makes exactly, as often as not
        }
        Edit(dev, grid, item.group, item.name, Decimal(Draw(near, *takes, pick)), kQuiet);
    }
}

// A number typed on a page: where, what it takes, what it reached, and the text typed.
struct TypedNumber {
    std::string entry;
    ItemRef item;
    Reach takes;
    Probe reach;
    std::string text;
};

// Each number of the Clock page that a fit holds to what the clock reaches (a PLL output) typed
// again inside what it reaches at the running clock; the others put back as they were.
std::vector<TypedNumber> TypeClockFits(CDev_Parent& dev, PropertyGrid& grid, std::mt19937& pick)
{
    std::vector<TypedNumber> fits;
    Select(dev, grid, "Clock", kQuiet);
    for (const ItemRef& item : ItemsOf(grid, PropertyKind::Text)) {
        const Property* p = Find(grid, item);
        const std::optional<Reach> takes = p ? ReachOf(*p) : std::nullopt;
        if (!takes)
            continue;
        const std::string was = p->valueText();
        const auto shows = [&](double value) {
            Edit(dev, grid, item.group, item.name, Decimal(value), kQuiet);
            return Number(Value(grid, item.group, item.name));
        };
        Probe reach;
        reach.whole = false;
        reach.high[1] = shows(takes->high);
        reach.low[1] = shows(takes->low);
        const bool held = reach.high[1] && reach.low[1] && *reach.low[1] < *reach.high[1] &&
                          std::fabs(*reach.high[1] - takes->high) > 1e-6 * takes->high;
        if (held)
            fits.push_back({"Clock", item, *takes, reach, Decimal(Draw(reach, *takes, pick))});
        Edit(dev, grid, item.group, item.name, held ? fits.back().text : was, kQuiet);
    }
    return fits;
}

// Each number typed again as `numbers` hold them, in their order.
void TypeAll(CDev_Parent& dev, PropertyGrid& grid, const std::vector<TypedNumber>& numbers)
{
    const std::string* selected = nullptr;
    for (const TypedNumber& n : numbers) {
        if (!selected || *selected != n.entry)
            Select(dev, grid, n.entry, kQuiet);
        selected = &n.entry;
        Edit(dev, grid, n.item.group, n.item.name, n.text, kQuiet);
    }
}

// What each number shows, or, with `texts`, shows once given texts[k] where that is a number.
std::vector<std::string> Shown(CDev_Parent& dev, PropertyGrid& grid, const std::vector<TypedNumber>& numbers,
                               const std::vector<std::string>* texts = nullptr)
{
    std::vector<std::string> shown;
    const std::string* selected = nullptr;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const TypedNumber& n = numbers[k];
        if (!selected || *selected != n.entry)
            Select(dev, grid, n.entry, kQuiet);
        selected = &n.entry;
        if (texts && Number((*texts)[k]))
            Edit(dev, grid, n.item.group, n.item.name, (*texts)[k], kQuiet);
        shown.push_back(Value(grid, n.item.group, n.item.name));
    }
    return shown;
}

// Which numbers a fit from the last result rather than from what was typed would move: what one
// shows at `fast`, given at `other`, shows there; given back at `fast`, that shows otherwise than
// it did. The numbers are typed again as they were, at `fast`.
std::vector<bool> Drifting(CDev_Parent& dev, PropertyGrid& grid, const std::vector<TypedNumber>& numbers,
                           const ClockState& fast, const ClockState& other)
{
    SetClock(dev, grid, fast);
    const std::vector<std::string> atFast = Shown(dev, grid, numbers);
    SetClock(dev, grid, other);
    const std::vector<std::string> atOther = Shown(dev, grid, numbers, &atFast);
    SetClock(dev, grid, fast);
    const std::vector<std::string> back = Shown(dev, grid, numbers, &atOther);
    TypeAll(dev, grid, numbers);
    std::vector<bool> drifts;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        drifts.push_back(Number(atFast[k]) && Number(atOther[k]) && back[k] != atFast[k]);
    return drifts;
}

// Whether what a typed number reaches moves with the clock alone: each given the least and the
// most it takes at `a` and at `b`, the page as typed around it (each typed again after), so
// that nothing but the clock differs between the two.
bool ReachesOtherwise(CDev_Parent& dev, PropertyGrid& grid, const std::vector<TypedNumber>& numbers,
                      const ClockState& a, const ClockState& b)
{
    std::vector<std::string> reached[2];
    for (int at = 0; at < 2; ++at) {
        SetClock(dev, grid, at == 0 ? a : b);
        const std::string* selected = nullptr;
        for (const TypedNumber& n : numbers) {
            if (!selected || *selected != n.entry)
                Select(dev, grid, n.entry, kQuiet);
            selected = &n.entry;
            for (const double end : {n.takes.high, n.takes.low}) {
                Edit(dev, grid, n.item.group, n.item.name, Decimal(end), kQuiet);
                reached[at].push_back(Value(grid, n.item.group, n.item.name));
            }
            Edit(dev, grid, n.item.group, n.item.name, n.text, kQuiet);
        }
    }
    return reached[0] != reached[1];
}

// Draws again, for a few rounds, each number that no clock of `others` would move from where
// `fast` fits it if the fits started from the last result: a number whose fit lands where the
// other clock's fit lands too hides such drift. Only the numbers `fitted` marks are tried; one
// that drifts at one clock is not tried at the next.
void MakeDriftShow(CDev_Parent& dev, PropertyGrid& grid, std::vector<TypedNumber>& numbers, const ClockState& fast,
                   const std::vector<ClockState>& others, std::mt19937& pick, int rounds,
                   const std::vector<bool>& fitted)
{
    std::vector<std::size_t> tried;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        if (fitted[k])
            tried.push_back(k);
    for (int round = 0; round < rounds && !tried.empty() && !others.empty(); ++round) {
        for (const ClockState& other : others) {
            const std::vector<bool> d = Drifting(dev, grid, numbers, fast, other);
            std::vector<std::size_t> still;
            for (const std::size_t k : tried)
                if (!d[k])
                    still.push_back(k);
            tried = still;
            if (tried.empty())
                return;
        }
        if (round + 1 == rounds)
            break;
        for (const std::size_t k : tried)
            numbers[k].text = Decimal(Draw(numbers[k].reach, numbers[k].takes, pick));
        SetClock(dev, grid, fast);
        TypeAll(dev, grid, numbers);
    }
}

// ---- What the user sees ------------------------------------------------------------------------------

// Every page and every function of Peri.c, by name, SystemClock.c, and the entries the checks
// note as not computable (which the closing question names).
struct Seen {
    std::map<std::string, std::string> parts;
    std::vector<std::string> notComputable;
};

Seen WhatTheUserSees(CDev_Parent& dev, PropertyGrid& grid)
{
    Seen seen;
    Select(dev, grid, "Clock");
    seen.parts["page Clock"] = PageText(grid);
    // A clock output that is off keeps the frequency it last had (TQ6B75x): not what the clock gives.
    const std::string clkoOff = "Clock out / CLKOEN = Disable\n";
    std::string& clock = seen.parts["page Clock"];
    if (clock.find(clkoOff) != std::string::npos) {
        const std::size_t at = clock.find("Clock out / CLKO(MHz) = ");
        if (at != std::string::npos)
            clock.erase(at, clock.find('\n', at) + 1 - at);
    }
    for (const std::string& entry : PeripheralEntries(dev)) {
        Select(dev, grid, entry);
        seen.parts["page " + entry] = PageText(grid);
    }
    seen.notComputable = dev.Noted(CDev_Parent::NoteReason::NotComputable);
    for (const std::string& entry : seen.notComputable)
        seen.parts["noted as not computable"] += entry + "\n";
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

// Whether the function a part names is the code of one of the entries ("TIMER30_PWM" writes
// Init_TIMER30, "FreeRunTimer" Init_FRT, "SPI" Init_SPI0).
bool CodeOf(const std::string& part, const std::vector<std::string>& entries)
{
    if (part.rfind("code ", 0) != 0)
        return false;
    const std::string name = part.substr(5);
    for (const std::string& n : entries) {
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

// The entry a part belongs to, as far as its name tells.
bool OfEntry(const std::string& part, const std::string& entry)
{
    return part == "page " + entry || CodeOf(part, {entry});
}

// The first line where the two texts differ.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t line = a.rfind('\n', at);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    return "before: " + a.substr(from, a.find('\n', at) - from) + "\nafter:  " + b.substr(from, b.find('\n', at) - from);
}

// ---- The devices -----------------------------------------------------------------------------------

struct SamplePart {
    std::string package;
    std::size_t index;
    std::string part;
};

std::vector<SamplePart> SampleParts()
{
    std::vector<SamplePart> devices;
    for (const std::string& package : SamplePackages()) {
        std::vector<std::unique_ptr<CDev_Parent>> inFile = LoadDevices(package);
        for (std::size_t k = 0; k < inFile.size(); ++k)
            devices.push_back({package, k, inFile[k]->partName});
    }
    std::sort(devices.begin(), devices.end(), [](const SamplePart& a, const SamplePart& b) { return a.part < b.part; });
    return devices;
}

std::unique_ptr<CDev_Parent> Fresh(const SamplePart& d)
{
    std::vector<std::unique_ptr<CDev_Parent>> devices = LoadDevices(d.package);
    std::unique_ptr<CDev_Parent> dev = std::move(devices.at(d.index));
    dev->BuildPeriList();
    for (peri_pin_struct& entry : dev->peris)
        entry.enabled = true;
    return dev;
}

class TypedNumbers : public ::testing::TestWithParam<SamplePart> {};

void PrintTo(const SamplePart& part, std::ostream* os) { *os << part.part; }

std::string PartName(const ::testing::TestParamInfo<SamplePart>& param) { return param.param.part; }

}  // namespace

// Numbers drawn from what each item reaches at both clocks, typed at the running clock; then the
// clock slower, stopped and running as before: every page, every generated function and the
// entries noted as not computable are as they were. The slower clock must change what some
// peripheral shows, or the walk found no clock change that tests anything. An entry whose own
// clock is stopped at the first clock carries the count its last fit left in its code (its page
// shows "Error"), so only its page is compared.
TEST_P(TypedNumbers, SurviveClockChangesAndBack)
{
    constexpr int kClockSteps = 200;
    const SamplePart& device = GetParam();
    const std::uint32_t seed = SweepSeed();
    const std::string where = device.part + " seed " + std::to_string(seed) + " (again: VANTRIX_TYPED_SEED=" +
                              std::to_string(seed) + " devices_tests --gtest_filter='SampleDevices/TypedNumbers.*/" +
                              device.part + "')";
    HeadlessContext ctx;
    auto dev = Fresh(device);
    MakeCurrentDevice(*dev);
    std::mt19937 pick(seed);

    PickChoices(*dev, ctx.grid, pick);
    TypeClockNumbers(*dev, ctx.grid, pick);
    const ClockPlan plan = PlanClocks(*dev, ctx.grid, pick, kClockSteps);
    ASSERT_GT(plan.slower, 0) << where << ": the walk over the Clock page found no slower running clock";

    SetClock(*dev, ctx.grid, plan.fast);
    std::vector<TypedNumber> clockFits = TypeClockFits(*dev, ctx.grid, pick);
    MakeDriftShow(*dev, ctx.grid, clockFits, plan.fast, plan.others, pick, 16, std::vector<bool>(clockFits.size(), true));
    std::map<std::string, Probe> probes;
    std::vector<TypedNumber> numbers;
    SetClock(*dev, ctx.grid, plan.slow);
    ProbeItems(*dev, ctx.grid, probes, 0);
    SetClock(*dev, ctx.grid, plan.fast);
    ProbeItems(*dev, ctx.grid, probes, 1, [&](const std::string& entry, const ItemRef& item, const Reach& takes) {
        const Probe& reach = probes[Key(entry, item)];
        const std::string text = Decimal(Draw(reach, takes, pick));
        if (Edit(*dev, ctx.grid, item.group, item.name, text, kQuiet))
            numbers.push_back({entry, item, takes, reach, text});
    });
    std::vector<ClockState> excursions{plan.slow, plan.alsoSlow};
    excursions.insert(excursions.end(), plan.others.begin(), plan.others.end());
    // Fitted: what a number reaches moves with the clock, or it shows other than was typed.
    std::vector<bool> fitted;
    const std::vector<std::string> shownNow = Shown(*dev, ctx.grid, numbers);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const Probe& r = numbers[k].reach;
        const std::optional<double> shown = Number(shownNow[k]), typedAs = Number(numbers[k].text);
        fitted.push_back(r.low[0] != r.low[1] || r.high[0] != r.high[1] ||
                         (shown && typedAs && std::fabs(*shown - *typedAs) > 1e-9 * std::fabs(*typedAs)));
    }
    MakeDriftShow(*dev, ctx.grid, numbers, plan.fast, excursions, pick, 4, fitted);
    // Those excursions left the Clock page's fits where they went: typed again.
    SetClock(*dev, ctx.grid, plan.fast);
    TypeAll(*dev, ctx.grid, clockFits);
    std::map<std::string, std::string> typed;
    for (const TypedNumber& n : numbers)
        typed[Key(n.entry, n.item)] = n.text;

    const Seen before = WhatTheUserSees(*dev, ctx.grid);
    SetClock(*dev, ctx.grid, plan.slow);
    const Seen slow = WhatTheUserSees(*dev, ctx.grid);
    SetClock(*dev, ctx.grid, plan.stopped);
    SetClock(*dev, ctx.grid, plan.fast);
    const Seen back = WhatTheUserSees(*dev, ctx.grid);
    SetClock(*dev, ctx.grid, plan.alsoSlow);
    SetClock(*dev, ctx.grid, plan.fast);
    const Seen backAgain = WhatTheUserSees(*dev, ctx.grid);
    std::vector<Seen> backFromOthers;
    for (const ClockState& other : plan.others) {
        SetClock(*dev, ctx.grid, other);
        SetClock(*dev, ctx.grid, plan.fast);
        backFromOthers.push_back(WhatTheUserSees(*dev, ctx.grid));
    }

    const auto text = [](const Seen& seen, const std::string& part) {
        const auto found = seen.parts.find(part);
        return found == seen.parts.end() ? std::string() : found->second;
    };
    // Every part as it was before, but the code of an entry not computable at the first clock.
    const auto expectAsBefore = [&](const Seen& after, const std::string& excursion, const ClockState& other) {
        for (const auto& [part, shown] : before.parts) {
            if (text(after, part) == shown || CodeOf(part, before.notComputable))
                continue;
            std::string typedThere;
            for (const auto& [key, value] : typed)
                if (OfEntry(part, key.substr(0, key.find(" / "))))
                    typedThere += "  " + key + " = " + value + "\n";
            ADD_FAILURE() << where << ": " << part << " shows otherwise after the clock changed to " << excursion
                          << " and back\n" << FirstDifference(shown, text(after, part)) << "\ntyped:\n" << typedThere
                          << "slower clock:\n" << ClockChange(plan.fast, plan.slow) << "stopped clock:\n"
                          << ClockChange(plan.fast, plan.stopped) << "other slower clock:\n"
                          << ClockChange(plan.fast, plan.alsoSlow) << "other running clock:\n"
                          << ClockChange(plan.fast, other);
        }
    };
    expectAsBefore(back, "a slower one, to a stopped one", plan.alsoSlow);
    expectAsBefore(backAgain, "another slower one", plan.alsoSlow);
    for (std::size_t k = 0; k < backFromOthers.size(); ++k)
        expectAsBefore(backFromOthers[k], "another running one", plan.others[k]);
    // Where a number typed reaches otherwise at the two clocks, the slower one shows some
    // peripheral otherwise. (What the first probes reached differs with the numbers typed
    // before them on their pages too, a divisor among them: each is given its ends again here,
    // the page as typed, at both clocks.)
    bool moved = false;
    for (const auto& [part, shown] : before.parts)
        moved = moved || (part != "page Clock" && part != "code SystemClock.c" && text(slow, part) != shown);
    EXPECT_TRUE(moved || !ReachesOtherwise(*dev, ctx.grid, numbers, plan.fast, plan.slow))
        << where << ": the slower clock changed nothing a peripheral shows\n" << ClockChange(plan.fast, plan.slow);
}

INSTANTIATE_TEST_SUITE_P(SampleDevices, TypedNumbers, ::testing::ValuesIn(SampleParts()), PartName);
