// A logout's signal in the middle of something that writes or waits: a close's save, or a
// generation asking a question while it holds its files back. The program runs on an X server
// of its own (ProgramOnOwnDisplay); what it saved is read back, also as the next start shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include <X11/keysym.h>

#include "ProgramOnOwnDisplay.h"

namespace {

class SessionEndMidway : public ProgramOnOwnDisplay {};

// A logout's signal that comes while a close saves: the files are whole and hold the session,
// and the sender is told that the signal ended the program.
TEST_F(SessionEndMidway, ASignalDuringACloseSaveEndsTheProgramByIt)
{
    // The data file, saved as the window closes; the profile, saved once the window has gone.
    const SignalAt files[] = {
        {"docs/KIRO/Vantrix/.list", ".demo.vda."},
        {"config/KIRO Semiconductor", "Vantrix"},
    };
    for (const SignalAt& at : files) {
        SCOPED_TRACE(at.prefix);
        signalAt_ = at;
        const std::string list = RunProgramAndEnd(Ending::AltF4ThenTerm, {}, "7");
        ASSERT_FALSE(list.empty()) << at.prefix;
        const std::string data = ReadFileBytes(list + "/demo.vda");
        EXPECT_TRUE(Ticked(data, "WDT")) << at.prefix << "\n" << programStderr_;
        EXPECT_TRUE(Ticked(data, "FRT")) << at.prefix << "\n" << programStderr_;
        EXPECT_EQ(ClockDivisionAtNextStart(runDocs_), "7") << at.prefix << "\n" << programStderr_;
    }
}

// A logout while a generation asks whether to overwrite a file its folder holds (a question the
// generation asks while it holds its files back, to publish them together): the session's
// ticks are saved into the data file whole and are there at the next start.
TEST_F(SessionEndMidway, ALogoutWhileAGenerationAsksKeepsTheSessionsTicks)
{
    // An earlier generation into the project's folder of the workspace: the next one asks.
    {
        const TempDir scripts;
        const std::string workspace = docs_ / "KIRO/Vantrix/workspace";
        WriteFileBytes(scripts / "earlier.session",
                       "home \"" + docs_.path() + "\"\nopen demo\ngenerate keil \"" + workspace + "\"\n");
        const std::string command = std::string(VANTRIX_BUILD_DIR) + "/tests/session/vantrix_session '" +
                                    (scripts / "earlier.session") + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_TRUE(fs::exists(workspace + "/demo/KEIL_proj.uvoptx"));
    }
    const std::string list = RunProgramAndEnd(Ending::Term, [this](const Running& run) {
        ASSERT_TRUE(ClickOnDisplay(run.display, places_.sourceGen));
        ASSERT_TRUE(Shows(run, "Create C-Project Dialog"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_TRUE(ClickOnDisplay(run.display, places_.createOk));
        // "Target Folder already exist! Do you want to overwrite?": Yes, its default button.
        ASSERT_TRUE(Shows(run, "Vantrix"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const unsigned long first = WindowIdOnDisplay(run.display, run.program, "Vantrix");
        ASSERT_TRUE(FocusWindowOnDisplay(run.display, run.program, "Vantrix"));
        ASSERT_TRUE(PressKeyOnDisplay(run.display, XK_Return));
        // "Found 'KEIL_proj.uvoptx' in your target folder. Overwrite it ? (Y/N)", unanswered.
        const auto until = Clock::now() + std::chrono::seconds(10);
        unsigned long second = first;
        while ((second == first || second == 0) && Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            second = WindowIdOnDisplay(run.display, run.program, "Vantrix");
        }
        ASSERT_TRUE(second != first && second != 0) << "no second question";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), run.display), ShotName() + "-asked.png");
    });
    ASSERT_FALSE(list.empty());
    const std::string data = ReadFileBytes(list + "/demo.vda");
    EXPECT_TRUE(Ticked(data, "WDT")) << programStderr_;
    EXPECT_TRUE(Ticked(data, "FRT")) << programStderr_;
    // Nothing of the save waits beside the data file, for the next start to remove.
    for (const auto& entry : fs::directory_iterator(list))
        EXPECT_EQ(entry.path().filename().string().rfind(".demo.vda.", 0), std::string::npos) << entry.path();
    // The next start opens the project with them.
    EXPECT_EQ(ClockDivisionAtNextStart(runDocs_), "0") << "the project opens at the next start";
    const std::string next = ReadFileBytes(list + "/demo.vda");
    EXPECT_TRUE(Ticked(next, "WDT"));
    EXPECT_TRUE(Ticked(next, "FRT"));
}

} // namespace
