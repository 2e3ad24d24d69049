// The DevInfo scan, the family factory and FindDevice, over small fixture folders.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include <sys/stat.h>

#include "ChildProcess.h"
#include "DeviceDatabase.h"
#include "InputFile.h"
#include "Paths.h"
#include "TestSupport.h"

#include "table_driven/CDev_TQ4D20x.h"
#include "table_driven/CDev_TQ4D25x.h"
#include "table_driven/CDev_TQ4D35x.h"
#include "tq6b50/CDev_TQ6B40x.h"
#include "tq6b50/CDev_TQ6B50x.h"
#include "pll/CDev_TQ6B60x.h"
#include "pll/CDev_TQ6B65x.h"
#include "pll/CDev_TQ6B70x.h"
#include "settings_block/CDev_TQ6B75x.h"
#include "tq6b50/CDev_TQ6E55x.h"
#include "tq6b50/CDev_TQ6H60x.h"
#include "settings_block/CDev_TQ6N50x.h"
#include "settings_block/CDev_TQ6N60x.h"
#include "settings_block/CDev_TQ6N65x.h"
#include "settings_block/CDev_TQ6W90x.h"
#include "register_style/CDev_TQ8B80x.h"
#include "register_style/CDev_TQ8B85x.h"
#include "table_driven/CDev_TQ8D406.h"
#include "register_style/CDev_TZ70D4472.h"
#include "register_style/CDev_TZ73D2072.h"
#include "register_style/CDev_TZ73D6136.h"

namespace fs = std::filesystem;

namespace {

// Each test writes device lists below a temporary folder of its own, scans them and looks at the
// global registry. The destructor empties that registry so that no device reaches the next test;
// its body runs before the members are destroyed, while the message context still exists.
class DeviceDatabaseTest : public ::testing::Test {
protected:
    ~DeviceDatabaseTest() override { FreeDeviceRegistry(); }

    // Writes the list of one device folder. The tests do not create the folder first, so this
    // relies on WriteFileBytes making missing parents. A second call with the same folder replaces
    // the list.
    void Package(const std::string& folder, const std::string& text)
    {
        WriteFileBytes(work / ("DevInfo/" + folder + "/Package.txt"), text);
    }
    // Takes the folder that holds DevInfo, not DevInfo itself. A true result says that the folder
    // was found, not that it gave any device, so tests check g_nDevices as well.
    bool Scan() { return LoadDeviceInfoFrom(work.path()); }
    // The index is not checked, which is why the tests assert g_nDevices before they use it.
    CDev_Parent* Dev(int i) { return g_pDevices[i]; }

    HeadlessContext ctx;
    TempDir work;
};

// Both devices have 8 pins but list only a few of them, so pins without a line can be checked too.
// The two families differ, which makes the factory choose a class for each.
const char* kSmall =
    "; two devices\n"
    "*TQ8D40x TQ8D406 8 TSSOP\n"
    "1 VDD\n"
    "2 PA0/TXD0/AN0\n"
    "3 PA1/SWCLK\n"
    "*TQ6B60x TQ6B601 8 TSSOP\n"
    "1 PB3/SDA0\n";

TEST_F(DeviceDatabaseTest, MissingDevInfoShowsOneMessageAndLeavesTheRegistryEmpty)
{
    EXPECT_FALSE(Scan());
    EXPECT_EQ(ctx.messageTexts(),
              std::vector<std::string>{"DevInfo folder is not exist !\nLooked in:\n  " + work.path() + "\n"});
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);
    EXPECT_EQ(g_nDevices, 0);
    EXPECT_EQ(g_nCurDevice, -1);
}

TEST_F(DeviceDatabaseTest, DevInfoAsAFileIsNotTheFolder)
{
    WriteFileBytes(work / "DevInfo", "not a folder");
    EXPECT_FALSE(Scan());
    EXPECT_EQ(ctx.messageTexts(),
              std::vector<std::string>{"DevInfo folder is not exist !\nLooked in:\n  " + work.path() + "\n"});
}

