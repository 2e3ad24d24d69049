// Every way out of the program keeps what the session set: a normal close (the title bar's
// close button, Alt+F4, as a window manager sends them) and a desktop logout's ends (SIGTERM,
// SIGHUP, its X server going away). The program runs on an X server of its own
// (ProgramOnOwnDisplay); each test reads the project back, also as the next start shows it (the
// scripted-session driver).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ProgramOnOwnDisplay.h"
#include "ProjectLock.h"

namespace {

class SessionEnd : public ProgramOnOwnDisplay {};

// The value typed and left in the grid's editor is kept too, whichever way the program ends.
TEST_F(SessionEnd, EveryWayOutKeepsTheSessionsTicksAndTheValueTyped)
{
    const struct {
        const char* what;
        Ending ending;
    } ways[] = {
        {"the close button", Ending::CloseButton},
        {"Alt+F4", Ending::AltF4},
        {"SIGTERM", Ending::Term},
        {"two SIGTERMs at once", Ending::TermTwice},
        {"SIGHUP", Ending::Hup},
        {"the X server gone", Ending::DisplayGone},
    };
    for (const auto& way : ways) {
        const std::string list = RunProgramAndEnd(way.ending, {}, "7");
        ASSERT_FALSE(list.empty()) << way.what;
        const std::string data = ReadFileBytes(list + "/demo.vda");
        EXPECT_TRUE(Ticked(data, "WDT")) << way.what << "\n" << programStderr_;
        EXPECT_TRUE(Ticked(data, "FRT")) << way.what << "\n" << programStderr_;
        EXPECT_FALSE(fs::exists(list + "/demo.vda.session")) << way.what;
        EXPECT_EQ(ClockDivisionAtNextStart(runDocs_), "7") << way.what << "\n" << programStderr_;
    }
}

// A value the item does not take, left in its editor: a close tells why in the program's
// message box (closed here as the user closes it) and goes; a logout, which nobody can answer,
// says so on stderr. Either way the setting keeps its value and the rest of the session is kept.
TEST_F(SessionEnd, AValueTypedThatTheItemRefusesIsToldAndTheSettingKept)
{
    const std::string refusal = "Clock division takes a whole number from 0 to 255.";
    {
        // The message box, shown over the main window as the close goes on.
        const auto closeTheBox = [this](pid_t program, const char* display) {
            const std::vector<std::string> titles = WindowTitlesOf(program, display);
            if (std::find(titles.begin(), titles.end(), "Vantrix") == titles.end())
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), display),
                                ShotName() + "-refused.png");
            return CloseWindowOnDisplay(display, program, "Vantrix");
        };
        const std::string list = RunProgramAndEnd(Ending::CloseButton, {}, "300", closeTheBox);
        ASSERT_FALSE(list.empty());
        EXPECT_TRUE(Ticked(ReadFileBytes(list + "/demo.vda"), "FRT")) << programStderr_;
        EXPECT_EQ(ClockDivisionAtNextStart(runDocs_), "0");
    }
    {
        const std::string list = RunProgramAndEnd(Ending::Term, {}, "300");
        ASSERT_FALSE(list.empty());
        EXPECT_TRUE(Ticked(ReadFileBytes(list + "/demo.vda"), "FRT")) << programStderr_;
        EXPECT_EQ(ClockDivisionAtNextStart(runDocs_), "0");
        EXPECT_NE(programStderr_.find("[exclamation] " + refusal + "\n"), std::string::npos) << programStderr_;
        EXPECT_NE(programStderr_.find("\"300\" typed into Clock division in the Properties pane was not taken as the "
                                      "session ended: the setting keeps the value it had.\n"),
                  std::string::npos)
            << programStderr_;
    }
}

// The data file changed by another program meanwhile: a normal close would ask. Nobody can
// answer at a logout, so the other program's file stays and the session's settings are kept
// beside it; the lock is free for the next program.
TEST_F(SessionEnd, ADataFileAnotherProgramChangedIsKeptAndTheSessionGoesBesideIt)
{
    std::string theirs;
    const std::string list = RunProgramAndEnd(Ending::Term, [&theirs](const Running& run) {
        theirs = ReadFileBytes(run.list + "/demo.vda") + "\n";
        WriteFileBytes(run.list + "/demo.vda", theirs);
    });
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), theirs);
    const std::string session = ReadFileBytes(list + "/demo.vda.session");
    EXPECT_TRUE(Ticked(session, "WDT")) << programStderr_;
    EXPECT_TRUE(Ticked(session, "FRT")) << programStderr_;
    ProjectLock lock;
    EXPECT_EQ(lock.Take(list + "/demo.lock"), ProjectLock::Result::Taken);
}

} // namespace
