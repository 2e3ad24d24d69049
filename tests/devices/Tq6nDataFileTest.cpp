// TQ6N families: the settings-block records of the project data file and the block defaults
// of a new project.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Tq6nFixture.h"

using namespace tdtest;
using namespace tq6ntest;

namespace {

// A settings-block line: key, two hex digits of the instance, a blank, 44 words and 44 doubles.
bool IsBlockLine(const std::string& line)
{
    // The length is 4 + 44 * 24 = 1060 characters, so a word and its double take 24 together. The
    // size test stands first, which keeps index 3 in range on short and empty lines; a truncated
    // record is not counted as a block line.
    return line.size() == 4 + 44 * 24 && line[3] == ' ';
}

// "c00 A00 B01 ...": the key and instance of every block line, in file order.
std::string BlockRecordKeys(const std::string& path)
{
    // The blank goes in front of a key only once the text holds one, so nothing leads or trails
    // and the result can be compared with a table string as a whole.
    std::string keys;
    for (const std::string& line : TextLines(ReadFileBytes(path)))
        if (IsBlockLine(line))
            keys += (keys.empty() ? "" : " ") + line.substr(0, 3);
    return keys;
}

// Fills a block with a linear congruential sequence. `seed` is a reference, so the next call
// continues where this one stopped and successive blocks get different contents; a load that mixed
// up two instances would show. The unsigned product wraps modulo 2^32, which is well defined.
void Scramble(RegImage& b, std::uint32_t& seed)
{
    for (int i = 0; i < kRegWords; ++i) {
        seed = seed * 1664525u + 1013904223u;
        b.word[i] = seed;
        // A seventh of an integer mostly has no exact binary form, so a record that rounded its
        // doubles would fail the byte comparison after a load.
        b.value[i] = static_cast<double>(seed) / 7.0;
    }
}

// Compares the stored bytes, not the values: 0.0 and -0.0 count as different, and a NaN equals an
// identical NaN.
bool SameBytes(const RegImage& a, const RegImage& b)
{
    return std::memcmp(&a, &b, sizeof(RegImage)) == 0;
}

// Tells whether the family's record table covers this instance. Both ends of a range belong to it,
// and a range need not start at 0: the file of TQ6N65x holds S01 but no S00, so instance 0 must be
// looked up as unrecorded.
bool Recorded(const Tq6nFamily& f, const std::string& id, int instance)
{
    for (const Tq6nRecord& r : f.tq6n().records)
        if (id == r.blocks && instance >= r.first && instance <= r.last)
            return true;
    return false;
}

}  // namespace

TEST(Tq6nDataFile, BlockRecordsFollowTheOrderOfEachFamily)
{
    HeadlessContext ctx;
    TempDir dir;
    // Saving and loading take no path argument; both use this global, so it has to be set before
    // either call.
    g_strVdaPath = dir / "p.vda";
    struct Case {
        const char* family;
        const char* keys;
    };
    const Case cases[] = {
        // With the comparator, smart-card and SPI blocks kept under 'a', 'k' and 'S'.
        {"TQ6N50x",
         "c00 A00 a00 a01 B00 B01 B02 C00 C01 C02 C03 D00 k00 k01 V00 F00 F01 G00 G01 G02 G03 S00 S01 J00 R00 M00 +00"},
        {"TQ6N60x",
         "c00 J00 R00 T00 T01 T02 T03 C00 C01 C02 C03 D00 E00 A00 a00 a01 G00 G01 F00 V00 V01 B00 B01 B02 "
         "S00 S01 S02 S03 k00 M00 r00 e00 g00 t00 +00"},
        {"TQ6N65x", "c00 J00 R00 C00 C01 C02 C03 D00 E00 A00 a00 a01 G00 F00 V00 B00 B01 B02 S01 r00 t00 +00"},
        {"TQ6W90x", "c00 A00 B01 C00 C01 C02 C03 C04 C05 D00 D01 F01 G00 G01 H00 I00 J00 +00"},
    };
    for (const Case& c : cases) {
        auto dev = SampleOf(c.family);
        ASSERT_NE(dev, nullptr) << c.family;
        // Set only to give the ProjectPath line checked below a known content.
        dev->projectPath = "/projects";
        ASSERT_TRUE(dev->SaveDeviceSettings()) << c.family;
        EXPECT_EQ(BlockRecordKeys(g_strVdaPath), c.keys) << c.family;
        // The typed marks come first (none typed), then the base records: paths, entries, pins.
        const std::vector<std::string> lines = TextLines(ReadFileBytes(g_strVdaPath));
        // An assertion rather than an expectation, because the fixed indexes below need these
        // lines to exist.
        ASSERT_GT(lines.size(), 4u);
        EXPECT_EQ(lines[0], ">typed") << c.family;
        EXPECT_EQ(lines[1], "ProjectPath /projects") << c.family;
        EXPECT_EQ(lines[2], "*Clock 1") << c.family;
        // `lines.size()` stands for "no block line yet", so only the first hit is stored, while
        // `lastPin` moves on with each PORT line. The last pin before the first block then means
        // that the two kinds of line do not mix.
        std::size_t lastPin = 0, firstBlock = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("PORT", 0) == 0)
                lastPin = i;
            if (IsBlockLine(lines[i]) && firstBlock == lines.size())
                firstBlock = i;
        }
        EXPECT_LT(lastPin, firstBlock) << c.family;
    }
}

