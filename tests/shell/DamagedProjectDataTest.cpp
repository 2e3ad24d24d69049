// A project data file that was cut or damaged: the load tells which records could not be read
// and keeps the file as it was beside the project before any save replaces it; a whole file
// of every family loads without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CPeriList.h"
#include "DeviceDatabase.h"
#include "ProjectDataFile.h"
#include "ShellSequences.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

struct SampleDevice {
    const char* family;
    const char* part;
    const char* package;
    int pins;
};

const SampleDevice kSamples[] = {
    {"TQ4D20x", "TQ4D201", "LQFP", 128},    {"TQ4D25x", "TQ4D251", "LQFP", 128},
    {"TQ4D35x", "TQ4D351", "LQFP", 100},    {"TQ6B40x", "TQ6B402", "LQFP", 64},
    {"TQ6B50x", "TQ6B502", "LQFP", 80},     {"TQ6B60x", "TQ6B602", "LQFP", 48},
    {"TQ6B75x", "TQ6B754", "LQFP", 64},     {"TQ6E55x", "TQ6E552", "LQFP", 64},
    {"TQ6H60x", "TQ6H606", "LQFP", 64},     {"TQ6N50x", "TQ6N504", "LQFP", 64},
    {"TQ6N60x", "TQ6N605", "LQFP", 80},     {"TQ6N65x", "TQ6N651", "TSSOP", 20},
    {"TQ6W90x", "TQ6W901", "LQFP", 80},     {"TQ8B80x", "TQ8B807", "LQFP", 100},
    {"TQ8D40x", "TQ8D406", "LQFP", 64},     {"TZ70D4x72", "TZ70D4472", "LQFP", 48},
    {"TZ73Dx072", "TZ73D2072", "LQFP", 48}, {"TZ73Dx136", "TZ73D6136", "LQFP", 80},
};

class DamagedProjectData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {}

    void SetUp() override
    {
        ASSERT_TRUE(LoadDeviceInfoFrom(SourceDir() + "/sample"));
        g_strVdaPath = dir / "demo.vda";
    }
    void TearDown() override { FreeDeviceRegistry(); }

    // Makes the sample device current, configures it (every entry on, pin functions and
    // comments) and saves it; the saved text.
    std::string Configured(const SampleDevice& s)
    {
        g_nCurDevice = FindDevice(s.family, s.part, s.package, s.pins);
        CDev_Parent* dev = CurrentDevice();
        if (!dev)
            return {};
        dev->BuildPeriList();
        for (peri_pin_struct& e : dev->peris)
            e.enabled = true;
        for (int n = 1; n <= dev->pinCount; ++n) {
            dev->Pin(n)->func = n % 3;
            dev->Pin(n)->comment = "pin " + std::to_string(n);
        }
        dev->RecalcDerived();
        if (!dev->SaveDeviceSettings())
            return {};
        return ReadFileBytes(g_strVdaPath);
    }

    // Opens the project as the main window does: the list is built and the file loaded.
    void Open()
    {
        ctx.messages.shown.clear();
        CurrentDevice()->ResetDefaults();
        ShellSequences::ReadProjectData();
        list.RefreshPeriList();
    }

    HeadlessContext ctx;
    TempDir dir;
    CPeriList list;
};

// Where a cut is worth trying: at line ends (the file then looks whole line by line), every
// one of the last twelve and of every `step`-th line before them; with `insideLines` also a
// few bytes into each line and just before its line feed.
std::vector<std::size_t> CutOffsets(const std::string& text, bool insideLines, std::size_t step)
{
    std::set<std::size_t> offsets{0};
    std::size_t start = 0;
    const std::size_t lineCount = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    std::size_t line = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start), ++line) {
        if (line % step == 0 || line + 12 >= lineCount)
            offsets.insert(end + 1);
        if (insideLines) {
            offsets.insert(start + 1);
            offsets.insert(start + (end - start) / 2);
            offsets.insert(end);
        }
        start = end + 1;
    }
    offsets.erase(text.size());
    return {offsets.begin(), offsets.end()};
}

TEST_F(DamagedProjectData, AWholeFileOfEveryFamilyLoadsWithoutAWord)
{
    for (const SampleDevice& s : kSamples) {
        SCOPED_TRACE(s.part);
        const std::string saved = Configured(s);
        ASSERT_FALSE(saved.empty());
        Open();
        EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{});
        EXPECT_FALSE(fs::exists(g_strVdaPath + ".damaged"));
    }
}

// One share of one device's cuts: the cuts are dealt out to `shares` tests in turn, so that
// ctest runs the long ones side by side.
struct CutShare {
    SampleDevice device;
    std::size_t share;
    std::size_t shares;
};

std::vector<CutShare> CutShares()
{
    std::vector<CutShare> all;
    for (const SampleDevice& s : kSamples) {
        // Every line of the TQ8D40x file is also cut inside: its cuts are many.
        const std::size_t shares = std::string(s.family) == "TQ8D40x" ? 8 : 1;
        for (std::size_t k = 0; k < shares; ++k)
            all.push_back({s, k, shares});
    }
    return all;
}

class DamagedProjectDataCuts : public DamagedProjectData, public ::testing::WithParamInterface<CutShare> {};

