// A logout while the program opens a project, before the project's data file is read and what
// that read told answered: the session ends (SIGTERM, SIGHUP, SIGINT, the X server going away)
// while the start dialog's open shows the kept settings' question, the message of a kept copy
// that cannot be taken, or the question of a lock held elsewhere or one that cannot be taken, or
// while the message of a data file cut short or too large to read shows over the main window.
// The program ends as a session end ends it, the folder of projects is as it was (a damaged file
// copied aside as it was), and the next start opens the project with its saved settings, without
// a word of damage, or tells the same damage again.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ProgramOnOwnDisplay.h"

namespace {

// How a session ends: by a signal, or by its X server going away.
constexpr int kDisplayGone = 0;
constexpr int kSessionEnds[] = {SIGTERM, SIGHUP, SIGINT, kDisplayGone};

class OpenSessionEnd : public ProgramOnOwnDisplay {
protected:
    // The program on its own X server over a copy of the documents, whose folder of projects
    // `prepare` sets up. The start dialog's start button opens the project; once the program
    // shows a message box over the window titled `behind` (the start dialog, or the main
    // window), the session ends `ending`'s way. False when the program showed no message box, or
    // did not end as a session end ends it.
    bool OpenAndEnd(int ending, const std::function<void(const std::string& list)>& prepare,
                    const std::string& behind = StartDialogModel::kTitle)
    {
        const std::string run = runs_ / std::to_string(++runCount_);
        fs::create_directories(run + "/config/KIRO Semiconductor");
        fs::copy(docs_.path(), run + "/docs", fs::copy_options::recursive);
        fs::copy_file(ProfilePath(), run + "/config/KIRO Semiconductor/Vantrix.conf");
        list_ = run + "/docs/KIRO/Vantrix/.list";
        fs::remove(list_ + "/demo.lock");
        prepare(list_);
        before_ = TreeState(list_);
        OwnXServer server;
        if (server.name().empty())
            return false;
        const char* display = server.name().c_str();
        const pid_t program = StartProgram(run, display);
        const Running running{list_, program, display};
        // The message box comes over the start dialog, which stays.
        const bool asked = Shows(running, StartDialogModel::kTitle) &&
                           (std::this_thread::sleep_for(std::chrono::milliseconds(500)), true) &&
                           ClickOnDisplay(display, places_.start) && Shows(running, "Vantrix") &&
                           Shows(running, behind);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), display), ShotName() + ".png");
        if (ending == kDisplayGone)
            server.End();
        else
            ::kill(program, ending);
        int status = 0;
        pid_t ended = 0;
        const auto until = Clock::now() + std::chrono::seconds(20);
        while ((ended = ::waitpid(program, &status, WNOHANG)) == 0 && Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (ended == 0) {
            ::kill(program, SIGKILL);
            ::waitpid(program, &status, 0);
            ADD_FAILURE() << "the program did not end";
            return false;
        }
        stderr_ = ReadFileBytes(run + "/stderr.txt");
        runDocs_ = run + "/docs";
        EXPECT_TRUE(asked) << "no message box over " << behind;
        // Ended by the signal it was sent; with its display gone, as the toolkit ends.
        if (ending != kDisplayGone) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ending) << status << "\n" << stderr_;
        }
        return asked;
    }

    // What the next start prints of the project: its open and its peripheral list.
    std::string NextStart() const
    {
        const TempDir folder;
        const std::string script = folder / "next-start.session";
        WriteFileBytes(script, "home \"" + runDocs_ + "\"\nanswer no no\nopen demo\nlist\n");
        const std::string shown = folder / "next-start.txt";
        const std::string command = std::string(VANTRIX_BUILD_DIR) + "/tests/session/vantrix_session '" + script +
                                    "' >'" + shown + "' 2>&1";
        const int status = std::system(command.c_str());
        return ReadFileBytes(shown) + (status == 0 ? "" : "\n(the driver failed)");
    }

    // The project as saved with UART0 ticked, and the settings of a later session, with TIMER1
    // ticked too, kept beside it (whole, or `cut` short).
    void SaveWithAKeptCopy(const std::string& list, bool cut)
    {
        std::string data = ReadFileBytes(list + "/demo.vda");
        data.replace(data.find("*UART0 0\n"), 9, "*UART0 1\n");
        WriteFileBytes(list + "/demo.vda", data);
        std::string kept = data;
        kept.replace(kept.find("*TIMER1 0\n"), 10, "*TIMER1 1\n");
        WriteFileBytes(list + "/demo.vda.session", cut ? kept.substr(0, kept.size() / 2) : kept);
    }

    // After the session end: nothing in the folder of projects changed, and nothing was saved.
    void ExpectTheFolderAsItWas()
    {
        EXPECT_TRUE(TreeState(list_) == before_) << "the folder of projects changed";
        EXPECT_EQ(stderr_.find("Could not save"), std::string::npos) << stderr_;
    }
    // The next start (`next`, NextStart's print) opens the project as it was saved.
    static void ExpectTheProjectAsSaved(const std::string& next)
    {
        // Ticked, in conflict with a port its pins are not given.
        EXPECT_NE(next.find("\n  [?] UART0 Conflict"), std::string::npos) << next;
        EXPECT_EQ(next.find("The project data file"), std::string::npos) << next;
        EXPECT_EQ(next.find("(the driver failed)"), std::string::npos) << next;
    }

    std::string list_;
    std::string before_;
    std::string stderr_;
};