TEST_F(DeviceDatabaseTest, DevInfoIsTakenFromTheFirstPlaceThatHasIt)
{
    // Three places (working directory, program folder, data folder); each may hold a
    // database of its own part.
    struct Case {
        const char* what;
        std::vector<int> holding;  // which of the places hold the database
        const char* folder;        // its folder name
        const char* part;          // the part scanned, "" for none
    };
    const Case cases[] = {
        {"the working directory first", {0, 1, 2}, "DevInfo", "TQ8D400"},
        {"then beside the program", {1, 2}, "DevInfo", "TQ8D401"},
        {"then the data folder", {2}, "DevInfo", "TQ8D402"},
        {"a lower-case devinfo counts", {1}, "devinfo", "TQ8D401"},
        {"none: every place named", {}, "DevInfo", ""},
    };
    for (const Case& c : cases) {
        // A fresh root for each case keeps the databases of the case before out of the search.
        TempDir root;
        std::vector<std::string> places;
        for (int i = 0; i < 3; ++i) {
            // Every place exists as a folder in every case, so a place is passed over for lacking
            // a database and not for being absent.
            places.push_back(root / ("place" + std::to_string(i)));
            fs::create_directories(places.back());
        }
        // The number of the place goes into the part name, so the part tells which place won: with
        // {1, 2} holding, place 1 is taken and the part is TQ8D401.
        for (int i : c.holding)
            WriteFileBytes(places[static_cast<std::size_t>(i)] + "/" + c.folder + "/dev_a/Package.txt",
                           "*TQ8D40x TQ8D40" + std::to_string(i) + " 8 TSSOP\n1 PA0\n");
        ctx.messages.shown.clear();
        const bool found = LoadDeviceInfoFromFirst(places);
        EXPECT_EQ(found, !c.holding.empty()) << c.what;
        if (found) {
            ASSERT_EQ(g_nDevices, 1) << c.what;
            EXPECT_EQ(Dev(0)->partName, c.part) << c.what;
            EXPECT_TRUE(ctx.messageTexts().empty()) << c.what;
        } else {
            EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"DevInfo folder is not exist !\nLooked in:\n  " +
                                                                   places[0] + "\n  " + places[1] + "\n  " +
                                                                   places[2] + "\n"})
                << c.what;
        }
        FreeDeviceRegistry();
    }
}

TEST_F(DeviceDatabaseTest, ThePlacesAreTheWorkingDirectoryTheProgramsFolderAndTheDataFolder)
{
    // The data folder is looked for beside the program's folder too, for a tree installed
    // under another prefix or moved.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<std::string> expected{WorkingDir(), program.string(),
                                      program.parent_path().string() + "/share/vantrix", InstalledDataDir()};
    // std::unique drops only neighbours that are equal. If the tests run from the program's own
    // folder, the first two entries are the same and become one, and DevInfoPlaces is expected to
    // leave out the repeat as well.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(DevInfoPlaces(), expected);
    EXPECT_TRUE(InstalledDataDir().ends_with("/share/vantrix")) << InstalledDataDir();
}

TEST_F(DeviceDatabaseTest, EmptyDevInfoHasNoDeviceInformation)
{
    // The device folder exists but has no Package.txt. The scan still returns true, unlike the one
    // without any DevInfo, and the message is about the devices instead of the folder.
    fs::create_directories(work / "devinfo/dev_empty");
    EXPECT_TRUE(Scan());
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"No device information !\n"});
}

TEST_F(DeviceDatabaseTest, ReadsDevicesPinsAndFolderInFileOrder)
{
    Package("dev_a", kSmall);
    EXPECT_TRUE(Scan());
    EXPECT_TRUE(ctx.messageTexts().empty());
    ASSERT_EQ(g_nDevices, 2);
    CDev_Parent* d = Dev(0);
    EXPECT_NE(dynamic_cast<CDev_TQ8D406*>(d), nullptr);
    EXPECT_EQ(d->family, "TQ8D40x");
    EXPECT_EQ(d->partName, "TQ8D406");
    EXPECT_EQ(d->packageType, "TSSOP");
    EXPECT_EQ(d->pinCount, 8);
    EXPECT_EQ(d->devFolder, work.path() + "/DevInfo/dev_a");
    EXPECT_EQ(d->Pin(2)->names, "PA0/TXD0/AN0");
    // Pin 4 has no line in the list. It exists because the device line gives 8 pins, and its names
    // stay empty.
    EXPECT_EQ(d->Pin(4)->names, "");
    EXPECT_EQ(Dev(1)->Pin(1)->names, "PB3/SDA0");
    // The capability operation of the family ran for the pin line.
    EXPECT_EQ(Dev(1)->Pin(1)->caps, 0x7F);
    // A scan fills the registry but selects nothing; -1 stands for no current device.
    EXPECT_EQ(g_nCurDevice, -1);
}

