// The project data file: base records, settings blocks and byte records, written and read
// back the way a family's save and load use them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

#include "AtomicFileWriter.h"
#include "CDev_Parent.h"
#include "ProjectDataFile.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// A family-like device: one settings block (key A, instance 3) and one clock item (key K),
// saved and loaded in the base order through the project data file at g_szVdaPath.
class DataFileDevice : public CDev_Parent {
public:
    DataFileDevice()
    {
        // The package has to come first because it creates the 16 pins that the names are stored
        // in. Pins count from 1 and the array from 0, so pin 3 is "PA1/RXD0/AN0" and pin 12 is
        // "nRESET".
        SetPackage("TQ8D406", "LQFP", 16);
        const char* names[] = {"VDD", "PA0/TXD0", "PA1/RXD0/AN0", "PA2/AN1", "PA3/BOOT", "VSS", "PB0", "PB1",
                               "XIN", "XOUT", "AVDD", "nRESET", "PC0", "PC1", "PC2", "AVSS"};
        for (int n = 1; n <= 16; ++n)
            Pin(n)->names = names[n - 1];
        // Called from a constructor, this runs the list of this class, whatever a derived class
        // overrides.
        BuildPeriList();
    }

    void BuildPeriList() override
    {
        // Clearing first lets a test call this again to return every enable flag to its starting
        // value. The order matters too: the tests use index 2 for UART0 and 3 for ADC.
        peris.clear();
        for (const char* d : {"Clock XIN XOUT", "GPIO-A PA", "UART0 TXD0 RXD0", "ADC AN#"})
            AddPeriDefinition(d);
    }

    bool SaveDeviceSettings() override
    {
        AtomicFileWriter w(g_szVdaPath);
        if (!w.file())
            return false;
        WriteRecords(w.file());
        // The save counts as done only if the commit succeeds, so its result is passed on to the
        // caller.
        return w.commit();
    }

    // Read as a stream of the file, or as the families read it, through the project data
    // file's load, whose lines the readers walk without reading the stream again: they must
    // read the same either way.
    bool LoadDeviceSettings() override
    {
        if (readThroughLoad) {
            // The load object stays in scope until the readers are done, since the file they use
            // comes from it.
            const ProjectDataLoad load(g_szVdaPath);
            if (!load.file())
                return false;
            ReadRecords(load.file());
            return true;
        }
        std::FILE* f = std::fopen(g_szVdaPath.c_str(), "r");
        if (!f)
            return false;
        ReadRecords(f);
        std::fclose(f);
        return true;
    }
    // Static, so it also governs the extra devices a test creates itself. The fixture sets it from
    // the test parameter and resets it afterwards, so later tests do not inherit it.
    static inline bool readThroughLoad = false;

    void WriteRecords(std::FILE* f)
    {
        WriteProjectPaths(f);
        WritePeriEnables(f);
        WritePinLines(f);
        // Key 'A' and instance 3 become the start of the line, "A03 ". The reader must be given
        // the same pair to find the block again.
        WriteRegImage(f, block, 'A', 3);
        // The clock item is stored as its raw bytes in hex, so the layout of ClockItem is part of
        // the file format.
        WriteByteRecord(f, &clock, sizeof clock, 'K');
    }

    // Calls the readers in the order the records are written. Many tests load a file with only one
    // kind of record, so each reader has to pass over foreign lines and leave the file usable for
    // the next one. Their results are not used here: a load succeeds once the file is open, and a
    // record that is absent or damaged is no failure.
    void ReadRecords(std::FILE* f)
    {
        ReadProjectPaths(f);
        ReadPeriEnables(f);
        ReadPinLines(f);
        ReadRegImage(f, block, 'A', 3);
        ReadByteRecord(f, &clock, sizeof clock, 'K');
    }

    // Starts as zeros, so tests can tell an untouched block from a loaded one.
    RegImage block{};
    ClockItem clock{};
};

// The same records, loaded and saved as the families do it (ProjectDataLoad, ProjectDataSave),
// with a second settings block whose instance (0x2C) has a letter among its digits.
class CheckedDevice : public DataFileDevice {
public:
    bool SaveDeviceSettings() override
    {
        ProjectDataSave save(g_szVdaPath);
        std::FILE* f = save.file();
        if (!f)
            return false;
        // The base records go through the same function as in the parent class, so both classes
        // write them alike; only the "B2C " block is added.
        WriteRecords(f);
        WriteRegImage(f, second, 'B', 0x2C);
        return save.commit();
    }

