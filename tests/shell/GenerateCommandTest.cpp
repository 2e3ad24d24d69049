// The generation command end to end on the headless platform: a scripted create-project
// dialog, a device folder of template items, and a project folder in a temporary workspace.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "CDev_Parent.h"
#include "ChildProcess.h"
#include "GenerateCommand.h"
#include "InputFile.h"
#include "OurTemporaries.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

std::string DevFolder() { return TestsDir() + "/core/fixtures/generate/dev_test"; }

// A dialog whose user acts through a script and then presses OK (when the script returns
// true) until the model lets the dialog close, or cancels.
class ScriptedDialog : public ICreateProjectDialog {
public:
    explicit ScriptedDialog(std::function<bool(CreateProjectDialogModel&)> script) : script_(std::move(script)) {}
    bool run(CreateProjectDialogModel& model) override
    {
        ++runs;
        shownName = model.Name();
        shownFolder = model.Folder();
        shownIde = model.Ide();
        return script_(model) && model.Ok();
    }
    int runs = 0;
    std::string shownName, shownFolder;
    int shownIde = -1;

private:
    std::function<bool(CreateProjectDialogModel&)> script_;
};

bool PressOk(CreateProjectDialogModel&) { return true; }

class GenerateCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dev.devFolder = DevFolder();
        dev.defines = "TQ_TEST,USE_HAL_DRIVER";
        MakeCurrentDevice(dev);
        g_strWorkspaceDir = workspace.path();
    }

    Texts Messages() const { return ctx.messageTexts(); }

    HeadlessContext ctx;
    TempDir workspace;
    CDev_Parent dev;
    GenerationSettings settings;
};

TEST_F(GenerateCommandTest, FirstGenerationMakesAnUntitledProjectInTheWorkspace)
{
    ScriptedDialog dialog(PressOk);
    ctx.messages.answers = {MsgAnswer::Yes};
    ASSERT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(dialog.shownName, "untitled");
    EXPECT_EQ(dialog.shownFolder, workspace.path());
    EXPECT_EQ(dialog.shownIde, kIdeKeil);

    const std::string P = workspace / "untitled";
    // The device's source tree, its "Source/main" shared with the common files and the generated ones.
    EXPECT_EQ(ReadFileBytes(P + "/Source/main/system_TQ_TEST.c"),
              ReadFileBytes(DevFolder() + "/CSource/Source/main/system_TQ_TEST.c"));
    EXPECT_TRUE(fs::exists(P + "/Source/Driver/drv_uart.c"));
    for (const char* name : {"main.c", "Init.h", "Init.c", "Peri.c", "Peri.h", "SystemClock.c"})
        EXPECT_TRUE(fs::is_regular_file(P + "/Source/main/" + name)) << name;
    EXPECT_FALSE(fs::exists(P + "/Source/Main"));
    EXPECT_TRUE(fs::exists(P + "/KEIL_proj.uvprojx"));

    ASSERT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(ctx.messages.shown[0].text, "Completed Code Generation.\nDo you wish to open the target folder?");
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(ctx.shell.opened, Texts{P});
    EXPECT_EQ(settings.projectName, "untitled");
    EXPECT_EQ(settings.targetFolder, workspace.path());
}

TEST_F(GenerateCommandTest, KeepsTheDialogsChoicesForTheNextRun)
{
    ScriptedDialog dialog([](CreateProjectDialogModel& m) {
        m.OpenVersionList();
        m.SelectVersion(2);
        m.SetName("motor");
        return true;
    });
    ASSERT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(settings.ide, kIdeIar);
    EXPECT_EQ(settings.projectName, "motor");
    const std::string P = workspace / "motor";
    EXPECT_EQ(ReadFileBytes(P + "/IAR_proj.ewp"), ReadFileBytes(DevFolder() + "/IAR/8.40/IAR_proj.ewp"));
    EXPECT_TRUE(ctx.shell.opened.empty());   // "No" to opening the folder

    ScriptedDialog next(PressOk);
    ctx.messages.defaultYesNo = MsgAnswer::No;
    EXPECT_FALSE(OnGenerateSource(settings, next));
    EXPECT_EQ(next.shownName, "motor");
    EXPECT_EQ(next.shownIde, kIdeIar);
}

