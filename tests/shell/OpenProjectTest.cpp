// An open project of the sample database. One owner per project: a second program (here a
// real second process) finds the project locked, is told so, and may open it read-only or not
// at all; the lock goes with the process that held it, however that process ends. An error
// that stops the program, or a file-size limit, loses no settings without a word.
#include <gtest/gtest.h>

#include <csignal>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <ctime>
#include <unistd.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CTQx_VtxApp.h"
#include "ChildProcess.h"
#include "DeviceDatabase.h"
#include "GenerateCommand.h"
#include "KeptSessionSettings.h"
#include "ProjectDataFile.h"
#include "ProjectLock.h"
#include "ShellSequences.h"
#include "StartDialogModel.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using Texts = std::vector<std::string>;

// Forwards to the scripted box; runs `during` at the first message that begins with `at`, before
// it is answered.
struct DuringMessage : IMessageBox {
    HeadlessMessageBox* scripted = nullptr;
    std::string at;
    std::function<void()> during;
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override
    {
        if (during && text.rfind(at, 0) == 0)
            std::exchange(during, {})();
        return scripted->show(text, icon, buttons);
    }
};

// The program that has the project open first: a child process that opens it through the
// start dialog, ticks an entry, says "ready" and waits; told "quit" it saves and ends.
class FirstProgram {
public:
    // `ctx` is the test's headless context, which the child takes over as it is.
    FirstProgram(HeadlessContext& ctx, const std::string& project, const std::string& entry)
    {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            Run(ctx, project, entry, toChild[0], fromChild[1]);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        to_ = toChild[1];
        from_ = fromChild[0];
    }
    ~FirstProgram()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(to_);
        ::close(from_);
    }
    int pid() const { return pid_; }
    // The child's next line.
    std::string Read()
    {
        std::string line;
        char c = 0;
        while (::read(from_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }
    std::string Quit()
    {
        [[maybe_unused]] const ssize_t n = ::write(to_, "quit\n", 5);
        const std::string said = Read();
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return said;
    }
    // Dies at once, as a crash or a kill ends a program: nothing saved, nothing released by it.
    void Kill()
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    [[noreturn]] static void Run(HeadlessContext& ctx, const std::string& project, const std::string& entry, int in,
                                 int out)
    {
        ctx.messages.shown.clear();
        StartDialogModel model;
        model.OnInitDialog();
        model.OnProjectDropDown();
        model.OnProjectSelChange(model.projects.find(project + ".vpr"));
        model.OnConfigDevice();
        std::string said = "ready";
        if (model.outcome != StartDialogModel::Outcome::Ok || !CurrentDevice()) {
            said = "could not open: " + (ctx.messageTexts().empty() ? std::string() : ctx.messageTexts().back());
        } else {
            ShellSequences::ReadProjectData();
            CurrentDevice()->peris[static_cast<std::size_t>(CurrentDevice()->FindPeri(entry))].enabled = true;
        }
        said += "\n";
        [[maybe_unused]] ssize_t n = ::write(out, said.data(), said.size());
        char command[8] = {};
        n = ::read(in, command, sizeof command);
        const std::string saved = ShellSequences::SaveCurrentProject() ? "saved\n" : "not saved\n";
        CurrentProjectOwnership() = ProjectOwnership{};  // leaving lets the project go
        n = ::write(out, saved.data(), saved.size());
        ::_exit(0);
    }

    int pid_ = -1;
    int to_ = -1;
    int from_ = -1;
};

class OpenProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.set("VANTRIX_DOCUMENTS", &homePath);
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
        ASSERT_TRUE(app->PrepareWorkspace());
        list = g_strProductDir + "/.list";
        // The project, made and saved, then closed.
        StartDialogModel model;
        model.OnInitDialog();
        model.OnNewClicked();
        model.OnSeriesSelChange(model.series.find("TQ8D40x"));
        model.OnDeviceSelChange(model.devices.find("TQ8D406"));
        model.OnPackageSelChange(model.packages.find("64 LQFP"));
        model.nameText = "demo";
        model.OnConfigDevice();
        ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
        ShellSequences::ReadProjectData();
        ASSERT_TRUE(ShellSequences::SaveCurrentProject());
        Close();
    }
    void TearDown() override
    {
        app.reset();
        FreeDeviceRegistry();
    }

    void Close()
    {
        CurrentProjectOwnership() = ProjectOwnership{};
        g_nCurDevice = -1;
        g_strVprPath.clear();
    }

    // This program's start dialog, Load mode on the project, with the given answers.
    bool Open(std::deque<MsgAnswer> answers)
    {
        ctx.messages.shown.clear();
        ctx.messages.answers = std::move(answers);
        StartDialogModel model;
        model.OnInitDialog();
        model.OnProjectDropDown();
        model.OnProjectSelChange(model.projects.find("demo.vpr"));
        model.OnConfigDevice();
        if (model.outcome != StartDialogModel::Outcome::Ok)
            return false;
        ShellSequences::ReadProjectData();
        return true;
    }

    // What leaving the program tells: its exit save.
    Texts Leave()
    {
        ctx.messages.shown.clear();
        app->SaveAtExit();
        return ctx.messageTexts();
    }
    // The exit save's message when the session's changes are not saved, for that reason.
    Texts Lost(const std::string& reason) const
    {
        return {"Could not save the project data file\n" + list + "/demo.vda\n(" + reason +
                ")\n\nThe changes of this session are lost."};
    }

    bool Ticked(const std::string& data, const std::string& entry)
    {
        return data.find("*" + entry + " 1\n") != std::string::npos;
    }
    bool Enabled(const std::string& entry)
    {
        CDev_Parent* dev = CurrentDevice();
        return dev && dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].enabled;
    }

    // A session with `entry` ticked ends under the program (a logout) after another program
    // changed the data file (its settings as saved, and an empty line): the session's settings
    // are kept beside it. Returns the other program's data file.
    std::string KeepASession(const std::string& entry)
    {
        EXPECT_TRUE(Open({}));
        CDev_Parent* dev = CurrentDevice();
        dev->peris[static_cast<std::size_t>(dev->FindPeri(entry))].enabled = true;
        const std::string theirs = ReadFileBytes(list + "/demo.vda") + "\n";
        WriteFileBytes(list + "/demo.vda", theirs);
        app->SaveAtSessionEnd();
        Close();
        return theirs;
    }
    // The first words of every message about the kept copy `copy`.
    std::string KeptLine(const std::string& copy) const
    {
        return "The settings of the last session of \"demo\" were kept beside its data file less than a minute "
               "ago, when another program had changed the data file:\n" + copy + "\n";
    }
    std::string KeptQuestion(const std::string& copy) const
    {
        return KeptLine(copy) + "\nTake the kept settings? (Y/N)\nYes: they replace the data file's settings; the "
                                "data file is saved from them and the kept copy removed.\nNo: the data file's "
                                "settings stay; the kept copy is renamed\n" + list +
               "/demo.vda.session-left\nand not asked about again.";
    }

    HeadlessContext ctx;
    TempDir home;
    const std::string homePath = home.path();
    EnvScope env;
    std::unique_ptr<CTQx_VtxApp> app;
    std::string list;
};