TEST_F(DeviceDatabaseTest, DevFoldersMatchWithoutCaseAndFilesAreIgnored)
{
    Package("DEV_upper", "*TQ8D40x TQ8D406 8 TSSOP\n");
    Package("Dev_Mixed", "*TQ8D40x TQ8D407 8 TSSOP\n");
    Package("other", "*TQ8D40x TQ8D408 8 TSSOP\n");
    WriteFileBytes(work / "DevInfo/dev_x", "*TQ8D40x TQ8D409 8 TSSOP\n");
    EXPECT_TRUE(Scan());
    // Folders are visited in name order without regard to case, as Windows lists them.
    ASSERT_EQ(g_nDevices, 2);
    // Without regard to case "dev_mixed" comes before "dev_upper". A plain byte order would put
    // "DEV_upper" first, since 'E' sorts before 'e', and the two parts would change places. The
    // folder "other" lacks the prefix and dev_x is a file, so neither gives a device.
    EXPECT_EQ(Dev(0)->partName, "TQ8D407");
    EXPECT_EQ(Dev(1)->partName, "TQ8D406");
}

// A device list that is no file, or far too large for one, is named and skipped without
// blocking the scan (a pipe would block a plain open); the other folders still load.
TEST_F(DeviceDatabaseTest, ListsThatAreNoFilesOrTooLargeAreNamedAndSkipped)
{
    // Each entry puts something unusual at the path of Package.txt. Opening a pipe without a
    // writer would wait, and /dev/zero has no end, so the kind of file has to be known before it
    // is read. The large file is one byte over the limit, the smallest size that is refused.
    struct Case {
        const char* folder;
        void (*make)(const std::string& path);
        const char* reason;
    } cases[] = {
        {"dev_a_pipe", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "Not a regular file"},
        {"dev_b_folder", [](const std::string& p) { fs::create_directories(p); }, "Is a directory"},
        {"dev_c_large", [](const std::string& p) { WriteFileBytes(p, std::string(kMaxInputFileBytes + 1, '\n')); },
         "File too large (over 4 MiB)"},
        {"dev_d_link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "Not a regular file"},
    };
    // The first is shown as it comes, the others gathered into one message.
    std::vector<std::string> expected{""};
    for (const Case& c : cases) {
        const std::string path = work / ("DevInfo/" + std::string(c.folder) + "/Package.txt");
        fs::create_directories(work / ("DevInfo/" + std::string(c.folder)));
        c.make(path);
        if (expected[0].empty())
            expected = {"Could not read '" + path + "'.\n" + c.reason,
                        "The device database has 3 more problems:"};
        else
            expected[1] += "\nCould not read '" + path + "'. " + c.reason;
    }
    Package("dev_e_good", kSmall);
    EXPECT_TRUE(Scan());
    EXPECT_EQ(ctx.messageTexts(), expected);
    EXPECT_EQ(g_nDevices, 2);
}

// A list that is read whole but gives no device (empty, saved as UTF-16, with other line ends,
// or without device lines) is named with what is wrong, as a list that cannot be read is; the
// other folders still load. Each form alone, then all at once: the first shown, the others
// gathered.
TEST_F(DeviceDatabaseTest, ListsThatGiveNoDeviceAreNamedWithWhatIsWrong)
{
    const struct {
        const char* fixture;
        const char* reason;
    } cases[] = {
        {"empty.txt", "Empty file"},
        {"utf16.txt", "UTF-16 text: save it as ANSI or UTF-8 text"},
        {"cr_line_ends.txt", "Lines ended by CR alone: save it with LF or CR LF line ends"},
        // read as one line, its device would take the pin lines as words and show unnamed pins
        {"cr_line_ends_device_first.txt", "Lines ended by CR alone: save it with LF or CR LF line ends"},
        {"nul_line_ends.txt", "NUL characters in place of line feeds: save it with LF or CR LF line ends"},
        {"no_device_line.txt", "No device line (a line that starts with '*' and the family)"},
    };
    // The name sorts behind the folders of the fixtures, so its two devices load after the bad
    // list. They are the 2 devices expected in every scan below.
    Package("dev_z_good", kSmall);
    std::vector<std::string> all;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string folder = std::string("dev_") + c.fixture;
        const std::string path = work / ("DevInfo/" + folder + "/Package.txt");
        Package(folder, ReadFileBytes(TestsDir() + "/shell/fixtures/device_lists/" + c.fixture));
        const std::string told = "Could not read '" + path + "'.\n" + c.reason;
        // The context keeps the messages of earlier scans, so only those added after this count
        // are compared.
        const std::size_t before = ctx.messageTexts().size();
        EXPECT_TRUE(Scan());
        const std::vector<std::string> texts = ctx.messageTexts();
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
                  std::vector<std::string>{told});
        EXPECT_EQ(g_nDevices, 2);
        // With "kept_" in front, the name no longer starts with "dev_" and the next scan passes it
        // over. Each fixture is therefore scanned next to the good folder alone, until all are
        // renamed back for the last scan.
        fs::rename(work / ("DevInfo/" + folder), work / ("DevInfo/kept_" + folder));  // out of the scan
        all.push_back(told);
    }
    for (const auto& c : cases) {
        const std::string folder = std::string("dev_") + c.fixture;
        fs::rename(work / ("DevInfo/kept_" + folder), work / ("DevInfo/" + folder));
    }
    // In the scan's order, by folder name: cr, cr (device first), empty, no_device, nul, utf16.
    std::sort(all.begin(), all.end());
    // The texts share their beginning up to the folder name, so sorting them gives the folder
    // order. The first in that order keeps its line feed; the other five are each put on one line,
    // with a blank in place of it.
    std::string gathered = "The device database has 5 more problems:";
    for (std::size_t i = 1; i < all.size(); ++i) {
        std::string line = all[i];
        std::replace(line.begin(), line.end(), '\n', ' ');
        gathered += "\n" + line;
    }
    const std::size_t before = ctx.messageTexts().size();
    EXPECT_TRUE(Scan());
    const std::vector<std::string> texts = ctx.messageTexts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(before), texts.end()),
              (std::vector<std::string>{all[0], gathered}));
    EXPECT_EQ(g_nDevices, 2);
}

