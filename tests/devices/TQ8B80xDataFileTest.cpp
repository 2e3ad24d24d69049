// TQ8B80x: the project data file: the records in their order, a round trip bit for bit, and the
// lines a damaged or older file may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <sstream>

#include "TQ8B80xFixture.h"

using namespace tq8b80test;
using namespace tq8b80;

namespace {

// Each saved line's key: the text before its first blank.
std::vector<std::string> Keys(const std::string& text)
{
    std::vector<std::string> keys;
    for (const std::string& line : TextLines(text))
        keys.push_back(line.substr(0, line.find(' ')));
    return keys;
}

const char* const kBlockIds[] = {"Clock", "ADC", "FRT", "I2C", "PWMPRS", "PWM", "SPI", "TIMER", "UART", "WDT", "OPTION"};

// A device of the sample whose every block holds its own byte pattern.
void FillBlocks(CDev_TQ8B80x& dev)
{
    int pattern = 1;
    for (const char* id : kBlockIds)
        for (RegImage& b : dev.Blocks(id))
            std::memset(&b, pattern++, sizeof b);
}

struct DataFileSession : Session {
    DataFileSession() { g_strVdaPath = dir / "project.vda"; }
    ~DataFileSession() { g_strVdaPath.clear(); }
    std::string Saved()
    {
        EXPECT_TRUE(dev->SaveDeviceSettings());
        return ReadFileBytes(g_strVdaPath);
    }
    TempDir dir;
};

}  // namespace

TEST(TQ8B80xDataFile, RecordsInTheirOrder)
{
    DataFileSession s;
    s.dev->projectPath = "/work/p";
    s.dev->projectFile = "p";
    std::vector<std::string> expected = {">typed", "ProjectPath", "ProjectFile"};
    for (const peri_pin_struct& p : s.dev->peris)
        expected.push_back("*" + p.name);
    for (int n = 1; n <= s.dev->pinCount; ++n)
        expected.push_back(Sprintf("PORT%03d", n));
    expected.insert(expected.end(), {"0", "1", "2", "3", "4", "c", "k00", "a00", "f00", "i00", "i01", "p00", "p01"});
    for (int i = 0; i < 8; ++i)
        expected.push_back(Sprintf("m%02X", i));
    expected.insert(expected.end(), {"s00", "s01"});
    for (int i = 0; i < 10; ++i)
        expected.push_back(Sprintf("t%02X", i));
    expected.insert(expected.end(), {"u00", "u01", "u02", "u03", "w00", "+00"});
    const std::string saved = s.Saved();
    EXPECT_EQ(Keys(saved), expected);
    const std::vector<std::string> lines = TextLines(saved);
    const auto c = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == 'c'; });
    ASSERT_NE(c, lines.end());
    EXPECT_EQ(*c, "c 1000000.000000 16000000.000000 8000000.000000 0.000000 0.000000 0.000000 32000000.000000 "
                  "32000000.000000 32000000.000000");
    EXPECT_EQ(lines[std::find(expected.begin(), expected.end(), "0") - expected.begin()],
              "0 " + std::string(32, '0'));
}

TEST(TQ8B80xDataFile, SaveAndLoadGiveEveryBlockAndRecordBack)
{
    DataFileSession s;
    FillBlocks(*s.dev);
    s.dev->extClock[0] = ClockItem{3, 4, 12345.5};
    s.dev->extClock[4] = ClockItem{-1, 7, 32768.0};
    tdtest::UsePin(*s.dev, "XTALI", 0x18, 5);
    s.dev->Pin(3)->comment = "pin three";
    s.dev->peris[static_cast<std::size_t>(s.dev->FindPeri("TIMER3"))].enabled = true;
    s.dev->pllOutHz = 48123456.7;
    s.dev->reservedHz = 7.25;
    const std::string saved = s.Saved();

    auto loaded = SampleDevice();
    MakeCurrentDevice(*loaded);
    ASSERT_TRUE(loaded->LoadDeviceSettings());
    for (const char* id : kBlockIds) {
        const auto a = s.dev->Blocks(id);
        const auto b = loaded->Blocks(id);
        ASSERT_EQ(a.size(), b.size()) << id;
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(std::memcmp(&a[i], &b[i], sizeof(RegImage)), 0) << id << i;
    }
    for (int i = 0; i < CDev_TQ8B80x::kExtClocks; ++i)
        EXPECT_EQ(std::memcmp(&s.dev->extClock[i], &loaded->extClock[i], sizeof(ClockItem)), 0) << i;
    EXPECT_EQ(loaded->pllOutHz, 48123456.7);  // six decimals kept
    EXPECT_EQ(loaded->reservedHz, 7.25);
    EXPECT_EQ(loaded->Pin(3)->comment, "pin three");
    EXPECT_EQ(loaded->GetPinSelFunc(loaded->FindPinByFunc("XTALI", 0)), "XTALI");
    EXPECT_TRUE(loaded->peris[static_cast<std::size_t>(loaded->FindPeri("TIMER3"))].enabled);
    g_strVdaPath = s.dir / "again.vda";
    ASSERT_TRUE(loaded->SaveDeviceSettings());
    EXPECT_EQ(ReadFileBytes(g_strVdaPath), saved);
}

