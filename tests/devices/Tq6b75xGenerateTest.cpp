// TQ6B75x: the generated files of a new project and of a configured clock, compared with
// golden files written by hand, and a generation whose files cannot be made.
#include <gtest/gtest.h>

#include "Tq6b75xFixture.h"

using namespace b75test;
using namespace tq6b75;

namespace {

std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6b75/" + name;
}

std::string Generated(const TempDir& dir, const std::string& name)
{
    return dir.path() + "/Source/Main/" + name;
}

void ExpectGolden(const TempDir& dir, const char* systemClock)
{
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Init.c"), Golden("Init.c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.c"), Golden("Peri.c")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "Peri.h"), Golden("Peri.h")));
    EXPECT_TRUE(FileMatchesGolden(Generated(dir, "SystemClock.c"), Golden(systemClock)));
}

}  // namespace

TEST(Tq6b75xGenerate, NewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b75();
    // Entries whose kinds have no code tables yet write no Init_ function.
    for (const char* entry : {"WDT", "ADC", "TIMER10", "USART10", "I2C1", "OPTION"})
        Enable(*dev, entry);
    dev->RecalcDerived();
    ASSERT_TRUE(dev->GenerateCode(dev.get(), dir.path()));
    EXPECT_FALSE(dev->AnyCodeFileOpen());
    ExpectGolden(dir, "SystemClock_new.c");
}

TEST(Tq6b75xGenerate, ConfiguredClock)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SampleTq6b75();
    CDev_TQ6B75x& d = *dev;
    Pll48FromHse(d);
    struct Field {
        int id;
        std::uint32_t value;
    };
    for (const Field& f : {Field{kHsicon, 2}, {kLsecon, 5}, {kClkoen, 1}, {kClkodiv, 3},
                           {kText1csel, 4}, {kText1div, 0x10}, {kStcsel, 2}, {kStdiv, 0xff},
                           {kText3csel, 5}, {kText3div, 1}, {kText20csel, 1}, {kText20div, 0x20},
                           {kWdtcsel, 1}, {kWdtdiv, 0x7f}, {kLsi40k, 1},
                           {kPd0csel, 3}, {kPd0div, 8},
                           {kUsbcsel, 2}, {kRtccsel, 1}, {kRtcdiv, 0x20}, {kTsrefclkSel, 2}, {kTssenseclkSel, 2},
                           {kText21csel, 3}, {kText21div, 10}, {kText40csel, 5}, {kText40div, 2}})
        SetClock(d, f.id, f.value);
    d.RecalcDerived();
    ASSERT_DOUBLE_EQ(d.mclkFreq, 48e6);
    ASSERT_TRUE(d.GenerateCode(&d, dir.path()));
    ExpectGolden(dir, "SystemClock_set.c");
}

TEST(Tq6b75xGenerate, FilesThatCannotBeMadeFailTheGeneration)
{
    HeadlessContext ctx;
    TempDir dir;
    WriteFileBytes(dir / "Source", "a file where the folder belongs");
    auto dev = SampleTq6b75();
    EXPECT_FALSE(dev->GenerateCode(dev.get(), dir.path()));
    EXPECT_FALSE(dev->AnyCodeFileOpen());
}
