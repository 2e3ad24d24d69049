// Quadrature encoder of CDev_TQ8D406: its page, its silent check and the Init_QEI functions with
// their handlers against golden files written by hand.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"

using namespace tdtest;
using namespace timingtest;

TEST(TableDrivenQei, PageFieldsStoreTheirWordsWithinTheirRanges)
{
    HeadlessContext ctx;
    struct Case {
        const char* group;
        const char* item;
        const char* text;
        int word;
        std::uint32_t stored;
    };
    const Case cases[] = {
        {"Position compare reg.", "QEICMP0", "2147483646", 5, 2147483646},
        {"Position compare reg.", "QEICMP0", "2147483647", 5, 0},
        {"Position compare reg.", "QEICMP2", "77", 7, 77},
        {"Interrupt reg.", "ENCLKEN", "Enable", 15, 1u << 3},
        {"Interrupt reg.", "POS2EN", "Enable", 15, 1u << 6},
        {"Modec reg.", "QDVEL", "Enable", 0, 1u << 7},
        {"Interrupt reg.", "Intr. Priority", "Level-5", 18, 5},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice("TQ8D40x");
        Select(*dev, ctx.grid, "QEI1");
        ASSERT_TRUE(Edit(*dev, ctx.grid, c.group, c.item, c.text)) << c.item;
        EXPECT_EQ(Family(*dev).Block("QEI", 1)->word[c.word], c.stored) << c.item << " " << c.text;
    }
}

TEST(TableDrivenQei, CheckReportsNothingEvenForDuplicatedPins)
{
    HeadlessContext ctx;
    auto dev = SampleDevice("dev_TQ8D40x", "TQ8D40x");
    ASSERT_NE(dev, nullptr);
    Enable(*dev, "QEI0");
    ASSERT_TRUE(dev->SelectPinFunc(12, "QEI0_UPDN"));
    dev->Pin(1)->names = "QEI0_UPDN";
    ASSERT_TRUE(dev->SelectPinFunc(1, "QEI0_UPDN"));
    dev->RunChecks();
    for (const std::string& line : ctx.output.lines)
        EXPECT_EQ(line.find("QEI"), std::string::npos) << line;
    EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri("QEI0"))].errTarget, -1);
}

TEST(TableDrivenQei, DefaultEncoderAndOneWithAPositionCompareAndClockEvents)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    Enable(*dev, "QEI0");
    Enable(*dev, "QEI1");
    Select(*dev, ctx.grid, "QEI1");
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Modec reg.", "DIRPC", "Enable"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Position compare reg.", "QEICMP1", "1000"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Position compare reg.", "QEICMP2", "2000"));  // its compare stays off
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Interrupt reg.", "POS1EN", "Enable"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Interrupt reg.", "ENCLKEN", "Enable"));
    ASSERT_TRUE(Edit(*dev, ctx.grid, "Interrupt reg.", "Intr. Priority", "Level-5"));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_QEI0", "Qei_TQ8D406.c", "Qei_TQ8D406.h");
    EXPECT_EQ(InitCalls(dir), "\tInit_QEI0();\n\tInit_QEI1();\n}\n\n");
}