    bool LoadDeviceSettings() override
    {
        // Goes through ProjectDataLoad whatever readThroughLoad says.
        const ProjectDataLoad load(g_szVdaPath);
        std::FILE* f = load.file();
        if (!f)
            return false;
        ReadRecords(f);
        ReadRegImage(f, second, 'B', 0x2C);
        return true;
    }

    // Not covered by Snapshot, which sees only the base class; tests of this block have to check
    // it themselves.
    RegImage second{};
};

// The state the hand-written base_records.vda holds.
void SetGoldenState(DataFileDevice& d)
{
    // The values reach the edges of the records: the first and last entry of the block (0 and 43),
    // a negative number in a pin field, a comment with a comma and blanks, and pins with and
    // without a comment. A change here has to go together with the fixture file, which is compared
    // byte by byte.
    d.projectPath = "/home/user/work/demo";
    d.projectFile = "demo.vpr";
    d.peris[2].enabled = true;  // UART0
    pinStruct& p3 = *d.Pin(3);
    p3.func = 1;
    p3.irqMode = 2;
    p3.irqVector = 1;
    p3.reserved1 = 7;
    p3.reserved2 = -3;
    p3.attr = 4;
    p3.comment = "TX line";
    d.Pin(12)->func = 0;
    d.Pin(12)->comment = "Reset, pulled up";
    d.block.word[0] = 258;
    d.block.value[0] = 1.0;
    d.block.word[43] = 0xDEADBEEF;
    d.block.value[43] = -2.5;
    d.clock = {2, 4, 48000000.0};
}

std::string Fixture(const std::string& name)
{
    return TestsDir() + "/core/fixtures/datafile/" + name;
}

// Everything the file keeps, as comparable text, for checking that a load changed nothing.
std::string Snapshot(const DataFileDevice& d)
{
    // Joins strings and numbers as text, with a sign after each peripheral name for its enable
    // flag.
    std::string s = d.projectPath + "|" + d.projectFile + "|";
    for (const auto& e : d.peris)
        s += e.name + (e.enabled ? "+" : "-");
    for (const auto& p : d.pins)
        s += Sprintf("|%d %d %d %d %d %d %s", p.func, p.irqMode, p.irqVector, p.reserved1, p.reserved2, p.attr,
                     p.comment);
    // Block and clock are added as raw bytes, not as formatted numbers, so that -0.0 differs from
    // 0.0 and a NaN equals itself when the snapshots are compared.
    s.append(reinterpret_cast<const char*>(&d.block), sizeof d.block);
    s.append(reinterpret_cast<const char*>(&d.clock), sizeof d.clock);
    return s;
}

class DataFile : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // The members exist before SetUp runs, so the temporary folder is ready here. A test that
        // wants another file changes this path afterwards.
        g_strVdaPath = dir / "demo.vda";
        DataFileDevice::readThroughLoad = GetParam();
    }
    void TearDown() override { DataFileDevice::readThroughLoad = false; }
    void Load(const std::string& content)
    {
        WriteFileBytes(g_strVdaPath, content);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(dev.LoadDeviceSettings());
    }

    HeadlessContext ctx;
    TempDir dir;
    DataFileDevice dev;
};

TEST_P(DataFile, SaveWritesTheLinesOfTheHandWrittenFile)
{
    SetGoldenState(dev);
    ASSERT_TRUE(dev.SaveDeviceSettings());
    // Comparing with a hand-written file, here for saving and in the next test for loading,
    // catches a mistake that writer and reader share and that a round trip would hide.
    EXPECT_TRUE(FileMatchesGolden(g_strVdaPath, Fixture("base_records.vda")));
}

TEST_P(DataFile, LoadOfTheGoldenFileRestoresEveryRecord)
{
    DataFileDevice expected;
    SetGoldenState(expected);
    g_strVdaPath = Fixture("base_records.vda");
    ASSERT_TRUE(dev.LoadDeviceSettings());
    EXPECT_EQ(Snapshot(dev), Snapshot(expected));
}

