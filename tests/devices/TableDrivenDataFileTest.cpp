// Table-driven families: the family records of the project data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "table_driven/ClockTables.h"
#include "InputFile.h"
#include "TableDrivenFixture.h"

using namespace tdtest;

namespace {

// Lines whose first character is `key`.
std::vector<std::string> KeyedLines(const std::vector<std::string>& lines, char key)
{
    // The file order is kept, so front() and back() give the first and last record of a key. Case
    // matters: 'P' finds pin lines, 'p' a block record.
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (!l.empty() && l[0] == key)
            out.push_back(l);
    return out;
}

// Writes the lowest byte first, as the records do: 9600 is 0x2580 and becomes "80250000".
std::string Hex32(std::uint32_t v)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += Sprintf("%02X", (v >> (8 * i)) & 0xFF);
    return s;
}

// Fills every block, item and frequency with distinct bit patterns.
void Scramble(TableDrivenFamily& f, CDev_Parent& dev, std::uint32_t seed)
{
    // A generator that wraps at 32 bits and depends on the seed alone, so a failing pattern comes
    // back in the next run. The seed is a copy, and the caller's variable stays as it was.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    auto fill = [&](RegImage& b) {
        for (int i = 0; i < kRegWords; ++i) {
            b.word[i] = next();
            // Dividing by 7 gives doubles with long fractions, which would not survive being saved
            // with a few decimals.
            b.value[i] = static_cast<double>(next()) / 7.0;
        }
    };
    fill(f.clock);
    for (const BlockSpec& block : f.Desc().blocks)
        for (RegImage& b : f.Blocks(block.id))
            fill(b);
    // Braced initialisers are evaluated from left to right, so the three draws have a fixed order.
    for (ClockItem& item : f.clockItems)
        item = ClockItem{static_cast<std::int32_t>(next() % 6), static_cast<std::int32_t>(next() % 9), next() / 3.0};
    for (int i = 0; i < 7; ++i)
        dev.clockItems[i] = ClockItem{static_cast<std::int32_t>(next()), 2, next() / 5.0};
    for (int i = kActLsi; i <= kPclk; ++i)
        f.freq[i] = next() / 11.0;
}

bool SameBytes(const RegImage& a, const RegImage& b)
{
    // Compares bytes, so the doubles have to come back bit for bit and not just nearly equal.
    return std::memcmp(&a, &b, sizeof(RegImage)) == 0;
}

}  // namespace

TEST(TableDrivenDataFile, NewProjectLines)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto dev = SmallDevice("TQ4D35x");
    // The clock line holds derived frequencies, so they are worked out before the save.
    dev->RecalcDerived();
    ASSERT_TRUE(dev->SaveDeviceSettings());
    const auto lines = TextLines(ReadFileBytes(g_strVdaPath));

    // The typed marks first (none typed), then the base records: enables, pins.
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(lines[0], ">typed");
    EXPECT_EQ(lines[1], "*Clock 1");
    EXPECT_EQ(KeyedLines(lines, 'P').front(), "PORT001 -1 0 0 0 0 0");

    // Ten family clock items (keys 0 to 9), then the seven base items.
    for (char key : std::string("0123456789~!@#$%^")) {
        ASSERT_EQ(KeyedLines(lines, key).size(), 1u) << key;
    }
    // Two 32-bit integers and a double, lowest byte first: 0, then 1 as "01000000", then 0.0 as
    // sixteen zeros.
    EXPECT_EQ(KeyedLines(lines, '~').front(), "~ 00000000010000000000000000000000");
    // The other three families do write items under '-' and '='. This one stops at '9'.
    EXPECT_TRUE(KeyedLines(lines, '-').empty());
    EXPECT_TRUE(KeyedLines(lines, '=').empty());

    const std::string clockLine =
        "c 500000.000000 32000000.000000 8000000.000000 0.000000 0.000000 8000000.000000 500000.000000 "
        "500000.000000 500000.000000";
    EXPECT_EQ(KeyedLines(lines, 'c').front(), clockLine);

    // UART0: word 4 = 3, word 11 = 9600, every double 0 (no UART clock in a new project).
    std::string uart0 = "u00 ";
    // Each step adds 24 characters, a word as 8 hex digits followed by its double as 16. Word 4
    // becomes "03000000".
    for (int i = 0; i < kRegWords; ++i)
        uart0 += Hex32(i == 4 ? 3 : i == 11 ? 9600 : 0) + std::string(16, '0');
    EXPECT_EQ(KeyedLines(lines, 'u').front(), uart0);
    EXPECT_EQ(KeyedLines(lines, 'u').size(), 6u);
    EXPECT_EQ(KeyedLines(lines, 'd').size(), 15u);
    // The index in a record key is hexadecimal: the last of the 15 records is number 14, written
    // as 0E.
    EXPECT_EQ(KeyedLines(lines, 'd').back().substr(0, 4), "d0E ");
    // The key, two index digits and a blank make 4 characters, and 44 pairs of word and double at
    // 24 each make 1056.
    EXPECT_EQ(KeyedLines(lines, 'k').front().size(), 1060u);
    EXPECT_EQ(lines.back().substr(0, 4), "+00 ");
}

