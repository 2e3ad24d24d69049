// The clock output of the PLL families (TQ6B60x, TQ6B65x, TQ6B70x) in the project data file: set
// on the Clock page, saved on the clock line and there at the next open, so the generation after
// it writes the clock output; a clock line of an older build opens with the defaults, and a
// damaged or short one changes nothing of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PllKindsFixture.h"

using namespace pllkinds;

namespace {

// The line SystemClock_Config writes for a clock output ENABLE at 1/4 (divider index 1).
const char* ClkoLine(Fam f)
{
    return f == Fam::B70 ? "\tSCU_SetCOR(1, ENABLE);\t// enable CLKO" : "\tHAL_SCU_ClockOutput(1, ENABLE);\t// enable CLKO";
}

bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

TEST(PllClockOutput, SetOnTheClockPageIsThereAtTheNextOpen)
{
    for (Fam family : kFamilies) {
        SCOPED_TRACE(NameOf(family));
        HeadlessContext ctx;
        FileSession files;
        auto dev = Sample(family);
        dev->SetContext(&files.ctx);
        UsePin(*dev, "CLKO");
        Select(*dev, ctx.grid, "Clock");
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Enable", "ENABLE"));
        ASSERT_TRUE(Edit(*dev, ctx.grid, "Clock Output", "CLKO Divider", "1/4"));
        ASSERT_TRUE(dev->SaveDeviceSettings());
        const std::vector<std::string> clockLine = LinesOf(ReadFileBytes(files.ctx.projectFile), 'c');
        ASSERT_EQ(clockLine.size(), 1u);
        EXPECT_EQ(clockLine[0].substr(clockLine[0].size() - 4), " 1 1");

        auto back = Sample(family);
        back->SetContext(&files.ctx);
        ASSERT_TRUE(back->LoadDeviceSettings());
        Select(*back, ctx.grid, "Clock");
        EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO Enable"), "ENABLE");
        EXPECT_EQ(Value(ctx.grid, "Clock Output", "CLKO Divider"), "1/4");
        EXPECT_TRUE(Holds(SystemClockLines(Pll(*back)), ClkoLine(family)));
    }
}

// Each line loaded into a device whose clock output is ENABLE at 1/12 (divider index 5).
TEST(PllClockOutput, ClockLinesOfOlderBuildsAndDamagedOnes)
{
    struct Case {
        const char* what;
        const char* lines;
        int enable, divider;
    };
    const Case cases[] = {
        {"a line of an older build: the defaults", "c 1 0 0 0 8000000.000000 0.000000\n", 0, 0},
        {"both numbers", "c 1 0 0 0 8000000.000000 0.000000 1 3\n", 1, 3},
        {"the last divider", "c 1 0 0 0 8000000.000000 0.000000 0 15\n", 0, 15},
        {"one number only", "c 1 0 0 0 8000000.000000 0.000000 1\n", 0, 0},
        {"an enable past its choices", "c 1 0 0 0 8000000.000000 0.000000 2 3\n", 0, 0},
        {"a divider past its choices", "c 1 0 0 0 8000000.000000 0.000000 1 16\n", 0, 0},
        {"a negative divider", "c 1 0 0 0 8000000.000000 0.000000 1 -1\n", 0, 0},
        {"a word for the divider", "c 1 0 0 0 8000000.000000 0.000000 1 x\n", 0, 0},
        {"a line cut short: as it was", "c 1 0 0 0 8000000.000000\n", 1, 5},
        {"a word in the settings: as it was", "c 1 six 0 0 8000000.000000 0.000000 1 3\n", 1, 5},
        {"no clock line: as it was", "- 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1 1 1 1 1 1\n", 1, 5},
    };
    for (Fam family : kFamilies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(family)) + ": " + c.what);
            HeadlessContext ctx;
            auto dev = Sample(family);
            Pll(*dev).clkoEnable = 1;
            Pll(*dev).clkoDiv = 5;
            LoadText(*dev, std::string("ProjectPath x\n") + c.lines);
            EXPECT_EQ(Pll(*dev).clkoEnable, c.enable);
            EXPECT_EQ(Pll(*dev).clkoDiv, c.divider);
        }
    }
}