TEST_P(DataFile, EveryRecordKindRoundTripsBitForBit)
{
    dev.projectPath = "/very/long/" + std::string(600, 'p') + "/folder";  // never cut
    dev.projectFile = "name with blanks.vpr";
    dev.peris[2].enabled = true;
    dev.peris[3].enabled = false;
    for (int n = 1; n <= dev.pinCount; ++n) {
        pinStruct& p = *dev.Pin(n);
        // Runs through -1, 0 and 1: pin 1 gets 0, pin 2 gets 1 and pin 3 gets -1, so the
        // unassigned state is stored as well.
        p.func = n % 3 - 1;
        p.attr = n * 17;
        p.irqMode = n % 7;
        p.irqVector = n % 5;
        p.reserved1 = -n;
        p.reserved2 = n * 1000;
        // Odd pins get a comment of the full 127 characters that a load keeps, each with its own
        // letter; even pins get none.
        p.comment = n % 2 ? std::string(127, static_cast<char>('a' + n)) : "";
    }
    dev.Pin(4)->comment = "  leading blanks and \xC3\xA4 kept";
    for (int i = 0; i < kRegWords; ++i) {
        // Gives every word a different value with differing bytes, so swapped bytes or entries
        // show. Word 0 becomes 0x81020304, with the top bit set.
        dev.block.word[i] = 0x01020304u * static_cast<std::uint32_t>(i + 1) ^ 0x80000000u;
        dev.block.value[i] = (i - 20) * 1.0e-3 / 7.0;
    }
    // These four are values that decimal text easily loses: the sign of zero, the smallest
    // denormal, a NaN and the largest double. They survive because the file holds their bytes.
    dev.block.value[1] = -0.0;
    dev.block.value[2] = std::numeric_limits<double>::denorm_min();
    dev.block.value[3] = std::numeric_limits<double>::quiet_NaN();
    dev.block.value[4] = std::numeric_limits<double>::max();
    dev.clock = {-1, 0x7FFFFFFF, 1.0 / 3.0};
    ASSERT_TRUE(dev.SaveDeviceSettings());

    DataFileDevice back;
    // A different starting name shows that the load really replaces it.
    back.projectFile = "other";
    ASSERT_TRUE(back.LoadDeviceSettings());
    EXPECT_EQ(Snapshot(back), Snapshot(dev));
    // Compares bytes because a NaN is unequal to itself under ==.
    EXPECT_EQ(std::memcmp(&back.block, &dev.block, sizeof dev.block), 0);
}

TEST_P(DataFile, SettingsBlockLineLayout)
{
    RegImage image{};
    image.word[0] = 258;
    image.value[0] = 1.0;
    std::FILE* f = std::fopen(g_strVdaPath.c_str(), "w+");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(dev.WriteRegImage(f, image, 'A', 3));
    ASSERT_TRUE(dev.WriteRegImage(f, image, 'b', 0xFF));
    // 256 is 100 in hex, three digits. Such a block is refused before anything is written, as the
    // text size below confirms.
    EXPECT_FALSE(dev.WriteRegImage(f, image, 'C', 256));  // would not fit two hex digits
    EXPECT_FALSE(dev.WriteRegImage(f, image, 'C', -1));
    std::fclose(f);
    const std::string text = ReadFileBytes(g_strVdaPath);
    // A line has a 4-character head, 44 entries of 12 bytes (a 4-byte word and an 8-byte double)
    // in two digits per byte, which makes 1056, and the line end: 1061 in all.
    ASSERT_EQ(text.size(), 2 * 1061u);
    // Word and value alternate, low byte first: 258 is 0x0102 and gives 02010000, and 1.0 gives
    // 000000000000F03F.
    EXPECT_EQ(text.substr(0, 28), "A03 02010000000000000000F03F");
    EXPECT_EQ(text.substr(1060, 1), "\n");
    EXPECT_EQ(text.substr(1061, 4), "bFF ");
}

TEST_P(DataFile, ProjectPathLines)
{
    dev.projectPath = "/old/path";
    dev.projectFile = "old.vpr";
    Load("*UART0 1\n");
    EXPECT_EQ(dev.projectPath, "");  // emptied when the file has no path line
    EXPECT_EQ(dev.projectFile, "old.vpr");
    // Keywords match in any case, the last path line counts, and a bare keyword at the end does
    // not wipe the path read before it. The blank inside the path is kept.
    Load("projectpath /a\nProjectPath /b/c d\nPROJECTFILE x.vpr\nProjectPath\n");
    EXPECT_EQ(dev.projectPath, "/b/c d");
    EXPECT_EQ(dev.projectFile, "x.vpr");
}