// A list or a device folder the system refuses to read, and a device folder that is a link to
// nothing, are named with the reason among the scan's problems; their families stay out. A
// folder that may be entered but not listed still reads its list, and a folder without a
// list says nothing.
TEST_F(DeviceDatabaseTest, UnreadableListsAndFoldersAreNamedAndTheirFamiliesStayOut)
{
    // Opening a file by its name needs the execute right on the folder, while the read right only
    // lets its names be listed. With owner_read alone the list cannot be reached, but with
    // owner_exec alone it can, so dev_e_folder_unlisted still gives its device.
    struct Case {
        const char* folder;
        void (*make)(const fs::path& folder);
        const char* told;  // the folder or the file named, "" when nothing is told
        const char* reason;
    } cases[] = {
        {"dev_a_list_closed", [](const fs::path& f) { fs::permissions(f / "Package.txt", fs::perms::none); },
         "/Package.txt", "Permission denied"},
        {"dev_b_folder_closed", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }, "", "Permission denied"},
        {"dev_c_folder_unsearchable", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_read); }, "",
         "Permission denied"},
        {"dev_d_link_to_nothing",
         [](const fs::path& f) {
             fs::remove_all(f);
             fs::create_symlink(f.parent_path() / "moved_away", f);
         },
         "", "Link to a folder that does not exist"},
        {"dev_e_folder_unlisted", [](const fs::path& f) { fs::permissions(f, fs::perms::owner_exec); }, nullptr, ""},
        {"dev_f_no_list", [](const fs::path& f) { fs::remove(f / "Package.txt"); }, nullptr, ""},
    };
    std::vector<std::string> told;
    for (const Case& c : cases) {
        // Each folder would add a TQ4D20x part of its own name.
        const fs::path folder = fs::path(work.path()) / "DevInfo" / c.folder;
        // The list is written before the case changes the folder, because the closed folders would
        // not let a file be created in them afterwards.
        Package(c.folder, std::string("*TQ4D20x ") + c.folder + " 20 TSSOP\n");
        c.make(folder);
        // A null pointer adds no expected message. An empty string names the folder itself, as
        // "Could not read the folder '...'", and "/Package.txt" is put behind the folder to name
        // the file.
        if (c.told)
            told.push_back("Could not read" + std::string(*c.told ? " '" : " the folder '") + folder.string() + c.told +
                           "'.\n" + c.reason);
    }
    Package("dev_g_good", kSmall);
    // The superuser reads past permission bits, so the scan runs in a child that gives up this
    // right first, and the parent keeps its own. The child hands back messages and part names as
    // one string. If the right cannot be dropped, the text returned differs from the expected one
    // and the test fails.
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        Scan();
        std::string r;
        for (const std::string& text : ctx.messageTexts())
            r += text + "\n--\n";
        for (int i = 0; i < g_nDevices; ++i)
            r += Dev(i)->partName + " ";
        return r;
    });
    // Gives the owner full rights again, since removing what is in a folder needs write and
    // execute rights on it. The error code takes up the failure for the link to nothing, where
    // there is no target to change.
    for (const Case& c : cases) {
        std::error_code ec;
        fs::permissions(fs::path(work.path()) / "DevInfo" / c.folder, fs::perms::owner_all, fs::perm_options::add, ec);
    }

    // The first is shown as it comes, the others gathered into one message.
    std::string expected = told[0] + "\n--\nThe device database has 3 more problems:";
    for (std::size_t i = 1; i < told.size(); ++i) {
        std::string line = told[i];
        std::replace(line.begin(), line.end(), '\n', ' ');
        expected += "\n" + line;
    }
    // The part of dev_e_folder_unlisted carries the name of its folder, so its place at the front
    // shows that this list was read. The two parts after it come from the good folder.
    EXPECT_EQ(report, expected + "\n--\ndev_e_folder_unlisted TQ8D406 TQ6B601 ");
}