TEST_F(OpenProjectTest, ASecondProgramIsToldAndMayOpenTheProjectReadOnlyOrNotAtAll)
{
    FirstProgram first(ctx, "demo", "UART1");
    ASSERT_EQ(first.Read(), "ready");
    const std::string told = "The project \"demo\" is open in another Vantrix (process " + std::to_string(first.pid()) +
                             ").\nOpen it read-only? (Y/N)\nIt then shows the settings as last saved (changes not "
                             "saved yet in the other Vantrix are not seen); they can be looked at and generated "
                             "from, but not saved.";

    // Not at all: the dialog stays, no project is current.
    EXPECT_FALSE(Open({MsgAnswer::No}));
    EXPECT_EQ(ctx.messageTexts(), Texts{told});
    EXPECT_EQ(g_nCurDevice, -1);

    // Read-only: the project opens, says so, and is never written from here.
    ASSERT_TRUE(Open({MsgAnswer::Yes}));
    EXPECT_TRUE(CurrentProjectOwnership().readOnly);
    EXPECT_NE(ShellSequences::CaptionText().find("<Project File: \"demo.vpr\"> (read-only)"), std::string::npos);
    CDev_Parent* dev = CurrentDevice();
    dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
    EXPECT_FALSE(ShellSequences::SaveCurrentProject());

    // The first program quits and saves its tick; this one quits after it and is told that its
    // change is not saved, and the first program's work stays.
    EXPECT_EQ(first.Quit(), "saved");
    EXPECT_EQ(Leave(), Lost("Opened read-only: the project is open in another Vantrix"));
    const std::string data = ReadFileBytes(list + "/demo.vda");
    EXPECT_TRUE(Ticked(data, "UART1"));
    EXPECT_FALSE(Ticked(data, "TIMER1"));
    // The first program removed its lock file when it let the project go.
    EXPECT_FALSE(fs::exists(list + "/demo.lock"));
}

// A second program shows the project as the first one last saved it; leaving it or opening
// another project from it tells that its changes are not saved, without offering to stay: there
// is nothing to fix in it.
TEST_F(OpenProjectTest, LeavingAReadOnlyProjectTellsWithoutOfferingToStay)
{
    FirstProgram first(ctx, "demo", "UART1");
    ASSERT_EQ(first.Read(), "ready");
    const std::string notSaved = "Could not save the project data file\n" + list +
                                 "/demo.vda\n(Opened read-only: the project is open in another Vantrix)\n\nThe "
                                 "changes of this session are not saved.";
    struct Leaving {
        const char* what;
        std::function<bool(CTQx_VtxApp&)> leave;   // true: the program goes on leaving
    } ways[] = {
        {"opening another project", [](CTQx_VtxApp& a) {
             struct Cancel : IStartDialogRunner {
                 void RunModal(StartDialogModel& model) override { model.OnCancel(); }
             } cancel;
             return !a.RunStartDialog(cancel);
         }},
        {"leaving the program", [](CTQx_VtxApp& a) { return a.SaveBeforeExit(); }},
    };
    for (const Leaving& way : ways) {
        ASSERT_TRUE(Open({MsgAnswer::Yes})) << way.what;
        CDev_Parent* dev = CurrentDevice();
        dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
        ctx.messages.shown.clear();
        ctx.messages.defaultYesNo = MsgAnswer::Yes;   // a question would keep the program
        EXPECT_TRUE(way.leave(*app)) << way.what;
        EXPECT_EQ(ctx.messageTexts(), Texts{notSaved}) << way.what;
        ASSERT_FALSE(ctx.messages.shown.empty());
        EXPECT_EQ(ctx.messages.shown[0].buttons, MsgButtons::Ok) << way.what;
        Close();
    }
    EXPECT_EQ(first.Quit(), "saved");
    EXPECT_FALSE(Ticked(ReadFileBytes(list + "/demo.vda"), "TIMER1"));
}

// The save when the session ends under the program (a logout): nobody can answer, so nothing is
// asked. A data file another program changed meanwhile stays, the session's settings go beside
// it, and the lock is free afterwards. A session end that comes while leaving still asks its
// question saves too; one after the leaving save is done saves nothing more.
TEST_F(OpenProjectTest, TheSaveAtASessionsEndAsksNothingAndKeepsAChangedDataFile)
{
    using Box = DuringMessage;
    const std::string lock = list + "/demo.lock";
    const auto lockFree = [&] {
        return RunInChild([&] {
            ProjectLock other;
            return other.Take(lock) == ProjectLock::Result::Taken ? std::string("free") : std::string("held");
        });
    };
    struct Case {
        const char* what;
        bool duringLeaving;   // the session ends while leaving asks about the changed file
    } cases[] = {{"at any moment", false}, {"while leaving asks", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(list + "/demo.vda.session");
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
        ASSERT_TRUE(Open({}));
        CDev_Parent* dev = CurrentDevice();
        dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
        const std::string theirs = ReadFileBytes(list + "/demo.vda") + "\n";
        WriteFileBytes(list + "/demo.vda", theirs);
        ctx.messages.shown.clear();
        ctx.messages.defaultYesNo = MsgAnswer::Yes;   // an answer would replace their file
        Box box;
        box.scripted = &ctx.messages;
        box.at = "The project data file";
        App().messageBox = &box;
        if (c.duringLeaving) {
            box.during = [&] {
                app->SaveAtSessionEnd();
                // The program ends here; the question is never answered.
                EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), theirs);
                EXPECT_TRUE(Ticked(ReadFileBytes(list + "/demo.vda.session"), "TIMER1"));
                EXPECT_EQ(lockFree(), "free");
                ctx.messages.defaultYesNo = MsgAnswer::No;
            };
            app->SaveAtExit();
        } else {
            app->SaveAtSessionEnd();
            EXPECT_EQ(ctx.messageTexts(), Texts{});
            EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), theirs);
            EXPECT_TRUE(Ticked(ReadFileBytes(list + "/demo.vda.session"), "TIMER1"));
            EXPECT_EQ(lockFree(), "free");
            // Leaving afterwards saves nothing more.
            app->SaveAtExit();
            EXPECT_EQ(ctx.messageTexts(), Texts{});
        }
        EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), theirs);
        App().messageBox = &ctx.messages;
        Close();
        WriteFileBytes(list + "/demo.vda", theirs.substr(0, theirs.size() - 1));
    }
}