TEST_P(DataFile, PeripheralEnableLines)
{
    struct Case {
        const char* what;
        const char* file;
        bool uart;
        bool clock;
        bool adc;
    };
    const std::vector<Case> cases = {
        {"last line of a name counts", "*UART0 1\n*UART0 0\n", false, true, false},
        {"name without regard to case", "*uart0 1\n", true, true, false},
        {"clock stays enabled", "*Clock 0\n*CLOCK 0\n", false, true, false},
        {"unknown name ignored", "*UART9 1\n*ADC 7\n", false, true, true},
        {"blank after the star", "* ADC 1\n", false, true, true},
        {"tab between name and number", "*ADC\t1\n", false, true, true},
    };
    for (const Case& c : cases) {
        // Rebuilding the list resets the flags, so no case sees what an earlier one switched on.
        dev.BuildPeriList();
        Load(c.file);
        EXPECT_EQ(dev.peris[dev.FindPeri("UART0")].enabled, c.uart) << c.what;
        EXPECT_EQ(dev.peris[dev.FindPeri("Clock")].enabled, c.clock) << c.what;
        EXPECT_EQ(dev.peris[dev.FindPeri("ADC")].enabled, c.adc) << c.what;
        EXPECT_TRUE(dev.peris[dev.FindPeri("GPIO-A")].enabled) << c.what;
    }
    dev.BuildPeriList();
    // Like the clock, the GPIO port cannot be switched off by the file.
    Load("*GPIO-A 0\n");
    EXPECT_TRUE(dev.peris[dev.FindPeri("GPIO-A")].enabled);
}

TEST_P(DataFile, PinLines)
{
    // The six numbers are func, irqMode, irqVector, reserved1, reserved2 and attr. The lines for
    // pins 0 and 17 lie just outside the 16 pins of the package.
    Load("PORT005 2 0 0 0 0 4\nport006 1 3 2 1 0 8\nPORT000 1 1 1 1 1 1\nPORT017 1 1 1 1 1 1\n"
         "PCOM012 Reset pin\nPCOM013\nPCOM014 \nPCOM000 x\nPCOM017 x\nPORT007 1 1 1 1 1 1\nPORT007 0 0 0 0 0 2\n"
         "PCOM016 " + std::string(200, 'c'));
    const pinStruct& p5 = *dev.Pin(5);
    EXPECT_EQ(p5.func, 2);
    EXPECT_EQ(p5.attr, 4);
    // The function number is stored without checking it against the pin's names: index 2 is past
    // "PA3" and "BOOT", so the lookup answers with an empty name.
    EXPECT_EQ(dev.GetPinSelFunc(5), "");  // "PA3/BOOT" has no third name
    const pinStruct& p6 = *dev.Pin(6);
    EXPECT_EQ(std::vector<int>({p6.func, p6.irqMode, p6.irqVector, p6.reserved1, p6.reserved2, p6.attr}),
              std::vector<int>({1, 3, 2, 1, 0, 8}));
    // Pins 1 and 16 are the neighbours that a wrong bounds check would hit; -1 is their untouched
    // state.
    EXPECT_EQ(dev.Pin(1)->func, -1);  // pin 0 and 17 do not exist
    EXPECT_EQ(dev.Pin(16)->func, -1);
    EXPECT_EQ(dev.Pin(7)->func, 0);   // the last line counts
    EXPECT_EQ(dev.Pin(7)->attr, 2);
    EXPECT_EQ(dev.Pin(12)->comment, "Reset pin");
    EXPECT_EQ(dev.Pin(16)->comment, std::string(127, 'c'));  // last line, no line end, cut to 127
    EXPECT_EQ(dev.Pin(13)->comment, "");
}

TEST_P(DataFile, ShortPcomLineKeepsTheComment)
{
    dev.Pin(12)->comment = "kept";
    // A pin comment line without text, with or without the blank, does not count as an empty
    // comment and clears nothing.
    Load("PCOM012\nPCOM012 \n");
    EXPECT_EQ(dev.Pin(12)->comment, "kept");
}

TEST_P(DataFile, FirstMatchingSettingsBlockAndByteRecordWin)
{
    const std::string zeros(1056, '0');
    const std::string ones = "01" + std::string(1054, '0');
    // The first two lines are no match: one has a blank in place of an instance digit, the other
    // is instance 4. The next one sets word 0 to 1, and the zeros after it are ignored. This is
    // the reverse of the pin and enable lines, where the last line counts.
    Load("A 3" + zeros + "\nA04 " + ones + "\nA03 " + ones + "\nA03 " + zeros + "\nK 0100000002000000\nK FF\n");
    EXPECT_EQ(dev.block.word[0], 1u);
    EXPECT_EQ(dev.clock.source, 1);
    EXPECT_EQ(dev.clock.divisor, 2);
}