TEST_F(OpenSessionEnd, ALogoutAtTheKeptSettingsQuestionKeepsTheSavedProject)
{
    for (const int ending : kSessionEnds) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(OpenAndEnd(ending, [this](const std::string& list) { SaveWithAKeptCopy(list, false); }));
        ExpectTheFolderAsItWas();
        const std::string next = NextStart();
        ExpectTheProjectAsSaved(next);
        // The kept settings stay, to be offered at the next open.
        EXPECT_NE(next.find("Take the kept settings?"), std::string::npos) << next;
    }
}

TEST_F(OpenSessionEnd, ALogoutAtTheMessageOfAKeptCopyThatCannotBeTakenKeepsTheSavedProject)
{
    ASSERT_TRUE(OpenAndEnd(SIGTERM, [this](const std::string& list) { SaveWithAKeptCopy(list, true); }));
    ExpectTheFolderAsItWas();
    const std::string next = NextStart();
    ExpectTheProjectAsSaved(next);
    EXPECT_NE(next.find("They cannot be taken: it is damaged"), std::string::npos) << next;
}

TEST_F(OpenSessionEnd, ALogoutAtTheLockQuestionKeepsTheSavedProject)
{
    // Another program has the project open: here this process, which holds its lock.
    ProjectLock other;
    const auto heldElsewhere = [this, &other](const std::string& list) {
        SaveWithAKeptCopy(list, false);
        fs::remove(list + "/demo.vda.session");
        ASSERT_EQ(other.Take(list + "/demo.lock"), ProjectLock::Result::Taken);
    };
    for (const int ending : {SIGTERM, kDisplayGone}) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(OpenAndEnd(ending, heldElsewhere));
        ExpectTheFolderAsItWas();
        // The other program goes: the next start owns the project.
        other = ProjectLock();
        ExpectTheProjectAsSaved(NextStart());
    }
    // A lock that cannot be taken: a folder stands at its name.
    ASSERT_TRUE(OpenAndEnd(SIGHUP, [this](const std::string& list) {
        SaveWithAKeptCopy(list, false);
        fs::remove(list + "/demo.vda.session");
        fs::create_directory(list + "/demo.lock");
    }));
    ExpectTheFolderAsItWas();
    ExpectTheProjectAsSaved(NextStart());
}

// The message of a data file cut in half, or grown past 4 MiB, shows over the main window: a
// logout then saves nothing. The data file stays where and as it was (a cut one was copied aside
// as it was, a large one goes back under its name) and the next start tells the same again.
TEST_F(OpenSessionEnd, ALogoutAtTheMessageOfADamagedDataFileKeepsItAndTellsItAgain)
{
    const struct {
        const char* what;
        bool large;
        const char* toldAgain;
    } damages[] = {
        {"cut in half", false, "' is damaged: these records could not be read:"},
        {"over 4 MiB", true, "Could not read the project data file '"},
    };
    for (const auto& damage : damages) {
        for (const int ending : kSessionEnds) {
            SCOPED_TRACE(std::string(damage.what) + ", ending " + std::to_string(ending));
            std::string bytes;
            ASSERT_TRUE(OpenAndEnd(ending, [&](const std::string& list) {
                SaveWithAKeptCopy(list, false);
                fs::remove(list + "/demo.vda.session");
                const std::string whole = ReadFileBytes(list + "/demo.vda");
                bytes = damage.large ? whole + std::string(4 * 1024 * 1024, '\n') : whole.substr(0, whole.size() / 2);
                WriteFileBytes(list + "/demo.vda", bytes);
            }, MainTitle()));
            EXPECT_TRUE(ReadFileBytes(list_ + "/demo.vda") == bytes) << "the data file was written\n" << stderr_;
            if (!damage.large) {
                EXPECT_TRUE(ReadFileBytes(list_ + "/demo.vda.damaged") == bytes);
                fs::remove(list_ + "/demo.vda.damaged");
            }
            ExpectTheFolderAsItWas();
            const std::string next = NextStart();
            EXPECT_NE(next.find(damage.toldAgain), std::string::npos) << next;
            EXPECT_EQ(next.find("(the driver failed)"), std::string::npos) << next;
        }
    }
}

// A program that died after an open set its unreadable data file aside left no data file: the
// next open says where that file is, over the main window. A logout at that message saves
// nothing (no data file is made, the copy stays), and the start after it tells the same again.
TEST_F(OpenSessionEnd, ALogoutAtTheMessageOfADataFileSetAsideKeepsTheCopyAndTellsItAgain)
{
    for (const int ending : kSessionEnds) {
        SCOPED_TRACE(ending);
        ASSERT_TRUE(OpenAndEnd(ending, [](const std::string& list) {
            WriteFileBytes(list + "/demo.vda.unreadable", std::string(5 * 1024 * 1024, '\n'));
            fs::remove(list + "/demo.vda");
        }, MainTitle()));
        ExpectTheFolderAsItWas();
        EXPECT_FALSE(fs::exists(list_ + "/demo.vda"));
        const std::string next = NextStart();
        EXPECT_NE(next.find("' is missing.\\nThe file this project had, which could not be read, is kept as '"),
                  std::string::npos)
            << next;
        EXPECT_EQ(next.find("(the driver failed)"), std::string::npos) << next;
    }
}

} // namespace
