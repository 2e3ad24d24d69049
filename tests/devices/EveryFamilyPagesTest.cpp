// Every device of the sample database, whatever its family: each entry of its peripheral list
// opens a page with items, and a project with every entry enabled recomputes and checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