TEST(TableDrivenDataFile, RecordOrderAndKeysPerFamily)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    // Both strings spell out the file from top to bottom, one character per item or per group of
    // block records.
    struct Case {
        const char* family;
        std::string itemKeys;    // family clock item keys in file order
        std::string blockOrder;  // key of each block record group in file order
    };
    const Case cases[] = {
        {"TQ8D40x", "0123456789-=", "kapdimstuwqfr+"},
        {"TQ4D20x", "0123456789-=", "kapdimstuwfrne+"},
        {"TQ4D25x", "0123456789-&=", "kadimstuwfrn+"},
        {"TQ4D35x", "0123456789", "kacodimpstuwfrn+"},
    };
    for (const Case& c : cases) {
        auto dev = SmallDevice(c.family);
        ASSERT_TRUE(dev->SaveDeviceSettings());
        std::string items, blocks;
        for (const auto& l : TextLines(ReadFileBytes(g_strVdaPath))) {
            // Records are told apart by length. An item is its key, a blank and 32 hex digits, 34
            // in all, while a block record has 1060 characters.
            if (l.size() == 34 && l[1] == ' ')
                items += l[0];
            else if (l.size() == 1060 && (blocks.empty() || blocks.back() != l[0]))
                blocks += l[0];
        }
        EXPECT_EQ(items, c.itemKeys + "~!@#$%^") << c.family;
        EXPECT_EQ(blocks, c.blockOrder) << c.family;
    }
}

