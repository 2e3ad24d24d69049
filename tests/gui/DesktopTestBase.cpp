// The fixture of the GUI tests that run the whole desktop program.
#include "DesktopTestBase.h"

#include <cstdio>
#include <filesystem>

#include <wx/aui/auibook.h>

#include "CMainFrame.h"
#include "DeviceDatabase.h"
#include "GuiSupport.h"
#include "PackageViewWindow.h"
#include "PeriListBox.h"

void DesktopTestBase::SetUp()
{
    // Each test gets its own copy, so nothing it writes reaches the sample; without the recursive
    // option, subfolders would be left out.
    std::filesystem::copy(SampleDevInfoDir(), work_ / "DevInfo", std::filesystem::copy_options::recursive);
    env_.set("VANTRIX_DOCUMENTS", &docs_.path());
}

void DesktopTestBase::TearDown()
{
    // The registry outlives a desktop, so it is freed here even when a test has already done so
    // between its own starts.
    FreeDeviceRegistry();
}

DesktopOptions DesktopTestBase::Options()
{
    // The options point at this fixture's fakes, so a desktop built from them must not outlive the
    // test.
    DesktopOptions options;
    options.workDir = work_.path();
    options.profilePath = ProfilePath();
    options.messageBox = &messages_;
    options.shell = &shell_;
    return options;
}

CMainFrame* DesktopTestBase::StartNewTQ4D201(VantrixDesktop& desktop, const std::string& name)
{
    return StartNewProject(desktop, "TQ4D20x", "TQ4D201", "128 LQFP", name);
}

CMainFrame* DesktopTestBase::StartNewProject(VantrixDesktop& desktop, const std::string& series,
                                             const std::string& part, const std::string& package,
                                             const std::string& name)
{
    // The answer must be waiting before Start(), which opens the start dialog and returns false if
    // that is closed.
    AnswerStartDialogWithNewProject(series, part, package, name);
    if (!desktop.Start() || !desktop.frame())
        return nullptr;
    desktop.frame()->Raise();
    PumpEvents(300);
    return desktop.frame();
}

bool DesktopTestBase::CloseAndStop(VantrixDesktop& desktop)
{
    if (CMainFrame* frame = desktop.frame())
        frame->Close();
    // Close() only begins the closing; the window goes while events are pumped, and Stop() is
    // skipped if it stays.
    if (!PumpUntil([&] { return desktop.frame() == nullptr; }, 3000))
        return false;
    desktop.Stop();
    PumpEvents(100);
    return true;
}

PackageViewWindow* PackageViewOf(CMainFrame& frame)
{
    for (size_t i = 0; i < frame.documents()->GetPageCount(); ++i)
        if (auto* view = dynamic_cast<PackageViewWindow*>(frame.documents()->GetPage(i)))
            return view;
    return nullptr;
}

void ClickLineText(PeriListBox& list, int line)
{
    // Scrolling moves the rows, so the rectangle is read only afterwards.
    list.ScrollToRow(static_cast<size_t>(line));
    PumpEvents(20);
    const wxRect box = list.checkBoxRect(line);
    // Thirty pixels right of the check box hits the text, which selects the line without ticking
    // it.
    list.clickAt({box.GetRight() + 30, box.y + box.height / 2});
}

std::string PrintAtNextStart(const std::string& docs, const std::string& project, const std::string& commands)
{
    const TempDir folder;
    const std::string script = folder / "next-start.session";
    // The commands are appended as they are, so each needs its own line end.
    WriteFileBytes(script, "home \"" + docs + "\"\nopen " + project + "\n" + commands);
    const std::string command = std::string(VANTRIX_BUILD_DIR) + "/tests/session/vantrix_session '" + script + "' 2>&1";
    std::string shown;
    if (std::FILE* out = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            shown.append(buffer, n);
        ::pclose(out);
    }
    return shown;
}

std::string ItemAtNextStart(const std::string& docs, const std::string& project, const std::string& entry,
                            const std::string& item)
{
    const std::string shown = PrintAtNextStart(docs, project, "select " + entry + "\ngrid\n");
    // The grid's print: "    ITEM = VALUE" under its group.
    const std::string line = "    " + item + " = ";
    const std::size_t at = shown.find(line);
    if (at == std::string::npos)
        return {};
    const std::size_t from = at + line.size();
    // For "    PLL Out(MHz) = 48" the prefix is 19 characters, so the two up to the line end,
    // "48", are returned; a last line without a line end is taken whole.
    return shown.substr(from, shown.find('\n', from) - from);
}
