// The start dialog's lists, new, load and delete flows, with scripted message-box answers.
#include <chrono>
#include <filesystem>
#include <sys/stat.h>

#include "CDev_Parent.h"
#include "ChildProcess.h"
#include "DeviceDatabase.h"
#include "InputFile.h"
#include "ProjectDescriptor.h"
#include "StartDialogModel.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Each "*" line starts a device: series, part, pin count, package. The lines below it give a pin
// number and the pin's names, split by "/". Devices count from 0 in this order, so TQ8D406 is 0,
// TQ8D407 with 8 pins is 1 and TQ8D407 with 20 pins is 2; the tests compare g_nCurDevice with
// these numbers. The lower-case series of TQ8D408 is there to test how case is handled.
const char* kPackages =
    "*TQ8D40x TQ8D406 8 TSSOP\n"
    "1 VDD\n2 PA0/TXD0\n3 PA1/SWCLK\n4 PA2/SWDIO\n5 nRESET\n6 PB0/BOOT\n7 PB1/TMS\n8 VSS\n"
    "*TQ8D40x TQ8D407 8 TSSOP\n"
    "1 PA0/TMS\n2 PA1/TCK\n3 VDD\n4 nRESET\n"
    "*TQ8D40x TQ8D407 20 TSSOP\n"
    "*tq8d40x TQ8D408 8 TSSOP\n"
    "*TQ4D20x TQ4D201 20 TSSOP\n";

class StartDialogTest : public ::testing::Test {
protected:
    // The model member is already built when this body runs, before the device table is loaded and
    // the product folder is set. That works because a test fills the lists itself with
    // OnInitDialog, after any descriptors it needs have been written.
    StartDialogTest()
    {
        WriteFileBytes(work / "DevInfo/dev_a/Package.txt", kPackages);
        LoadDeviceInfoFrom(work.path());
        g_strProductDir = home.path();
        list = home / ".list";
    }
    // The device registry is global and outlives the fixture object, so it is released here to
    // keep one test's devices out of the next.
    ~StartDialogTest() override { FreeDeviceRegistry(); }

    // Sets the file time into the past because the project list is sorted newest first: the
    // smallest age comes first and is the project selected at the start. It serves for .vda and
    // other files too, since the name carries the extension.
    void Descriptor(const std::string& name, const std::string& text, int ageSeconds)
    {
        WriteFileBytes(list + "/" + name, text);
        fs::last_write_time(list + "/" + name, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    }
    // Runs the whole "new project" path. OnNewClicked must come first: in load mode OnConfigDevice
    // would open the project in the project box instead of making one called name.
    void StartNew(const std::string& name)
    {
        model.OnNewClicked();
        model.nameText = name;
        model.OnConfigDevice();
    }

    HeadlessContext ctx;
    TempDir work;
    TempDir home;
    // The project folder below the product folder, without a closing slash; the tests add "/" and
    // the file name.
    std::string list;
    StartDialogModel model;
};

TEST_F(StartDialogTest, InitialisationFillsTheListsAndOpensInLoadMode)
{
    model.OnInitDialog();
    // Three spellings of series are not listed: "tq8d40x" gets no entry beside "TQ8D40x", yet its
    // part TQ8D408 shows up below because parts are matched by their own names.
    EXPECT_EQ(model.series.items, (std::vector<std::string>{"TQ8D40x", "TQ4D20x"}));
    EXPECT_EQ(model.series.selection, 0);
    // Runs of equal part names collapse; the "x" of the series stands for any character.
    EXPECT_EQ(model.devices.items, (std::vector<std::string>{"TQ8D406", "TQ8D407", "TQ8D408"}));
    // TQ8D406 is selected first and exists with 8 pins only. Selecting index 1, TQ8D407, below
    // must rebuild this list with both of its packages.
    EXPECT_EQ(model.packages.items, std::vector<std::string>{"8 TSSOP"});
    // The same version and date as in a descriptor's first line, where the date reads 20250110;
    // here the month is padded with a blank instead of a zero.
    EXPECT_EQ(model.versionText, "V1.019.10  (2025. 1.10)");
    EXPECT_TRUE(model.loadMode);
    EXPECT_EQ(model.startButtonText, "Load Project");
    // No project to delete: the box names none.
    EXPECT_FALSE(model.deleteEnabled);
    EXPECT_FALSE(model.listsEnabled);
    EXPECT_TRUE(model.projects.items.empty());
    EXPECT_EQ(model.dateText, "");
    model.OnDeviceSelChange(1);
    EXPECT_EQ(model.packages.items, (std::vector<std::string>{"8 TSSOP", "20 TSSOP"}));
    // New mode swaps the roles: the device lists become usable, while delete stays off because it
    // belongs to load mode.
    model.OnNewClicked();
    EXPECT_EQ(model.startButtonText, "Configure Project");
    EXPECT_FALSE(model.deleteEnabled);
    EXPECT_TRUE(model.listsEnabled);
    // Load mode without projects: the start button does nothing.
    model.OnLoadClicked();
    model.OnConfigDevice();
    // Starting with no project is neither an error nor a success: the dialog stays open and no
    // message box appears.
    EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Running);
    EXPECT_TRUE(ctx.messageTexts().empty());
}

