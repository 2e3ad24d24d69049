// What the opening of a project tells before its main window shows (a TQ6B602 project that keeps
// a PLL output its input cannot give: "The PLL stops: …") is shown over that window, drawn, not
// on an empty screen; ended by a signal while it is shown, the program keeps the project as it
// was (the program itself on an X server of its own).
#include <algorithm>
#include <csignal>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>

#include "AppContext.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "ProgramOnOwnDisplay.h"
#include "WxPropertyGrid.h"

namespace {

constexpr const char* kPllStops = "The PLL stops: it cannot make 48MHz from its input HSI(32M).";

class StartupMessageTest : public ProgramOnOwnDisplay {
protected:
    // A TQ6B602 project "pll" whose PLL is on and asked for 48 MHz while its input, HSI, is off,
    // made and left as the user does; it is the project the start dialog offers next.
    void MakePllProject()
    {
        VantrixDesktop desktop(Options());
        CMainFrame* frame = StartNewProject(desktop, "TQ6B60x", "TQ6B602", "48 LQFP", "pll");
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(g_nSelPeri, CurrentDevice()->FindPeri("Clock"));
        WxPropertyGrid& adapter = *frame->propertiesPane()->adapter();
        for (const auto& [group, item, value] : {std::tuple{"Clock source", "PLL", "Use"}, {"PLL", "ouput (MHz)", "48"}}) {
            Property* property = frame->GetPropertyGrid()->findItem(group, item);
            ASSERT_NE(property, nullptr) << item;
            adapter.editAsUser(*property, value);
            PumpEvents(100);
        }
        ASSERT_TRUE(CloseAndStop(desktop));
        FreeDeviceRegistry();
        data_ = ReadFileBytes(List() + "/pll.vda");
        ASSERT_FALSE(data_.empty());
    }

    std::string data_;  // the project's data file as the user left it
};

// Nothing of a window but its background: every pixel of the image alike.
bool Blank(const wxImage& image)
{
    if (!image.IsOk())
        return true;
    const unsigned char* p = image.GetData();
    const std::size_t n = static_cast<std::size_t>(image.GetWidth()) * static_cast<std::size_t>(image.GetHeight()) * 3;
    return std::all_of(p, p + n, [p](unsigned char c) { return c == p[0]; });
}

TEST_F(StartupMessageTest, ThePllMessageShowsOverTheDrawnMainWindow)
{
    MakePllProject();
    ClosedMessageBox boxes;
    bool windowShown = false;
    bool listDrawn = false;
    bool pageDrawn = false;
    VantrixDesktop* running = nullptr;
    boxes.whileShown = [&] {
        CMainFrame* frame = running ? running->frame() : nullptr;
        windowShown = frame && frame->IsShownOnScreen();
        if (!windowShown)
            return;
        // The lines of the peripheral list and the Clock page, drawn behind the box.
        listDrawn = !Blank(ReadScreenOf(frame->periPane()->listBox(), wxRect(0, 0, 120, 60)));
        wxWindow* grid = frame->propertiesPane()->manager()->GetGrid();
        pageDrawn = !Blank(ReadScreenOf(grid, wxRect(0, 0, 150, 60)));
        SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000)), "startup-pll-message.png");
    };
    DesktopOptions options = Options();
    options.messageBox = &boxes;
    VantrixDesktop desktop(options);
    running = &desktop;
    WhenOpen<CSW_startDlg>([](CSW_startDlg& dialog) { ClickButton(dialog.FindWindow(CSW_startDlg::IDC_START)); });
    ASSERT_TRUE(desktop.Start());
    ASSERT_NE(desktop.frame(), nullptr);
    PumpUntil([&] { return !boxes.texts.empty(); }, 3000);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].rfind(kPllStops, 0), 0u) << boxes.texts[0];
    EXPECT_TRUE(windowShown) << "shown before its window";
    EXPECT_TRUE(listDrawn) << "over an empty peripheral list";
    EXPECT_TRUE(pageDrawn) << "over an empty page";
    // Told once.
    PumpEvents(500);
    EXPECT_EQ(boxes.texts.size(), 1u);
    desktop.Stop();
}

// SIGTERM and SIGHUP while the message is shown: the session ends as a logout's does, and the
// project is as the user left it, the PLL output asked for included.
TEST_F(StartupMessageTest, ASessionEndedWhileThePllMessageShowsKeepsTheProject)
{
    MakePllProject();
    // The only project, so the one the start dialog offers.
    for (const char* file : {"demo.vpr", "demo.vda"})
        fs::remove(List() + "/" + file);
    for (const Ending ending : {Ending::Term, Ending::Hup}) {
        bool shown = false;
        const std::string list = RunProgramAndEnd(ending, [&](const Running& run) {
            shown = Shows(run, "Vantrix") && Shows(run, MainTitle());
            SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), run.display),
                                ShotName() + "-pll-message.png");
        });
        ASSERT_FALSE(list.empty());
        EXPECT_TRUE(shown) << "the message over the main window";
        EXPECT_EQ(ReadFileBytes(list + "/pll.vda"), data_) << programStderr_;
        EXPECT_FALSE(fs::exists(list + "/pll.vda.session"));
        EXPECT_FALSE(fs::exists(list + "/pll.lock")) << "the lock is released";
        // The next start tells the same: the output asked for is kept.
        const std::string shownNext = PrintAtNextStart(runDocs_, "pll", "");
        EXPECT_NE(shownNext.find(std::string("message exclamation: ") + kPllStops), std::string::npos) << shownNext;
    }
}

}  // namespace
