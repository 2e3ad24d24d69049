// Quadrature encoder of CDev_TQ8D406: its page, its silent check and the Init_QEI functions with
// their handlers against golden files written by hand.
#include <gtest/gtest.h>

#include "TimingKindsSupport.h"

using namespace tdtest;
using namespace timingtest;

// Each row names the family, the entry, the edit as group, item and text, then the block, its
// index, the word and the value expected there. 2147483647 is one above the top of the QEICMP0
// range, so it is refused and the word keeps its 0, while 2147483646 is stored.
TEST(TableDrivenQei, PageFieldsStoreTheirWordsWithinTheirRanges)
{
    HeadlessContext ctx;
    const StoredWord cases[] = {
        {"TQ8D40x", "QEI1", {"Position compare reg.", "QEICMP0", "2147483646"}, "QEI", 1, 5, 2147483646},
        {"TQ8D40x", "QEI1", {"Position compare reg.", "QEICMP0", "2147483647"}, "QEI", 1, 5, 0},
        {"TQ8D40x", "QEI1", {"Position compare reg.", "QEICMP2", "77"}, "QEI", 1, 7, 77},
        {"TQ8D40x", "QEI1", {"Interrupt reg.", "ENCLKEN", "Enable"}, "QEI", 1, 15, 1u << 3},
        {"TQ8D40x", "QEI1", {"Interrupt reg.", "POS2EN", "Enable"}, "QEI", 1, 15, 1u << 6},
        {"TQ8D40x", "QEI0", {"Modec reg.", "QDVEL", "Enable"}, "QEI", 0, 0, 1u << 7},
        {"TQ8D40x", "QEI0", {"Interrupt reg.", "Intr. Priority", "Level-5"}, "QEI", 0, 18, 5},
    };
    ExpectStoredWords(ctx.grid, cases);
}

// Puts one encoder signal on two pins, the situation that the timer check reports for T2IO, and
// expects no line about QEI and no blamed entry.
TEST(TableDrivenQei, CheckReportsNothingEvenForDuplicatedPins)
{
    HeadlessContext ctx;
    auto dev = SampleDevice("dev_TQ8D40x", "TQ8D40x");
    ASSERT_NE(dev, nullptr);
    Enable(*dev, "QEI0");
    ASSERT_TRUE(dev->SelectPinFunc(12, "QEI0_UPDN"));
    // Pin 1 gets QEI0_UPDN as its names first, so that the call below can select on it the
    // function pin 12 already carries.
    dev->Pin(1)->names = "QEI0_UPDN";
    ASSERT_TRUE(dev->SelectPinFunc(1, "QEI0_UPDN"));
    dev->RunChecks();
    for (const std::string& line : ctx.output.lines)
        EXPECT_EQ(line.find("QEI"), std::string::npos) << line;
    // -1 means that no entry is blamed.
    EXPECT_EQ(dev->peris[static_cast<std::size_t>(dev->FindPeri("QEI0"))].errTarget, -1);
}

// QEI0 stays at its defaults and QEI1 is edited, so the golden files cover the plain function and
// the one with handlers side by side.
TEST(TableDrivenQei, DefaultEncoderAndOneWithAPositionCompareAndClockEvents)
{
    HeadlessContext ctx;
    TempDir dir;
    auto dev = SmallDevice("TQ8D40x");
    Enable(*dev, "QEI0");
    Enable(*dev, "QEI1");
    ASSERT_TRUE(EditPage(*dev, ctx.grid, "QEI1",
                         {
                             {"Modec reg.", "DIRPC", "Enable"},
                             {"Position compare reg.", "QEICMP1", "1000"},
                             {"Position compare reg.", "QEICMP2", "2000"},  // its compare stays off
                             {"Interrupt reg.", "POS1EN", "Enable"},
                             {"Interrupt reg.", "ENCLKEN", "Enable"},
                             {"Interrupt reg.", "Intr. Priority", "Level-5"},
                         }));
    ASSERT_TRUE(GenerateInto(*dev, dir));
    ExpectInitGolden(dir, "Init_QEI0", "Qei_TQ8D406.c", "Qei_TQ8D406.h");
    // One call per enabled entry, in list order; the closing brace in the text shows that nothing
    // follows the last call.
    EXPECT_EQ(InitCalls(dir), "\tInit_QEI0();\n\tInit_QEI1();\n}\n\n");
}