TEST(StartDialogSeries, XStandsForAnyCharacterAndCaseCounts)
{
    struct Row { const char* pattern; const char* part; bool match; };
    // The pattern is compared from the start and only as far as it reaches, so TQ8D4067 matches
    // TQ8D40x, and an empty pattern matches anything. A final "x" also accepts the end of the part
    // (TQ8D40), but a missing ordinary character does not match (TQ8D4 lacks the "0"). Only the
    // lower-case "x" is a wildcard: "X" is compared as a letter.
    const Row rows[] = {
        {"TQ8D40x", "TQ8D406", true},  {"TQ8D40x", "TQ8D40", true},  {"TQ8D40x", "TQ8D4", false},
        {"TQ8D40x", "tq8d406", false}, {"TQ8D40x", "TQ8D4067", true}, {"TQ4Dxx", "TQ4D25A", true},
        {"TQ8D40X", "TQ8D406", false}, {"", "anything", true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(StartDialogModel::MatchesSeries(r.pattern, r.part), r.match) << r.pattern << " " << r.part;
}

TEST_F(StartDialogTest, NewProjectWritesTheDescriptorAndPreselectsSwdResetAndBoot)
{
    model.OnInitDialog();
    // A leftover data file under the new project's name. It has to be gone after the start, or the
    // new project would begin with settings of an older one.
    WriteFileBytes(list + "/demo.vda", "stale settings\n");
    StartNew("demo");
    EXPECT_TRUE(ctx.messageTexts().empty());
    ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
    EXPECT_EQ(g_nCurDevice, 0);
    EXPECT_EQ(model.projectName, "demo");
    EXPECT_EQ(g_strVprPath, list + "/demo.vpr");
    EXPECT_EQ(g_strVdaPath, list + "/demo.vda");
    // The descriptor puts the package before the pin count ("TSSOP 8"), the reverse of the package
    // list's "8 TSSOP" and of the device table.
    EXPECT_EQ(ReadFileBytes(list + "/demo.vpr"), "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n");
    EXPECT_FALSE(fs::exists(list + "/demo.vda"));
    CDev_Parent* d = CurrentDevice();
    // Index 0 is unused, as pins count from 1. A value is the position of the chosen name in the
    // pin's "/" list, and -1 means none is chosen, as for VDD and VSS. Pin 3, "PA1/SWCLK", gets 1
    // for SWCLK; pin 5 has nRESET alone and gets 0. Pin 7, "PB1/TMS", stays at 0: with the SWD
    // pins present, the JTAG name is not selected.
    const int expected[9] = {0, -1, 0, 1, 1, 0, 1, 0, -1};
    for (int pin = 1; pin <= 8; ++pin)
        EXPECT_EQ(d->Pin(pin)->func, expected[pin]) << "pin " << pin;
}

TEST_F(StartDialogTest, NewProjectWithoutSwdSelectsTheJtagPinsItHas)
{
    model.OnInitDialog();
    // Picks TQ8D407, whose first package is the one with 8 pins. That device has TMS and TCK but
    // no SWCLK or SWDIO, so the selection falls back to the JTAG names it finds and does not need
    // a full set.
    model.OnDeviceSelChange(1);
    StartNew("jtag");
    ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
    CDev_Parent* d = CurrentDevice();
    EXPECT_EQ(d->partName, "TQ8D407");
    EXPECT_EQ(d->Pin(1)->func, 1);  // TMS
    EXPECT_EQ(d->Pin(2)->func, 1);  // TCK
    EXPECT_EQ(d->Pin(3)->func, -1);
}

TEST_F(StartDialogTest, BadProjectNamesAreRefused)
{
    model.OnInitDialog();
    // An empty name has a message and icon of its own, as the user has merely left something out.
    StartNew("");
    ASSERT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(ctx.messages.shown[0].text, "Fill the project name !");
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Exclamation);
    // Names that would leave the project folder or that hold a separator, a control character or a
    // character such as ":" or "?". Each must be refused before anything is written.
    for (const char* name : {"../escape", "a/b", ".", "..", "a\\b", "c:d", "x\ty", "q?", "/abs"}) {
        // Cleared for each name, so that the count of one below proves a single box per attempt.
        ctx.messages.shown.clear();
        StartNew(name);
        ASSERT_EQ(ctx.messages.shown.size(), 1u) << name;
        EXPECT_EQ(ctx.messages.shown[0].text, "Can not make the project !\nCheck your project name.") << name;
        EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);
        EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Running) << name;
    }
    // The project folder is home/.list, so "../escape" would have ended up here had it been joined
    // to the folder unchecked.
    EXPECT_FALSE(fs::exists(home / "escape.vpr"));
    EXPECT_EQ(g_nCurDevice, -1);
}