TEST_F(GenerateCommandTest, CancelChangesNothing)
{
    settings = {2, "kept", "/nowhere"};
    ScriptedDialog dialog([](CreateProjectDialogModel& m) {
        m.SetName("other");
        return false;
    });
    EXPECT_FALSE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(settings.ide, 2);
    EXPECT_EQ(settings.projectName, "kept");
    EXPECT_EQ(settings.targetFolder, "/nowhere");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(GenerateCommandTest, AnExistingProjectFolderIsReusedOnlyOnYes)
{
    fs::create_directories(workspace / "untitled");
    ScriptedDialog dialog(PressOk);
    EXPECT_FALSE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(Messages(), (Texts{"Target Folder already exist!\nDo you want to overwrite?",
                                 "Cancelled overwriting on target project path."}));
    EXPECT_EQ(ctx.messages.shown[1].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(fs::is_empty(workspace / "untitled"));

    ctx.messages.shown.clear();
    ctx.messages.answers = {MsgAnswer::Yes, MsgAnswer::No};
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_TRUE(fs::exists(workspace / "untitled/KEIL_proj.uvprojx"));
}

TEST_F(GenerateCommandTest, ATargetFolderThatCannotBeMadeStopsWithItsPathAndTheReason)
{
    WriteFileBytes(workspace / "file", "x");
    struct Case {
        std::string folder;
        std::string name;
        const char* reason;
    } cases[] = {
        {workspace / "missing", "proj", "No such file or directory"},  // parent of the project folder missing
        {workspace.path(), "file", "Not a directory"},                  // the project folder exists as a file
        {workspace / "file", "proj", "Not a directory"},                // a file where its parent goes
    };
    for (const Case& c : cases) {
        ctx.messages.shown.clear();
        settings = {0, c.name, c.folder};
        ScriptedDialog dialog(PressOk);
        EXPECT_FALSE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(Messages(), Texts{"Could not make target folder.\n" + c.folder + "/" + c.name + "\n" + c.reason});
        EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);
    }
    EXPECT_FALSE(fs::exists(workspace / "missing"));
    EXPECT_EQ(ReadFileBytes(workspace / "file"), "x");
}

// A device whose folder holds no source tree (no CSource, or a CSource without Source), as some
// devices' folders are made, gets its project without a word about the tree.
TEST_F(GenerateCommandTest, ADeviceWithoutASourceTreeStillGetsItsProject)
{
    for (const bool cSource : {false, true}) {
        SCOPED_TRACE(cSource ? "CSource without Source" : "no CSource");
        TempDir bare;   // a device folder with the VS Code project file alone, in a database of its own
        dev.devFolder = bare / "DevInfo/dev_bare";
        WriteFileBytes(dev.devFolder + "/VSCode.prj", "{}\n");
        if (cSource)
            fs::create_directories(dev.devFolder + "/CSource");
        settings = {kIdeVsCode, "bare", workspace.path()};
        ctx.messages.shown.clear();
        fs::remove_all(workspace / "bare");
        ScriptedDialog dialog(PressOk);
        EXPECT_TRUE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(Messages(), Texts{"Completed Code Generation.\nDo you wish to open the target folder?"});
        EXPECT_EQ(ReadFileBytes(workspace / "bare/VSCode.prj"), "{}\n");
        EXPECT_TRUE(fs::exists(workspace / "bare/Source/Main/Peri.c"));
        EXPECT_FALSE(fs::exists(workspace / "bare/Source/Driver"));
    }
}

// A regeneration where the user made SystemClock.c read-only: the command names that file and
// its reason, does not claim completion, and the other generated files keep what they held.
TEST_F(GenerateCommandTest, AReadOnlyGeneratedFileStopsTheRunAndKeepsTheOthers)
{
    ScriptedDialog dialog(PressOk);
    ASSERT_TRUE(OnGenerateSource(settings, dialog));
    const std::string main = workspace / "untitled/Source/main";
    for (const char* name : {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"})
        WriteFileBytes(main + "/" + name, std::string("edited ") + name);
    fs::permissions(main + "/SystemClock.c", fs::perms::owner_read | fs::perms::group_read);

    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        ctx.messages.shown.clear();
        ctx.messages.defaultYesNo = MsgAnswer::Yes;   // reuse the folder, overwrite the copies
        const bool done = OnGenerateSource(settings, dialog);
        const Texts shown = Messages();
        const bool claimed = std::find(shown.begin(), shown.end(),
                                       "Completed Code Generation.\nDo you wish to open the target folder?") != shown.end();
        return std::string(done ? "done" : "failed") + (claimed ? " | completion shown" : "") + " | " + shown.back();
    });
    EXPECT_EQ(report, "failed | Could not create '" + main + "/SystemClock.c'.\nPermission denied");
    for (const char* name : {"Init.c", "Peri.c", "Peri.h", "SystemClock.c"})
        EXPECT_EQ(ReadFileBytes(main + "/" + name), std::string("edited ") + name);
    EXPECT_EQ(TemporariesIn(workspace / "untitled"), Texts{});
}

TEST_F(GenerateCommandTest, ASourceFolderThatIsAFileInTheProjectIsReported)
{
    WriteFileBytes(workspace / "untitled/Source", "x");
    ctx.messages.answers = {MsgAnswer::Yes};
    ScriptedDialog dialog(PressOk);
    EXPECT_FALSE(OnGenerateSource(settings, dialog));
    const std::string P = workspace / "untitled";
    // The copy's failure stops the generation: one message, with the file and the reason.
    EXPECT_EQ(Messages(), (Texts{"Target Folder already exist!\nDo you want to overwrite?",
                                 "Copy folder error ! (0x7E)\n\n\nThe destination path is an existing file.\n\n" + P +
                                     "/Source\n(Not a directory)"}));
}

TEST_F(GenerateCommandTest, ANameTheDialogDidNotCheckBuildsNoPath)
{
    // A dialog that closes without the model's checks still cannot lead the project elsewhere.
    class Unchecked : public ICreateProjectDialog {
    public:
        bool run(CreateProjectDialogModel& m) override
        {
            m.SetName("../outside");
            return true;
        }
    } dialog;
    EXPECT_FALSE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(Messages(), Texts{"Can not make the project !\nCheck your project name."});
    EXPECT_TRUE(fs::is_empty(workspace.path()));
    EXPECT_FALSE(GenerateProject(kIdeKeil, &dev, {0, "a/b", workspace.path()}, ""));
    EXPECT_TRUE(fs::is_empty(workspace.path()));
}

// ---- Links: nothing is written outside the project, nothing taken from outside the database --

TEST(GenerateWithLinks, WritesOnlyInsideTheProjectAndCopiesOnlyFromTheDatabase)
{
    struct Case {
        const char* name;
        const char* link;      // where the link is put: "P/..." in the project, "D/..." in the device folder
        const char* target;    // where it leads; "O/..." is the outside folder
        const char* replaced;  // project path that must be a real file or folder afterwards
        bool skipped;          // a database link the generation must name as not copied
    } cases[] = {
        {"generated file", "P/Source/main/Init.c", "O/victim.c", "Source/main/Init.c", false},
        {"generated header", "P/Source/main/Peri.h", "O/victim.c", "Source/main/Peri.h", false},
        {"copied device file", "P/Source/Driver/drv_uart.c", "O/victim.c", "Source/Driver/drv_uart.c", false},
        {"common item", "P/Source/main/main.c", "O/victim.c", "Source/main/main.c", false},
        {"project file", "P/KEIL_proj.uvprojx", "O/victim.c", "KEIL_proj.uvprojx", false},
        {"relative file link", "P/Source/main/Peri.c", "../../../outside/victim.c", "Source/main/Peri.c", false},
        {"folder link", "P/Source/Driver", "O", "Source/Driver/drv_uart.c", false},
        {"main folder link", "P/Source/main", "O", "Source/main/Init.c", false},
        {"project folder link", "P", "O", "Source/main/Init.c", false},
        {"database folder item", "D/Keil/Ini", "O", "", true},
        {"database project file", "D/Keil/KEIL_proj.uvprojx", "O/victim.c", "", true},
        {"database link to the root", "D/CSource/Source/Driver/root", "/", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessContext ctx;
        ctx.messages.defaultYesNo = MsgAnswer::Yes;
        TempDir t;
        const std::string outside = t / "outside", P = t / "workspace/proj", db = t / "DevInfo/dev_test";
        WriteFileBytes(outside + "/victim.c", "victim");
        fs::create_directories(t / "workspace");
        fs::create_directories(t / "DevInfo");
        fs::copy(DevFolder(), db, fs::copy_options::recursive);
        CDev_Parent dev;
        dev.devFolder = db;
        MakeCurrentDevice(dev);
        if (c.link[0] == 'P')
            fs::create_directories(P);
        const std::string at = (c.link[0] == 'P' ? P : db) + std::string(c.link + 1);
        const std::string target = c.target[0] == 'O' ? outside + std::string(c.target + 1) : c.target;
        fs::remove_all(at);
        fs::create_directories(fs::path(at).parent_path());
        fs::create_symlink(target, at);
        const std::string before = TreeState(outside);

        GenerationSettings settings{kIdeKeil, "proj", t / "workspace"};
        ScriptedDialog dialog(PressOk);
        EXPECT_TRUE(OnGenerateSource(settings, dialog));

        EXPECT_EQ(TreeState(outside), before);
        EXPECT_EQ(ctx.messageTexts().back(), "Completed Code Generation.\nDo you wish to open the target folder?");
        if (c.replaced[0]) {
            for (fs::path p = P + "/" + c.replaced; p.string().size() >= P.size(); p = p.parent_path())
                EXPECT_FALSE(fs::is_symlink(p)) << p;
            EXPECT_TRUE(fs::exists(P + "/" + c.replaced));
        }
        const Texts shown = ctx.messageTexts();
        const bool named = std::any_of(shown.begin(), shown.end(), [&](const std::string& m) {
            return m.rfind("These template items were not copied into the project:\n" + at + " (", 0) == 0;
        });
        EXPECT_EQ(named, c.skipped);
        // Nothing of the outside folder entered the project.
        EXPECT_FALSE(fs::exists(P + "/Ini/victim.c"));
        EXPECT_NE(ReadFileBytes(P + "/KEIL_proj.uvprojx"), "victim");
    }
}

TEST_F(GenerateCommandTest, NoDeviceNoCommand)
{
    g_nCurDevice = -1;
    ScriptedDialog dialog(PressOk);
    EXPECT_FALSE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(dialog.runs, 0);
}

TEST_F(GenerateCommandTest, EnabledWhileADeviceIsLoaded)
{
    EXPECT_TRUE(IsGenerateSourceEnabled());
    g_nDevices = 0;
    g_nCurDevice = 0;
    EXPECT_FALSE(IsGenerateSourceEnabled());
}

TEST(CopyFolderError, ShowsTheCodeAndItsDescription)
{
    EXPECT_EQ(CopyFolderErrorText(0x7C),
              "Copy folder error ! (0x7C)\n\n\nThe path in the source or destination or both was invalid.");
    EXPECT_EQ(CopyFolderErrorText(0x10000), "Copy folder error ! (0x10000)\n\n\nAn unspecified error occurred on the destination.");
    EXPECT_EQ(CopyFolderErrorText(0x7B), "Copy folder error ! (0x7B)\n");
    HeadlessContext ctx;
    ShowCopyFolderError(0x85);
    ASSERT_EQ(ctx.messages.shown.size(), 1u);
    EXPECT_EQ(ctx.messages.shown[0].text, "Copy folder error ! (0x85)\n\n\nThe file involved in the operation is too large for the");
    EXPECT_EQ(ctx.messages.shown[0].icon, MsgIcon::Stop);
}

TEST(CopyFolderShell, CopiesTheFolderIntoTheDestination)
{
    HeadlessContext ctx;
    TempDir t;
    WriteFileBytes(t / "src/Source/a.bin", std::string("\r\n\0\xff", 4));
    EXPECT_EQ(CopyFolderShell(t / "src/Source", t / "new/proj"), 0);
    EXPECT_EQ(ReadFileBytes(t / "new/proj/Source/a.bin"), std::string("\r\n\0\xff", 4));
    WriteFileBytes(t / "file", "x");
    EXPECT_EQ(CopyFolderShell(t / "src/Source", t / "file"), 0x7E);
    EXPECT_EQ(CopyFolderShell(t / "src/absent", t / "new/proj"), 0x7C);
    EXPECT_EQ(ctx.messages.shown.size(), 2u);
}

// A project folder inside a folder the user may not search or may not write (where a link in
// its place cannot be replaced either) is refused with the message and the system's reason, not
// with an exception out of the command.
TEST(MakeTargetFolder, AFolderTheUserMayNotEnterOrWriteIsRefusedWithItsReason)
{
    HeadlessContext ctx;
    TempDir t;
    fs::create_directories(t / "elsewhere");
    struct Case {
        const char* folder;
        fs::perms perms;
        bool linkInItsPlace;
    } cases[] = {
        {"closed", fs::perms::owner_read | fs::perms::owner_write, false},
        {"readonly", fs::perms::owner_read | fs::perms::owner_exec, false},
        {"readonly-link", fs::perms::owner_read | fs::perms::owner_exec, true},
    };
    for (const Case& c : cases) {
        const std::string folder = t / c.folder;
        fs::create_directory(folder);
        if (c.linkInItsPlace)
            fs::create_directory_symlink(t / "elsewhere", folder + "/proj");
        fs::permissions(folder, c.perms);
        const std::string report = RunInChild([&] {
            if (!DropFileOverride())
                return std::string("privileges kept");
            const bool made = MakeTargetFolder(folder + "/proj");
            const auto texts = ctx.messageTexts();
            return std::string(made ? "made" : "refused") + " | " + (texts.empty() ? "" : texts.back());
        });
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(report, "refused | Could not make target folder.\n" + folder + "/proj\nPermission denied") << c.folder;
        EXPECT_EQ(fs::is_symlink(folder + "/proj"), c.linkInItsPlace) << c.folder;
    }
}

} // namespace

namespace {

// A copy of the fixture's device folder in a database of its own, for tests that change it.
struct OwnDatabase {
    OwnDatabase()
    {
        fs::create_directories(t / "DevInfo");
        fs::copy(DevFolder(), db, fs::copy_options::recursive);
        dev.devFolder = db;
        dev.defines = "TQ_TEST";
        MakeCurrentDevice(dev);
    }
    HeadlessContext ctx;
    TempDir t;
    const std::string db = t / "DevInfo/dev_test";
    CDev_Parent dev;
};

const char* const kCompleted = "Completed Code Generation.\nDo you wish to open the target folder?";

// The messages shown, each after " | ", for a child's report.
std::string Told(const HeadlessContext& ctx)
{
    std::string text;
    for (const std::string& m : ctx.messageTexts())
        text += " | " + m;
    return text;
}

// The refusal of a project folder that meets the database: the copy's code 0x76, which lies in
// which, and both paths.
std::string NestedText(bool around, const std::string& source, const std::string& destination)
{
    return std::string("Copy folder error ! (0x76)\n\n\n") +
           (around ? "The source is a subtree of the destination." : "The destination is a subtree of the source.") +
           "\n\nSource: " + source + "\nDestination: " + destination;
}

// A project folder anywhere in the device database (the device's own folder, another device's,
// DevInfo itself, a folder inside one; there already or still to be made), however it is spelt,
// or one that holds the device's folder, is refused before anything is written. The database
// stays byte for byte as it was, and no project folder is made.
TEST(GenerateNested, AProjectInTheDatabaseOrAroundTheDevicesFolderIsRefused)
{
    OwnDatabase o;
    const std::string devInfo = o.t / "DevInfo", other = o.t / "DevInfo/dev_other";
    fs::copy(DevFolder(), other, fs::copy_options::recursive);
    fs::create_symlink(devInfo, o.t / "alias");
    fs::create_directories(o.db + "/CSource/Source/Source");
    fs::create_directories(o.t / "apart");
    const fs::path whole = o.t.path();
    struct Case {
        const char* name;
        std::string folder, project, source;
        bool around;
    } cases[] = {
        {"the device's source tree itself", o.db + "/CSource", "Source", o.db, false},
        {"a folder inside its source tree", o.db + "/CSource/Source", "Source", o.db, false},
        {"a new folder in the device's folder", o.db, "proj", o.db, false},
        {"a new folder in another device's folder", other, "proj", other, false},
        {"a new folder in a folder of another device's", other + "/Keil", "proj", other, false},
        {"another device's folder itself", devInfo, "dev_other", other, false},
        {"a new folder two levels down in it", other + "/new", "proj", other, false},
        {"a new folder in the database folder", devInfo, "proj", devInfo, false},
        {"a new folder beside the device's", devInfo, "dev_test2", devInfo, false},
        {"through a link", o.t / "alias/dev_other/Keil", "proj", other, false},
        {"through ..", o.t / "apart/../DevInfo/dev_other", "proj", other, false},
        {"in another case", o.t / "devinfo/DEV_OTHER/keil", "proj", other, false},
        {"the database folder itself", whole.string(), "DevInfo", o.db, true},
        {"around the database", whole.parent_path().string(), whole.filename().string(), o.db, true},
    };
    const std::string before = TreeState(devInfo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.ctx.messages.shown.clear();
        o.ctx.messages.defaultYesNo = MsgAnswer::Yes;
        GenerationSettings settings{kIdeKeil, c.project, c.folder};
        ScriptedDialog dialog(PressOk);
        const std::string project = c.folder + "/" + c.project;
        const bool existed = fs::exists(project);
        EXPECT_FALSE(OnGenerateSource(settings, dialog));
        ASSERT_FALSE(o.ctx.messages.shown.empty());
        EXPECT_EQ(o.ctx.messages.shown.back().text, NestedText(c.around, c.source, project));
        EXPECT_EQ(o.ctx.messages.shown.back().icon, MsgIcon::Stop);
        EXPECT_EQ(TreeState(devInfo), before);
        EXPECT_EQ(fs::exists(project), existed);
    }
    // A folder beside the database, whose name only begins like it, is apart from it.
    GenerationSettings beside{kIdeKeil, "DevInfo2", o.t.path()};
    ScriptedDialog dialog(PressOk);
    EXPECT_TRUE(OnGenerateSource(beside, dialog));
    EXPECT_TRUE(fs::exists(o.t / "DevInfo2/Source/main/Init.c"));
    EXPECT_EQ(TreeState(devInfo), before);
}

// A folder of the database shown under a second path (a bind mount here, a container's volume
// alike): a project there, or in a folder there, is refused as it is under the folder's own
// path, and so is a project folder that shows a folder holding the database; the database
// stays as it was.
TEST(GenerateNested, AProjectInTheDatabaseUnderAnotherPathIsRefused)
{
    OwnDatabase o;
    const std::string devInfo = o.t / "DevInfo", other = o.t / "DevInfo/dev_other";
    fs::copy(DevFolder(), other, fs::copy_options::recursive);
    TempDir views;
    struct Case {
        std::string shown, at;       // the folder shown, and where
        std::string folder, project;
        std::string told;
    } cases[] = {
        {o.db, views / "device", views / "device/CSource", "Source",
         "Target Folder already exist!\nDo you want to overwrite? | " +
             NestedText(false, o.db, views / "device/CSource/Source")},
        {o.db, views / "device", views / "device", "proj", NestedText(false, o.db, views / "device/proj")},
        {other + "/Keil", views / "keil", views / "keil", "proj", NestedText(false, other, views / "keil/proj")},
        {devInfo, views / "db", views / "db", "proj", NestedText(false, devInfo, views / "db/proj")},
        {o.t.path(), views / "around", views.path(), "around",
         "Target Folder already exist!\nDo you want to overwrite? | " + NestedText(true, o.db, views / "around")},
    };
    for (const Case& c : cases)
        fs::create_directories(c.at);
    const std::string before = TreeState(devInfo);
    const std::string report = RunInChild([&] {
        std::string out;
        for (const Case& c : cases) {
            if (!BindMount(c.shown, c.at))
                return std::string("no mount");
            o.ctx.messages.shown.clear();
            o.ctx.messages.defaultYesNo = MsgAnswer::Yes;
            GenerationSettings settings{kIdeKeil, c.project, c.folder};
            ScriptedDialog dialog(PressOk);
            const bool done = OnGenerateSource(settings, dialog);
            out += std::string(done ? "done" : "refused") + Told(o.ctx) + "\n";
        }
        return out;
    });
    if (report == "no mount")
        GTEST_SKIP() << "no bind mount can be made here";
    std::string expected;
    for (const Case& c : cases)
        expected += "refused | " + c.told + "\n";
    EXPECT_EQ(report, expected);
    EXPECT_EQ(TreeState(devInfo), before);
}

// A folder of the database shown inside the project where the generation writes (a bind mount
// here): the device's source tree's folder where the copy puts it, the device's folder where a
// source folder goes, the database folder where a toolchain folder goes, the common files'
// folder. Each is refused before anything is written, naming the database's folder and the
// project's; the database and the projects stay as they were. Shown where the generation
// writes nothing, it is no reason to refuse.
TEST(GenerateNested, AFolderOfTheDatabaseWhereTheGenerationWritesIsRefused)
{
    OwnDatabase o;
    struct Case {
        std::string shown, at;
    } cases[] = {
        {o.db + "/CSource/Source/main", o.t / "out/P/Source/main"},
        {o.db, o.t / "out/Q/Source/Driver"},
        {o.t / "DevInfo", o.t / "out/R/SFR"},
        {o.db + "/Source/Main", o.t / "out/S/source/MAIN"},
        {o.db + "/Keil", o.t / "out/T/docs"},
    };
    for (const Case& c : cases)
        fs::create_directories(c.at);
    const std::string database = TreeState(o.t / "DevInfo");
    const std::string report = RunInChild([&] {
        for (const Case& c : cases)
            if (!BindMount(c.shown, c.at))
                return std::string("no mount");
        std::string out;
        for (const char* name : {"P", "Q", "R", "S", "T"}) {
            const std::string project = o.t / ("out/" + std::string(name));
            const std::string before = TreeState(project);
            o.ctx.messages.shown.clear();
            o.ctx.messages.defaultYesNo = MsgAnswer::No;
            const bool done = GenerateProject(kIdeKeil, &o.dev, GenerationSettings{kIdeKeil, name, o.t / "out"}, "");
            const bool untouched = TreeState(project) == before;
            out += std::string(done ? "done" : "refused") + (untouched ? " | untouched" : "") + Told(o.ctx) + "\n";
        }
        return out;
    });
    if (report == "no mount")
        GTEST_SKIP() << "no bind mount can be made here";
    const auto refused = [](const std::string& source, const std::string& destination) {
        return "refused | untouched | Copy folder error ! (0x76)\n\n\nThe destination is a subtree of the "
               "source.\n\nSource: " + source + "\nDestination: " + destination + "\n";
    };
    EXPECT_EQ(report, refused(o.db + "/CSource/Source/main", o.t / "out/P/Source/main") +
                          refused(o.db, o.t / "out/Q/Source/Driver") + refused(o.t / "DevInfo", o.t / "out/R/SFR") +
                          refused(o.db + "/Source/Main", o.t / "out/S/source/MAIN") + "done\n");
    EXPECT_EQ(TreeState(o.t / "DevInfo"), database);
}

// A program that holds the generation's lock on a project folder, until told to let it go or
// killed: a generation elsewhere, seen from this one.
class OtherGeneration {
public:
    explicit OtherGeneration(const std::string& folder)
    {
        int ready[2], stop[2];
        if (::pipe(ready) != 0 || ::pipe(stop) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(stop[1]);
            const FolderLock lock(folder);
            const char held = lock.state() == FolderLock::State::Held ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char c;
            while (::read(stop[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        stop_ = stop[1];
        char held = 'n';
        holds_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~OtherGeneration() { end(0); }
    bool holds() const { return holds_; }
    // Ends the other program: it finishes (0) or is killed by `signal`.
    void end(int signal)
    {
        if (pid_ <= 0)
            return;
        if (signal != 0)
            ::kill(pid_, signal);
        ::close(stop_);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int stop_ = -1;
    bool holds_ = false;
};

// While another generation writes into the project folder, this one stops before it writes or
// removes anything, and says so; once that one has ended, however it ended, this one runs.
TEST(GenerateLock, AGenerationIntoAFolderAnotherOneWritesStopsAndSaysWhy)
{
    OwnDatabase o;
    GenerationSettings settings{kIdeKeil, "proj", o.t.path()};
    ScriptedDialog dialog(PressOk);
    ASSERT_TRUE(OnGenerateSource(settings, dialog));
    const std::string P = o.t / "proj";
    const std::string left = P + "/Source/main/" + EndedRunsTemporary("Peri.c");
    WriteFileBytes(left, "left by an ended run");
    WriteFileBytes(P + "/Source/main/Init.c", "edited");
    const std::string before = TreeState(P);
    for (const int signal : {0, SIGKILL}) {
        SCOPED_TRACE(signal);
        OtherGeneration other(P);
        ASSERT_TRUE(other.holds());
        o.ctx.messages.shown.clear();
        o.ctx.messages.defaultYesNo = MsgAnswer::Yes;
        EXPECT_FALSE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(o.ctx.messageTexts(),
                  (Texts{"Target Folder already exist!\nDo you want to overwrite?",
                         "Code generation stopped: another generation is writing into\n" + P +
                             "\nNothing was written. Try again when it has finished."}));
        EXPECT_EQ(o.ctx.messages.shown.back().icon, MsgIcon::Stop);
        EXPECT_EQ(TreeState(P), before);
        other.end(signal);
    }
    o.ctx.messages.shown.clear();
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(o.ctx.messageTexts().back(), kCompleted);
    EXPECT_NE(ReadFileBytes(P + "/Source/main/Init.c"), "edited");
    EXPECT_FALSE(fs::exists(left));
}

// A template file of the source tree that cannot be read stops the generation with the code of
// a refused source, the file and the reason.
TEST(GenerateCopyFailure, AnUnreadableSourceFileIsNamedAsTheSource)
{
    OwnDatabase o;
    const std::string file = o.db + "/CSource/Source/Driver/drv_uart.c";
    fs::permissions(file, fs::perms::none);
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        GenerationSettings settings{kIdeKeil, "proj", o.t.path()};
        ScriptedDialog dialog(PressOk);
        const bool done = OnGenerateSource(settings, dialog);
        std::string out = done ? "done" : "failed";
        for (const std::string& m : o.ctx.messageTexts())
            out += " | " + m;
        return out;
    });
    EXPECT_EQ(report, "failed | Copy folder error ! (0x78)\n\n\nSecurity settings denied access to the source.\n\n"
                      "Could not read " + file + "\n(Permission denied)");
}

TEST(GenerateCopyFailure, APipeInTheSourceTreeIsNamedAsSkipped)
{
    OwnDatabase o;
    const std::string pipe = o.db + "/CSource/Source/Driver/fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    GenerationSettings settings{kIdeKeil, "proj", o.t.path()};
    ScriptedDialog dialog(PressOk);
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(o.ctx.messageTexts(),
              (Texts{"These template items were not copied into the project:\n" + pipe + " (a pipe)", kCompleted}));
    EXPECT_EQ(ReadFileBytes(o.t / "proj/Source/Driver/drv_uart.c"), ReadFileBytes(o.db + "/CSource/Source/Driver/drv_uart.c"));
}

// A project-file template of any toolchain that is empty, or too large to be read, stops the
// generation with one message naming the template and what is wrong; no toolchain message
// follows it, and no code is generated.
TEST(GenerateTemplates, AProjectFileTemplateThatCannotBeUsedIsNamedWithWhatIsWrong)
{
    const struct {
        int ide;
        const char* item;  // in the device's folder
        std::size_t size;  // of spaces
        const char* reason;
    } cases[] = {
        {kIdeKeil, "Keil/KEIL_proj.uvprojx", 0, "Empty file"},
        {kIdeKeil, "Keil/KEIL_proj.uvprojx", kMaxInputFileBytes + 1, "File too large (over 4 MiB)"},
        {kIdeIar, "IAR/9.30/IAR_proj.ewp", 0, "Empty file"},
        {kIdeEclipse, "Eclipse/.cproject", 0, "Empty file"},
        {kIdeVsCode, "VSCode.prj", 0, "Empty file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.reason);
        OwnDatabase o;
        const std::string templ = o.db + "/" + c.item;
        fs::remove_all(templ);
        WriteFileBytes(templ, std::string(c.size, ' '));
        GenerationSettings settings{c.ide, "proj", o.t.path()};
        ScriptedDialog dialog(PressOk);
        EXPECT_FALSE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(o.ctx.messageTexts(), Texts{"Project file creation error!!\n" + templ + "\n" + c.reason});
        EXPECT_FALSE(fs::exists(o.t / "proj/Source/main/Init.c"));
    }
}

// A toolchain's project-file template that is not there (removed from the device's folder, a
// version the device has no folder for, a link to nothing, a file where its folder goes) stops
// the generation with one message naming the template and the system's reason; completion is
// never claimed, no code is generated and the project gets no project file.
TEST(GenerateTemplates, AMissingProjectFileTemplateStopsTheGenerationWithItsPathAndTheReason)
{
    const struct {
        const char* what;
        int ide;
        const char* version;
        const char* removed;   // in the device's folder
        const char* put;       // then put in its place: "link" to nothing, "file", or nothing
        const char* named;     // the template the message names
        const char* reason;
        const char* project;   // the project file that must not be made
    } cases[] = {
        {"Keil", kIdeKeil, "", "Keil/KEIL_proj.uvprojx", "", "Keil/KEIL_proj.uvprojx", "No such file or directory",
         "KEIL_proj.uvprojx"},
        {"IAR", kIdeIar, "9.30", "IAR/9.30/IAR_proj.ewp", "", "IAR/9.30/IAR_proj.ewp", "No such file or directory",
         "IAR_proj.ewp"},
        {"an IAR version without its folder", kIdeIar, "8.50", "", "", "IAR/8.50/IAR_proj.ewp",
         "No such file or directory", "IAR_proj.ewp"},
        {"Eclipse", kIdeEclipse, "", "Eclipse/.cproject", "", "Eclipse/.cproject", "No such file or directory",
         ".cproject"},
        {"VS Code", kIdeVsCode, "", "VSCode.prj", "", "VSCode.prj", "No such file or directory", "VSCode.prj"},
        {"a link to nothing", kIdeKeil, "", "Keil/KEIL_proj.uvprojx", "link", "Keil/KEIL_proj.uvprojx",
         "No such file or directory", "KEIL_proj.uvprojx"},
        {"a file where its folder goes", kIdeKeil, "", "Keil", "file", "Keil/KEIL_proj.uvprojx", "Not a directory",
         "KEIL_proj.uvprojx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnDatabase o;
        const std::string removed = o.db + "/" + c.removed;
        if (c.removed[0])
            fs::remove_all(removed);
        if (std::string(c.put) == "link")
            fs::create_symlink(o.t / "gone", removed);
        else if (std::string(c.put) == "file")
            WriteFileBytes(removed, "in the way");
        GenerationSettings settings{c.ide, "proj", o.t.path()};
        ScriptedDialog dialog([&](CreateProjectDialogModel& m) {
            if (c.ide == kIdeIar) {
                m.OpenVersionList();
                m.SelectVersion(std::string(c.version) == "8.50" ? 1 : 0);
            }
            return true;
        });
        EXPECT_FALSE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(o.ctx.messageTexts(),
                  Texts{"Project file creation error!!\n" + o.db + "/" + c.named + "\n" + c.reason});
        EXPECT_FALSE(fs::exists(o.t / ("proj/" + std::string(c.project))));
        EXPECT_FALSE(fs::exists(o.t / "proj/Source/main/Init.c"));
    }
}

// The items some devices do without (the sample devices have no SFR or FlashLoader) are left
// out and the project is made: every toolchain's items but its project file, and the common
// files, removed.
TEST(GenerateTemplates, ItemsADeviceMayLackAreLeftOutAndTheProjectIsMade)
{
    const struct {
        int ide;
        const char* version;
        std::vector<const char*> removed;
        const char* project;
    } cases[] = {
        {kIdeKeil, "", {"Keil/KEIL_proj.uvoptx", "Keil/SFR", "Keil/Ini"}, "KEIL_proj.uvprojx"},
        {kIdeIar, "9.30", {"IAR/9.30/IAR_proj.eww", "IAR/DeviceConfig"}, "IAR_proj.ewp"},
        {kIdeEclipse, "", {"Eclipse/.project", "Eclipse/ldscripts"}, ".cproject"},
        {kIdeVsCode, "", {}, "VSCode.prj/settings.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        OwnDatabase o;
        for (const char* removed : c.removed)
            fs::remove_all(o.db + "/" + removed);
        fs::remove_all(o.db + "/Source");
        GenerationSettings settings{c.ide, "proj", o.t.path()};
        ScriptedDialog dialog(PressOk);
        EXPECT_TRUE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(o.ctx.messageTexts(), Texts{kCompleted});
        EXPECT_TRUE(fs::is_regular_file(o.t / ("proj/" + std::string(c.project))));
        EXPECT_TRUE(fs::is_regular_file(o.t / "proj/Source/main/Init.c"));
        EXPECT_FALSE(fs::exists(o.t / "proj/Source/main/main.c"));
    }
}

// The device's folder gone after the database was read (removed, or something else in its
// place), or its source tree that is there but no folder: the generation stops with the copy's
// code, the folder that is not there and the system's reason, and never claims completion.
// A device folder that is gone leaves no project folder behind.
TEST(GenerateDeviceFolder, AFolderThatWentOrIsNoFolderStopsTheGenerationNamingIt)
{
    const std::string invalid = "Copy folder error ! (0x7C)\n\n\nThe path in the source or destination or both was "
                                "invalid.\n\nCould not read ";
    const struct {
        const char* what;
        const char* replaced;  // in the device's folder, "" for the folder itself
        const char* put;       // "link" to nothing, "file", or nothing
        const char* named;     // the folder the message names, below the device's
        const char* reason;
        bool projectMade;
    } cases[] = {
        {"device folder removed", "", "", "", "No such file or directory", false},
        {"device folder a link to nothing", "", "link", "", "No such file or directory", false},
        {"device folder a file", "", "file", "", "Not a directory", false},
        {"source tree a file", "/CSource/Source", "file", "/CSource/Source", "Not a directory", true},
        {"source tree a link to nothing", "/CSource/Source", "link", "/CSource/Source", "No such file or directory",
         true},
        {"a file where the source tree's folder goes", "/CSource", "file", "/CSource/Source", "Not a directory", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OwnDatabase o;
        const std::string replaced = o.db + c.replaced;
        fs::remove_all(replaced);
        if (std::string(c.put) == "link")
            fs::create_symlink(o.t / "gone", replaced);
        else if (std::string(c.put) == "file")
            WriteFileBytes(replaced, "in the way");
        GenerationSettings settings{kIdeKeil, "proj", o.t.path()};
        ScriptedDialog dialog(PressOk);
        EXPECT_FALSE(OnGenerateSource(settings, dialog));
        EXPECT_EQ(o.ctx.messageTexts(), Texts{invalid + o.db + c.named + "\n(" + c.reason + ")"});
        EXPECT_EQ(fs::exists(o.t / "proj"), c.projectMade);
        EXPECT_FALSE(fs::exists(o.t / "proj/KEIL_proj.uvprojx"));
        EXPECT_FALSE(fs::exists(o.t / "proj/Source/Main/Init.c"));
    }
}

// A file the device's source tree brings into Source/Main under another case counts as there
// for the common file of that name, though the copy's renames wait for the end.
TEST(GenerateInOnePass, AFileCopiedEarlierInTheRunCountsAsExisting)
{
    OwnDatabase o;
    WriteFileBytes(o.db + "/CSource/Source/main/MAIN.C", "from the source tree");
    o.ctx.messages.answers = {MsgAnswer::Yes};
    GenerationSettings settings{kIdeKeil, "proj", o.t.path()};
    ScriptedDialog dialog(PressOk);
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(o.ctx.messageTexts(),
              (Texts{"Found 'Source/Main/main.c' in your target folder.\nOverwrite it ? (Y/N)", kCompleted}));
    EXPECT_EQ(ReadFileBytes(o.t / "proj/Source/main/MAIN.C"), ReadFileBytes(o.db + "/Source/Main/main.c"));
    EXPECT_FALSE(fs::exists(o.t / "proj/Source/main/main.c"));
}

// Answers Yes, and ends the process at the first overwrite question: a generation killed half-way.
class KilledAtTheFirstQuestion : public IMessageBox {
public:
    MsgAnswer show(const std::string& text, MsgIcon, MsgButtons) override
    {
        if (text.rfind("Found '", 0) == 0)
            ::_exit(0);
        return MsgAnswer::Yes;
    }
};

// Every file of the project with its content, without our temporaries.
std::map<std::string, std::string> Files(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !IsOurTemporary(e.path().filename().string()))
            files[fs::relative(e.path(), folder).string()] = ReadFileBytes(e.path().string());
    return files;
}

// A generation killed half-way leaves every file as it was, whole; the next one removes the
// temporaries it left before anything else, even when it stops at its first question, and
// leaves the user's files alone, those named like a generated file and ".tmp" included.
TEST(GenerateInOnePass, AKilledGenerationLeavesEveryFileWholeAndTheNextOneClearsItsTemporaries)
{
    OwnDatabase o;
    GenerationSettings settings{kIdeKeil, "proj", o.t.path()};
    ScriptedDialog dialog(PressOk);
    ASSERT_TRUE(OnGenerateSource(settings, dialog));
    const std::string P = o.t / "proj";
    for (const std::string name : {"Source/Driver/drv_uart.c", "KEIL_proj.uvprojx"})
        WriteFileBytes(P + "/" + name, "earlier " + name);
    for (const char* name : {"Source/main/notes.tmp", "Source/main/main.c.tmp", "Source/main/Peri.C.tmp"})
        WriteFileBytes(P + "/" + name, "the user's");
    fs::create_directories(P + "/Source/main/Peri.c.tmp");
    const auto before = Files(P);

    RunInChild([&] {
        KilledAtTheFirstQuestion killer;
        App().messageBox = &killer;
        OnGenerateSource(settings, dialog);
        return std::string("not killed");
    });
    EXPECT_EQ(Files(P), before);
    EXPECT_EQ(TemporariesIn(P),
              (Texts{"KEIL_proj.uvprojx", "Source/Driver/drv_uart.c", "Source/main/system_TQ_TEST.c"}));

    o.ctx.messages.shown.clear();
    o.ctx.messages.answers = {MsgAnswer::Yes, MsgAnswer::No};   // reuse the folder, keep KEIL_proj.uvoptx
    EXPECT_FALSE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(o.ctx.messageTexts().back().rfind(
                  "Code generation stopped: 'KEIL_proj.uvoptx' in your target folder was kept as it was.\n", 0),
              0u);
    EXPECT_EQ(TemporariesIn(P), Texts{});
    for (const char* name : {"Source/main/notes.tmp", "Source/main/main.c.tmp", "Source/main/Peri.C.tmp"})
        EXPECT_EQ(ReadFileBytes(P + "/" + name), "the user's") << name;
    EXPECT_TRUE(fs::is_directory(P + "/Source/main/Peri.c.tmp"));

    // A user's folder where an older build put its temporary is in nobody's way.
    o.ctx.messages.answers = {MsgAnswer::Yes};
    o.ctx.messages.defaultYesNo = MsgAnswer::Yes;
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(o.ctx.messageTexts().back(), kCompleted);
    EXPECT_EQ(ReadFileBytes(P + "/Source/main/Peri.C.tmp"), "the user's");
}

// A device whose last check run found values it cannot compute or settings without code, and
// whose generation writes the given lines for the given entries (an entry of "" writes in the
// family's own step, in the function its lines begin; "Clock" into SystemClock.c).
class NotComputableDevice : public CDev_Parent {
public:
    bool RunChecks() override
    {
        ClearEntryNotes();
        for (const std::string& entry : entries)
            NoteNotComputable(entry);
        for (const auto& [entry, written] : withoutCode)
            NoteWithoutCode(entry, written);
        return true;
    }
    bool GenerateCode(CDev_Parent* dev, const std::string& projectDir) override
    {
        if (!CDev_Parent::GenerateCode(dev, projectDir))
            return false;
        for (const auto& [entry, lines] : code) {
            WritingEntry(entry);
            for (const std::string& line : lines) {
                if (line.rfind("Init_", 0) == 0)
                    PutBeginInitFunction(line);
                else if (entry == "Clock")
                    PutClockLine(line);
                else
                    PutPeriLine(line);
            }
        }
        WritingEntry("");
        CloseCodeFiles();
        return true;
    }
    std::vector<std::string> entries;
    std::vector<std::pair<std::string, std::string>> withoutCode;  // entry, the text its code carries
    std::vector<std::pair<std::string, Texts>> code;
};

// The closing question names every entry whose values cannot be computed, with the exclamation
// icon; without any it is the plain question.
TEST(GenerateClosing, NamesTheEntriesWhoseValuesCannotBeComputed)
{
    HeadlessContext ctx;
    TempDir workspace;
    NotComputableDevice dev;
    dev.devFolder = DevFolder();
    MakeCurrentDevice(dev);
    dev.entries = {"USART10", "SPI1"};
    dev.code = {{"USART10", {"Init_USART10", "cfg.BaudRate = Error;"}}, {"SPI1", {"Init_SPI1", "cfg.rate = 9600;"}}};
    dev.RunChecks();
    GenerationSettings settings{kIdeKeil, "proj", workspace.path()};
    ScriptedDialog dialog(PressOk);
    ctx.messages.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(ctx.messages.shown.back().text,
              "Completed Code Generation, but these values cannot be computed:\nUSART10: its code holds \"Error\"\n"
              "SPI1: its code compiles, but does not give what its page asks for\nThe Output pane tells what to "
              "set.\nDo you wish to open the target folder?");
    EXPECT_EQ(ctx.messages.shown.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(ctx.messages.shown.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(ctx.shell.opened, Texts{workspace / "proj"});

    dev.entries.clear();
    dev.RunChecks();
    ctx.messages.shown.clear();
    ctx.messages.answers = {MsgAnswer::No};
    settings.projectName = "again";
    EXPECT_TRUE(OnGenerateSource(settings, dialog));
    EXPECT_EQ(ctx.messages.shown.back().text, kCompleted);
    EXPECT_EQ(ctx.messages.shown.back().icon, MsgIcon::Information);
}

// Entries with a setting the device has no code for are named in a list of their own, after
// those whose values cannot be computed; each with what its code holds where a value goes
// (outside comments, not as part of a longer name or number), with the exclamation icon.
TEST(GenerateClosing, NamesTheEntriesWhoseSettingsHaveNoCodeWithWhatTheirCodeHolds)
{
    using Code = std::vector<std::pair<std::string, Texts>>;
    struct Case {
        const char* shows;
        Texts notComputable;
        std::vector<std::pair<std::string, std::string>> withoutCode;
        Code code;
        const char* question;
    };
    const Case cases[] = {
        {"settings without code only; a port's lines in Init_GPIO, a trigger as the end of a name", {},
         {{"GPIO-B", ""}, {"ADC0", ""}},
         {{"", {"Init_GPIO", "PB->MOD = Reserved;"}}, {"ADC0", {"Init_ADC0", "Trigger(ADC_TRIGGER_ID_Error);"}}},
         "Completed Code Generation, but these settings have no code on this device, and their lines do "
         "not compile:\nGPIO-B: its code holds \"Reserved\"\nADC0: its code holds \"Error\"\nThe Output pane tells "
         "what to set.\nDo you wish to open the target folder?"},
        {"both lists, the values first; each text once, in the order written", {"TIMER10"}, {{"GPIO-C", ""}},
         {{"TIMER10", {"Init_TIMER10", "PRS = 0 - 1;", "ADR = Error;", "CNT = 0 - 1;"}},
          {"", {"Init_GPIO", "PC->MOD = Reserved;"}}},
         "Completed Code Generation, but these values cannot be computed:\nTIMER10: its code holds \"0 - 1\", "
         "\"Error\"\nThese settings have no code on this device, and their lines do not compile:\nGPIO-C: its code "
         "holds \"Reserved\"\nThe Output pane tells what to set.\nDo you wish to open the target folder?"},
        {"a comment, a longer name or number holds nothing; a note's own text in SystemClock.c", {"UART0"},
         {{"Clock", "PLL45MHz"}},
         {{"UART0", {"Init_UART0", "cfg.rate = 65535; // rate = Error", "/* Reserved */ x = 10 - 1;", "Error_Handler();"}},
          {"Clock", {"PMU_SetPLLFreq(PMU, PLL45MHz);"}}},
         "Completed Code Generation, but these values cannot be computed:\nUART0: its code compiles, but does not "
         "give what its page asks for\nThese settings have no code on this device, and their lines do not "
         "compile:\nClock: its code holds \"PLL45MHz\"\nThe Output pane tells what to set.\nDo you wish to open the "
         "target folder?"},
        {"TIMER30_PWM written in Init_TIMER30 of the family's own step", {"TIMER30_PWM"}, {},
         {{"", {"Init_TIMER30", "PWM = Error;"}}},
         "Completed Code Generation, but these values cannot be computed:\nTIMER30_PWM: its code holds \"Error\"\nThe "
         "Output pane tells what to set.\nDo you wish to open the target folder?"},
    };
    HeadlessContext ctx;
    TempDir workspace;
    NotComputableDevice dev;
    dev.devFolder = DevFolder();
    MakeCurrentDevice(dev);
    int run = 0;
    for (const Case& c : cases) {
        dev.entries = c.notComputable;
        dev.withoutCode = c.withoutCode;
        dev.code = c.code;
        dev.RunChecks();
        GenerationSettings settings{kIdeKeil, "proj" + std::to_string(run++), workspace.path()};
        ScriptedDialog dialog(PressOk);
        ctx.messages.answers = {MsgAnswer::No};
        EXPECT_TRUE(OnGenerateSource(settings, dialog)) << c.shows;
        EXPECT_EQ(ctx.messages.shown.back().text, c.question) << c.shows;
        EXPECT_EQ(ctx.messages.shown.back().icon, MsgIcon::Exclamation) << c.shows;
    }
}

} // namespace