// A session that ends while the project opens (a logout's signal while one of the open's
// questions or messages is shown, before the data file is read) saves nothing over the project:
// the device holds nothing of this session yet. The files stay as the open left them, no copy
// of made-up settings goes beside them, the lock is free, and the next open finds the project
// as it was.
TEST_F(OpenProjectTest, ASessionThatEndsWhileTheProjectOpensSavesNothingOverIt)
{
    const std::string data = list + "/demo.vda", copy = list + "/demo.vda.session";
    const std::string saved = ReadFileBytes(data);
    // A second project, of another device, for the open of one project while another is open.
    {
        StartDialogModel model;
        model.OnInitDialog();
        model.OnNewClicked();
        model.OnSeriesSelChange(model.series.find("TQ6B50x"));
        model.nameText = "other";
        model.OnConfigDevice();
        ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
        ASSERT_NE(CurrentDevice()->family, "TQ8D40x");
        ShellSequences::ReadProjectData();
        ASSERT_TRUE(ShellSequences::SaveCurrentProject());
        Close();
    }
    std::unique_ptr<FirstProgram> first;
    std::string theirs;  // the data file another program left beside a kept copy
    const std::string cut = saved.substr(0, saved.size() - 7);
    const std::string large = saved + std::string(4 * 1024 * 1024, '#') + "\n";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string at;                                   // the message the session ends at
        std::function<bool()> open;                       // false: the open did not start
        std::function<void(const std::string&)> check;    // the folder as the session end left it, given the one before
    };
    const auto openDemo = [&] { return Open({}); };
    // A new project over the saved one.
    const auto newDemo = [] {
        StartDialogModel model;
        model.OnInitDialog();
        model.OnNewClicked();
        model.nameText = "demo";
        model.OnConfigDevice();
        return true;
    };
    // Compared whole, told short: the files hold long lines.
    const auto asBefore = [&](const std::string& before) { EXPECT_TRUE(TreeState(list) == before) << "files changed"; };
    const Case cases[] = {
        {"the kept settings' question", [&] { theirs = KeepASession("TIMER1"); }, "The settings of the last session",
         openDemo,
         [&](const std::string& before) {
             EXPECT_TRUE(TreeState(list) == before) << "files changed";
             EXPECT_TRUE(ReadFileBytes(data) == theirs) << "the data file changed";
         }},
        {"a kept copy that cannot be taken",
         [&] {
             KeepASession("TIMER1");
             WriteFileBytes(copy, ReadFileBytes(copy).substr(0, 40));
         },
         "The settings of the last session", openDemo, asBefore},
        {"the kept settings' question over a damaged data file",
         [&] {
             KeepASession("TIMER1");
             WriteFileBytes(data, cut);
         },
         "The settings of the last session", openDemo, asBefore},
        {"the message of kept settings over a data file that is no file",
         [&] {
             KeepASession("TIMER1");
             fs::remove(data);
             fs::create_symlink(list + "/nothing", data);
         },
         "The settings of the last session", openDemo, asBefore},
        {"the lock question of a project open elsewhere",
         [&] {
             first = std::make_unique<FirstProgram>(ctx, "demo", "UART1");
             EXPECT_EQ(first->Read(), "ready");
         },
         "The project \"demo\" is open in another Vantrix", openDemo, asBefore},
        {"the question of a lock that cannot be taken", [&] { fs::create_directory(list + "/demo.lock"); },
         "The project \"demo\" could not be locked", openDemo, asBefore},
        {"the damaged data file's message", [&] { WriteFileBytes(data, cut); },
         "The project data file '" + data + "' is damaged", openDemo,
         [&](const std::string&) {
             EXPECT_TRUE(ReadFileBytes(data) == cut) << "the data file changed";
             EXPECT_TRUE(ReadFileBytes(data + ".damaged") == cut) << "no copy of the damaged file";
         }},
        {"the unreadable data file's message", [&] { WriteFileBytes(data, large); },
         "Could not read the project data file", openDemo,
         [&](const std::string&) {
             // Moved aside as it was, and no data file of made-up settings in its place.
             EXPECT_FALSE(fs::exists(fs::symlink_status(data)));
             EXPECT_TRUE(ReadFileBytes(data + ".unreadable") == large) << "not kept as it was";
         }},
        {"the message of a data file that is no file", [&] {
             fs::remove(data);
             fs::create_symlink(list + "/nothing", data);
         },
         "Could not read the project data file", openDemo, asBefore},
        {"the overwrite question of a new project", [] {}, "Project file exist.", newDemo, asBefore},
        {"the message of a new project over one with kept settings", [&] { KeepASession("TIMER1"); },
         "The new project \"demo\" replaces",
         [&] {
             ctx.messages.answerWhen("Project file exist.", MsgAnswer::Yes);
             return newDemo();
         },
         [&](const std::string&) {
             // The earlier project's data file went with it; the new one has none yet.
             EXPECT_FALSE(fs::exists(fs::symlink_status(data)));
             EXPECT_TRUE(fs::exists(copy + "-left"));
         }},
        // The current project is saved before the start dialog; the device the dialog then
        // chose holds nothing of that project, nor of the chosen one.
        {"opening another project while one is open", [&] { fs::create_directory(list + "/other.lock"); },
         "The project \"other\" could not be locked",
         [&] {
             if (!Open({}))
                 return false;
             CDev_Parent* dev = CurrentDevice();
             dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
             struct OpenOther : IStartDialogRunner {
                 void RunModal(StartDialogModel& model) override
                 {
                     model.OnProjectDropDown();
                     model.OnProjectSelChange(model.projects.find("other.vpr"));
                     model.OnConfigDevice();
                 }
             } other;
             app->RunStartDialog(other);
             return true;
         },
         [&](const std::string&) { EXPECT_TRUE(Ticked(ReadFileBytes(data), "TIMER1")); }},
    };
    const std::string lock = list + "/demo.lock";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A program started anew, over the project as it was saved.
        for (const auto& entry : fs::directory_iterator(list)) {
            const std::string name = entry.path().filename().string();
            if (name != "demo.vpr" && name != "other.vpr" && name != "other.vda")
                fs::remove_all(entry.path());
        }
        WriteFileBytes(data, saved);
        g_strVdaPath.clear();
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
        c.make();
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
        const std::string before = TreeState(list);
        bool ended = false;
        DuringMessage box;
        box.scripted = &ctx.messages;
        box.at = c.at;
        box.during = [&] {
            ended = true;
            app->SaveAtSessionEnd();
            // The program ends here.
            c.check(before);
            EXPECT_EQ(RunInChild([&] {
                          ProjectLock other;
                          return other.Take(lock) == ProjectLock::Result::HeldElsewhere ? std::string("held")
                                                                                          : std::string("free");
                      }),
                      first ? "held" : "free");
        };
        ctx.messages.shown.clear();
        ctx.messages.rules.clear();
        App().messageBox = &box;
        c.open();
        App().messageBox = &ctx.messages;
        EXPECT_TRUE(ended) << "no message began with: " << c.at;
        Close();
        if (first) {
            first->Quit();
            first.reset();
        }
    }
}