TEST_F(StartDialogTest, ExistingProjectNameAsksBeforeOverwriting)
{
    model.OnInitDialog();
    StartNew("demo");
    // The first start removed any data file, so one is made here to show whether the second start
    // keeps or deletes it.
    WriteFileBytes(list + "/demo.vda", "settings\n");
    StartDialogModel again;
    again.OnInitDialog();
    // Answers the overwrite question only; the refusal that follows it is a plain notice. "No" is
    // thus reported like a bad name, with both boxes in this order.
    ctx.messages.answers = {MsgAnswer::No};
    again.OnNewClicked();
    again.nameText = "demo";
    again.OnConfigDevice();
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"Project file exist.\nOver write this ? (Y/N)",
                                                            "Can not make the project !\nCheck your project name."}));
    EXPECT_EQ(again.outcome, StartDialogModel::Outcome::Running);
    // Declining must leave the old project's settings alone; they go only after the "Yes" below.
    EXPECT_TRUE(fs::exists(list + "/demo.vda"));
    ctx.messages.answers = {MsgAnswer::Yes};
    // The dialog is still in new mode with the name filled in, so the start can simply be
    // repeated.
    again.OnConfigDevice();
    EXPECT_EQ(again.outcome, StartDialogModel::Outcome::Ok);
    EXPECT_FALSE(fs::exists(list + "/demo.vda"));
}

TEST_F(StartDialogTest, NoMatchingDeviceCannotStart)
{
    model.OnInitDialog();
    // Without a selected package the three lists name no device. Switching to new mode does not
    // select one again, so the start has to fail, even though the project name is good.
    model.packages.selection = -1;
    StartNew("demo");
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"Can not start NEW project."});
    EXPECT_EQ(g_nCurDevice, -1);
    EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Running);
}

TEST_F(StartDialogTest, DescriptorThatCannotBeWrittenKeepsTheDialogOpen)
{
    // A folder in the descriptor's place is no project to overwrite: no question, only the failure.
    fs::create_directories(list + "/demo.vpr");
    model.OnInitDialog();
    StartNew("demo");
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"Could not create '" + list + "/demo.vpr'.\nIs a directory"});
    EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Running);
    // The current device and the project path may change only once the descriptor is written.
    // Otherwise a failed start would leave the program pointing at a project that does not exist.
    EXPECT_EQ(g_nCurDevice, -1);
    EXPECT_EQ(g_strVprPath, "");
}