TEST_F(DeviceDatabaseTest, CrLfFilesReadLikeUnixFiles)
{
    Package("dev_a", "*TQ8D40x TQ8D406 8 TSSOP\r\n1 VDD\r\n2 PA0/TXD0\r\n");
    Scan();
    EXPECT_TRUE(ctx.messageTexts().empty());
    ASSERT_EQ(g_nDevices, 1);
    // A carriage return left at the end of the line would become part of the package type, and
    // "TSSOP\r" is not a known package.
    EXPECT_EQ(Dev(0)->packageType, "TSSOP");
    EXPECT_EQ(Dev(0)->Pin(2)->names, "PA0/TXD0");
}

TEST_F(DeviceDatabaseTest, LastLineWithoutLineEndIsRead)
{
    // The first list ends in a pin line and the second in a device line, as both kinds have to be
    // taken at the end of the file without a line feed.
    Package("dev_a", "*TQ8D40x TQ8D406 8 TSSOP\n1 VDD\n2 PA0/TXD0");
    Package("dev_b", "*TQ8D40x TQ8D407 8 TSSOP");
    Scan();
    ASSERT_EQ(g_nDevices, 2);
    EXPECT_EQ(Dev(0)->Pin(2)->names, "PA0/TXD0");
    EXPECT_EQ(Dev(1)->pinCount, 8);
}

TEST_F(DeviceDatabaseTest, UnknownFamilySkipsItsPinLines)
{
    Package("dev_a", "1 PA0\n*TQ9Z99x P1 8 TSSOP\n1 PA0\n* TQ8D406 8 TSSOP\n*tq8d40x TQ8D406 8 TSSOP\n1 VDD\n");
    Scan();
    const std::string list = work / "DevInfo/dev_a/Package.txt";
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{
                                      "unknown device : TQ9Z99x\nLine 2 of '" + list + "'.",
                                      "The device database has 1 more problem:\nunknown device : Line 4 of '" + list +
                                          "'."}));
    ASSERT_EQ(g_nDevices, 1);
    EXPECT_NE(dynamic_cast<CDev_TQ8D406*>(Dev(0)), nullptr);
    EXPECT_EQ(Dev(0)->family, "tq8d40x");
    EXPECT_EQ(Dev(0)->Pin(1)->names, "VDD");
}

TEST_F(DeviceDatabaseTest, PinCountErrorMarksTheRestOfTheFile)
{
    Package("dev_a", "*TQ8D40x TQ8D406 abc TSSOP\n1 VDD\n*TQ8D40x TQ8D407 8 TSSOP\n");
    Package("dev_b", "*TQ8D40x TQ8D408 8 TSSOP\n");
    Scan();
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"pin count error !\nTQ8D406 pin string = abc\nLine 1 of '" +
                                                           work / "DevInfo/dev_a/Package.txt" + "'."});
    ASSERT_EQ(g_nDevices, 3);
    EXPECT_EQ(Dev(0)->pinCount, 0);
    EXPECT_EQ(Dev(0)->partName, "");
    EXPECT_EQ(Dev(1)->pinCount, 0);
    EXPECT_EQ(Dev(1)->packageType, "");
    EXPECT_EQ(Dev(2)->pinCount, 8);
    EXPECT_FALSE(ParsePackageFile(work / "DevInfo/dev_a"));
    EXPECT_TRUE(ParsePackageFile(work / "DevInfo/dev_b"));
}