TEST_P(DataFile, ByteRecordSetsOnlyTheBytesItHolds)
{
    // The source 0x11223344 is stored as the bytes 44 33 22 11.
    const std::vector<std::tuple<const char*, const char*, std::int32_t>> cases = {
        {"whole source", "K 05000000\n", 5},
        {"fewer digits than the count", "K 0500\n", 0x11220005},
        {"odd digit left over", "K 05000\n", 0x11220005},
        {"stops at a non-hex pair", "K 05ZZ00\n", 0x11223305},
        {"lower case digits", "K ff\n", 0x112233FF},
        {"key alone", "K\n", 0x11223344},
        {"no line of that key", "k 05000000\n", 0x11223344},
    };
    for (const auto& [what, file, source] : cases) {
        // Reset for each case, since a short record leaves the remaining bytes as they were and
        // they would carry over into the next case.
        dev.clock = {0x11223344, 4, 48000000.0};
        Load(file);
        // "0500" replaces the two low bytes 44 33 by 05 00, giving 0x11220005. After a pair that
        // is not hex nothing more is taken, so "05ZZ00" changes one byte only.
        EXPECT_EQ(dev.clock.source, source) << what;
        EXPECT_EQ(dev.clock.divisor, 4) << what;
        EXPECT_EQ(dev.clock.freq, 48000000.0) << what;
    }
}

TEST_P(DataFile, WindowsLineEndsAreAccepted)
{
    g_strVdaPath = Fixture("windows_crlf.vda");
    dev.projectFile = "before.vpr";
    ASSERT_TRUE(dev.LoadDeviceSettings());
    // The text fields would show a carriage return left at the end of a line, as the comparison is
    // exact.
    EXPECT_EQ(dev.projectPath, "C:/Users/me/work/demo");
    EXPECT_EQ(dev.projectFile, "demo.vpr");
    EXPECT_FALSE(dev.peris[dev.FindPeri("UART0")].enabled);
    EXPECT_TRUE(dev.peris[dev.FindPeri("ADC")].enabled);
    EXPECT_EQ(dev.Pin(5)->func, 2);
    EXPECT_EQ(dev.Pin(5)->attr, 4);
    EXPECT_EQ(dev.Pin(5)->comment, "Boot select");
    EXPECT_EQ(dev.Pin(12)->comment, "no line end at all");
    EXPECT_EQ(dev.block.word[1], 0x12345678u);
    EXPECT_EQ(dev.block.value[1], 3.25);
    EXPECT_EQ(dev.clock.source, 1);
    EXPECT_EQ(dev.clock.divisor, 0);
    EXPECT_EQ(dev.clock.freq, 32768.0);
}