TEST_F(StartDialogTest, ProjectListIsNewestFirstAndShowsTheSelectedProject)
{
    Descriptor("old.vpr", "## x\n[Project#1]\nTQ8D40x TQ8D407 TSSOP 20\n", 200);
    Descriptor("new.vpr", "## x\n[Project#1]\nTQ4D20x TQ4D201 TSSOP 20\n", 10);
    Descriptor("bad.vpr", "garbage\n", 100);
    // The newest entry of all, which would head the list if the extension were not checked; the
    // folder below has the right extension but is no file.
    Descriptor("notes.txt", "not a project\n", 0);
    fs::create_directories(list + "/folder.vpr");
    model.OnInitDialog();
    // Ages of 10, 100 and 200 seconds give this order. A descriptor that cannot be understood is
    // still listed, so that the user can see it and delete it.
    EXPECT_EQ(model.projects.items, (std::vector<std::string>{"new.vpr", "bad.vpr", "old.vpr"}));
    // The first project is selected at once, and its device line sets all three device lists,
    // including a change of series.
    EXPECT_EQ(model.series.selectedText(), "TQ4D20x");
    EXPECT_EQ(model.devices.selectedText(), "TQ4D201");
    EXPECT_EQ(model.packages.selectedText(), "20 TSSOP");
    EXPECT_EQ(model.dateText.substr(0, 2), " (");
    // Index 1 is bad.vpr. Its failed read changes the date text and must not keep the next
    // selection from working.
    model.OnProjectSelChange(1);
    EXPECT_EQ(model.dateText, "No information found");
    model.OnProjectSelChange(2);
    EXPECT_EQ(model.series.selectedText(), "TQ8D40x");
    EXPECT_EQ(model.devices.selectedText(), "TQ8D407");
    EXPECT_EQ(model.packages.selectedText(), "20 TSSOP");
}

// Descriptors that are no files are left out of the list (a pipe would block the dialog);
// one too large to be a descriptor is listed but cannot be read.
TEST_F(StartDialogTest, DescriptorsThatAreNoFilesAreLeftOut)
{
    Descriptor("good.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 20);
    // One byte over the limit of the bounded reader. With the smaller age it comes first, so it is
    // the project that the dialog selects and then fails to load.
    Descriptor("large.vpr", std::string(kMaxInputFileBytes + 1, '\n'), 10);
    ::mkfifo((list + "/pipe.vpr").c_str(), 0644);
    // The link's target does not exist, so the entry has the right extension but no regular file
    // behind it.
    fs::create_symlink(list + "/gone.vpr", list + "/dangling.vpr");
    model.OnInitDialog();
    EXPECT_EQ(model.projects.items, (std::vector<std::string>{"large.vpr", "good.vpr"}));
    EXPECT_EQ(model.dateText, "No information found");
    model.OnConfigDevice();
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"Project file format error !\nCould not read the project "
                                                           "file '" + list + "/large.vpr'.\nFile too large (over 4 MiB)"});
    EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Running);
}

TEST_F(StartDialogTest, LoadingAProjectRewritesItsDescriptorAndPointsAtItsData)
{
    // An older version line and a device in lower case. The device is found without regard to
    // case, and the rewritten file must carry the database's spelling and the current version
    // line.
    Descriptor("old.vpr", "## KIRO-Vantrix V1.000.00 20200101\n[Project#1]\ntq8d40x tq8d407 tssop 20\n", 10);
    model.OnInitDialog();
    model.OnConfigDevice();
    ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
    // The third device of the table, counted from 0: part and pin count together tell it from the
    // 8-pin TQ8D407 at index 1.
    EXPECT_EQ(g_nCurDevice, 2);
    // A loaded project keeps the extension in its name, unlike a new one, which is plain "demo" in
    // the test above.
    EXPECT_EQ(model.projectName, "old.vpr");
    EXPECT_EQ(g_strVdaPath, list + "/old.vda");
    EXPECT_EQ(ReadFileBytes(list + "/old.vpr"), "## KIRO-Vantrix V1.019.10 20250110\n[Project#1]\nTQ8D40x TQ8D407 TSSOP 20\n");
}

