// Every device of the sample database, whatever its family: each entry of its peripheral list
// opens a page with items, and a project with every entry enabled recomputes and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "EditAcceptance.h"
#include "StatedRange.h"
#include "SamplePageStates.h"
#include "TableDrivenFixture.h"

using namespace tdtest;

TEST(EveryFamily, EachEntryOfEachSampleDeviceOpensAPageWithItems)
{
    HeadlessContext ctx;
    const std::vector<std::string> packages = SamplePackages();
    ASSERT_FALSE(packages.empty());
    for (const std::string& package : packages) {
        for (auto& dev : LoadDevices(package)) {
            ASSERT_NE(dev, nullptr) << package;
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            ASSERT_FALSE(dev->peris.empty()) << dev->partName;
            for (peri_pin_struct& entry : dev->peris)
                entry.enabled = true;
            for (const peri_pin_struct& entry : dev->peris) {
                Select(*dev, ctx.grid, entry.name);
                EXPECT_GT(ctx.grid.topLevelCount(), 0) << dev->partName << " " << entry.name;
            }
        }
    }
}

namespace {

// Every device of the sample database, current, with every entry enabled; `visit` is given each
// entry with its page selected.
void EachSamplePage(HeadlessContext& ctx, const std::function<void(CDev_Parent&, const std::string&)>& visit)
{
    EachSampleDevice([&](FamilyFrame& dev) {
        for (const peri_pin_struct& entry : dev.peris) {
            Select(dev, ctx.grid, entry.name);
            visit(dev, entry.name);
        }
    });
}

// The PLL output's help is the crystal's; its own range is the PLL's, which the search holds.
bool HelpWrittenForAnotherItem(const Property& item)
{
    return EqualsNoCase(item.name(), "ouput (MHz)") || EqualsNoCase(item.name(), "Output (MHz)");
}

} // namespace

namespace {

// The bounds a refusal names ("... from 1 to 4096.", "from 0 to FFE" for a hexadecimal item,
// "from 2 to 16MHz", "above 0 up to 16MHz"), as the texts to type; empty when it names none.
struct Bounds {
    std::string low, high;
    bool lowTaken;  // false: "above"
};
std::optional<Bounds> NamedBounds(const std::string& refusal)
{
    // A bound ends before the sentence's full stop.
    static const std::regex kBounds(
        R"((from|above) ([0-9A-Fa-f]+(?:\.[0-9A-Fa-f]+)?) (?:up )?to ([0-9A-Fa-f]+(?:\.[0-9A-Fa-f]+)?))");
    std::smatch m;
    if (!std::regex_search(refusal, m, kBounds))
        return std::nullopt;
    return Bounds{m[2].str(), m[3].str(), m[1] == "from"};
}

// The text one step past a bound, in the base the refusal names.
std::string Beyond(const std::string& bound, bool hex, int step)
{
    const long long value = std::stoll(bound, nullptr, hex ? 16 : 10) + step;
    return hex ? Sprintf("%llX", value) : Sprintf("%lld", value);
}

}  // namespace