TEST_P(DataFile, LineBreaksInUserTextNeverReachTheFile)
{
    // The text after the break looks like a pin record on purpose. Were the break written out, the
    // next load would read it as a record of its own and change pin 1.
    dev.projectPath = "/work/a\nPORT001 9 9 9 9 9 9\r";
    dev.projectFile = "demo\r\n.vpr";
    dev.Pin(2)->comment = "first\nPORT001 9 9 9 9 9 9\r\n*UART0 1";
    dev.Pin(3)->comment = "\r\n";
    ASSERT_TRUE(dev.SaveDeviceSettings());
    const std::string text = ReadFileBytes(g_strVdaPath);
    // Breaks are removed, not replaced by a blank, so the two parts join directly.
    EXPECT_NE(text.find("ProjectPath /work/aPORT001 9 9 9 9 9 9\n"), std::string::npos);
    EXPECT_NE(text.find("ProjectFile demo.vpr\n"), std::string::npos);
    EXPECT_NE(text.find("PCOM002 firstPORT001 9 9 9 9 9 9*UART0 1\n"), std::string::npos);
    // A comment made only of line breaks is empty once they are gone, and no line is written for
    // it.
    EXPECT_EQ(text.find("PCOM003"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);

    DataFileDevice back;
    ASSERT_TRUE(back.LoadDeviceSettings());
    // Pin 1 untouched and UART0 still off show that the embedded records stayed plain text through
    // the load.
    EXPECT_EQ(back.Pin(1)->func, -1);
    EXPECT_FALSE(back.peris[back.FindPeri("UART0")].enabled);
    EXPECT_EQ(back.Pin(2)->comment, "firstPORT001 9 9 9 9 9 9*UART0 1");
}

TEST_P(DataFile, AFailedSaveKeepsTheOldFile)
{
    SetGoldenState(dev);
    ASSERT_TRUE(dev.SaveDeviceSettings());
    const std::string before = ReadFileBytes(g_strVdaPath);
    // The folder does not exist, so the save cannot create its file there and has to report that.
    g_strVdaPath = dir / "missing-folder/demo.vda";
    EXPECT_FALSE(dev.SaveDeviceSettings());
    // Points back to the first file, which must still hold the same bytes.
    g_strVdaPath = dir / "demo.vda";
    EXPECT_EQ(ReadFileBytes(g_strVdaPath), before);
}

TEST_P(DataFile, EveryOperationRefusesANullFile)
{
    // The image and the buffer are valid, so the null file is the only reason left for each call
    // to return false.
    RegImage image{};
    unsigned char bytes[4] = {};
    EXPECT_FALSE(dev.ReadProjectPaths(nullptr));
    EXPECT_FALSE(dev.WriteProjectPaths(nullptr));
    EXPECT_FALSE(dev.ReadPeriEnables(nullptr));
    EXPECT_FALSE(dev.WritePeriEnables(nullptr));
    EXPECT_FALSE(dev.ReadPinLines(nullptr));
    EXPECT_FALSE(dev.WritePinLines(nullptr));
    EXPECT_FALSE(dev.ReadRegImage(nullptr, image, 'A', 0));
    EXPECT_FALSE(dev.WriteRegImage(nullptr, image, 'A', 0));
    EXPECT_FALSE(dev.ReadByteRecord(nullptr, bytes, 4, 'K'));
    EXPECT_FALSE(dev.WriteByteRecord(nullptr, bytes, 4, 'K'));
}

TEST_P(DataFile, MissingFileChangesNothing)
{
    // Starts from a filled state, so a load that cleared its fields before finding no file would
    // be noticed. The path in particular is emptied by a file without a path line, but not when no
    // file opens.
    SetGoldenState(dev);
    const std::string before = Snapshot(dev);
    g_strVdaPath = dir / "absent.vda";
    EXPECT_FALSE(dev.LoadDeviceSettings());
    EXPECT_EQ(Snapshot(dev), before);
}

// Lines that must change nothing, each alone in a file beside the path lines.
TEST_P(DataFile, CorruptedLinesChangeNothing)
{
    // A valid block with digits that would visibly change the entries if any part of it were
    // applied.
    const std::string good = std::string(1056, '1');
    std::string badDigit = good;
    // One bad digit in the middle spoils the whole block; the 250 good bytes before it must not be
    // applied either.
    badDigit[500] = 'G';
    // The lines of 1499 filler characters guard against reading in pieces: if the tail were taken
    // as a new line, the record at its start would count. The control-byte case gives its length,
    // 22, because the text starts with a zero byte that would otherwise end it at once.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"PORT line with three numbers", "PORT003 9 9 9"},
        {"PORT line with a word", "PORT003 9 x 9 9 9 9 9"},
        {"PORT keyword alone", "PORT"},
        {"PORT number too large", "PORT003 9 9 9 9 9 99999999999"},
        {"PORT pin number not a number", "PORTabc 9 9 9 9 9 9"},
        {"enable line without number", "*UART0"},
        {"enable line with a word", "*UART0 on"},
        {"enable star alone", "*"},
        {"PCOM without pin number", "PCOMabc comment"},
        {"PCOM pin out of range", "PCOM999 comment"},
        {"block one digit short", "A03 " + good.substr(1)},
        {"block with a non-hex digit", "A03 " + badDigit},
        {"block with one instance digit", "A3 " + good},
        {"block with a blank after the key", "A 03" + good},
        {"block of another instance", "A13 " + good},
        {"block header only", "A03"},
        {"unknown key", "Zsomething 1 2 3"},
        {"overlong PORT line", "PORT003 9 9 9 9 9 9 " + std::string(1600, ' ')},
        {"overlong line hiding a record", std::string(1499, 'x') + "*UART0 1"},
        {"overlong line hiding a block", std::string(1499, 'x') + "A03 " + good},
        {"control bytes", std::string("\0\x01\x02PORT003 9 9 9 9 9 9", 22)},
        {"empty line", ""},
    };
    for (const auto& [what, line] : cases) {
        // A new device for each case, so that a change in one cannot hide in the next.
        DataFileDevice fresh;
        SetGoldenState(fresh);
        const std::string before = Snapshot(fresh);
        // The path line repeats the path already set, because a file without one would empty it
        // and the snapshots would differ for a reason that has nothing to do with the tested line.
        WriteFileBytes(g_strVdaPath, "ProjectPath /home/user/work/demo\n" + line + "\n");
        ASSERT_TRUE(fresh.LoadDeviceSettings()) << what;
        EXPECT_EQ(Snapshot(fresh), before) << what;
    }
}