// A session end while a generation asks whether to overwrite a file of its folder (it holds its
// files back then, to publish them together): the tick made before the generation is in the
// data file on disk, whole, as the session end returns, and nothing of that save waits beside
// it for a close that never comes.
TEST_F(OpenProjectTest, ASessionEndWhileAGenerationAsksKeepsTheTickInTheDataFile)
{
    ASSERT_TRUE(Open({}));
    CDev_Parent* dev = CurrentDevice();
    const GenerationSettings settings{kIdeKeil, "demo", g_strWorkspaceDir};
    // An earlier generation into the folder: the next one asks about the files it finds.
    ASSERT_TRUE(GenerateProject(kIdeKeil, dev, settings, ""));
    dev->peris[static_cast<std::size_t>(dev->FindPeri("WDT"))].enabled = true;
    std::string whole;
    {
        const ProjectDataCapture capture;
        dev->SaveDeviceSettings();
        whole = capture.text();
    }
    ASSERT_TRUE(Ticked(whole, "WDT"));
    bool asked = false;
    DuringMessage box;
    box.scripted = &ctx.messages;
    box.at = "Found 'KEIL_proj.uvoptx' in your target folder.";
    box.during = [&] {
        asked = true;
        app->SaveAtSessionEnd();
        // The program ends here.
        EXPECT_TRUE(ReadFileBytes(list + "/demo.vda") == whole) << "the data file does not hold the session";
        for (const auto& entry : fs::directory_iterator(list))
            EXPECT_NE(entry.path().filename().string().rfind(".demo.vda.", 0), 0u) << entry.path();
    };
    App().messageBox = &box;
    GenerateProject(kIdeKeil, dev, settings, "");
    App().messageBox = &ctx.messages;
    EXPECT_TRUE(asked);
}

TEST_F(OpenProjectTest, TheLockGoesWithAProgramThatDies)
{
    {
        FirstProgram first(ctx, "demo", "UART1");
        ASSERT_EQ(first.Read(), "ready");
        first.Kill();
    }
    // The lock file is still there, but nobody holds it: the project opens as this program's.
    EXPECT_TRUE(fs::exists(list + "/demo.lock"));
    ASSERT_TRUE(Open({}));
    EXPECT_EQ(ctx.messageTexts(), Texts{});
    EXPECT_FALSE(CurrentProjectOwnership().readOnly);
    EXPECT_TRUE(CurrentProjectOwnership().lock.held());

    // Now another process is the one refused.
    const std::string lock = list + "/demo.lock";
    EXPECT_EQ(RunInChild([&] {
                  ProjectLock other;
                  return other.Take(lock) == ProjectLock::Result::HeldElsewhere ? std::string("held") : std::string("free");
              }),
              "held");
}

TEST_F(OpenProjectTest, AProjectOpenElsewhereIsNeitherMadeAnewNorDeleted)
{
    FirstProgram first(ctx, "demo", "UART1");
    ASSERT_EQ(first.Read(), "ready");
    const std::string before = ReadFileBytes(list + "/demo.vda");
    const std::string where =
        "The project \"demo\" is open in another Vantrix (process " + std::to_string(first.pid()) + ").";

    StartDialogModel model;
    model.OnInitDialog();
    ctx.messages.defaultYesNo = MsgAnswer::Yes;
    model.OnNewClicked();
    model.nameText = "demo";
    model.OnConfigDevice();
    EXPECT_NE(model.outcome, StartDialogModel::Outcome::Ok);
    EXPECT_EQ(ctx.messageTexts().back(), where + "\nIt cannot be made anew while it is open there.");

    model.OnLoadClicked();
    model.OnProjectDropDown();
    model.OnProjectSelChange(model.projects.find("demo.vpr"));
    model.OnDeleteClicked();
    EXPECT_EQ(ctx.messageTexts().back(), where + "\nIt cannot be deleted while it is open there.");
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), before);
    EXPECT_TRUE(fs::exists(list + "/demo.vpr"));
}

// A lock that cannot be taken at all (something else stands at its name, or the folder may
// not be written) is told with the lock file and the system's reason. The project opens
// read-only on Yes; on No it opens without a lock and is saved as usual.
TEST_F(OpenProjectTest, ALockThatCannotBeTakenIsToldAndTheUserChoosesReadOnlyOrUnlocked)
{
    const std::string lock = list + "/demo.lock";
    struct Case {
        const char* what;
        void (*make)(const std::string& lock);
        const char* reason;
    } cases[] = {
        {"a folder at the lock's name", [](const std::string& l) { fs::create_directory(l); }, "Is a directory"},
        {"a link at the lock's name", [](const std::string& l) { fs::create_symlink(l + ".elsewhere", l); },
         "A symbolic link stands at its name"},
        // Opening a pipe for reading would wait for a writer for ever.
        {"a pipe at the lock's name", [](const std::string& l) { ::mkfifo(l.c_str(), 0666); },
         "A pipe (FIFO) stands at its name"},
        {"a socket at the lock's name", [](const std::string& l) { MakeSocketAt(l); },
         "A socket stands at its name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(lock);
        const fs::file_type made = fs::symlink_status(lock).type();
        ASSERT_NE(made, fs::file_type::not_found);
        const std::string told = "The project \"demo\" could not be locked:\n" + lock + "\n(" + c.reason +
                                 ")\nAnother Vantrix could then open it too and save over its settings.\nOpen it "
                                 "read-only? (Y/N)\nYes: it shows the settings as last saved; they can be looked at "
                                 "and generated from, but not saved.\nNo: it opens without a lock, and its settings "
                                 "are saved.";

        // Read-only: nothing is saved, and leaving says why.
        const std::string before = ReadFileBytes(list + "/demo.vda");
        ASSERT_TRUE(Open({MsgAnswer::Yes}));
        EXPECT_EQ(ctx.messageTexts(), Texts{told});
        EXPECT_TRUE(CurrentProjectOwnership().readOnly);
        EXPECT_FALSE(CurrentProjectOwnership().lock.held());
        CDev_Parent* dev = CurrentDevice();
        dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
        EXPECT_EQ(Leave(), Lost("Opened read-only: the project could not be locked"));
        EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), before);
        Close();

        // Without a lock: the project is this program's to save.
        ASSERT_TRUE(Open({MsgAnswer::No}));
        EXPECT_EQ(ctx.messageTexts(), Texts{told});
        EXPECT_FALSE(CurrentProjectOwnership().readOnly);
        EXPECT_FALSE(CurrentProjectOwnership().lock.held());
        dev = CurrentDevice();
        dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
        EXPECT_TRUE(ShellSequences::SaveCurrentProject());
        EXPECT_TRUE(Ticked(ReadFileBytes(list + "/demo.vda"), "TIMER1"));
        Close();
        // Whatever stood at the lock's name is left as it was.
        EXPECT_EQ(fs::symlink_status(lock).type(), made);
        fs::remove(lock);
        WriteFileBytes(list + "/demo.vda", before);
        // The next case is a new run of the program.
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
    }
}

// A new project whose lock cannot be taken is made without one only when the user says so.
TEST_F(OpenProjectTest, ANewProjectWithoutItsLockIsMadeOnlyWhenTheUserSaysSo)
{
    fs::create_directory(list + "/fresh.lock");
    const std::string told = "The project \"fresh\" could not be locked:\n" + list +
                             "/fresh.lock\n(Is a directory)\nAnother Vantrix could then open it too and save over "
                             "its settings.\nMake it without a lock? (Y/N)";
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        ctx.messages.shown.clear();
        ctx.messages.answers = {answer};
        StartDialogModel model;
        model.OnInitDialog();
        model.OnNewClicked();
        model.nameText = "fresh";
        model.OnConfigDevice();
        EXPECT_EQ(ctx.messageTexts(), Texts{told});
        EXPECT_EQ(model.outcome == StartDialogModel::Outcome::Ok, answer == MsgAnswer::Yes);
        EXPECT_EQ(fs::exists(list + "/fresh.vpr"), answer == MsgAnswer::Yes);
        EXPECT_FALSE(CurrentProjectOwnership().readOnly);
    }
}