// Load mode: a name typed into the project box opens that project, with or without its
// ".vpr"; a name no project has is told and nothing opens; a pick from the list clears it.
TEST_F(StartDialogTest, ATypedProjectNameOpensThatProjectOrIsToldMissing)
{
    // Opening rewrites a descriptor: each case starts from the same list.
    const auto descriptors = [this] {
        // The younger of the two, so each case starts with it selected; a typed "second" must win
        // over that selection.
        Descriptor("first.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 10);
        Descriptor("second.vpr", "[Project#1]\nTQ8D40x TQ8D407 TSSOP 20\n", 100);
    };
    struct Case {
        const char* what;
        const char* typed;
        const char* opened;  // nullptr: nothing opens
        std::vector<std::string> messages;
    };
    // Surrounding blanks and the extension are optional. "../.list/second" would lead to the real
    // second.vpr as a path, but the typed text is compared with the list's entries and never
    // followed, so it counts as missing.
    const Case cases[] = {
        {"the other project's name", "second", "second.vpr", {}},
        {"with its extension and blanks", " second.vpr ", "second.vpr", {}},
        {"the selected one's name", "first.vpr", "first.vpr", {}},
        {"a missing project", "third", nullptr, {"The project \"third\" does not exist."}},
        {"a path is no entry", "../.list/second", nullptr, {"The project \"../.list/second\" does not exist."}},
    };
    for (const Case& c : cases) {
        StartDialogModel m;
        ctx.messages.shown.clear();
        // The device number is global and still set from a case that opened a project; without the
        // reset, the check for -1 in the cases that open nothing would see the old value.
        g_nCurDevice = -1;
        descriptors();
        m.OnInitDialog();
        ASSERT_EQ(m.projects.selectedText(), "first.vpr");
        m.OnProjectTextChange(c.typed);
        m.OnConfigDevice();
        EXPECT_EQ(ctx.messageTexts(), c.messages) << c.what;
        if (c.opened) {
            EXPECT_EQ(m.outcome, StartDialogModel::Outcome::Ok) << c.what;
            EXPECT_EQ(m.projectName, c.opened) << c.what;
            EXPECT_EQ(g_strVdaPath, list + "/" + fs::path(c.opened).stem().string() + ".vda") << c.what;
        } else {
            EXPECT_EQ(m.outcome, StartDialogModel::Outcome::Running) << c.what;
            EXPECT_EQ(g_nCurDevice, -1) << c.what;
        }
    }
    // Picking an entry after typing opens the picked one.
    StartDialogModel m;
    // The last loads may have changed the files' times, so both are written again to put
    // second.vpr back at index 1.
    descriptors();
    m.OnInitDialog();
    m.OnProjectTextChange("third");
    m.OnProjectSelChange(1);
    m.OnConfigDevice();
    EXPECT_EQ(m.projectName, "second.vpr");
}

// A project folder that cannot take the rewritten descriptor (read-only here, full alike):
// an existing project still opens with its old descriptor; a new one cannot start.
TEST_F(StartDialogTest, AReadOnlyProjectFolderOpensExistingProjectsOnly)
{
    const std::string old = "## KIRO-Vantrix V1.000.00 20200101\n[Project#1]\nTQ8D40x TQ8D407 TSSOP 20\n";
    Descriptor("old.vpr", old, 10);
    // The folder can be listed and entered, but no file can be created in it. This is set before
    // the child starts, so both processes see it.
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_exec);
    // File permissions do not hold back a privileged process, so the child gives up that privilege
    // and leaves the test run's own untouched. What the child does to the model is lost when it
    // ends; only the returned text comes back.
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        model.OnInitDialog();
        model.OnConfigDevice();
        std::string r = (model.outcome == StartDialogModel::Outcome::Ok ? "opened " : "not opened ") +
                        std::to_string(g_nCurDevice) + " " + g_strVdaPath;
        // The load above left the outcome at Ok. Without this reset, a refused new project would
        // be reported as started.
        model.outcome = StartDialogModel::Outcome::Running;
        StartNew("fresh");
        const auto texts = ctx.messageTexts();
        return r + " | " + (model.outcome == StartDialogModel::Outcome::Ok ? "new started" : "new refused") + " | " +
               (texts.empty() ? "" : texts.back());
    });
    // Write permission is needed again before the temporary folder can be emptied and removed.
    fs::permissions(list, fs::perms::owner_all);
    EXPECT_EQ(report, "opened 2 " + list + "/old.vda | new refused | Could not create '" + list +
                          "/fresh.vpr'.\nPermission denied");
    // The old version line is still there: the rewrite failed as a whole and did not damage the
    // file.
    EXPECT_EQ(ReadFileBytes(list + "/old.vpr"), old);
}