TEST(TableDrivenDataFile, EveryRecordRoundTrips)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    std::uint32_t seed = 1;
    for (const char* family : {"TQ8D40x", "TQ4D20x", "TQ4D25x", "TQ4D35x"}) {
        auto saved = SmallDevice(family);
        TableDrivenFamily& s = Family(*saved);
        // The seed goes up with each family, so each gets a different pattern.
        Scramble(s, *saved, seed++);
        saved->peris[static_cast<std::size_t>(saved->FindPeri("UART1"))].enabled = true;
        saved->projectPath = "C:\\work";
        pinStruct& pin = *saved->Pin(5);
        // Side, position, names and capabilities stay, and the rest is set to values that differ
        // from each other, so swapped fields would show. The comment carries a line break and a
        // complete pin record: written out raw, it would load as function 9 on pin 1.
        pin = pinStruct{pin.side, pin.pos, 2, pin.names, "crystal\r\nPORT001 9 9 9 9 9 9", pin.caps, 0x25, 6, 1, 7, 8};
        ASSERT_TRUE(saved->SaveDeviceSettings()) << family;

        // The second device starts as a new project, so scrambled values found in it can only have
        // come from the file.
        auto loaded = SmallDevice(family);
        ASSERT_TRUE(loaded->LoadDeviceSettings()) << family;
        TableDrivenFamily& l = Family(*loaded);
        EXPECT_TRUE(SameBytes(s.clock, l.clock)) << family;
        for (const BlockSpec& block : s.Desc().blocks)
            for (int i = 0; i < block.count; ++i)
                EXPECT_TRUE(SameBytes(*s.Block(block.id, i), *l.Block(block.id, i))) << family << block.id << i;
        for (std::size_t i = 0; i < s.clockItems.size(); ++i) {
            if (std::string(family) == "TQ4D35x" && i == 4)
                continue;  // the TQ4D35x item 5 is never saved
            EXPECT_EQ(std::memcmp(&s.clockItems[i], &l.clockItems[i], sizeof(ClockItem)), 0) << family << i;
        }
        EXPECT_EQ(std::memcmp(saved->clockItems, loaded->clockItems, 7 * sizeof(ClockItem)), 0) << family;
        // The clock line is decimal text with six places, so the frequencies are compared within
        // one millionth, while the hex records have to match exactly.
        for (int i = kActLsi; i <= kPclk; ++i)
            EXPECT_NEAR(l.freq[i], s.freq[i], 1e-6 * s.freq[i]) << family << i;
        EXPECT_TRUE(loaded->peris[static_cast<std::size_t>(loaded->FindPeri("UART1"))].enabled);
        EXPECT_EQ(loaded->projectPath, "C:\\work");
        const pinStruct& back = *loaded->Pin(5);
        EXPECT_EQ(back.func, 2);
        EXPECT_EQ(back.attr, 0x25);
        EXPECT_EQ(back.irqMode, 6);
        EXPECT_EQ(back.irqVector, 1);
        EXPECT_EQ(back.reserved1, 7);
        EXPECT_EQ(back.reserved2, 8);
        EXPECT_EQ(loaded->Pin(1)->func, -1);  // the line break of the comment injected nothing
    }
}

TEST(TableDrivenDataFile, DacRecordsAreNotTheClockLine)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    auto saved = SmallDevice("TQ4D35x");
    TableDrivenFamily& s = Family(*saved);
    // LSI is turned off so that the saved frequency, 0, differs from the 500 kHz of a new project.
    // Finding 0 after the load then proves that the clock line was read.
    CDev_Parent::SetFieldValue(s.clock, s.desc().clockFields, td::kLsicon, 0);
    saved->RecalcDerived();
    // DAC records begin with 'c' as well. Distinct values in both DAC blocks show that the loader
    // does not mix them up with the clock line.
    s.Block("DAC", 0)->word[0] = 0x12345678;
    s.Block("DAC", 1)->value[3] = 2.5;
    ASSERT_TRUE(saved->SaveDeviceSettings());
    const auto lines = TextLines(ReadFileBytes(g_strVdaPath));
    // The clock line comes before the DAC records, so the first 'c' line is the one to look at.
    EXPECT_EQ(KeyedLines(lines, 'c').front().substr(0, 11), "c 0.000000 ");

    auto loaded = SmallDevice("TQ4D35x");
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    EXPECT_EQ(Family(*loaded).Block("DAC", 0)->word[0], 0x12345678u);
    EXPECT_EQ(Family(*loaded).Block("DAC", 1)->value[3], 2.5);
    EXPECT_EQ(Family(*loaded).freq[kActLsi], 0.0);
}

TEST(TableDrivenDataFile, ShortClockLineKeepsTheFrequenciesItLacks)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "p.vda";
    // The first line has three of the nine values, the second all nine. The 9s must not appear
    // anywhere: the first clock line counts, and MCLK, which it lacks, keeps its 32 MHz.
    WriteFileBytes(g_strVdaPath, "c 1.5 2.5 3.5\nc 9 9 9 9 9 9 9 9 9\n");
    auto dev = SmallDevice("TQ8D40x");
    TableDrivenFamily& f = Family(*dev);
    ASSERT_TRUE(dev->LoadDeviceSettings());
    EXPECT_EQ(f.freq[kActLsi], 1.5);
    EXPECT_EQ(f.freq[kActHsi], 2.5);
    EXPECT_EQ(f.freq[kActHse], 3.5);
    EXPECT_EQ(f.freq[kMclk], 32000000.0);
}