// Lines of a damaged or older file: {what, file text, check of the loaded device}.
TEST(TQ8B80xDataFile, DamagedLinesChangeNothing)
{
    const std::string zeros16 = std::string(32, '0');
    struct Case {
        const char* what;
        std::string text;
        std::function<void(const CDev_TQ8B80x&)> expect;
    };
    const Case cases[] = {
        {"no clock values line", "u00 " + std::string(1056, '0') + "\n",
         [](const CDev_TQ8B80x& d) {
             EXPECT_EQ(d.mclkHz, 7e6);
             EXPECT_EQ(d.Block("UART", 0)->word[14], 0u);  // the line that is there is read
             EXPECT_EQ(d.Block("I2C", 0)->word[8], 100u);  // no 'i' line: left alone
         }},
        {"eight of nine clock values", "c 1 2 3 4 5 6 7 8\n",
         [](const CDev_TQ8B80x& d) {
             EXPECT_EQ(d.roscHz, 7e6);
             EXPECT_EQ(d.pclkHz, 7e6);
         }},
        {"a value that is no number", "c 1 2 3 4 5 6 x 8 9\n", [](const CDev_TQ8B80x& d) { EXPECT_EQ(d.mclkHz, 7e6); }},
        {"a value that is not finite", "c 1 2 3 4 5 6 nan 8 9\n",
         [](const CDev_TQ8B80x& d) { EXPECT_EQ(d.mclkHz, 7e6); }},
        {"the first clock line counts", "c 1 2 3 4 5 6 7 8 9\nc 9 9 9 9 9 9 9 9 9\n",
         [](const CDev_TQ8B80x& d) {
             EXPECT_EQ(d.roscHz, 1.0);
             EXPECT_EQ(d.pclkHz, 9.0);
             EXPECT_EQ(d.reservedHz, 5.0);
         }},
        {"a short external clock record", "2 " + std::string(30, 'F') + "\n",
         [](const CDev_TQ8B80x& d) { EXPECT_EQ(d.extClock[2].freq, 1.0); }},
        {"an external clock that is not a number", "3 0000000000000000000000000000F87F\n",
         [](const CDev_TQ8B80x& d) { EXPECT_EQ(d.extClock[3].freq, 1.0); }},
        {"a whole external clock record", "4 0100000002000000000000000000F03F\n",
         [](const CDev_TQ8B80x& d) {
             EXPECT_EQ(d.extClock[4].source, 1);
             EXPECT_EQ(d.extClock[4].divisor, 2);
             EXPECT_EQ(d.extClock[4].freq, 1.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataFileSession s;
        for (double* hz : {&s.dev->roscHz, &s.dev->mclkHz, &s.dev->pclkHz, &s.dev->reservedHz})
            *hz = 7e6;
        for (ClockItem& e : s.dev->extClock)
            e = ClockItem{9, 9, 1.0};
        WriteFileBytes(g_strVdaPath, c.text);
        ASSERT_TRUE(s.dev->LoadDeviceSettings());
        c.expect(*s.dev);
    }
}

TEST(TQ8B80xDataFile, AFileThatCannotBeOpenedChangesNothing)
{
    DataFileSession s;
    s.dev->mclkHz = 3.0;
    EXPECT_FALSE(s.dev->LoadDeviceSettings());
    EXPECT_EQ(s.dev->mclkHz, 3.0);
    g_strVdaPath = s.dir / "no-such-folder/project.vda";
    EXPECT_FALSE(s.dev->SaveDeviceSettings());
}

// Files the version before requests carried their typed mark saved (fixtures it wrote): a
// request without the mark that equals what the kind sets by default is one nobody typed, so
// the PWM channels' period of 1 ms (eight channels on the reset prescaler, the four of the
// sample project's second prescaler) and the free-run timer's on a slow clock are not told; one
// the user typed still is, as typed.
TEST(TQ8B80xDataFile, AFileOfThePreviousVersionTellsOnlyWhatWasTyped)
{
    const struct {
        const char* file;
        std::vector<std::string> held;
    } cases[] = {
        {"pwm_all", {}},
        {"sample", {}},
        {"frt", {}},
        {"frt_typed", {"FreeRunTimer : Period (ms) 3 is held to 16.000 (+433.3 %), set Clock divisor 1"}},
    };
    for (const auto& c : cases) {
        DataFileSession s;
        g_strVdaPath = tdtest::Fixture(std::string("tq8b80_previous/") + c.file + ".vda");
        ASSERT_TRUE(s.dev->LoadDeviceSettings()) << c.file;
        s.dev->RecalcDerived();
        s.dev->RunChecks();
        std::vector<std::string> held;
        // Told as typed; a default the code cannot give is told as the default.
        for (const std::string& line : s.Messages())
            if (line.find(" is held to ") != std::string::npos && line.find(" (its default) ") == std::string::npos)
                held.push_back(line);
        EXPECT_EQ(held, c.held) << c.file;
    }
}