TEST_F(StartDialogTest, LoadFailuresKeepTheDialogOpen)
{
    // Two different failures: bad.vpr lacks a word and fails as a format error, while gone.vpr is
    // well formed but names a part that the device table does not hold. The ages put bad.vpr at
    // index 0 and gone.vpr at index 1.
    Descriptor("bad.vpr", "[Project#1]\nTQ8D40x TQ8D407 TSSOP\n", 10);
    Descriptor("gone.vpr", "[Project#1]\nTQ8D40x TQ8D499 TSSOP 20\n", 20);
    model.OnInitDialog();
    model.OnConfigDevice();
    model.OnProjectSelChange(1);
    model.OnConfigDevice();
    EXPECT_EQ(ctx.messageTexts(),
              (std::vector<std::string>{"Project file format error !\nCould not read the project file '" + list +
                                            "/bad.vpr'.\nLine 2 holds 3 of the device line's 4 words (family, part, "
                                            "package and pin count): \"TQ8D40x TQ8D407 TSSOP\".",
                                        "Can not start the project.\nUnknown device.\nThe project file '" + list +
                                            "/gone.vpr' names the device \"TQ8D40x TQ8D499 TSSOP 20\", which is not in "
                                            "the device database."}));
    EXPECT_EQ(g_nCurDevice, -1);
    EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Running);
}

// A descriptor that cannot be opened is told with the old first line, the file and what is
// wrong: the line and what it holds or lacks, a file cut short, text saved otherwise; a device
// the database does not hold by the text the file gives. One small file for each.
TEST_F(StartDialogTest, EveryBadDescriptorIsToldWithItsFileAndWhatIsWrong)
{
    const std::string format = "Project file format error !\nCould not read the project file '{F}'.\n";
    // Used for descriptors that can be read. A pin count such as "eight" belongs here and not to
    // the format errors, because reading accepts it and only the search for the device fails. The
    // message quotes the file's own text, with "?" for a control byte.
    const std::string unknown = "Can not start the project.\nUnknown device.\nThe project file '{F}' names the device ";
    const std::string words = "of the device line's 4 words (family, part, package and pin count): ";
    const struct {
        const char* fixture;  // in tests/shell/fixtures/descriptors
        std::string message;  // {F}: the descriptor's path
    } cases[] = {
        {"empty.vpr", format + "Empty file"},
        {"version_line_only.vpr", format + "The file ends after line 1 without the line \"[Project#1]\"."},
        {"cut_after_the_section.vpr", format + "The file ends after line 2, before the device line: it is cut short."},
        {"cut_in_the_device_line.vpr",
         format + "Line 3 holds 2 " + words + "\"TQ8D40x TQ8D4\". The file ends there: it is cut short."},
        {"three_words.vpr", format + "Line 3 holds 3 " + words + "\"TQ8D40x TQ8D406 TSSOP\"."},
        {"long_short_line.vpr", format + "Line 2 holds 2 " + words + "\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...\"."},
        {"blank_before_the_section.vpr", format + "Line 1 is blank, where the line \"[Project#1]\" was expected."},
        {"blank_device_line.vpr", format + "Line 3 is blank, where the device line was expected."},
        {"other_section.vpr", format + "No line \"[Project#1]\" in the first 3 lines. Line 2 is \"[Project#2]\"."},
        {"no_section.vpr", format + "The file ends after line 2 without the line \"[Project#1]\"."},
        {"section_on_the_third_line.vpr", format + "No device line in the first 3 lines (\"[Project#1]\" is line 3)."},
        {"utf16.vpr", format + "UTF-16 text: save it as ANSI or UTF-8 text"},
        {"cr_line_ends.vpr", format + "Lines ended by CR alone: save it with LF or CR LF line ends"},
        {"binary.vpr", format + "No line \"[Project#1]\" in the first 3 lines."},
        {"unknown_device.vpr", unknown + "\"TQ9Z99x TQ9Z991 LQFP 64\", which is not in the device database."},
        {"pin_count_no_number.vpr", unknown + "\"TQ8D40x TQ8D406 TSSOP eight\", which is not in the device database."},
        {"control_bytes_in_the_part.vpr",
         unknown + "\"TQ8D40x TQ8D4?06 TSSOP 8\", which is not in the device database."},
    };
    const std::string vpr = list + "/demo.vpr";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Each fixture is copied over the same file, so the list holds exactly one project and the
        // path in the messages stays the same.
        WriteFileBytes(vpr, ReadFileBytes(TestsDir() + "/shell/fixtures/descriptors/" + c.fixture));
        ctx.messages.shown.clear();
        StartDialogModel m;
        m.OnInitDialog();
        ASSERT_EQ(m.projects.items, std::vector<std::string>{"demo.vpr"});
        m.OnConfigDevice();
        std::string expected = c.message;
        // Every expected message holds the mark {F} once. One without it would make find return
        // npos and replace throw, so a new row must be built on one of the two beginnings above.
        expected.replace(expected.find("{F}"), 3, vpr);
        EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{expected});
        EXPECT_EQ(ctx.messages.shown.back().icon, MsgIcon::Stop);
        EXPECT_EQ(m.outcome, StartDialogModel::Outcome::Running);
        EXPECT_EQ(g_nCurDevice, -1);
    }
}

