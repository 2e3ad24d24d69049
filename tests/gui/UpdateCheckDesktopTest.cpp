// The update check in the desktop program's start-up: its host comes from the profile; a newer
// release taken up ends start-up before the start dialog, while no host, a failed download or
// a declined question let the start dialog open.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <memory>

#include <gtest/gtest.h>
#include <wx/progdlg.h>

#include "CSW_startDlg.h"
#include "DeviceDatabase.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "TestSupport.h"
#include "UpdateCheck.h"
#include "VantrixDesktop.h"
#include "WxProfile.h"

namespace fs = std::filesystem;

namespace {

// Closes the start dialog once it is open and records that it opened; the watch ends when
// `armed` is cleared (start-up may end before any dialog opens).
void CloseStartDialogWhenOpen(std::shared_ptr<bool> armed, std::shared_ptr<bool> opened)
{
    wxTheApp->CallAfter([armed, opened] {
        if (!*armed)
            return;
        CSW_startDlg* dialog = CSW_startDlg::Current();
        if (!dialog || !dialog->IsModal()) {
            CloseStartDialogWhenOpen(armed, opened);
            return;
        }
        *opened = true;
        dialog->Close();
    });
}

using UpdateCheckDesktopTest = DesktopTestBase;

TEST_F(UpdateCheckDesktopTest, RunsBeforeTheStartDialogWithTheProfilesHost)
{
    const std::string profilePath = ProfilePath();
    const std::string newer = "Catetory,File Title,Version\nExecutable File,Vantrix,V1.020.00\n";
    struct Case {
        const char* what;
        const char* host;
        bool fetched;
        MsgAnswer answer;
        bool dialogOpens;
        std::vector<std::string> urls;
    };
    const Case cases[] = {
        {"no host", "", true, MsgAnswer::Yes, true, {}},
        {"download failed", "updates.example", false, MsgAnswer::Yes, true,
         {"https://updates.example/tools/releases/versions.csv"}},
        {"newer, declined", "updates.example", true, MsgAnswer::No, true,
         {"https://updates.example/tools/releases/versions.csv"}},
        {"newer, taken up", "updates.example", true, MsgAnswer::Yes, false,
         {"https://updates.example/tools/releases/versions.csv"}},
    };
    for (const Case& c : cases) {
        {
            WxProfile profile(profilePath);
            profile.setString(kUpdateHostKey, c.host);
        }
        HeadlessMessageBox messages;
        messages.answers.push_back(c.answer);
        HeadlessShell shell;
        std::vector<std::string> urls;
        DesktopOptions options = Options();
        options.messageBox = &messages;
        options.shell = &shell;
        options.versionListFetch = [&](const std::string& url, std::string& text, const std::atomic<bool>&) {
            urls.push_back(url);
            text = newer;
            return c.fetched;
        };
        VantrixDesktop desktop(options);
        auto armed = std::make_shared<bool>(true);
        auto dialogOpened = std::make_shared<bool>(false);
        CloseStartDialogWhenOpen(armed, dialogOpened);
        EXPECT_FALSE(desktop.Start()) << c.what;
        *armed = false;
        PumpEvents(20);
        EXPECT_EQ(*dialogOpened, c.dialogOpens) << c.what;
        EXPECT_EQ(urls, c.urls) << c.what;
        const bool taken = !c.dialogOpens;
        EXPECT_EQ(shell.opened.size(), taken ? 1u : 0u) << c.what;
        desktop.Stop();
        FreeDeviceRegistry();
    }
}

// A server that does not answer: start-up does not wait without a window. A small window says
// that the check runs; its Cancel gives the check up at once and the start dialog opens.
TEST_F(UpdateCheckDesktopTest, AStalledServerShowsAProgressWindowThatCancelsTheWait)
{
    {
        WxProfile profile(ProfilePath());
        profile.setString(kUpdateHostKey, "updates.example");
    }
    std::atomic<bool> cancelled{false};
    DesktopOptions options = Options();
    // Never answers; stops only when cancelled.
    options.versionListFetch = [&](const std::string&, std::string&, const std::atomic<bool>& cancel) {
        while (!cancel)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        cancelled = true;
        return false;
    };
    // The start dialog, once open, is closed at once (the watch starts after the Cancel: no
    // pumping may meet it before).
    auto armed = std::make_shared<bool>(true);
    auto dialogOpened = std::make_shared<bool>(false);
    std::chrono::steady_clock::time_point dialogAt;
    std::function<void()> close = [armed, dialogOpened, &dialogAt, &close] {
        if (!*armed)
            return;
        CSW_startDlg* dialog = CSW_startDlg::Current();
        if (!dialog || !dialog->IsModal()) {
            wxTheApp->CallAfter(close);
            return;
        }
        *dialogOpened = true;
        dialogAt = std::chrono::steady_clock::now();
        dialog->Close();
    };
    // Once the progress window shows: a screenshot, then its Cancel, as the user clicks it.
    bool progressSeen = false;
    std::chrono::steady_clock::time_point cancelAt;
    options.updateProgressShown = [&](wxProgressDialog& progress) {
        progressSeen = true;
        PumpUntil([&] { return progress.IsShownOnScreen(); }, 2000);
        EXPECT_EQ(progress.GetTitle(), kUpdateProgressTitle);
        EXPECT_FALSE(SaveScreenshot(&progress, "update-check-progress.png").empty());
        wxWindow* cancel = progress.FindWindow(wxID_CANCEL);
        ASSERT_NE(cancel, nullptr);
        cancelAt = std::chrono::steady_clock::now();
        ClickButton(cancel);
        wxTheApp->CallAfter(close);
    };
    VantrixDesktop desktop(options);
    EXPECT_FALSE(desktop.Start());
    *armed = false;
    PumpEvents(20);
    EXPECT_TRUE(progressSeen);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(*dialogOpened);
    EXPECT_LT(dialogAt - cancelAt, std::chrono::milliseconds(1500)) << "the start dialog follows the cancel at once";
    EXPECT_TRUE(messages_.shown.empty());
    desktop.Stop();
}

} // namespace
