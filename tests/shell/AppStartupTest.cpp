// The application object's start-up and shut-down order, with a scripted start dialog.
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "CPeriList.h"
#include "CTQx_VtxApp.h"
#include "ProjectLock.h"
#include "ProjectDataFile.h"
#include "CallLogDevice.h"
#include "DeviceDatabase.h"
#include "GenerateCommand.h"
#include "HeadlessPeriListWidget.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace shelltest;

namespace {

using Log = std::vector<std::string>;

// Writes each call into the log it shares with the logging device, so a test can compare the order
// of window steps and device calls in one list. RunModal hands the model to the test's function,
// which plays the user; with no function set the model comes back untouched.
class Host : public IStartupHost {
public:
    explicit Host(Log& log) : log_(log) {}
    void RunModal(StartDialogModel& model) override
    {
        log_.push_back("start dialog");
        if (dialog)
            dialog(model);
    }
    bool CreateMainWindow() override
    {
        log_.push_back("main window");
        return windowMade;
    }
    void UpdateCaptionText() override { log_.push_back("caption"); }
    void ShowMainWindow() override { log_.push_back("show"); }

    std::function<void(StartDialogModel&)> dialog;
    // When false, CreateMainWindow still logs its call and then reports failure.
    bool windowMade = true;

private:
    Log& log_;
};

// Gives each test its own program folder with one scanned device and its own documents folder,
// then points the global application object at a headless list. A test creates the application,
// swaps in the logging device, scripts the dialog and starts up.
class AppStartupTest : public ::testing::Test {
protected:
    AppStartupTest() : dev(log), host(log), list(&widget)
    {
        // Start-up makes its KIRO folders below this path, so they land in the test's temporary
        // folder.
        env.set("VANTRIX_DOCUMENTS", &home.path());
        // A single package file is enough for the scan to fill registry entry 0, the one
        // UseLoggingDevice replaces.
        WriteFileBytes(work / "DevInfo/dev_a/Package.txt", "*TQ8D40x TQ8D406 8 TSSOP\n1 PA0\n");
        App().periList = &list;
        // The same family, product, package and pin count as the file's header line, so dev
        // matches the scanned device it takes the place of.
        dev.family = "TQ8D40x";
        dev.SetPackage("TQ8D406", "TSSOP", 8);
    }
    // The registry is global and outlives the test. This body runs before the members are
    // destroyed, so an entry pointing to dev is still valid here.
    ~AppStartupTest() override { FreeDeviceRegistry(); }
    // The scanned device replaced by one that logs its calls.
    void UseLoggingDevice() { g_pDevices[0] = &dev; }
    void NewProject(const std::string& name)
    {
        // Captures the name by value because the function runs later, inside RunModal, when the
        // parameter is gone.
        host.dialog = [name](StartDialogModel& m) {
            m.OnNewClicked();
            m.nameText = name;
            m.OnConfigDevice();
        };
    }