// A project folder that may not be written holds no lock file: the same question, with the
// system's reason for the lock file that could not be made, and what opening without a lock
// then does: the settings cannot be saved there, which leaving tells, offering to stay.
TEST_F(OpenProjectTest, AProjectFolderThatMayNotBeWrittenCannotLockItsProjects)
{
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        std::string out;
        for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
            if (!Open({answer}))
                return std::string("not opened");
            const auto texts = ctx.messageTexts();
            out += (texts.empty() ? std::string() : texts[0]) +
                   (CurrentProjectOwnership().readOnly ? " | read-only\n" : " | owner\n");
            if (answer == MsgAnswer::No) {
                CDev_Parent* dev = CurrentDevice();
                dev->peris[static_cast<std::size_t>(dev->FindPeri("TIMER1"))].enabled = true;
                ctx.messages.shown.clear();
                ctx.messages.answers = {MsgAnswer::No};
                const bool left = app->SaveBeforeExit();
                out += std::string(left ? "left" : "stayed") + " | " +
                       (ctx.messageTexts().empty() ? std::string() : ctx.messageTexts()[0]) + "\n";
            }
            Close();
        }
        return out;
    });
    fs::permissions(list, fs::perms::owner_all);
    if (report == "privileges kept")
        GTEST_SKIP() << "file permissions cannot be made to count here";
    const std::string question = "The project \"demo\" could not be locked:\n" + list +
                                 "/demo.lock\n(Permission denied)\nAnother Vantrix could then open it too and save "
                                 "over its settings.\nOpen it read-only? (Y/N)\nYes: it shows the settings as last "
                                 "saved; they can be looked at and generated from, but not saved.\nNo: it opens "
                                 "without a lock, but its settings cannot be saved while the folder\n" + list +
                                 "\nmay not be written; leaving then says so and offers to keep the program open to "
                                 "fix it.";
    EXPECT_EQ(report, question + " | read-only\n" + question + " | owner\nleft | Could not save the project data file\n" +
                          list + "/demo.vda\n(Permission denied)\n\nThe changes of this session are not saved.\nKeep "
                          "the program open to fix it? (Y/N)\n");
    EXPECT_FALSE(Ticked(ReadFileBytes(list + "/demo.vda"), "TIMER1"));
}

TEST(ProjectLock, IsTakenOnceAndReleasedWithTheFile)
{
    TempDir t;
    const std::string path = t / "p.lock";
    ProjectLock a;
    EXPECT_EQ(a.Take(path), ProjectLock::Result::Taken);
    EXPECT_EQ(ProjectLock::Holder(path), ::getpid());
    ProjectLock b;
    EXPECT_EQ(b.Take(path), ProjectLock::Result::HeldElsewhere);
    a.Release();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(b.Take(path), ProjectLock::Result::Taken);
    // A link planted at the lock's name is not followed.
    TempDir u;
    fs::create_symlink(t / "elsewhere", u / "q.lock");
    ProjectLock c;
    EXPECT_EQ(c.Take(u / "q.lock"), ProjectLock::Result::Unavailable);
    EXPECT_EQ(c.failure(), "A symbolic link stands at its name");
    EXPECT_FALSE(fs::exists(t / "elsewhere"));
    // A lock taken afterwards has no failure to tell.
    EXPECT_EQ(c.Take(u / "r.lock"), ProjectLock::Result::Taken);
    EXPECT_EQ(c.failure(), "");
}

// A pipe at the lock's name that this user may only read (or that another user made) is told
// at once: the lock never waits on it.
TEST(ProjectLock, APipeThatMayNotBeWrittenIsToldWithoutWaiting)
{
    TempDir t;
    const std::string path = t / "p.lock";
    ASSERT_EQ(::mkfifo(path.c_str(), 0444), 0);
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        ::alarm(10);  // a lock that waits on the pipe ends the child instead of the test
        ProjectLock lock;
        const ProjectLock::Result result = lock.Take(path);
        return std::string(result == ProjectLock::Result::Unavailable ? "unavailable: " : "other: ") + lock.failure();
    });
    EXPECT_EQ(report, "unavailable: A pipe (FIFO) stands at its name");
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::fifo);
}

// The settings of a session that an error stopped go beside the data file, which stays.
TEST_F(OpenProjectTest, AnErrorThatStopsTheProgramSavesTheSessionAside)
{
    ASSERT_TRUE(Open({}));
    const std::string before = ReadFileBytes(list + "/demo.vda");
    CDev_Parent* dev = CurrentDevice();
    dev->peris[static_cast<std::size_t>(dev->FindPeri("SPI0"))].enabled = true;
    app->RescueAfterError("vector::_M_range_check");
    EXPECT_EQ(ctx.messageTexts(),
              Texts{"An unexpected error stopped Vantrix:\nvector::_M_range_check\n\nThe settings of this session were "
                    "saved as\n" + list + "/demo.vda.rescued\nThe project data file\n" + list +
                    "/demo.vda\nwas left as it was."});
    EXPECT_TRUE(Ticked(ReadFileBytes(list + "/demo.vda.rescued"), "SPI0"));
    // The program's end saves nothing more over the project.
    app->SaveAtExit();
    app.reset();
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), before);
    EXPECT_FALSE(Ticked(before, "SPI0"));
}

// Under a file-size limit too small for the data file, the exit save fails with its reason
// and the program is told instead of being ended by the signal.
// A save that the file-size limit stops is told when it loses this session's changes; a
// project left as its data file holds it (a full disk on leaving) loses nothing and says nothing.
TEST_F(OpenProjectTest, AFileSizeLimitFailsTheSaveWithItsMessage)
{
    ASSERT_TRUE(Open({}));
    const std::string before = ReadFileBytes(list + "/demo.vda");
    struct Case {
        const char* what;
        const char* ticked;   // the entry ticked in this session, or nullptr
        std::string told;
    } cases[] = {
        {"changed", "TIMER1",
         "Could not save the project data file\n" + list +
             "/demo.vda\n(File too large)\n\nThe changes of this session are lost."},
        {"as saved", nullptr, "nothing told"},
    };
    for (const Case& c : cases) {
        const std::string report = RunInChild([&] {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{1024, 1024};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return std::string("no limit");
            // The program as it starts: its construction sets what a limit does.
            CTQx_VtxApp program(SourceDir() + "/sample");
            g_nCurDevice = FindDevice("TQ8D40x", "TQ8D406", "LQFP", 64);
            ShellSequences::ReadProjectData();
            if (c.ticked) {
                CDev_Parent* dev = CurrentDevice();
                dev->peris[static_cast<std::size_t>(dev->FindPeri(c.ticked))].enabled = true;
            }
            ctx.messages.shown.clear();
            program.SaveAtExit();
            return ctx.messageTexts().empty() ? std::string("nothing told") : ctx.messageTexts().back();
        });
        EXPECT_EQ(report, c.told) << c.what;
        EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), before) << c.what;
    }
}

// ---- Settings a logout kept beside the data file -------------------------------------------