TEST_F(DeviceDatabaseTest, BadCountsAndShortLinesNeverCrash)
{
    // Four devices are registered, three of them without pins. The counts 0 and 99999999999999
    // bring one message each, and the line without a package type brings none. Unlike a count that
    // is no number, these do not spoil the rest of the file: the fourth device has its 64 pins.
    Package("dev_a",
            "*TQ8D40x ZERO 0 TSSOP\n"
            "*TQ8D40x HUGE 99999999999999 TSSOP\n"
            "*TQ8D40x SHORT 8\n"
            "*TQ8D40x TQ8D406 64 LQFP\n"
            "70 PA0\n"
            "0 PA1\n"
            "5\n"
            "6 " + std::string(200, 'N') + "\n" +
            std::string(600, 'x') + "\n"
            "; " + std::string(700, ';') + "\n");
    Scan();
    ASSERT_EQ(g_nDevices, 4);
    EXPECT_EQ(Dev(0)->pinCount, 0);
    EXPECT_EQ(Dev(1)->pinCount, 0);
    EXPECT_EQ(Dev(2)->pinCount, 0);
    EXPECT_EQ(Dev(2)->partName, "");
    const auto texts = ctx.messageTexts();
    ASSERT_EQ(texts.size(), 2u);  // the package refuses both bad counts
    // Pins 70 and 0 lie outside 1 to 64 and are dropped, and the line "5" has no names to give.
    // The 200 characters for pin 6 are cut to 127. The lines of several hundred characters after
    // it change nothing.
    CDev_Parent* d = Dev(3);
    EXPECT_EQ(d->pinCount, 64);
    EXPECT_EQ(d->Pin(5)->names, "");
    EXPECT_EQ(d->Pin(6)->names, std::string(127, 'N'));
}

TEST_F(DeviceDatabaseTest, LongPartAndPackageNamesAreCutTo31)
{
    const std::string part(40, 'P');
    Package("dev_a", "*TQ8D40x " + part + " 8 TSSOP" + std::string(30, 'X') + "\n");
    Scan();
    ASSERT_EQ(g_nDevices, 1);
    // The cut type is no known package, so SetPackage refuses it; the part text is cut first.
    ASSERT_EQ(ctx.messageTexts().size(), 1u);
    // The type is 5 letters and 30 X, 35 characters in all; the cut to 31 leaves 26 X. The part
    // goes from 40 to 31.
    EXPECT_NE(ctx.messageTexts()[0].find(std::string(31, 'P') + " - 8 TSSOP" + std::string(26, 'X')),
              std::string::npos);
}

TEST_F(DeviceDatabaseTest, RegistryHoldsEveryDeviceOfALargeDatabase)
{
    // The device at index i is named "P" followed by i, so a lost or shifted entry shows up as a
    // wrong name. P2104 is the last of the 2105.
    std::string text;
    for (int i = 0; i < 2105; ++i)
        text += "*TQ8D40x P" + std::to_string(i) + " 2 TSSOP\n1 PA0\n";
    Package("dev_a", text);
    Scan();
    EXPECT_EQ(g_nDevices, 2105);
    EXPECT_EQ(Dev(1999)->partName, "P1999");
    EXPECT_EQ(FindDevice("TQ8D40x", "P2104", "TSSOP", 2), 2104);
    g_nCurDevice = 2104;
    ASSERT_NE(CurrentDevice(), nullptr);
    EXPECT_EQ(CurrentDevice()->partName, "P2104");
    // A new scan starts from an empty registry again.
    Package("dev_a", kSmall);
    Scan();
    EXPECT_EQ(g_nDevices, 2);
    EXPECT_EQ(FindDevice("TQ8D40x", "P2104", "TSSOP", 2), -1);
}

// A list with a bad line after another: the first message, then one with the count and the
// first lines, whatever the number of bad lines.
TEST_F(DeviceDatabaseTest, ManyBadLinesMakeTwoMessages)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "*BAD" + std::to_string(i) + " P 8 TSSOP\n";
    Package("dev_a", text + "*TQ8D40x TQ8D406 8 TSSOP\n");
    Scan();
    // Each names its line of the list.
    const std::string list = work / "DevInfo/dev_a/Package.txt";
    std::string gathered = "The device database has 99999 more problems; the first ones:";
    for (int i = 1; i <= 10; ++i)
        gathered += "\nunknown device : BAD" + std::to_string(i) + " Line " + std::to_string(i + 1) + " of '" + list + "'.";
    EXPECT_EQ(ctx.messageTexts(),
              (std::vector<std::string>{"unknown device : BAD0\nLine 1 of '" + list + "'.", gathered + "\n..."}));
    EXPECT_EQ(g_nDevices, 1);
}