// A listed descriptor that went, or that the system refuses, is told with the system's reason.
TEST_F(StartDialogTest, ADescriptorThatCannotBeOpenedIsToldWithTheSystemsReason)
{
    const std::string vpr = list + "/demo.vpr";
    const std::string head = "Project file format error !\nCould not read the project file '" + vpr + "'.\n";
    Descriptor("demo.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 10);
    model.OnInitDialog();
    // Removed after the list was filled: the entry is still selected, and the failure shows up
    // only when the project is opened.
    fs::remove(vpr);
    model.OnConfigDevice();
    EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{head + "No such file or directory"});

    // Listed while it could be read; refused by the time it is opened.
    Descriptor("demo.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 10);
    ctx.messages.shown.clear();
    StartDialogModel m;
    m.OnInitDialog();
    ASSERT_EQ(m.projects.items, std::vector<std::string>{"demo.vpr"});
    // Taken away after OnInitDialog, so that the list was made while the file could still be read.
    // The opening runs in a child without file privileges, as otherwise a privileged run would
    // read the file all the same.
    fs::permissions(vpr, fs::perms::none);
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        m.OnConfigDevice();
        return ctx.messageTexts().empty() ? std::string("nothing told") : ctx.messageTexts().back();
    });
    EXPECT_EQ(report, head + "Permission denied");
}