TEST_P(DataFile, ABadLineTakesNothingFromTheGoodLineBeforeIt)
{
    Load("PORT003 1 2 3 4 5 6\nPORT003 7 7\n*ADC 1\n*ADC\nA03 " + std::string(20, 'F') + "\nA03 " +
         std::string(1056, '0') + "\n");
    const pinStruct& p = *dev.Pin(3);
    // The short second line starts with 7 7. Had its numbers been stored as they were read, func
    // and irqMode would be 7, so a line has to be complete before it changes the pin.
    EXPECT_EQ(std::vector<int>({p.func, p.irqMode, p.irqVector, p.reserved1, p.reserved2, p.attr}),
              std::vector<int>({1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(dev.peris[dev.FindPeri("ADC")].enabled);
    // The damaged block line is passed over and the intact one after it is read.
    EXPECT_EQ(dev.block.word[0], 0u);
}

TEST_P(DataFile, LongestAcceptedRecordLine)
{
    // 1498 characters are read; one more and the line is ignored whole.
    Load("PCOM012 ok" + std::string(1488, ' ') + "\n");
    // Trailing blanks belong to the comment, which is then cut to 127: "ok" and 125 blanks.
    EXPECT_EQ(dev.Pin(12)->comment, "ok" + std::string(125, ' '));
    Load("PCOM013 no" + std::string(1489, ' ') + "\n");
    EXPECT_EQ(dev.Pin(13)->comment, "");
}

// Not parameterised, because its tests use CheckedDevice, which has only one way of loading.
class DataFileDamage : public ::testing::Test {
protected:
    void SetUp() override { g_strVdaPath = dir / "demo.vda"; }
    HeadlessContext ctx;
    TempDir dir;
};

// What a load of a damaged file tells: the records named, the file kept as it was beside it.
std::string DamageMessage(const std::string& path, const std::string& records, bool one)
{
    // Spells out the whole message, so any change in its wording has to be made here too. The flag
    // selects the singular or plural sentences.
    return "The project data file '" + path + "' is damaged: " + (one ? "this record" : "these records") +
           " could not be read:\n" + records + "\n" +
           (one ? "That setting was not read: it keeps the value the program had for it.\n"
                : "Those settings were not read: they keep the values the program had for them.\n") +
           "The file as it was is kept as '" + path + ".damaged'.";
}

std::string Replaced(std::string text, const std::vector<std::pair<std::string, std::string>>& changes)
{
    for (const auto& [from, to] : changes) {
        // Makes sure each pattern occurs, as otherwise a changed fixture would let a case run on
        // unaltered text. The changes apply in order, each to the result of the one before.
        EXPECT_NE(text.find(from), std::string::npos) << from;
        ReplaceAll(text, from, to);
    }
    return text;
}

// A record that a reader reads is no damage, however the file spells it (keywords and names in
// any case, hex digits in lower case, a pin number without its zeros, a byte order mark before
// the first line); a record no reader reads (a key is a character of its own: "a03" is no
// "A03") is told, and so is a damaged line after a byte order mark.
TEST_F(DataFileDamage, RecordsTheReadersReadAreNoDamage)
{
    const std::string bom = "\xEF\xBB\xBF";
    // Adds the second block, which the fixture does not hold: 8 digits and 1048 zeros make the
    // 1056 a block needs. 0A000000 is 10, low byte first.
    const std::string whole =
        ReadFileBytes(Fixture("base_records.vda")) + "B2C 0A000000" + std::string(1048, '0') + "\n";
    struct Case {
        const char* what;
        std::string text;
        std::string unread;  // the records told, "" when none
        bool applied;        // every setting of the file was read
        bool saveSame;       // a save now writes the file's records as they are
    };
    // In "B2c" only an instance digit changes case, so the record is still read, unlike "a03",
    // where the key itself does. The shortened PORT005 line is told and yet counts as applied,
    // because the values it held are the ones a new pin already has. Records in another spelling
    // are read, but a save writes them in its own.
    const Case cases[] = {
        {"keywords, names and hex digits in lower case",
         Replaced(whole, {{"ProjectPath", "projectpath"}, {"ProjectFile", "projectfile"}, {"*Clock", "*clock"},
                          {"*GPIO-A", "*gpio-a"}, {"*UART0", "*uart0"}, {"*ADC", "*adc"}, {"\nPORT", "\nport"},
                          {"\nPCOM", "\npcom"}, {"F03F", "f03f"}, {"60E38641", "60e38641"}, {"B2C", "B2c"}}),
         "", true, false},
        {"keywords and names in mixed case",
         Replaced(whole, {{"ProjectPath", "PROJECTpath"}, {"*UART0", "*Uart0"}, {"*GPIO-A", "*GpIo-a"},
                          {"\nPORT0", "\nPoRt0"}, {"PCOM012", "pCoM012"}}),
         "", true, false},
        {"names and pin numbers as the readers take them",
         Replaced(whole, {{"*UART0 1", "* UART0 1"}, {"PORT003 ", "PORT3 "}, {"PORT016 ", "PORT 16 "}}), "", true,
         false},
        {"a byte order mark before the first record", bom + whole, "", true, true},
        {"a byte order mark, then a damaged record",
         bom + Replaced(whole, {{"PORT005 -1 0 0 0 0 0", "PORT005 -1 0"}}), "PORT005", true, false},
        {"keys in another case",
         Replaced(whole, {{"\nA03 ", "\na03 "}, {"\nK ", "\nk "}}), "A03, K", false, false},
    };
    CheckedDevice expected;
    SetGoldenState(expected);
    expected.second.word[0] = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The context and the folder are shared by all cases, so messages and the kept copy of the
        // previous one are removed first. Removing a file that does not exist is no error.
        ctx.messages.shown.clear();
        fs::remove(g_strVdaPath + ".damaged");
        WriteFileBytes(g_strVdaPath, c.text);
        CheckedDevice d;
        ASSERT_TRUE(d.LoadDeviceSettings());
        // Called after the load with the same path; true means that every record was read.
        // Otherwise it shows one message and keeps a copy of the file.
        EXPECT_EQ(CheckLoadedProjectData(d, g_strVdaPath), c.unread.empty());
        if (c.unread.empty()) {
            EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{});
            EXPECT_FALSE(fs::exists(g_strVdaPath + ".damaged"));
        } else {
            // The records are listed with commas between them, so a list without a comma names
            // just one and takes the singular wording.
            EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{DamageMessage(
                                              g_strVdaPath, c.unread, c.unread.find(',') == std::string::npos)});
            // The copy must equal the file byte for byte, including a byte order mark.
            EXPECT_EQ(ReadFileBytes(g_strVdaPath + ".damaged"), c.text);
        }
        // The second block is checked on its own because Snapshot leaves it out.
        EXPECT_EQ(Snapshot(d) == Snapshot(expected) && d.second.word[0] == 10, c.applied);
        // A byte order mark alone does not count as a change, so such a file is reported as
        // already up to date.
        EXPECT_EQ(ProjectDataWouldChange(d, g_strVdaPath), !c.saveSame);
    }
}