TEST(TableDrivenDataFile, MissingFileKeepsTheNewProject)
{
    HeadlessContext ctx;
    TempDir dir;
    g_strVdaPath = dir / "none.vda";
    auto dev = SmallDevice("TQ4D20x");
    EXPECT_FALSE(dev->LoadDeviceSettings());
    // 9600 is the value a new project has in this word, so the failed load has changed nothing
    // there.
    EXPECT_EQ(Family(*dev).Block("UART", 0)->word[11], 9600u);
}

TEST(TableDrivenDataFile, FailedSaveKeepsTheOldFile)
{
    HeadlessContext ctx;
    TempDir dir;
    // The folder does not exist, so the file cannot be created and the save has to return false.
    g_strVdaPath = dir / "missing-folder/p.vda";
    auto dev = SmallDevice("TQ4D25x");
    EXPECT_FALSE(dev->SaveDeviceSettings());

    g_strVdaPath = dir / "p.vda";
    ASSERT_TRUE(dev->SaveDeviceSettings());
    // The second save meets an existing file and has to replace it. The listing below then shows
    // that neither save left a temporary or backup file behind.
    ASSERT_TRUE(dev->SaveDeviceSettings());
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"p.vda"});
}

// A data file the family cannot load: the user is told, the settings stay at their defaults,
// and the saves that follow never put those defaults over the file.
TEST(TableDrivenDataFile, AFileThatCannotBeLoadedIsNeverOverwritten)
{
    struct Case {
        const char* name;
        bool link;  // a link to nothing instead of a file over the size limit
        const char* expectedFiles;
    } cases[] = {
        {"file over the size limit", false, "p.vda p.vda.unreadable"},
        {"link to nothing", true, "p.vda"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessContext ctx;
        TempDir dir;
        g_strVdaPath = dir / "p.vda";
        // The first line is a valid enable record of 9 bytes, and the filler alone reaches the
        // limit, so the file is 9 bytes too long. Had the loader used the part it could read,
        // UART0 would be switched on.
        const std::string damaged = "*UART0 1\n" + std::string(kMaxInputFileBytes, '#');
        if (c.link)
            std::filesystem::create_symlink(dir / "gone.vda", g_strVdaPath);
        else
            WriteFileBytes(g_strVdaPath, damaged);
        auto dev = SmallDevice("TQ4D35x");
        // This device never loads anything and serves as the reference for the default enables.
        auto fresh = SmallDevice("TQ4D35x");
        EXPECT_FALSE(dev->LoadDeviceSettings());
        ASSERT_EQ(ctx.messageTexts().size(), 1u);
        // Tests the start of the message alone, so the reason that may follow the path is left
        // open.
        EXPECT_EQ(ctx.messageTexts()[0].rfind("Could not read the project data file '" + g_strVdaPath + "'.", 0), 0u);
        auto enables = [](const CDev_Parent& d) {
            std::string e;
            for (const auto& p : d.peris)
                e += p.enabled ? '1' : '0';
            return e;
        };
        EXPECT_EQ(enables(*dev), enables(*fresh));

        // The outcomes differ. The oversized file is moved aside to ".unreadable" and the save
        // goes ahead, while with the dead link the save is refused and the link stays.
        EXPECT_EQ(dev->SaveDeviceSettings(), !c.link);
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            files.push_back(e.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before they are joined.
        std::sort(files.begin(), files.end());
        std::string listed;
        for (const auto& f : files)
            listed += (listed.empty() ? "" : " ") + f;
        EXPECT_EQ(listed, c.expectedFiles);
        if (c.link) {
            // is_symlink looks at the link itself, so it works although the target does not exist.
            EXPECT_TRUE(std::filesystem::is_symlink(g_strVdaPath));
        } else {
            // The file moved aside has to hold the original bytes, so the user's data can still be
            // recovered.
            EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".unreadable"), damaged);
        }
    }
}
