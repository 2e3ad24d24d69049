// TQ6H60x: the records of the project data file: their order, a round trip, and damaged lines.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "TQ6H60xFixture.h"

using namespace h60test;

namespace {

// Fills every block, selector and clock member with distinct values.
void Scramble(CDev_TQ6H60x& dev, std::uint32_t seed)
{
    // A linear congruential sequence that relies on the defined wrap of unsigned arithmetic at
    // 2^32. The same seed gives the same contents on every run, and each call advances the seed
    // for the next one.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (const BlockSpec& blockSpec : dev.Desc().blocks)
        for (RegImage& b : dev.Blocks(blockSpec.id))
            for (int i = 0; i < kRegWords; ++i) {
                b.word[i] = next();
                // Division by 7 mostly gives fractions without a finite binary form, so a value
                // survives the later byte comparison only if the file keeps all its bits.
                b.value[i] = static_cast<double>(next()) / 7.0;
            }
    // Sources stay within 0 to 5 and divisors within 0 to 8. The calls in the braces run from left
    // to right, so the contents are the same with every compiler.
    for (ClockItem& sel : dev.periClockSel)
        sel = ClockItem{static_cast<std::int32_t>(next() % 6), static_cast<std::int32_t>(next() % 9), next() / 3.0};
    for (double* hz : {&dev.lsiHz, &dev.hsiHz, &dev.hseHz, &dev.lseHz, &dev.spareHz0, &dev.pllOutHz, &dev.mclkHz,
                       &dev.spareHz1, &dev.spareHz2})
        *hz = static_cast<double>(next() % 1000000);  // whole numbers: "%lf" keeps them exactly
}

// Compares words and values of every block instance byte by byte, which is stricter than ==:
// rounding in the last bit of a double already counts as a difference.
bool SameBlocks(CDev_TQ6H60x& a, CDev_TQ6H60x& b)
{
    for (const BlockSpec& blockSpec : a.Desc().blocks)
        for (int i = 0; i < blockSpec.count; ++i)
            if (std::memcmp(a.Block(blockSpec.id, i), b.Block(blockSpec.id, i), sizeof(RegImage)) != 0)
                return false;
    return true;
}

}  // namespace

// Reduces the saved file to one character per line, plus the first three characters of block
// lines, so that the order of records can be compared without their contents.
TEST(TQ6H60xDataFile, RecordsInTheirOrder)
{
    HeadlessContext ctx;
    TempDir dir;
    // Saving and loading take no path argument; they work on this global, so it is set before
    // either call.
    g_strVdaPath = dir / "p.vda";
    auto dev = SampleDevice();
    dev->projectPath = "/work/p";
    dev->RecalcDerived();
    ASSERT_TRUE(dev->SaveDeviceSettings());
    std::string keys;
    std::vector<std::string> blockLines;
    for (const std::string& line : TextLines(ReadFileBytes(g_strVdaPath))) {
        // This test has to come first. "PORT" and "Project" lines also have a second character
        // that is no space and would otherwise be taken for block lines, which start with a key
        // and two digits, such as "B01".
        if (line.rfind("PORT", 0) == 0 || line[0] == '*' || line[0] == '>' || line.rfind("Project", 0) == 0)
            keys += line[0];
        else if (line.size() > 3 && line[1] != ' ')
            blockLines.push_back(line.substr(0, 3));
        else
            keys += line[0];
    }
    // The typed marks, paths, enables, pins, the clock line, the nine selectors.
    const std::string expectedKeys = ">P" + std::string(24, '*') + std::string(64, 'P') + "c012345678";
    EXPECT_EQ(keys, expectedKeys);
    // The two digits are the instance number, so instances of one block follow each other in
    // rising order.
    EXPECT_EQ(blockLines, (std::vector<std::string>{"k00", "A00", "B00", "B01", "C00", "C01", "C02", "C03", "D00", "D01",
                                                    "E00", "F00", "F01", "G00", "G01", "I00", "J00", "+00"}));
    const auto lines = TextLines(ReadFileBytes(g_strVdaPath));
    const auto clockLine = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'c'; });
    ASSERT_NE(clockLine, lines.end());
    // LSI, HSI, HSE, LSE, spare, PLL, MCLK, spare, spare after the first recomputation.
    EXPECT_EQ(*clockLine, "c 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 32000000.000000 "
                          "32000000.000000");
    // An untouched selector is written as its bytes in hex: two 32-bit integers and a double are
    // 16 bytes, hence 32 digits after the key and a space.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0 00000000000000000000000000000000"), lines.end());
}