// A round trip through the file with three devices: the scrambled one that was saved, the one that
// loads, and an untouched one. Recorded blocks must match the first, unrecorded blocks the last.
TEST(Tq6nDataFile, ALoadRestoresEveryRecordedBlockAndLeavesTheOthers)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    for (const char* family : kFamilies) {
        auto saved = SampleOf(family);
        ASSERT_NE(saved, nullptr) << family;
        std::uint32_t seed = 12345;
        Tq6nFamily& s = Frame(*saved);
        // Unrecorded blocks are scrambled too; if the save wrote one of them by mistake and the
        // load took it, it would differ from the fresh device.
        for (const BlockSpec& blockSpec : s.Desc().blocks)
            for (RegImage& b : s.Blocks(blockSpec.id))
                Scramble(b, seed);
        ASSERT_TRUE(saved->SaveDeviceSettings()) << family;

        // A second device, so the scrambled contents can reach it only through the file.
        auto loaded = SampleOf(family);
        Tq6nFamily& l = Frame(*loaded);
        ASSERT_TRUE(loaded->LoadDeviceSettings()) << family;
        auto fresh = SampleOf(family);
        for (const BlockSpec& blockSpec : l.Desc().blocks) {
            for (int i = 0; i < blockSpec.count; ++i) {
                // On TQ6N65x, for example, SPI 1 is expected as scrambled and SPI 0 as in a new
                // sample device.
                const RegImage& expected = Recorded(l, blockSpec.id, i) ? BlockOf(*saved, blockSpec.id, i) : BlockOf(*fresh, blockSpec.id, i);
                EXPECT_TRUE(SameBytes(BlockOf(*loaded, blockSpec.id, i), expected)) << family << " " << blockSpec.id << " " << i;
            }
        }
    }
}

// Edits a saved file by hand and checks block by block what a load makes of it: absent and
// shortened records leave the device's own values, intact ones are still taken.
TEST(Tq6nDataFile, MissingOrDamagedRecordsKeepTheBlocks)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto saved = SampleOf("TQ6N50x");
    ASSERT_NE(saved, nullptr);
    std::uint32_t seed = 99;
    Tq6nFamily& s = Frame(*saved);
    for (const BlockSpec& blockSpec : s.Desc().blocks)
        for (RegImage& b : s.Blocks(blockSpec.id))
            Scramble(b, seed);
    ASSERT_TRUE(saved->SaveDeviceSettings());

    // A file of an older version has no comparator, smart-card or SPI records, and one of its
    // USART lines is cut short.
    std::string older;
    for (const std::string& line : TextLines(ReadFileBytes(g_strVdaPath))) {
        if (IsBlockLine(line) && (line[0] == 'a' || line[0] == 'k' || line[0] == 'S'))
            continue;
        // 300 of the 1060 characters leave the key and instance readable and end among the values,
        // so the reader meets a record it can recognise but not complete.
        older += (line.rfind("G01 ", 0) == 0 ? line.substr(0, 300) : line) + "\n";
    }
    WriteFileBytes(g_strVdaPath, older);

    auto loaded = SampleOf("TQ6N50x");
    auto fresh = SampleOf("TQ6N50x");
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    for (const char* id : {"CMP", "SC", "SPI"})
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(SameBytes(BlockOf(*loaded, id, i), BlockOf(*fresh, id, i))) << id << " " << i;
    // The whole block must stay as it was; taking over the values that precede the cut would fail
    // here.
    EXPECT_TRUE(SameBytes(BlockOf(*loaded, "USART", 1), BlockOf(*fresh, "USART", 1)));
    // The neighbouring instance and another block load normally, so one damaged line does not stop
    // the rest of the file from being used.
    EXPECT_TRUE(SameBytes(BlockOf(*loaded, "USART", 0), BlockOf(*saved, "USART", 0)));
    EXPECT_TRUE(SameBytes(BlockOf(*loaded, "OPTION", 0), BlockOf(*saved, "OPTION", 0)));
}

