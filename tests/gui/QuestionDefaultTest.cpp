// A question's default answer is the button that has the focus, and Return (a real key, through
// the X server) gives it: No for a question whose Yes replaces or removes a file. At the close,
// "was changed on disk ... Replace it?" answered by Return keeps the other program's save, and
// the session's settings go beside it (the program itself on an X server of its own).
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <string>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include "GuiSupport.h"
#include "ProgramOnOwnDisplay.h"
#include "WxMessageBox.h"

namespace {

// The question shown, given the keyboard as a window manager gives it, then Return pressed; the
// id of the window that had the focus then.
MsgAnswer AskAndPressReturn(MsgAnswer defaultAnswer, int& focusedId, const std::string& shot)
{
    wxTimer presser;
    int step = 0;
    presser.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (step++ == 0) {
            FocusTopmostWindow();
            return;
        }
        const wxWindow* focused = wxWindow::FindFocus();
        focusedId = focused ? focused->GetId() : wxID_ANY;
        SaveScreenshotImage(ReadScreen(TopmostWindowRect()), shot);
        presser.Stop();
        wxUIActionSimulator().Char(WXK_RETURN);
    });
    presser.Start(300);
    return WxMessageBox().ask("The file\n/tmp/x.vda\nwas changed on disk.\nReplace it? (Y/N)", MsgIcon::Exclamation,
                              defaultAnswer);
}

TEST(QuestionDefault, ReturnGivesTheDefaultAnswerWhoseButtonHasTheFocus)
{
    const struct {
        MsgAnswer defaultAnswer;
        int button;
        const char* shot;
    } cases[] = {
        {MsgAnswer::No, wxID_NO, "question-default-no.png"},
        {MsgAnswer::Yes, wxID_YES, "question-default-yes.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        int focused = wxID_ANY;
        EXPECT_EQ(AskAndPressReturn(c.defaultAnswer, focused, c.shot), c.defaultAnswer);
        EXPECT_EQ(focused, c.button);
    }
}

class CloseQuestion : public ProgramOnOwnDisplay {};

// The close asks, the window manager gives the question the keyboard and the user presses
// Return: the other program's file stays, the session's ticks are kept beside it and told.
TEST_F(CloseQuestion, ReturnAtTheChangedOnDiskQuestionKeepsTheOtherProgramsSave)
{
    std::string theirs;
    unsigned long lastBox = 0;
    int pressed = 0;
    const auto pressReturn = [&](pid_t program, const char* display) {
        const unsigned long box = WindowIdOnDisplay(display, program, "Vantrix");
        if (box == 0 || box == lastBox)
            return false;
        lastBox = box;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        FocusWindowOnDisplay(display, program, "Vantrix");
        SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), display),
                            ShotName() + "-box-" + std::to_string(pressed) + ".png");
        PressKeyOnDisplay(display, XK_Return);
        // The question, then the message saying where the session went.
        return ++pressed == 2;
    };
    const std::string list = RunProgramAndEnd(
        Ending::CloseButton,
        [&theirs](const Running& run) {
            // Another program saves the project meanwhile.
            theirs = ReadFileBytes(run.list + "/demo.vda") + "\n";
            WriteFileBytes(run.list + "/demo.vda", theirs);
        },
        {}, pressReturn);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(ReadFileBytes(list + "/demo.vda"), theirs) << programStderr_;
    const std::string session = ReadFileBytes(list + "/demo.vda.session");
    EXPECT_TRUE(Ticked(session, "WDT")) << programStderr_;
    EXPECT_TRUE(Ticked(session, "FRT")) << programStderr_;
}

} // namespace
