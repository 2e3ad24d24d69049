// Every device of the sample database: what the user typed is marked at the edit, whatever the
// value (the page's own default included), the project data file keeps the mark, and a device
// nobody typed into has none.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EditAcceptance.h"
#include "SamplePageStates.h"
#include "TableDrivenFixture.h"
#include "frame/FamilyFrame.h"

using namespace tdtest;

namespace {

struct TypedItem {
    std::string entry, group, name;
};

std::string Where(const FamilyFrame& dev, const TypedItem& t)
{
    return dev.partName + " " + t.entry + ": " + t.group + " / " + t.name;
}

}  // namespace

// Each time, rate, frequency and share of every page is typed as the page shows it (what a new
// project holds, a default for most): every one is typed then, and again once the project is
// saved, set back to its defaults and opened.
TEST(EveryFamily, WhatWasTypedIsMarkedWhateverTheValueAndKeptByTheDataFile)
{
    HeadlessContext ctx;
    TempDir dir;
    int typed = 0;
    EachSampleDevice([&](FamilyFrame& dev) {
        std::vector<TypedItem> items;
        for (const peri_pin_struct& entry : dev.peris) {
            Select(dev, ctx.grid, entry.name, Checks::Skip);
            std::vector<std::pair<std::string, std::string>> onPage;
            EachItem(ctx.grid, [&](const Property& item) {
                const std::optional<ItemSpec> spec =
                    item.enabled() ? dev.DeclaredItem(entry.name, item.parentName(), item.name()) : std::nullopt;
                if (spec && IsJudged(spec->quantity))
                    onPage.emplace_back(item.parentName(), item.name());
            });
            for (const auto& [group, name] : onPage) {
                const TypedItem t{entry.name, group, name};
                EXPECT_FALSE(dev.Typed(t.entry, t.group, t.name)) << Where(dev, t) << ": typed before any edit";
                const Property* item = ctx.grid.findItem(group, name);
                if (!item || !item->enabled())
                    continue;
                // What the page shows, typed back as it stands (a value the item refuses, "Error", is no edit).
                const std::string shown = item->valueText();
                if (!EditRefusal(*item, shown).empty())
                    continue;
                Edit(dev, ctx.grid, group, name, shown, Checks::Skip);
                EXPECT_TRUE(dev.Typed(t.entry, t.group, t.name)) << Where(dev, t) << " \"" << shown << "\" not marked";
                items.push_back(t);
            }
        }
        typed += static_cast<int>(items.size());
        g_strVdaPath = dir / (dev.partName + ".vda");
        ASSERT_TRUE(dev.SaveDeviceSettings());
        dev.ResetDefaults();
        for (const TypedItem& t : items)
            EXPECT_FALSE(dev.Typed(t.entry, t.group, t.name)) << Where(dev, t) << ": typed after the defaults";
        ASSERT_TRUE(dev.LoadDeviceSettings());
        for (const TypedItem& t : items)
            EXPECT_TRUE(dev.Typed(t.entry, t.group, t.name)) << Where(dev, t) << ": not typed after the open";
    });
    EXPECT_GT(typed, 0);
}