TEST(Tq6nDataFile, AFileThatCannotBeOpenedChangesNothing)
{
    HeadlessContext ctx;
    TempDir dir;
    // The folder "missing" is not created, so the file can be neither read nor written.
    g_strVdaPath = dir / "missing/p.vda";
    auto dev = SampleOf("TQ6N60x");
    // A value set by hand, so that a load which reset the block before trying to open the file
    // would be noticed.
    BlockOf(*dev, "UART", 0).word[10] = 4800;
    EXPECT_FALSE(dev->LoadDeviceSettings());
    EXPECT_FALSE(dev->SaveDeviceSettings());
    EXPECT_EQ(BlockOf(*dev, "UART", 0).word[10], 4800u);
}

TEST(Tq6nDefaults, ANewProjectGivesTheBlocksTheirFamilyValues)
{
    HeadlessContext ctx;
    struct Word {
        const char* family;
        const char* id;
        int instance;
        int word;
        std::uint32_t value;
    };
    // Each row reads family, block, instance, word, value: the last row expects word 10 of USART 1
    // on TQ6W90x to be 9600. Rows with 0 matter as well, since word 4 of SPI 1 is 0 on TQ6N50x but
    // 2 on TQ6N65x.
    const Word words[] = {
        {"TQ6N50x", "UART", 1, 4, 3},       {"TQ6N50x", "UART", 1, 10, 9600},    {"TQ6N50x", "USART", 3, 0, 0x600},
        {"TQ6N50x", "USART", 3, 10, 9600},  {"TQ6N50x", "LPUART", 0, 0, 0x600},  {"TQ6N50x", "LPUART", 0, 11, 9600},
        {"TQ6N50x", "SPI", 1, 4, 0},        {"TQ6N50x", "I2C", 2, 8, 0},         {"TQ6N60x", "SPI", 3, 4, 2},
        {"TQ6N60x", "LPUART", 1, 11, 9600}, {"TQ6N60x", "USART", 1, 0, 0x600},   {"TQ6N60x", "I2C", 0, 2, 0},
        {"TQ6N65x", "SPI", 1, 4, 2},        {"TQ6N65x", "UART", 0, 4, 3},        {"TQ6W90x", "I2C", 1, 2, 32},
        {"TQ6W90x", "I2C", 1, 3, 64},       {"TQ6W90x", "I2C", 1, 8, 100},       {"TQ6W90x", "UART", 1, 10, 9600},
        {"TQ6W90x", "USART", 1, 10, 9600},
    };
    for (const Word& w : words) {
        auto dev = MakeFamily(w.family);
        EXPECT_EQ(BlockOf(*dev, w.id, w.instance).word[w.word], w.value)
            << w.family << " " << w.id << w.instance << " word " << w.word;
    }

    // The wake-up period is 0.15 as a float, widened.
    auto w90 = MakeFamily("TQ6W90x");
    // The comparison is exact, so a default written as the double 0.15 would fail.
    EXPECT_EQ(BlockOf(*w90, "WakeupTimer", 0).value[1], 0.15000000596046448);

    // Every other word and double of a new project is zero, TIMER10 to TIMER13 of TQ6N60x
    // included.
    auto n60 = MakeFamily("TQ6N60x");
    RegImage zero{};
    // The block id is "TIMER1" and the instance number completes the name, so instances 0 to 3 are
    // TIMER10 to TIMER13.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(SameBytes(BlockOf(*n60, "TIMER1", i), zero)) << i;
    // Works on a copy: once its two non-zero defaults, words 4 and 10, are cleared, the remaining
    // bytes must equal a zeroed block.
    RegImage uart = BlockOf(*n60, "UART", 0);
    uart.word[4] = 0;
    uart.word[10] = 0;
    EXPECT_TRUE(SameBytes(uart, zero));
}

// Scrambles all blocks of a device, resets it and compares it with a newly made one. Blocks that
// have no record in the data file are covered too, because the loops run over the family's block
// list and not its record table.
TEST(Tq6nDefaults, ResetDefaultsPutsEveryBlockBack)
{
    HeadlessContext ctx;
    for (const char* family : kFamilies) {
        auto dev = MakeFamily(family);
        auto fresh = MakeFamily(family);
        Tq6nFamily& f = Frame(*dev);
        std::uint32_t seed = 7;
        for (const BlockSpec& blockSpec : f.Desc().blocks)
            for (RegImage& b : f.Blocks(blockSpec.id))
                Scramble(b, seed);
        dev->ResetDefaults();
        for (const BlockSpec& blockSpec : f.Desc().blocks)
            for (int i = 0; i < blockSpec.count; ++i)
                EXPECT_TRUE(SameBytes(BlockOf(*dev, blockSpec.id, i), BlockOf(*fresh, blockSpec.id, i)))
                    << family << " " << blockSpec.id << " " << i;
    }
}