TEST_F(DeviceDatabaseTest, FindDeviceMatchesWithoutCaseAndNeedsThePinCount)
{
    Package("dev_a", "*TQ8D40x TQ8D406 8 TSSOP\n*TQ8D40x TQ8D406 32 QFN\n*TQ8D40x TQ8D406 8 TSSOP\n");
    Scan();
    // The first and third lines are the same device, and the lower index is returned. The 32-pin
    // one is found only with its own package and count. The last lookup fails on the family alone.
    EXPECT_EQ(FindDevice("tq8d40x", "tq8d406", "tssop", 8), 0);
    EXPECT_EQ(FindDevice("TQ8D40x", "TQ8D406", "QFN", 32), 1);
    EXPECT_EQ(FindDevice("TQ8D40x", "TQ8D406", "QFN", 8), -1);
    EXPECT_EQ(FindDevice("TQ4D20x", "TQ8D406", "TSSOP", 8), -1);
}

// The type is held by reference because std::type_info cannot be copied; typeid results live until
// the program ends, so the reference stays valid.
struct FactoryRow {
    const char* family;
    const std::type_info& type;
    bool clockView;
};

TEST(FamilyFactory, BuildsTheClassOfEveryFamilyString)
{
    HeadlessContext ctx;
    const FactoryRow rows[] = {
        {"TZ70D4x72", typeid(CDev_TZ70D4472), false}, {"TQ6B40x", typeid(CDev_TQ6B40x), true},
        {"TQ6B50x", typeid(CDev_TQ6B50x), true},      {"TQ6B60x", typeid(CDev_TQ6B60x), true},
        {"TQ6B70x", typeid(CDev_TQ6B70x), true},      {"TQ6B75x", typeid(CDev_TQ6B75x), true},
        {"TQ6B65x", typeid(CDev_TQ6B65x), true},      {"TQ6N50x", typeid(CDev_TQ6N50x), true},
        {"TQ6N60x", typeid(CDev_TQ6N60x), true},      {"TQ6N65x", typeid(CDev_TQ6N65x), true},
        {"TQ6W90x", typeid(CDev_TQ6W90x), true},      {"TQ6H60x", typeid(CDev_TQ6H60x), true},
        {"TQ6E55x", typeid(CDev_TQ6E55x), true},      {"TZ73Dx072", typeid(CDev_TZ73D2072), false},
        {"TZ73Dx136", typeid(CDev_TZ73D6136), false}, {"TQ8B80x", typeid(CDev_TQ8B80x), true},
        {"TQ8B85x", typeid(CDev_TQ8B85x), true},      {"TQ8D40x", typeid(CDev_TQ8D406), true},
        {"TQ4D20x", typeid(CDev_TQ4D20x), true},      {"TQ4D25x", typeid(CDev_TQ4D25x), true},
        {"TQ4D35x", typeid(CDev_TQ4D35x), true},
    };
    for (const FactoryRow& row : rows) {
        // CreateDevice hands a new object to the caller and does not leave it to the registry, so
        // the test has to delete it.
        std::unique_ptr<CDev_Parent> d(CreateDevice(row.family));
        ASSERT_NE(d, nullptr) << row.family;
        // typeid compares the exact class. A dynamic_cast to CDev_TQ6B50x would also accept a
        // CDev_TQ6B40x, and a mix-up of base and derived family would pass.
        EXPECT_EQ(typeid(*d), row.type) << row.family;
        EXPECT_EQ(d->hasClockView, row.clockView) << row.family;
        EXPECT_TRUE(d->defines.empty()) << row.family;
    }
    EXPECT_TRUE(ctx.messageTexts().empty());
    // The whole family string has to match: without its last letter it gives a null pointer and a
    // message.
    EXPECT_EQ(CreateDevice("TQ6B50"), nullptr);
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"unknown device : TQ6B50"});
}

TEST(FamilyFactory, DerivedFamiliesAreTheirBaseWithAnOwnDefineString)
{
    HeadlessContext ctx;
    std::unique_ptr<CDev_Parent> b40(CreateDevice("tq6b40x"));
    // The cast succeeds only if the class made for tq6b40x derives from CDev_TQ6B50x. Such an
    // object holds two define strings, the base's classDefines and its own classDefines40x, and
    // both start empty.
    auto* asB50 = dynamic_cast<CDev_TQ6B50x*>(b40.get());
    ASSERT_NE(asB50, nullptr);
    EXPECT_TRUE(asB50->classDefines.empty());
    EXPECT_TRUE(static_cast<CDev_TQ6B40x*>(b40.get())->classDefines40x.empty());
    std::unique_ptr<CDev_Parent> b85(CreateDevice("TQ8B85X"));
    ASSERT_NE(dynamic_cast<CDev_TQ8B80x*>(b85.get()), nullptr);
}