// A peripheral-list record's flag is a whole number: one that only starts as one ("0x1", "1x",
// "1.5") is no flag, and the record is told as one that could not be read, never taken by its
// leading digit; blanks and a CR after it are nothing.
TEST_F(DataFileDamage, AnEnableFlagIsReadWholeOrTold)
{
    const std::string whole =
        ReadFileBytes(Fixture("base_records.vda")) + "B2C 0A000000" + std::string(1048, '0') + "\n";
    // The cases swap the flag at the end of exactly this line, so it has to be in the fixture with
    // the number 1 and nothing after it.
    ASSERT_NE(whole.find("*UART0 1\n"), std::string::npos);
    struct Case {
        const char* flag;
        bool told;
        bool enabled;  // where it is read
    };
    for (const Case& c : {Case{"0x1", true, false}, Case{"1x", true, false}, Case{"1.5", true, false},
                          Case{"nan", true, false}, Case{"", true, false}, Case{"1  ", false, true},
                          Case{"1\r", false, true}, Case{"0", false, false}, Case{"+1", false, true}}) {
        SCOPED_TRACE(c.flag);
        ctx.messages.shown.clear();
        fs::remove(g_strVdaPath + ".damaged");
        const std::string text = Replaced(whole, {{"*UART0 1\n", std::string("*UART0 ") + c.flag + "\n"}});
        WriteFileBytes(g_strVdaPath, text);
        CheckedDevice d;
        // With every flag off beforehand, an enabled UART0 can only come from the file, and a
        // refused flag shows as false.
        for (peri_pin_struct& entry : d.peris)
            entry.enabled = false;
        ASSERT_TRUE(d.LoadDeviceSettings());
        EXPECT_EQ(CheckLoadedProjectData(d, g_strVdaPath), !c.told);
        if (c.told)
            EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{DamageMessage(g_strVdaPath, "*UART0", true)});
        else
            EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{});
        const int uart = d.FindPeri("UART0");
        // Stops here if the name is not found, since a negative index turned into size_t would
        // point far outside the list.
        ASSERT_GE(uart, 0);
        EXPECT_EQ(d.peris[static_cast<std::size_t>(uart)].enabled, c.enabled);
    }
}

// Runs every DataFile test twice, once per way of reading, and names the runs "Load" and "Stream"
// so that a failure shows which way broke.
INSTANTIATE_TEST_SUITE_P(ReadAsAStreamOrAsALoad, DataFile, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Load" : "Stream"; });

} // namespace
