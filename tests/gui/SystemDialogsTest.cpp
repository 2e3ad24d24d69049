// The toolkit's own dialogs (the file chooser of Ctrl+O, the print dialog) in a session without
// a D-Bus session bus, as under Xvfb or a bare X session: they open and close without a word on
// stderr (the toolkit's settings store would otherwise warn that it cannot reach its service).
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/uiaction.h>

#include "CMainFrame.h"
#include "CommandIds.h"
#include "DesktopBuses.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"

namespace {

// Closes the dialog the toolkit shows on top with Escape, as the user does.
void EscapeTheTopmostDialogSoon(const std::string& screenshot)
{
    wxTheApp->CallAfter([screenshot] {
        PumpEvents(800);
        SaveScreenshotImage(ReadScreen(TopmostWindowRect()), screenshot);
        FocusTopmostWindow();
        PumpEvents(100);
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
}

class SystemDialogs : public DesktopTestBase {};

TEST_F(SystemDialogs, OpenAndCloseWithoutWarningsWhereNoSessionBusRuns)
{
    // The program decided at its start; in a session with a bus the toolkit's store is used.
    if (DesktopBuses::SessionBusReachable())
        GTEST_SKIP() << "a session bus runs here";
    VantrixDesktop desktop(Options());
    CMainFrame* frame = StartNewTQ4D201(desktop, "demo");
    ASSERT_NE(frame, nullptr);
    PumpEvents(300);
    // The print command prints the package view.
    wxAuiNotebook* documents = frame->documents();
    for (size_t i = 0; i < documents->GetPageCount(); ++i)
        if (dynamic_cast<PackageViewWindow*>(documents->GetPage(i)))
            documents->SetSelection(i);
    std::string told;
    {
        StderrCapture capture;
        for (int round = 0; round < 2; ++round) {
            EscapeTheTopmostDialogSoon("file-chooser.png");
            frame->RunCommand(ID_FILE_OPEN);
            PumpEvents(300);
            EscapeTheTopmostDialogSoon("print-dialog.png");
            frame->RunCommand(ID_FILE_PRINT);
            PumpEvents(300);
        }
        PumpEvents(1000);
        told = capture.text();
    }
    EXPECT_EQ(told, "");
    ASSERT_TRUE(CloseAndStop(desktop));
}

} // namespace
