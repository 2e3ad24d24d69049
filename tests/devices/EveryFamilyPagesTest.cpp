// Every device of the sample database, whatever its family: each entry of its peripheral list
// opens a page with items, and a project with every entry enabled recomputes and checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "EditAcceptance.h"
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

// The PLL output's help is the crystal's; its own range is the PLL's, which the search holds.
bool HelpWrittenForAnotherItem(const Property& item)
{
    return EqualsNoCase(item.name(), "ouput (MHz)") || EqualsNoCase(item.name(), "Output (MHz)");
}

} // namespace

// A number item whose help states its range refuses a typed number past either end, on every
// page of every sample device, and says the range it takes.
TEST(EveryFamily, AnItemWhoseHelpStatesItsRangeRefusesANumberOutsideIt)
{
    HeadlessContext ctx;
    int items = 0;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            for (peri_pin_struct& entry : dev->peris)
                entry.enabled = true;
            for (const peri_pin_struct& entry : dev->peris) {
                Select(*dev, ctx.grid, entry.name);
                EachItem(ctx.grid, [&](const Property& item) {
                    const std::optional<StatedRange> range = StatedRangeOf(item.description());
                    if (item.kind() != PropertyKind::Text || !item.enabled() || !range || HelpWrittenForAnotherItem(item))
                        return;
                    ++items;
                    const std::string where = dev->partName + " " + entry.name + " " + item.name();
                    const std::string above = Sprintf("%.0f", std::floor(range->high) + 1);
                    EXPECT_NE(EditRefusal(item, above).find(" to "), std::string::npos) << where << " = " << above;
                    if (range->low >= 1) {
                        const std::string below = Sprintf("%.0f", std::ceil(range->low) - 1);
                        EXPECT_NE(EditRefusal(item, below).find(" to "), std::string::npos) << where << " = " << below;
                    }
                });
            }
        }
    }
    EXPECT_GT(items, 0);
}