// A number item that states a range (in its help, or in its name) refuses a typed number past
// the end of what it takes, on every page of every sample device, and says what it takes: the
// bounds its message names are taken, one past either is refused. What it takes is the stated
// range, or the field's own range where the item has one (which may hold more or less).
TEST(EveryFamily, AnItemThatStatesItsRangeRefusesANumberOutsideWhatItTakes)
{
    HeadlessContext ctx;
    int items = 0;
    EachSamplePage(ctx, [&](CDev_Parent& dev, const std::string& entry) {
        EachItem(ctx.grid, [&](const Property& item) {
            std::optional<StatedRange> range = StatedRangeOf(item.description());
            if (!range)
                range = StatedRangeOf(item.name());
            if (item.kind() != PropertyKind::Text || !item.enabled() || !range || HelpWrittenForAnotherItem(item))
                return;
            ++items;
            const std::string where = dev.partName + " " + entry + " " + item.name();
            // Past the stated end, further until the item refuses.
            std::string refusal;
            for (double past = std::floor(range->high) + 1; refusal.empty() && past < 1e10; past = past * 16 + 15)
                refusal = EditRefusal(item, Sprintf("%.0f", past));
            const auto bounds = NamedBounds(refusal);
            ASSERT_TRUE(bounds) << where << ": " << refusal;
            const bool hex = refusal.find("hexadecimal") != std::string::npos;
            const bool whole = hex || refusal.find("whole number") != std::string::npos;
            EXPECT_EQ(EditRefusal(item, bounds->low).empty(), bounds->lowTaken) << where << " = " << bounds->low;
            EXPECT_EQ(EditRefusal(item, bounds->high), "") << where << " = " << bounds->high;
            if (!whole) {
                EXPECT_EQ(EditRefusal(item, Sprintf("%g", std::stod(bounds->high) + 1)), refusal) << where;
                return;
            }
            EXPECT_EQ(EditRefusal(item, Beyond(bounds->high, hex, 1)), refusal) << where;
            if (bounds->low != "0") {
                EXPECT_EQ(EditRefusal(item, Beyond(bounds->low, hex, -1)), refusal) << where;
            }
        });
    });
    EXPECT_GT(items, 0);
}

namespace {

// The shown value of a number item as a number; nothing for a text that shows no value ("Stop",
// "Error").
std::optional<double> ShownNumber(const Property& item)
{
    double number = 0;
    if (item.kind() != PropertyKind::Text || !item.enabled() || !ScanDouble(item.valueText(), number))
        return std::nullopt;
    return number;
}

// Every enabled number item of the page with its group, by name (a page rebuilt by an edit
// makes new items).
std::vector<std::pair<std::string, std::string>> NumberItems(const PropertyGrid& grid)
{
    std::vector<std::pair<std::string, std::string>> items;
    EachItem(grid, [&](const Property& item) {
        if (ShownNumber(item))
            items.emplace_back(item.parentName(), item.name());
    });
    return items;
}

}  // namespace

// A number item refuses no value its page keeps as typed: typed anyway, a value the grid refuses
// is one the page would hold to another (a divisor of 0 stored as 1) or leave. Tried with the
// value each item shows, after another value the item takes, on every page of every sample
// device as a new project has it and after choices picked at random, which make the pages show
// the values they write themselves. Only the pages are read: the edits skip the checks.
TEST(EveryFamily, AnItemRefusesNoValueItsPageKeeps)
{
    HeadlessContext ctx;
    const auto shownText = [&](const std::string& group, const std::string& name) {
        const Property* item = ctx.grid.findItem(group, name);
        return item ? item->valueText() : std::string();
    };
    const auto tryShownValues = [&](CDev_Parent& dev, const std::string& where) {
        for (const auto& [group, name] : NumberItems(ctx.grid)) {
            const Property* item = ctx.grid.findItem(group, name);
            if (!item || !ShownNumber(*item) || EditRefusal(*item, item->valueText()).empty())
                continue;
            const std::string shown = item->valueText();
            // Another value first, so that the page shows whether it keeps the refused one.
            bool moved = false;
            for (const char* other : {"1", "2", "3", "10", "100", "1000"}) {
                const Property* now = ctx.grid.findItem(group, name);
                if (!now || !EditRefusal(*now, other).empty())
                    continue;
                Edit(dev, ctx.grid, group, name, other, Checks::Skip);
                if ((moved = shownText(group, name) != shown))
                    break;
            }
            if (!moved)
                continue;
            Edit(dev, ctx.grid, group, name, shown, Checks::Skip);
            EXPECT_NE(shownText(group, name), shown) << where << ": " << name << " refuses " << shown << ", which the page keeps";
        }
    };
    EachPageState(ctx, 12, 75, [&](FamilyFrame& dev, const std::string&, const std::string& where) {
        tryShownValues(dev, where);
    });
}
