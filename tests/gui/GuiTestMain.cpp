// Entry of the GUI tests: wx is started once with an active event loop, then every test runs
// on the GUI thread. Without a display the run is reported as skipped.
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "DesktopBuses.h"
#include "VantrixWxApp.h"

namespace {

// A wx assertion fails the running test; a modal assert dialog would hang the run.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_string() << ": " << cond.utf8_string()
                                          << " " << msg.utf8_string();
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::puts("No display: the GUI tests are skipped (run them under xvfb-run).");
        return 77;
    }
    // Dialogs with client-side decorations get a visual of their own that screen captures
    // cannot read back under Xvfb.
    setenv("GTK_CSD", "0", 0);
    // As the program runs: classic scroll bars.
    VantrixWxApp::UseClassicScrollBars();
    DesktopBuses::BeforeToolkit();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::puts("wx could not start");
        return 1;
    }
    DesktopBuses::AfterToolkit();
    wxSetAssertHandler(FailOnAssert);
    std::setlocale(LC_NUMERIC, "C");
    int result = 1;
    {
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return result;
}