// The next open of the project tells the kept copy and when it was kept. Yes: the data file is
// saved from the kept settings, byte for byte, and the copy goes; No: the data file stays as
// the other program left it, the copy is renamed with its bytes. Either way the next open asks
// nothing.
TEST_F(OpenProjectTest, KeptSettingsAreToldAtTheNextOpenAndTakenOrLeft)
{
    const std::string copy = list + "/demo.vda.session", left = list + "/demo.vda.session-left";
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
        const bool take = answer == MsgAnswer::Yes;
        SCOPED_TRACE(take ? "taken" : "left");
        const std::string theirs = KeepASession("TIMER1");
        const std::string kept = ReadFileBytes(copy);
        ASSERT_TRUE(Ticked(kept, "TIMER1"));
        ASSERT_TRUE(Open({answer}));
        EXPECT_EQ(ctx.messageTexts(), Texts{KeptQuestion(copy)});
        ASSERT_FALSE(ctx.messages.shown.empty());
        EXPECT_EQ(ctx.messages.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), take ? kept : theirs);
        EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
        EXPECT_EQ(fs::exists(left), !take);
        if (!take) {
            EXPECT_EQ(ReadFileBytes(left), kept);
        }
        EXPECT_EQ(Enabled("TIMER1"), take);
        Close();
        ASSERT_TRUE(Open({}));
        EXPECT_EQ(ctx.messageTexts(), Texts{});
        Close();
        fs::remove(left);
        WriteFileBytes(list + "/demo.vda", theirs);
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
    }
}

// A copy that cannot be read, or that reads damaged as the data file would, is told with why.
// Yes sets it aside: it is renamed as a left copy and not told again. No leaves it as it is, and
// it is told again at the next open. Either way the project opens with its data file's settings.
TEST_F(OpenProjectTest, AKeptCopyThatCannotBeTakenIsToldAndSetAsideOrLeft)
{
    const std::string copy = list + "/demo.vda.session", left = list + "/demo.vda.session-left";
    const std::string theirs = KeepASession("TIMER1");
    const std::string kept = ReadFileBytes(copy);
    fs::remove(copy);
    const std::string lastLine = kept.substr(kept.rfind('\n', kept.size() - 2) + 1);
    const std::string lastRecord = lastLine.substr(0, lastLine.find(' '));
    const std::string garbled = "PORT003 one two\n";
    std::string badPort = kept;
    badPort.replace(badPort.find("PORT003 "), badPort.find('\n', badPort.find("PORT003 ")) - badPort.find("PORT003 ") + 1,
                    garbled);
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string why;
    } cases[] = {
        {"cut short in a line", [&] { WriteFileBytes(copy, kept.substr(0, kept.size() - 7)); },
         "it is damaged (these records are missing or cannot be read: " + lastRecord + " (cut short))"},
        {"a record that cannot be read", [&] { WriteFileBytes(copy, badPort); },
         "it is damaged (these records are missing or cannot be read: PORT003)"},
        {"a folder at its name", [&] { fs::create_directory(copy); }, "it cannot be read (Is a directory)"},
        {"a link to nothing", [&] { fs::create_symlink(list + "/nothing", copy); },
         "it cannot be read (Link to a file that does not exist)"},
        {"a pipe", [&] { ::mkfifo(copy.c_str(), 0644); }, "it cannot be read (Not a regular file)"},
    };
    for (const Case& c : cases) {
        for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
            const bool setAside = answer == MsgAnswer::Yes;
            SCOPED_TRACE(std::string(c.what) + (setAside ? ", set aside" : ", left"));
            c.make();
            const std::string before = TreeState(list);
            const fs::file_type made = fs::symlink_status(copy).type();
            const std::string told = KeptLine(copy) + "They cannot be taken: " + c.why +
                                     ".\n\nSet the file aside? (Y/N)\nYes: it is renamed\n" + left +
                                     "\nand not told again.\nNo: it is left as it is, and told again at the next "
                                     "open.\nEither way the project opens with the settings of its data file.";
            ASSERT_TRUE(Open({answer}));
            EXPECT_EQ(ctx.messageTexts(), Texts{told});
            ASSERT_FALSE(ctx.messages.shown.empty());
            EXPECT_EQ(ctx.messages.shown[0].buttons, MsgButtons::YesNo);
            EXPECT_FALSE(Enabled("TIMER1"));
            Close();
            if (setAside) {
                EXPECT_FALSE(fs::exists(fs::symlink_status(copy)));
                EXPECT_EQ(fs::symlink_status(left).type(), made);
            } else {
                EXPECT_EQ(TreeState(list), before);
                EXPECT_EQ(fs::symlink_status(copy).type(), made);
            }
            // Set aside, it is told no more; left, it is told again.
            ASSERT_TRUE(Open({MsgAnswer::No}));
            EXPECT_EQ(ctx.messageTexts(), setAside ? Texts{} : Texts{told});
            Close();
            EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), theirs);
            fs::remove_all(copy);
            fs::remove_all(left);
        }
    }
}

// A copy is read as the data file is read: the bytes that open silently as the data file (a
// byte order mark that an editor put first, CR LF line ends) are a whole copy, offered and
// taken as they stand.
TEST_F(OpenProjectTest, AKeptCopyIsReadAsTheDataFileIs)
{
    const std::string copy = list + "/demo.vda.session";
    KeepASession("TIMER1");
    const std::string kept = ReadFileBytes(copy);
    std::string crlf;
    for (const char c : kept)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {{"a byte order mark", "\xEF\xBB\xBF" + kept}, {"CR LF line ends", crlf}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(copy, c.bytes);
        ASSERT_TRUE(Open({MsgAnswer::Yes}));
        EXPECT_EQ(ctx.messageTexts(), Texts{KeptQuestion(copy)});
        EXPECT_TRUE(ReadFileBytes(list + "/demo.vda") == c.bytes);
        EXPECT_TRUE(Enabled("TIMER1"));
        EXPECT_FALSE(fs::exists(copy));
        Close();
        // The data file so taken opens without a word.
        ASSERT_TRUE(Open({}));
        EXPECT_EQ(ctx.messageTexts(), Texts{});
        EXPECT_TRUE(Enabled("TIMER1"));
        Close();
    }
}