TEST(FamilyFactory, ConstructionSetsTheClockConstants)
{
    HeadlessContext ctx;
    // The two tables differ only at indexes 4 and 10, 40000 against 32000. A constructor that took
    // the other family's constants would be noticed there.
    const double e55[15] = {0, 32e6, 8e6, 32768, 40000, 0, 0, 32e6, 8e6, 32768, 40000, 0, 32e6, 32e6, 32e6};
    const double n60[15] = {0, 32e6, 8e6, 32768, 32000, 0, 0, 32e6, 8e6, 32768, 32000, 0, 32e6, 32e6, 32e6};
    CDev_TQ6E55x e;
    CDev_TQ6N60x n;
    CDev_TQ6B75x b;
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(e.clockHz[i], e55[i]) << i;
        EXPECT_EQ(n.clockHz[i], n60[i]) << i;
    }
    // The nominal oscillators; the defaults of a new project put the crystal at the HSE.
    EXPECT_EQ(b.lsiNominal, 750000.0);
    EXPECT_EQ(b.hsiNominal, 48e6);
    EXPECT_EQ(b.xtalFreq, 8e6);
    EXPECT_EQ(b.lseNominal, 32768.0);
    EXPECT_EQ(b.hseFreq, 8e6);
    // These frequencies are results. Construction leaves them at 0 while the nominal values above
    // are already set.
    for (double computed : {b.pllInFreq, b.lsiFreq, b.hsiFreq, b.lseFreq, b.pllOutFreq, b.mclkFreq, b.hclkFreq,
                            b.pclkFreq, b.timer20ClkFreq, b.timer40ClkFreq, b.timer21ClkFreq})
        EXPECT_EQ(computed, 0.0);
    CDev_TQ8B80x r;
    EXPECT_EQ(r.roscNominalHz, 1e6);
    EXPECT_EQ(r.iosc16NominalHz, 16e6);
    EXPECT_EQ(r.sxoscNominalHz, 32000.0);
    EXPECT_EQ(r.mclkHz, 32e6);
    EXPECT_EQ(r.extClock[4].freq, 0.0);
    for (const ClockItem& c : e.clockItems)
        EXPECT_EQ(c.freq, 0.0);
}

TEST(FamilyFactory, SharedOperationsReachTheirFamilyMembers)
{
    HeadlessContext ctx;
    CDev_TQ6N65x n65;
    // The edit sets bit 7, 0x80, in the first word of block 1. Block 0 is checked as well, so that
    // an edit landing in the wrong block is noticed.
    EXPECT_TRUE(n65.OnSpiPropChanged(PageEdit{"SPI Control reg.", "SPIEN", "Enable", 1}, 1));
    EXPECT_EQ(n65.spi[1].word[0], 0x80u);
    EXPECT_EQ(n65.spi[0].word[0], 0u);
    // A numeric edit goes to the value array as a number, here 115200 at index 5 of block 0. The
    // edit after it names block 7, which does not exist, and still returns true.
    EXPECT_TRUE(n65.OnSpiPropChanged(PageEdit{"Baudrate", "Baudrate", "115200", 0, 115200, true}, 0));
    EXPECT_EQ(n65.spi[0].value[5], 115200.0);
    EXPECT_TRUE(n65.OnSpiPropChanged(PageEdit{"SPI Control reg.", "SPIEN", "Enable", 1}, 7));  // no such block

    CDev_TQ6B50x b50;
    // The block holds raw data and the refresh turns it into text in rows that are already there:
    // 3 is shown as divisor "4", and 2.5e6 Hz as "2.500" MHz with three decimals.
    b50.Block("ADC", 0)->word[2] = 3;
    b50.Block("ADC", 0)->value[2] = 2.5e6;
    PropertyGrid grid;
    Property* g = grid.addProperty(Property::MakeGroup("Prescaler reg."));
    g->addSubItem(Property::MakeText("PCLK divisor", "", ""));
    g->addSubItem(Property::MakeText("Freq. (MHz)", "", ""));
    EXPECT_TRUE(b50.RefreshAdcGrid(&grid));
    EXPECT_EQ(g->subItem(0)->valueText(), "4");
    EXPECT_EQ(g->subItem(1)->valueText(), "2.500");
}

} // namespace