    HeadlessContext ctx;
    TempDir work;
    TempDir home;
    EnvScope env;
    // Declared before dev and host, which write to it by reference, so it is built first and
    // destroyed last. The widget stands before the list for the same reason.
    Log log;
    CallLogDevice dev;
    Host host;
    HeadlessPeriListWidget widget;
    CPeriList list;
};

TEST_F(AppStartupTest, StartsANewProjectThenSavesItOnceAtExit)
{
    {
        // The inner block makes the application's destructor run before the last check, since that
        // is where the save at exit happens.
        CTQx_VtxApp app(work.path());
        // Has to follow the constructor, which scans DevInfo and fills the registry, and precede
        // InitInstance, so that the calls made during start-up reach the log.
        UseLoggingDevice();
        NewProject("demo.v2");
        ASSERT_TRUE(app.InitInstance(host));
        // ResetDefaults comes from configuring the device inside the dialog, hence its place
        // before the main window. The window is shown only after the first page is built, computed
        // and checked.
        EXPECT_EQ(log, (Log{"start dialog", "ResetDefaults", "main window", "caption", "BuildPeriList",
                            "LoadDeviceSettings", "BuildPeriGrid 0", "RecalcDerived", "RunChecks", "RefreshPeriGrid", "show"}));
        const std::string product = home.path() + "/KIRO/Vantrix";
        EXPECT_TRUE(fs::is_directory(product + "/workspace"));
        EXPECT_EQ(g_strMakerDir, home.path() + "/KIRO");
        EXPECT_EQ(app.Generation().targetFolder, product + "/workspace");
        // Generation drops the part from the dot, demo.v2 becoming demo, while the data file saved
        // at exit keeps the full name as demo.v2.vda.
        EXPECT_EQ(app.Generation().projectName, "demo");
        EXPECT_EQ(app.Generation().ide, 0);
        EXPECT_TRUE(app.OnUpdateGenerateSource());
        EXPECT_EQ(widget.count(), 4);
        // Leaves only what the destructor does for the check after the block.
        log.clear();
    }
    // Comparing the whole log also proves that the save happens once.
    EXPECT_EQ(log, Log{"SaveDeviceSettings " + home.path() + "/KIRO/Vantrix/.list/demo.v2.vda"});
}

TEST_F(AppStartupTest, ALoadedProjectIsGeneratedUnderItsNameWithoutExtension)
{
    {
        CTQx_VtxApp app(work.path());
        UseLoggingDevice();
        NewProject("first");
        ASSERT_TRUE(app.InitInstance(host));
    }
    log.clear();
    CTQx_VtxApp app(work.path());
    UseLoggingDevice();
    // Confirms without pressing New or typing a name, so "first" can only come from what the
    // earlier run left.
    host.dialog = [](StartDialogModel& m) { m.OnConfigDevice(); };
    ASSERT_TRUE(app.RunStartDialog(host));
    EXPECT_EQ(app.Generation().projectName, "first");
    EXPECT_EQ(g_strVdaPath, home.path() + "/KIRO/Vantrix/.list/first.vda");
    app.SaveAtExit();
    log.clear();
}

TEST_F(AppStartupTest, CancellingTheStartDialogEndsWithoutSaving)
{
    {
        CTQx_VtxApp app(work.path());
        UseLoggingDevice();
        host.dialog = [](StartDialogModel& m) { m.OnCancel(); };
        EXPECT_FALSE(app.InitInstance(host));
    }
    // Checked after the destructor has run, so the single entry also shows that no save took place
    // at exit.
    EXPECT_EQ(log, Log{"start dialog"});
}

TEST_F(AppStartupTest, ADialogLeftWithoutAChoiceCountsAsCancelled)
{
    // host.dialog stays empty here, so the model returns with neither a cancel nor a choice made.
    // The device index of -1 means that no project is open.
    CTQx_VtxApp app(work.path());
    EXPECT_FALSE(app.InitInstance(host));
    EXPECT_EQ(g_nCurDevice, -1);
    EXPECT_EQ(log, Log{"start dialog"});
}

TEST_F(AppStartupTest, TheUpdateCheckCanEndStartUpBeforeTheDialog)
{
    CTQx_VtxApp app(work.path());
    int checks = 0;
    // True ends start-up. Only the first call returns it, and the counter shows there was no
    // second one.
    app.checkNewVersion = [&checks] { return ++checks == 1; };
    EXPECT_FALSE(app.InitInstance(host));
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(AppStartupTest, NoMainWindowEndsStartUpBeforeTheFirstRefresh)
{
    CTQx_VtxApp app(work.path());
    UseLoggingDevice();
    NewProject("demo");
    host.windowMade = false;
    EXPECT_FALSE(app.InitInstance(host));
    // The last entry being the window means that no caption, device refresh or show followed the
    // failure.
    EXPECT_EQ(log.back(), "main window");
}

TEST_F(AppStartupTest, AFolderThatCannotBeMadeIsNamedWithTheReasonBeforeStartUpEnds)
{
    WriteFileBytes(home / "file", "");
    struct Case {
        const char* what;
        std::string documents;
        std::string message;
    };
    // The table only builds path strings; the files and the link they name are made below, before
    // the loop. Each message must name the KIRO folder that failed, not the documents folder above
    // it.
    const Case cases[] = {
        {"parent missing", home / "missing/deeper",
         "Could not make the folder\n" + home / "missing/deeper/KIRO" + "\n(No such file or directory)\n\nVantrix ends."},
        {"a file in the place of the documents folder", home / "file",
         "Could not make the folder\n" + home / "file/KIRO" + "\n(Not a directory)\n\nVantrix ends."},
        {"a file in the place of a per-user folder", home / "fileInside",
         "Could not make the folder\n" + home / "fileInside/KIRO" + "\n(Not a directory)\n\nVantrix ends."},
        {"a link to nothing in its place", home / "linkInside",
         "Could not make the folder\n" + home / "linkInside/KIRO" + "\n(Not a directory)\n\nVantrix ends."},
    };
    // Here and with the link, something already holds the name KIRO, so mkdir reports that it
    // exists. The user must be told instead that it is not a directory.
    WriteFileBytes(home / "fileInside/KIRO", "");
    fs::create_directories(home / "linkInside");
    // The target is never created, so the link exists as a name but leads to no folder.
    fs::create_symlink(home / "nowhere", home / "linkInside/KIRO");
    for (const Case& c : cases) {
        env.set("VANTRIX_DOCUMENTS", &c.documents);
        ctx.messages.shown.clear();
        log.clear();
        CTQx_VtxApp app(work.path());
        EXPECT_FALSE(app.InitInstance(host)) << c.what;
        EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
    }
}

// Two programs started at once on a new account both make the per-user folders: a folder the
// other one made meanwhile is no failure. Many processes released together race for each level.
TEST_F(AppStartupTest, ProgramsStartingTogetherAllFindTheirFolders)
{
    constexpr int kPrograms = 12;
    constexpr int kRounds = 20;
    CTQx_VtxApp app(work.path());
    for (int round = 0; round < kRounds; ++round) {
        // A fresh documents folder each round makes all levels missing again, so every round is a
        // new race.
        const std::string documents = home / ("round" + std::to_string(round));
        fs::create_directories(documents);
        env.set("VANTRIX_DOCUMENTS", &documents);
        // The pipe is a starting gate: nothing is written to it, and each child blocks in read
        // until the last write end closes. That is why a child closes its own copy first;
        // otherwise its read would never end.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> programs;
        for (int i = 0; i < kPrograms; ++i) {
            const pid_t pid = ::fork();
            // The child leaves through _exit, which skips the destructors and exit handlers it
            // inherited from the test process.
            if (pid == 0) {
                ::close(gate[1]);
                char go;
                (void)::read(gate[0], &go, 1);  // returns when the gate closes
                ::_exit(app.PrepareWorkspace() ? 0 : 1);
            }
            programs.push_back(pid);
        }
        ::close(gate[0]);
        ::close(gate[1]);
        int failed = 0;
        for (const pid_t pid : programs) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // A child ended by a signal counts as failed too, not only one with a nonzero exit
            // code.
            failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
        }
        EXPECT_EQ(failed, 0) << "round " << round;
        EXPECT_TRUE(fs::is_directory(documents + "/KIRO/Vantrix/workspace")) << "round " << round;
    }
}

TEST_F(AppStartupTest, WithoutDevInfoTheDialogOpensEmpty)
{
    // The scan runs in the constructor, so the message is already there before InitInstance.
    CTQx_VtxApp app(home / "nowhere");
    EXPECT_EQ(ctx.messageTexts(),
              std::vector<std::string>{"DevInfo folder is not exist !\nLooked in:\n  " + home / "nowhere" + "\n"});
    host.dialog = [](StartDialogModel& m) {
        EXPECT_TRUE(m.series.items.empty());
        m.OnCancel();
    };
    EXPECT_FALSE(app.InitInstance(host));
    EXPECT_FALSE(app.OnUpdateGenerateSource());
}

TEST_F(AppStartupTest, AFailedSaveBeforeAnotherProjectIsToldAndCanKeepTheProjectOpen)
{
    struct Case {
        const char* what;
        MsgAnswer answer;
        bool dialogRuns;
    };
    const Case cases[] = {
        {"kept open: no dialog, the project stays current", MsgAnswer::Yes, false},
        {"given up: the dialog runs", MsgAnswer::No, true},
    };
    for (const Case& c : cases) {
        CTQx_VtxApp app(work.path());
        UseLoggingDevice();
        dev.saveFails = true;
        // Sets up by hand what opening a project leaves behind: a current device, the path, the
        // open data file and the note that its settings were read.
        g_nCurDevice = 0;
        g_strVdaPath = "/p/old.vda";
        OpenProjectDataFile(g_strVdaPath);
        NoteProjectSettingsRead();  // the project's data file was read
        ctx.messages.shown.clear();
        // Answers the question whose text contains these words with the answer of the case.
        ctx.messages.rules = {{"Could not save", c.answer}};
        log.clear();
        host.dialog = [](StartDialogModel& m) { m.OnCancel(); };
        // Keeping the project counts as success without a dialog. Giving it up runs the dialog,
        // which cancels, so the result is false and no device stays current.
        EXPECT_EQ(app.RunStartDialog(host), !c.dialogRuns) << c.what;
        Log expected{"SaveDeviceSettings /p/old.vda"};
        if (c.dialogRuns)
            expected.push_back("start dialog");
        EXPECT_EQ(log, expected) << c.what;
        EXPECT_EQ(ctx.messageTexts(), std::vector<std::string>{"Could not save the project data file\n/p/old.vda\n"
                                                               "(Permission denied)\n\nKeep the current project "
                                                               "open to fix it? (Y/N)"})
            << c.what;
        EXPECT_EQ(g_nCurDevice, c.dialogRuns ? -1 : 0) << c.what;
        // In the kept case the project is still open when app is destroyed at the end of this
        // pass, and the save made there must not fail again.
        dev.saveFails = false;
    }
}

TEST_F(AppStartupTest, RunningTheDialogAgainSavesTheCurrentProjectFirst)
{
    CTQx_VtxApp app(work.path());
    UseLoggingDevice();
    g_nCurDevice = 0;
    g_strVdaPath = "/p/old.vda";
    OpenProjectDataFile(g_strVdaPath);
    NoteProjectSettingsRead();
    host.dialog = [](StartDialogModel& m) { m.OnCancel(); };
    EXPECT_FALSE(app.RunStartDialog(host));
    // The save must come first, because the dialog may replace the current project.
    EXPECT_EQ(log, (Log{"SaveDeviceSettings /p/old.vda", "start dialog"}));
}

} // namespace