// A line no record has, however long, is named short, as the data file's own damage message
// names it: a message fits a screen and reads as text. The copy's message and the data file's for
// the same bytes name the same records.
TEST_F(OpenProjectTest, ALongLineIsNamedShortInEveryDamageMessage)
{
    const std::string copy = list + "/demo.vda.session", data = list + "/demo.vda";
    KeepASession("TIMER1");
    const std::string kept = ReadFileBytes(copy);
    const std::string theirs = ReadFileBytes(data);
    const std::string xs(200000, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::string named;  // in the record list of both messages
    } cases[] = {
        {"one long line", xs + "\n", "*Clock, *GPIO-A"},
        {"a pin record of 1,400 characters", kept + "PORT" + std::string(1400, 'x') + " 0 0 0 0 0 0\n",
         "PORT" + std::string(28, 'x') + "..."},
        {"a long last line cut short", kept + xs, std::string(32, 'x') + "... (cut short)"},
        {"bytes no text has", kept + "PORT\xFF\xFE\x01\n", "PORT???"},
    };
    // The longest run of characters without a blank or a line end: what no message can wrap.
    const auto longestWord = [](const std::string& text) {
        std::size_t longest = 0, run = 0;
        for (const char ch : text) {
            run = ch == ' ' || ch == '\n' ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        return longest;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As a kept copy: left as it is.
        WriteFileBytes(copy, c.bytes);
        ASSERT_TRUE(Open({MsgAnswer::No}));
        const Texts asCopy = ctx.messageTexts();
        Close();
        // As the data file itself.
        fs::remove(copy);
        WriteFileBytes(data, c.bytes);
        ASSERT_TRUE(Open({}));
        const Texts asData = ctx.messageTexts();
        Close();
        ASSERT_EQ(asCopy.size(), 1u);
        ASSERT_EQ(asData.size(), 1u) << asCopy[0].substr(0, 3000);
        for (const std::string& text : {asCopy[0], asData[0]}) {
            EXPECT_NE(text.find(c.named), std::string::npos) << text.substr(0, 2000);
            EXPECT_LT(text.size(), 1500u);
            EXPECT_LE(longestWord(text), data.size() + 40) << text.substr(0, 2000);
            for (const unsigned char ch : text)
                EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << static_cast<int>(ch);
        }
        const auto records = [](const std::string& text, const std::string& from, const std::string& to) {
            const std::size_t at = text.find(from);
            const std::size_t end = at == std::string::npos ? at : text.find(to, at + from.size());
            return end == std::string::npos ? std::string() : text.substr(at + from.size(), end - at - from.size());
        };
        EXPECT_EQ(records(asCopy[0], "cannot be read: ", ").\n"), records(asData[0], "could not be read:\n", "\n"));
        // The next case starts from the project as it was.
        for (const auto& entry : fs::directory_iterator(list))
            if (entry.path().filename().string().rfind("demo.vda.", 0) == 0)
                fs::remove_all(entry.path());
        WriteFileBytes(data, theirs);
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
    }
}

// A copy that cannot be taken hides no older one: each is told, the newest first, and the first
// whole one is asked about at the same open.
TEST_F(OpenProjectTest, ACopyThatCannotBeTakenHidesNoOlderWholeOne)
{
    const std::string older = list + "/demo.vda.session", newer = list + "/demo.vda.session-2";
    KeepASession("TIMER1");
    const std::string whole = ReadFileBytes(older);
    WriteFileBytes(newer, whole.substr(0, whole.size() / 2));
    fs::last_write_time(older, fs::last_write_time(newer) - std::chrono::seconds(1));
    // Left, the cut one is told again at each open, and the whole one is asked about after it.
    ASSERT_TRUE(Open({MsgAnswer::No, MsgAnswer::Yes}));
    const Texts texts = ctx.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rfind(KeptLine(newer) + "They cannot be taken: it is damaged", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1], KeptQuestion(older));
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), whole);
    EXPECT_TRUE(Enabled("TIMER1"));
    EXPECT_FALSE(fs::exists(older));
    EXPECT_TRUE(fs::exists(newer));
}

// Kept settings taken over a data file that is damaged, or cannot be read, keep that file as the
// open would have kept it: the question says so, and Yes does it before the data file is saved.
// A data file that is no file (a link to nothing) is never saved over: nothing can be taken then,
// which is told, and the copy stays for the next open.
TEST_F(OpenProjectTest, KeptSettingsTakenOverADamagedDataFileKeepItAside)
{
    const std::string copy = list + "/demo.vda.session", data = list + "/demo.vda";
    KeepASession("TIMER1");
    const std::string kept = ReadFileBytes(copy);
    const std::string theirs = ReadFileBytes(data);
    const std::string cut = theirs.substr(0, theirs.size() - 7);
    const std::string lastLine = cut.substr(cut.rfind('\n') + 1);
    const std::string large = theirs + std::string(4 * 1024 * 1024, '#') + "\n";
    const std::string head = KeptLine(copy) + "\n";
    const std::string no = "\nNo: the data file's settings stay; the kept copy is renamed\n" + list +
                           "/demo.vda.session-left\nand not asked about again.";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string told;
        std::string keptAs;   // where the data file is kept as it was, "" when nothing is taken
        std::string keptBytes;
    } cases[] = {
        {"damaged", [&] { WriteFileBytes(data, cut); },
         head + "Take the kept settings? (Y/N)\nYes: they replace the data file's settings; the data file as it is, "
                "which is damaged (these records are missing or cannot be read: " +
             lastLine.substr(0, lastLine.find(' ')) +
             " (cut short)), is first copied beside it (\"demo.vda.damaged\"), then the data file is saved from them "
             "and the kept copy removed." + no,
         data + ".damaged", cut},
        {"too large to be read", [&] { WriteFileBytes(data, large); },
         head + "Take the kept settings? (Y/N)\nYes: they replace the data file's settings; the data file, which "
                "cannot be read (File too large (over 4 MiB)), is first renamed beside it (\"demo.vda.unreadable\"), "
                "then the data file is saved from them and the kept copy removed." + no,
         data + ".unreadable", large},
        {"a link to nothing",
         [&] {
             fs::remove(data);
             fs::create_symlink(list + "/nothing", data);
         },
         head + "They cannot be taken now: the data file\n" + data + "\ncannot be read (Link to a file that does not "
                "exist) and is no file that may be replaced. The project opens with the settings of its data file, "
                "and the kept settings are offered again at the next open.",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(copy, kept);
        fs::remove(data);
        c.make();
        const std::string before = TreeState(list);
        ctx.messages.shown.clear();
        ctx.messages.answers = {MsgAnswer::Yes};
        StartDialogModel model;
        model.OnInitDialog();
        model.OnProjectDropDown();
        model.OnProjectSelChange(model.projects.find("demo.vpr"));
        model.OnConfigDevice();
        ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
        ASSERT_FALSE(ctx.messageTexts().empty());
        EXPECT_EQ(ctx.messageTexts()[0], c.told);
        Close();
        if (c.keptAs.empty()) {
            EXPECT_EQ(ctx.messages.shown[0].buttons, MsgButtons::Ok);
            EXPECT_TRUE(TreeState(list) == before) << "files changed";
        } else {
            EXPECT_TRUE(ReadFileBytes(c.keptAs) == c.keptBytes) << "not kept as it was";
            EXPECT_EQ(ReadFileBytes(data), kept);
            EXPECT_FALSE(fs::exists(copy));
        }
        for (const auto& entry : fs::directory_iterator(list))
            if (entry.path().filename().string().rfind("demo.vda", 0) == 0)
                fs::remove_all(entry.path());
        app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
    }
}