TEST_P(DamagedProjectDataCuts, EveryCutIsToldAndTheFileIsKeptAsItWas)
{
    const CutShare& p = GetParam();
    const std::string saved = Configured(p.device);
    ASSERT_FALSE(saved.empty());
    const bool thorough = std::string(p.device.family) == "TQ8D40x";
    const std::vector<std::size_t> cuts = CutOffsets(saved, thorough, thorough ? 1 : 5);
    for (std::size_t i = p.share; i < cuts.size(); i += p.shares) {
        const std::size_t cut = cuts[i];
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(saved.size()));
        const std::string damaged = saved.substr(0, cut);
        WriteFileBytes(g_strVdaPath, damaged);
        Open();
        const std::vector<std::string> shown = ctx.messageTexts();
        ASSERT_EQ(shown.size(), 1u);
        const std::string head = "The project data file '" + g_strVdaPath + "' is damaged: ";
        EXPECT_TRUE(shown[0].rfind(head + "these records could not be read:\n", 0) == 0 ||
                    shown[0].rfind(head + "this record could not be read:\n", 0) == 0)
            << shown[0];
        EXPECT_NE(shown[0].find("The file as it was is kept as '" + g_strVdaPath + ".damaged'."), std::string::npos)
            << shown[0];
        EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".damaged"), damaged);
        fs::remove(g_strVdaPath + ".damaged");
    }
}

std::string CutShareName(const ::testing::TestParamInfo<CutShare>& param)
{
    const CutShare& p = param.param;
    return std::string(p.device.part) + (p.shares > 1 ? "_share" + std::to_string(p.share + 1) : std::string());
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, DamagedProjectDataCuts, ::testing::ValuesIn(CutShares()), CutShareName);

// One record that cannot be read is told as one.
TEST_F(DamagedProjectData, OneRecordIsToldInTheSingular)
{
    const std::string saved = Configured({"TQ8D40x", "TQ8D406", "LQFP", 64});
    ASSERT_FALSE(saved.empty());
    std::string text = saved;
    const std::size_t port5 = text.find("PORT005 ");
    ASSERT_NE(port5, std::string::npos);
    text.replace(port5, text.find('\n', port5) - port5, "PORT005 1 0");
    WriteFileBytes(g_strVdaPath, text);
    Open();
    ASSERT_EQ(ctx.messageTexts().size(), 1u);
    EXPECT_EQ(ctx.messageTexts()[0],
              "The project data file '" + g_strVdaPath + "' is damaged: this record could not be read:\nPORT005\n"
              "That setting was not read: it keeps the value the program had for it.\n"
              "The file as it was is kept as '" + g_strVdaPath + ".damaged'.");
}

// A record line longer than any save writes is one that could not be read: told, not passed
// over without a word.
TEST_F(DamagedProjectData, AnOverlongRecordIsTold)
{
    const std::string saved = Configured({"TQ8D40x", "TQ8D406", "LQFP", 64});
    ASSERT_FALSE(saved.empty());
    for (const char* record : {"PORT005", "*UART0"}) {
        SCOPED_TRACE(record);
        std::string text = saved;
        const std::size_t at = text.find(std::string("\n") + record + " ");
        ASSERT_NE(at, std::string::npos);
        text.insert(text.find('\n', at + 1), std::string(200000, '0'));
        WriteFileBytes(g_strVdaPath, text);
        Open();
        ASSERT_EQ(ctx.messageTexts().size(), 1u);
        EXPECT_NE(ctx.messageTexts()[0].find(std::string("this record could not be read:\n") + record + "\n"),
                  std::string::npos)
            << ctx.messageTexts()[0];
        EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".damaged"), text);
        fs::remove(g_strVdaPath + ".damaged");
    }
}

// The message names the records: a cut line, a line a reader cannot read, and missing ones.
TEST_F(DamagedProjectData, TheMessageNamesTheRecordsAndASaveKeepsTheCopy)
{
    const std::string saved = Configured({"TQ8D40x", "TQ8D406", "LQFP", 64});
    ASSERT_FALSE(saved.empty());
    std::string text = saved;
    // PORT005 loses its last numbers; the file ends in the middle of the line of pin 12.
    const std::size_t port5 = text.find("PORT005 ");
    text.replace(port5, text.find('\n', port5) - port5, "PORT005 1 0");
    text.resize(text.find("PORT012 ") + 9);
    WriteFileBytes(g_strVdaPath, text);
    Open();
    ASSERT_EQ(ctx.messageTexts().size(), 1u);
    const std::string message = ctx.messageTexts()[0];
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(message.find("could not be read:\nPORT005, PORT012 (cut short), PCOM012, PORT013, PCOM013,"), std::string::npos)
        << message;
    EXPECT_NE(message.find(" more\nThose settings were not read: they keep the values the program had for them.\n"), std::string::npos) << message;

    // The save that follows writes the whole project; the copy stays as it was.
    ASSERT_TRUE(CurrentDevice()->SaveDeviceSettings());
    EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".damaged"), text);
    Open();
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{});

    // Opened again while damaged in the same way, the same copy serves; another damage gets
    // a copy of its own.
    WriteFileBytes(g_strVdaPath, text);
    Open();
    WriteFileBytes(g_strVdaPath, saved.substr(0, 100));
    Open();
    EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".damaged"), text);
    EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".damaged-2"), saved.substr(0, 100));
    EXPECT_FALSE(fs::exists(g_strVdaPath + ".damaged-3"));
}

} // namespace