// Saves a device filled with arbitrary values and loads it into a new one. Blocks and selectors
// must return bit for bit; the clock members pass through decimal text.
TEST(TQ6H60xDataFile, RoundTrip)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto saved = SampleDevice();
    Scramble(*saved, 7);
    // Scramble() does not touch the enables and pin selections, so one of each is changed here to
    // cover those records too.
    saved->TogglePeri(saved->FindPeri("UART1"));
    saved->SelectPinFunc(saved->FindPinByFunc("XIN", 0), "XIN");
    ASSERT_TRUE(saved->SaveDeviceSettings());

    auto loaded = SampleDevice();
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    EXPECT_TRUE(SameBlocks(*saved, *loaded));
    EXPECT_EQ(std::memcmp(saved->periClockSel.data(), loaded->periClockSel.data(), sizeof saved->periClockSel), 0);
    EXPECT_DOUBLE_EQ(loaded->mclkHz, saved->mclkHz);
    EXPECT_DOUBLE_EQ(loaded->spareHz2, saved->spareHz2);
    EXPECT_DOUBLE_EQ(loaded->lseHz, saved->lseHz);
    EXPECT_TRUE(loaded->peris[static_cast<std::size_t>(loaded->FindPeri("UART1"))].enabled);
    EXPECT_EQ(loaded->GetPinSelFunc(loaded->FindPinByFunc("XIN", 0)), "XIN");
}

// Damages one line of a good file and loads it over a device with other contents. A damaged record
// must leave its own members as they were, while all other records are still loaded.
TEST(TQ6H60xDataFile, DamagedLinesChangeNothing)
{
    struct Case {
        const char* what;
        std::string (*damage)(const std::string& line);  // the changed line; applied to the matching line
        char key;
        // True means that the loading device's earlier values must remain, false that the saved
        // ones must arrive.
        bool clockKept, selectorKept;
    };
    // A whole selector line is a key, a space and 32 hex digits, 34 characters; cut at 20 it keeps
    // only 18 digits. The clock row with the word still starts with two readable numbers, and even
    // these must not be taken over.
    const Case cases[] = {
        {"no clock line", [](const std::string&) { return std::string("; removed"); }, 'c', true, false},
        {"a clock line of five numbers", [](const std::string& l) { return l.substr(0, l.find(' ', 40)); }, 'c', true,
         false},
        {"a clock line with a word in it", [](const std::string& l) { return "c 1.0 2.0 x" + l.substr(12); }, 'c', true,
         false},
        {"a selector line cut short", [](const std::string& l) { return l.substr(0, 20); }, '4', false, true},
        {"a selector line with no hex in it", [](const std::string& l) { return l.substr(0, 10) + "ZZ" + l.substr(12); },
         '4', false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessContext ctx;
        TempDir dir;
        g_strVdaPath = dir / "p.vda";
        auto saved = SampleDevice();
        Scramble(*saved, 11);
        ASSERT_TRUE(saved->SaveDeviceSettings());
        std::string text;
        for (const std::string& line : TextLines(ReadFileBytes(g_strVdaPath)))
            text += (!line.empty() && line[0] == c.key && line[1] == ' ' ? c.damage(line) : line) + "\n";
        WriteFileBytes(g_strVdaPath, text);

        auto loaded = SampleDevice();
        // A seed other than the 11 above, so that kept values can be told from loaded ones.
        Scramble(*loaded, 99);
        const double mclkBefore = loaded->mclkHz;
        const double lsiBefore = loaded->lsiHz;
        const ClockItem selBefore = loaded->periClockSel[4];
        // Damaged lines do not make loading fail as a whole; it still returns true.
        ASSERT_TRUE(loaded->LoadDeviceSettings());
        EXPECT_DOUBLE_EQ(loaded->mclkHz, c.clockKept ? mclkBefore : saved->mclkHz);
        // The LSI is the first number on the clock line, so this catches a reader that stores
        // numbers before it has read the whole line.
        EXPECT_DOUBLE_EQ(loaded->lsiHz, c.clockKept ? lsiBefore : saved->lsiHz);
        const ClockItem expected = c.selectorKept ? selBefore : saved->periClockSel[4];
        EXPECT_EQ(std::memcmp(&loaded->periClockSel[4], &expected, sizeof(ClockItem)), 0);
        // The neighbouring selector must come from the file in every row, which shows that the
        // damage stays within one line.
        EXPECT_EQ(std::memcmp(&loaded->periClockSel[3], &saved->periClockSel[3], sizeof(ClockItem)), 0);
        EXPECT_TRUE(SameBlocks(*saved, *loaded));
    }
}

TEST(TQ6H60xDataFile, AFileThatDoesNotOpen)
{
    HeadlessContext ctx;
    TempDir dir;
    // The directory "missing" is not created, so the file can be opened neither for reading nor
    // for writing.
    g_strVdaPath = dir / "missing/p.vda";
    auto dev = SampleDevice();
    EXPECT_FALSE(dev->LoadDeviceSettings());
    EXPECT_FALSE(dev->SaveDeviceSettings());
}