TEST_F(StartDialogTest, DeleteAsksAndRefusesTheCurrentProject)
{
    Descriptor("a.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 10);
    Descriptor("a.vda", "x\n", 10);
    Descriptor("b.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 20);
    model.OnInitDialog();
    // Declined first: the question alone must not remove anything. The same click with "Yes" then
    // deletes the descriptor and its data file.
    ctx.messages.answers = {MsgAnswer::No};
    model.OnDeleteClicked();
    EXPECT_TRUE(fs::exists(list + "/a.vpr"));
    ctx.messages.answers = {MsgAnswer::Yes};
    model.OnDeleteClicked();
    EXPECT_FALSE(fs::exists(list + "/a.vpr"));
    EXPECT_FALSE(fs::exists(list + "/a.vda"));
    EXPECT_EQ(model.projects.items, std::vector<std::string>{"b.vpr"});
    // Makes b.vpr the current project. Its delete is refused before the question is asked, which
    // is why the third message below is the refusal and not another question.
    g_strVprPath = list + "/b.vpr";
    model.OnDeleteClicked();
    EXPECT_EQ(ctx.messageTexts(), (std::vector<std::string>{"Do you really want to remove \"a\" project?",
                                                            "Do you really want to remove \"a\" project?",
                                                            "Could not delete current working project !"}));
    EXPECT_TRUE(fs::exists(list + "/b.vpr"));
}

// "Delete project" acts on the name in the project box: a typed project, not the one selected
// before; it is enabled only while the box names a project, and a name no project has
// deletes nothing.
TEST_F(StartDialogTest, DeleteActsOnTheNameInTheProjectBox)
{
    struct Case {
        const char* typed;
        bool enabled;
        const char* deleted;  // the project asked for and deleted, nullptr: none
        std::vector<std::string> messages;
    };
    // An empty box stands for the project selected in the list, here first.vpr. Typed text must
    // equal a whole project name, with blanks and extension ignored: "sec" is only the beginning
    // of one and disables the button.
    const Case cases[] = {
        {"second", true, "second", {"Do you really want to remove \"second\" project?"}},
        {" second.vpr ", true, "second", {"Do you really want to remove \"second\" project?"}},
        {"", true, "first", {"Do you really want to remove \"first\" project?"}},
        {"first", true, "first", {"Do you really want to remove \"first\" project?"}},
        {"sec", false, nullptr, {"The project \"sec\" does not exist."}},
        {"nothere", false, nullptr, {"The project \"nothere\" does not exist."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Written again for every case, since an earlier one may have deleted them, and with ages
        // that keep first.vpr selected.
        Descriptor("first.vpr", "[Project#1]\nTQ8D40x TQ8D406 TSSOP 8\n", 10);
        Descriptor("second.vpr", "[Project#1]\nTQ8D40x TQ8D407 TSSOP 20\n", 100);
        Descriptor("second.vda", "x\n", 100);
        StartDialogModel m;
        m.OnInitDialog();
        ASSERT_EQ(m.projects.selectedText(), "first.vpr");
        m.OnProjectTextChange(c.typed);
        EXPECT_EQ(m.deleteEnabled, c.enabled);
        ctx.messages.shown.clear();
        // "Yes" is ready in every case, so only the check of the name can protect the files where
        // nothing may be deleted.
        ctx.messages.answers = {MsgAnswer::Yes};
        m.OnDeleteClicked();
        EXPECT_EQ(ctx.messageTexts(), c.messages);
        for (const char* name : {"first", "second"})
            EXPECT_EQ(fs::exists(list + "/" + name + ".vpr"), !c.deleted || std::string(c.deleted) != name) << name;
        // The data file goes with its descriptor.
        EXPECT_EQ(fs::exists(list + "/second.vda"), !c.deleted || std::string(c.deleted) != "second");
        if (c.deleted) {
            // The box shows the list again, on a project that is there.
            EXPECT_EQ(m.projectText, "");
            EXPECT_EQ(m.projects.items.size(), 1u);
            EXPECT_TRUE(m.deleteEnabled);
        }
    }

    // New mode enables no delete, whatever the box holds; typing there returns to Load mode.
    StartDialogModel m;
    // The last case deleted nothing, so first.vpr is still there to be named below.
    m.OnInitDialog();
    m.OnNewClicked();
    EXPECT_FALSE(m.deleteEnabled);
    m.OnProjectTextChange("first");
    EXPECT_TRUE(m.loadMode);
    EXPECT_TRUE(m.deleteEnabled);
}

TEST_F(StartDialogTest, CancelLeavesNoDevice)
{
    model.OnInitDialog();
    StartNew("demo");
    // The start had already made device 0 current; cancelling has to take that back, not just
    // close the dialog.
    model.OnCancel();
    EXPECT_EQ(model.outcome, StartDialogModel::Outcome::Cancel);
    EXPECT_EQ(g_nCurDevice, -1);
}

} // namespace
