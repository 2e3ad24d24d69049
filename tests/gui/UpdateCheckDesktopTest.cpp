// The update check in the desktop program's start-up: its host comes from the profile; a newer
// release taken up ends start-up before the start dialog, while no host, a failed download or
// a declined question let the start dialog open.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "CSW_startDlg.h"
#include "DeviceDatabase.h"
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

TEST(UpdateCheckDesktopTest, RunsBeforeTheStartDialogWithTheProfilesHost)
{
    TempDir work;
    TempDir docs;
    EnvScope env;
    env.set("VANTRIX_DOCUMENTS", &docs.path());
    fs::copy(SampleDevInfoDir(), work / "DevInfo", fs::copy_options::recursive);
    const std::string profilePath = docs / "profile/Vantrix.conf";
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
        DesktopOptions options;
        options.workDir = work.path();
        options.profilePath = profilePath;
        options.messageBox = &messages;
        options.shell = &shell;
        options.versionListFetch = [&](const std::string& url, std::string& text) {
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

} // namespace