// The newest kept copy is told first, the others at the opens after it.
TEST_F(OpenProjectTest, TheNewestKeptCopyIsToldFirst)
{
    const std::string older = list + "/demo.vda.session", newer = list + "/demo.vda.session-2";
    KeepASession("TIMER1");
    const std::string newerText = ReadFileBytes(older);
    fs::rename(older, newer);
    std::string olderText = newerText;
    olderText.replace(olderText.find("*UART0 0\n"), 9, "*UART0 1\n");
    WriteFileBytes(older, olderText);
    fs::last_write_time(older, fs::last_write_time(newer) - std::chrono::seconds(1));
    ASSERT_TRUE(Open({MsgAnswer::Yes}));
    EXPECT_EQ(ctx.messageTexts(), Texts{KeptQuestion(newer)});
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), newerText);
    Close();
    ASSERT_TRUE(Open({MsgAnswer::No}));
    EXPECT_EQ(ctx.messageTexts(), Texts{KeptQuestion(older)});
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda.session-left"), olderText);
    EXPECT_FALSE(fs::exists(older));
    EXPECT_FALSE(fs::exists(newer));
}

// A program that opens the project read-only (another Vantrix owns it) is told nothing of a
// kept copy and neither takes nor renames it.
TEST_F(OpenProjectTest, AReadOnlyProgramNeitherTakesNorRemovesAKeptCopy)
{
    FirstProgram first(ctx, "demo", "UART1");
    ASSERT_EQ(first.Read(), "ready");
    WriteFileBytes(list + "/demo.vda.session", ReadFileBytes(list + "/demo.vda"));
    const std::string before = TreeState(list);
    ASSERT_TRUE(Open({MsgAnswer::Yes, MsgAnswer::Yes}));
    ASSERT_TRUE(CurrentProjectOwnership().readOnly);
    EXPECT_EQ(ctx.messageTexts().size(), 1u);  // the question of the lock alone
    EXPECT_EQ(TreeState(list), before);
    EXPECT_EQ(first.Quit(), "saved");
}

// In a projects folder that may not be written, a project opened without its lock is told of
// its kept copies, but nothing can be taken or set aside there: no question offers it, each copy
// is told with what stops it, and stays for the next open.
TEST_F(OpenProjectTest, AKeptCopyInAFolderThatMayNotBeWrittenStays)
{
    const std::string copy = list + "/demo.vda.session", cut = list + "/demo.vda.session-2";
    KeepASession("TIMER1");
    const std::string whole = ReadFileBytes(copy);
    WriteFileBytes(cut, whole.substr(0, whole.size() - 7));
    fs::last_write_time(copy, fs::last_write_time(cut) - std::chrono::seconds(1));
    const std::string lastLine = whole.substr(whole.rfind('\n', whole.size() - 2) + 1);
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string before = TreeState(list);
    const std::string report = RunInChild([&] {
        if (!DropFileOverride())
            return std::string("privileges kept");
        // Yes to whatever might ask; No to the lock's question: opened without a lock.
        if (!Open({MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes}))
            return std::string("not opened");
        std::string out;
        for (std::size_t i = 1; i < ctx.messages.shown.size(); ++i)
            out += ctx.messages.shown[i].text +
                   (ctx.messages.shown[i].buttons == MsgButtons::Ok ? "\n-- ok\n" : "\n-- asked\n");
        Close();
        return out;
    });
    fs::permissions(list, fs::perms::owner_all);
    if (report == "privileges kept")
        GTEST_SKIP() << "file permissions cannot be made to count here";
    // A session that ends while either message is shown leaves the folder as it was.
    fs::permissions(list, fs::perms::owner_read | fs::perms::owner_exec);
    for (const std::string& at : {KeptLine(cut), KeptLine(copy)}) {
        const std::string ended = RunInChild([&] {
            if (!DropFileOverride())
                return std::string("privileges kept");
            app = std::make_unique<CTQx_VtxApp>(SourceDir() + "/sample");
            std::string out = "not ended";
            DuringMessage box;
            box.scripted = &ctx.messages;
            box.at = at;
            box.during = [&] {
                app->SaveAtSessionEnd();
                out = TreeState(list) == before ? "as it was" : "changed";
            };
            ctx.messages.answers = {MsgAnswer::No};
            App().messageBox = &box;
            StartDialogModel model;
            model.OnInitDialog();
            model.OnProjectDropDown();
            model.OnProjectSelChange(model.projects.find("demo.vpr"));
            model.OnConfigDevice();
            return out;
        });
        EXPECT_EQ(ended, "as it was") << at;
    }
    fs::permissions(list, fs::perms::owner_all);
    EXPECT_EQ(report, KeptLine(cut) + "They cannot be taken: it is damaged (these records are missing or cannot be "
                                      "read: " + lastLine.substr(0, lastLine.find(' ')) +
                          " (cut short)).\nThe file is left as it is, and the project opens with the settings of its "
                          "data file. It is told again at the next open: it cannot be set aside while the folder\n" +
                          list + "\nmay not be written.\n-- ok\n" + KeptLine(copy) +
                          "\nThey cannot be taken now: the folder\n" + list +
                          "\nmay not be written, so the data file cannot be saved from them, nor the kept copy "
                          "renamed. The project opens with the settings of its data file, and the kept settings are "
                          "offered again at the next open.\n-- ok\n");
    EXPECT_EQ(TreeState(list), before);
}

// A new project made over an earlier one of that name takes none of the earlier one's kept
// settings: the copy is renamed, and told, and the new project's next open asks nothing.
TEST_F(OpenProjectTest, ANewProjectOverAnEarlierOneSetsItsKeptSettingsAside)
{
    const std::string copy = list + "/demo.vda.session", left = list + "/demo.vda.session-left";
    KeepASession("TIMER1");
    const std::string kept = ReadFileBytes(copy);
    ctx.messages.shown.clear();
    ctx.messages.answers = {MsgAnswer::Yes};  // over the earlier project
    StartDialogModel model;
    model.OnInitDialog();
    model.OnNewClicked();
    model.nameText = "demo";
    model.OnConfigDevice();
    ASSERT_EQ(model.outcome, StartDialogModel::Outcome::Ok);
    EXPECT_EQ(ctx.messageTexts(),
              (Texts{"Project file exist.\nOver write this ? (Y/N)",
                     "The new project \"demo\" replaces an earlier one of that name, whose last session's settings "
                     "were kept beside its data file:\n" + copy + "\nThey are no settings of the new project: the file "
                                                                  "was renamed\n" + left}));
    EXPECT_EQ(ReadFileBytes(left), kept);
    EXPECT_FALSE(fs::exists(copy));
    Close();
    ASSERT_TRUE(Open({}));
    EXPECT_EQ(ctx.messageTexts(), Texts{});
}

TEST(KeptAgo, TellsHowLongAgoInWords)
{
    EnvScope env;
    const std::string utc = "UTC";
    env.set("TZ", &utc);
    ::tzset();
    const std::time_t kept = 1736520600;  // 2025-01-10 14:50 UTC
    struct Case {
        long after;
        const char* words;
    } cases[] = {
        {-30, "less than a minute ago"},  // a clock set back
        {0, "less than a minute ago"},
        {59, "less than a minute ago"},
        {60, "1 minute ago"},
        {119, "1 minute ago"},
        {3599, "59 minutes ago"},
        {3600, "1 hour ago"},
        {86399, "23 hours ago"},
        {86400, "1 day ago (on 2025-01-10 at 14:50)"},
        {3 * 86400 + 7200, "3 days ago (on 2025-01-10 at 14:50)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptAgo(kept, kept + c.after), c.words) << c.after;
    env.set("TZ", nullptr);
    ::tzset();
}

} // namespace
