// The program itself (the built executable) on an X server of its own, for the tests that end it
// the ways a desktop does: the fixture opens a project in it, ticks WDT and FRT with the mouse
// through that server, may type a value into the FRT page's grid and leave it uncommitted, lets
// the test act on the running program, ends it one of those ways and gives back its folders.
// Where the mouse goes is learnt from the same windows opened in the test process on a screen
// of the same size.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <X11/keysym.h>
#include <vector>

#include <wx/button.h>

#include <wx/propgrid/manager.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/propgrid/propgrid.h>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "CCreate_CProject_Dlg.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CommandIds.h"
#include "CPropertiesWnd.h"
#include "CSW_startDlg.h"
#include "DesktopTestBase.h"
#include "GuiSupport.h"
#include "PeriListBox.h"
#include "ProjectLock.h"
#include "PropertyGrid.h"
#include "StartDialogModel.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "WxPropertyGrid.h"

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

// An X server for the program alone, so that the test may end it: Xvfb picks a free display.
class OwnXServer {
public:
    OwnXServer()
    {
        int report[2];
        if (::pipe(report) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(report[0]);
            const std::string fd = std::to_string(report[1]);
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, 2);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(report[1]);
        // Xvfb writes the number and the line end apart, and ends when the second finds the
        // pipe closed: read up to the line end.
        std::string number;
        char c = 0;
        while (::read(report[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(report[0]);
        if (!number.empty() && c == '\n')
            name_ = ":" + number;
    }
    ~OwnXServer() { End(); }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    // ":N", empty when the server did not start.
    const std::string& name() const { return name_; }
    void End()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string name_;
};

inline int LineOf(const PeriListBox& list, const std::string& name)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.text(i) == name || list.text(i).rfind(name + " ", 0) == 0)
            return i;
    return -1;
}

// Where the mouse goes: the start dialog's start button, the check boxes of WDT and FRT, the
// value of the FRT page's "Clock division" (the page the tick of FRT shows), the ribbon's
// "Source Gen." and the OK of the create-project dialog it opens.
struct Places {
    wxPoint start;
    wxPoint wdt;
    wxPoint frt;
    wxPoint clockDivision;
    wxPoint sourceGen;
    wxPoint createOk;
};

// The program running on its own X server, while the test acts on it.
struct Running {
    std::string list;  // its folder of projects
    pid_t program;
    const char* display;
};

// Waits until the program shows a window of that title, or no longer shows one (`shown`
// false); false after 10 s.
inline bool Shows(const Running& run, const std::string& title, bool shown = true)
{
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
        const std::vector<std::string> titles = WindowTitlesOf(run.program, run.display);
        if ((std::find(titles.begin(), titles.end(), title) != titles.end()) == shown)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The ribbon's button bar that holds the command's button.
inline wxRibbonButtonBar* ButtonBarOf(wxWindow* window, int command)
{
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(window); bar && bar->GetItemById(command))
        return bar;
    for (wxWindow* child : window->GetChildren())
        if (wxRibbonButtonBar* bar = ButtonBarOf(child, command))
            return bar;
    return nullptr;
}

inline bool Ticked(const std::string& data, const std::string& entry)
{
    return data.find("*" + entry + " 1\n") != std::string::npos;
}

// AltF4ThenTerm: Alt+F4, and SIGTERM as the close's save writes a file (signalAt_).
enum class Ending { CloseButton, AltF4, Term, TermTwice, Hup, DisplayGone, AltF4ThenTerm };

inline bool EndsTheSession(Ending ending)
{
    return ending != Ending::CloseButton && ending != Ending::AltF4;
}

// Waits until a file whose name begins with `prefix` is made in the folder that `watch` (an
// inotify descriptor) watches; false after 10 s.
inline bool MadeIn(int watch, const std::string& prefix)
{
    const auto until = Clock::now() + std::chrono::seconds(10);
    alignas(inotify_event) char buffer[4096];
    while (Clock::now() < until) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0)
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

// The main window's title.
inline std::string MainTitle()
{
    return Sprintf(CMainFrame::kTitleFormat, kProgramVersion);
}

// The FRT page's "Clock division" as the next start shows it.
inline std::string ClockDivisionAtNextStart(const std::string& docs)
{
    return ItemAtNextStart(docs, "demo", "FRT", "Clock division");
}

// Starts the program with its home, profile folder and documents in `run`, on `display`, its
// standard error into run/stderr.txt. A program that ends at start-up without reaching its
// display (the toolkit's "Unable to initialize GTK+", seen under load although the display had
// just taken a connection of this process) is started again, twice at most, and the log says so.
inline pid_t StartProgram(const std::string& run, const char* display)
{
    const std::string stderrPath = run + "/stderr.txt";
    for (int attempt = 0;; ++attempt) {
        const pid_t program = ::fork();
        if (program == 0) {
            ::chdir(run.c_str());
            ::setenv("DISPLAY", display, 1);
            ::unsetenv("WAYLAND_DISPLAY");
            ::setenv("HOME", run.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (run + "/config").c_str(), 1);
            ::setenv("VANTRIX_DOCUMENTS", (run + "/docs").c_str(), 1);
            ::setenv("GTK_CSD", "0", 1);
            const int err = ::open(stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            const std::string path = std::string(VANTRIX_BUILD_DIR) + "/app/wx/vantrix";
            ::execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (attempt == 2)
            return program;
        // Until it shows a window or ends; an end is looked at without reaping the program.
        const auto until = Clock::now() + std::chrono::seconds(30);
        siginfo_t ended{};
        while (Clock::now() < until) {
            ended.si_pid = 0;
            if (::waitid(P_PID, static_cast<id_t>(program), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
                ended.si_pid == program || !WindowTitlesOf(program, display).empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (ended.si_pid != program || ReadFileBytes(stderrPath).find("Unable to initialize GTK+") == std::string::npos)
            return program;
        ::waitpid(program, nullptr, 0);
        std::fprintf(stderr, "The program could not reach its display %s at start-up: started again\n", display);
    }
}

class ProgramOnOwnDisplay : public DesktopTestBase {
protected:
    void SetUp() override
    {
        // The program needs an X server of its own, which the test may end.
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no Xvfb to run the program on";
        DesktopTestBase::SetUp();
        // The window's place and size, the same for the program and for the windows here.
        WriteFileBytes(ProfilePath(), "[Settings]\nWindowRect=20 20 1400 900\nWindowMaximized=0\n");
        // The project, made as the user makes it.
        {
            VantrixDesktop desktop(Options());
            ASSERT_NE(StartNewProject(desktop, "TQ8D40x", "TQ8D406", "64 LQFP", "demo"), nullptr);
            ASSERT_TRUE(CloseAndStop(desktop));
        }
        ASSERT_TRUE(fs::exists(List() + "/demo.vda"));
        LearnPlaces();
    }

    std::string List() const { return docs_ / "KIRO/Vantrix/.list"; }

    // Opens the project here as the program will, and notes where its controls lie on screen.
    void LearnPlaces()
    {
        VantrixDesktop desktop(Options());
        WhenOpen<CSW_startDlg>([this](CSW_startDlg& dialog) {
            wxWindow* start = dialog.FindWindow(CSW_startDlg::IDC_START);
            places_.start = start->GetScreenRect().GetPosition() + start->GetSize() / 2;
            ClickButton(start);
        });
        ASSERT_TRUE(desktop.Start());
        ASSERT_NE(desktop.frame(), nullptr);
        PumpEvents(500);
        PeriListBox& list = *desktop.frame()->periPane()->listBox();
        const auto box = [&list](const char* entry) {
            const wxRect r = list.checkBoxRect(LineOf(list, entry));
            return list.ClientToScreen(r.GetPosition() + r.GetSize() / 2);
        };
        places_.wdt = box("WDT");
        places_.frt = box("FRT");
        // The FRT page, as the click on FRT's box shows it.
        ClickLineText(list, LineOf(list, "FRT"));
        ASSERT_TRUE(PumpUntil([] { return g_nSelPeri == CurrentDevice()->FindPeri("FRT"); }, 2000));
        PumpEvents(300);
        Property* item = desktop.frame()->GetPropertyGrid()->findItem("Clock selection", "Clock division");
        ASSERT_NE(item, nullptr);
        wxPGProperty* shown = desktop.frame()->propertiesPane()->adapter()->widgetItem(item);
        ASSERT_NE(shown, nullptr);
        wxPropertyGrid& grid = *desktop.frame()->propertiesPane()->manager()->GetGrid();
        const wxRect row = grid.GetPropertyRect(shown, shown);
        places_.clockDivision =
            grid.ClientToScreen(grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 24, row.y + row.height / 2)));
        wxRibbonButtonBar* bar = ButtonBarOf(desktop.frame()->ribbon(), ID_BTN_sourceGeneration);
        ASSERT_NE(bar, nullptr);
        const wxRect button = bar->GetItemRect(ID_BTN_sourceGeneration);
        places_.sourceGen = bar->ClientToScreen(button.GetPosition() + button.GetSize() / 2);
        WhenOpen<CCreate_CProject_Dlg>([this](CCreate_CProject_Dlg& dialog) {
            wxWindow* ok = dialog.FindWindow(wxID_OK);
            places_.createOk = ok->GetScreenRect().GetPosition() + ok->GetSize() / 2;
            dialog.EndModal(wxID_CANCEL);
        });
        desktop.frame()->RunCommand(ID_BTN_sourceGeneration);
        ASSERT_NE(places_.createOk, wxPoint());
        ASSERT_TRUE(CloseAndStop(desktop));
    }

    // The program on its own X server over a copy of the documents and the profile; the test
    // gets it to the main window, ticks WDT and FRT, types `typed` (when not empty) over the
    // FRT page's "Clock division" without leaving its editor, then `meanwhile` runs and the
    // program is ended. Returns the folder of projects the program used, or "" when it could not
    // be run; docs_ of the run is `runDocs_`.
    // While it ends, `whileEnding` is asked again and again (with the program and its display)
    // until it answers true.
    std::string RunProgramAndEnd(Ending ending, const std::function<void(const Running&)>& meanwhile = {},
                                 const std::string& typed = {},
                                 const std::function<bool(pid_t, const char*)>& whileEnding = {})
    {
        const std::string run = runs_ / std::to_string(++runCount_);
        fs::create_directories(run);
        fs::copy(docs_.path(), run + "/docs", fs::copy_options::recursive);
        fs::remove(run + "/docs/KIRO/Vantrix/.list/demo.lock");
        fs::create_directories(run + "/config/KIRO Semiconductor");
        fs::copy_file(ProfilePath(), run + "/config/KIRO Semiconductor/Vantrix.conf");
        OwnXServer server;
        if (server.name().empty()) {
            ADD_FAILURE() << "no X server for the program";
            return {};
        }
        const std::string stderrPath = run + "/stderr.txt";
        const pid_t program = StartProgram(run, server.name().c_str());
        const auto shows = [&](const std::function<bool(const std::vector<std::string>&)>& what) {
            const auto until = Clock::now() + std::chrono::seconds(30);
            while (Clock::now() < until && ::waitpid(program, nullptr, WNOHANG) == 0) {
                if (what(WindowTitlesOf(program, server.name().c_str())))
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            return false;
        };
        const auto startDialog = [](const std::vector<std::string>& titles) {
            return titles == std::vector<std::string>{StartDialogModel::kTitle};
        };
        bool ready = shows(startDialog);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ready = ready && ClickOnDisplay(server.name().c_str(), places_.start) &&
                shows([&](const std::vector<std::string>& titles) { return !titles.empty() && !startDialog(titles); });
        // The views open at the main window's first timer tick.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ready = ready && ClickOnDisplay(server.name().c_str(), places_.wdt) && ClickOnDisplay(server.name().c_str(), places_.frt);
        EXPECT_TRUE(ready) << "the program did not get to the main window";
        // A click on the value opens its editor; the keys go to the window under the pointer.
        if (ready && !typed.empty()) {
            EXPECT_TRUE(ClickOnDisplay(server.name().c_str(), places_.clockDivision));
            EXPECT_TRUE(TypeOnDisplay(server.name().c_str(), typed, true));
        }
        SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), server.name().c_str()),
                            ShotName() + ".png");
        const std::string list = run + "/docs/KIRO/Vantrix/.list";
        runDocs_ = run + "/docs";
        if (meanwhile)
            meanwhile({list, program, server.name().c_str()});
        const std::string title = MainTitle();
        switch (ending) {
        case Ending::CloseButton:
            EXPECT_TRUE(CloseWindowOnDisplay(server.name().c_str(), program, title));
            break;
        case Ending::AltF4:
            EXPECT_TRUE(AltF4OnDisplay(server.name().c_str(), program, title));
            break;
        // The program is held still as the save makes the data file's temporary, and goes on
        // with the signal delivered there.
        case Ending::AltF4ThenTerm: {
            const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            ::inotify_add_watch(watch, (run + "/" + signalAt_.folder).c_str(), IN_CREATE);
            bool saved = false;
            std::thread signaller([&] {
                saved = MadeIn(watch, signalAt_.prefix);
                if (saved) {
                    ::kill(program, SIGSTOP);
                    ::kill(program, SIGTERM);
                    ::kill(program, SIGCONT);
                }
            });
            EXPECT_TRUE(AltF4OnDisplay(server.name().c_str(), program, title));
            signaller.join();
            EXPECT_TRUE(saved) << "the close saved no " << signalAt_.prefix;
            ::close(watch);
            break;
        }
        case Ending::Term: ::kill(program, SIGTERM); break;
        // The second comes while the first one's save runs: it must not spoil it.
        case Ending::TermTwice:
            ::kill(program, SIGTERM);
            ::kill(program, SIGTERM);
            break;
        case Ending::Hup: ::kill(program, SIGHUP); break;
        case Ending::DisplayGone: server.End(); break;
        }
        int status = 0;
        pid_t ended = 0;
        const auto until = Clock::now() + std::chrono::seconds(20);
        bool answered = !whileEnding;
        while ((ended = ::waitpid(program, &status, WNOHANG)) == 0 && Clock::now() < until) {
            answered = answered || whileEnding(program, server.name().c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_TRUE(answered) << "the program ended before it was answered";
        if (ended == 0) {
            SaveScreenshotImage(ReadScreen(wxRect(0, 0, 1600, 1000), server.name().c_str()),
                                ShotName() + "-not-ended.png");
            ::kill(program, SIGKILL);
            ::waitpid(program, &status, 0);
            ADD_FAILURE() << "the program did not end";
        }
        // Ended by the signal it was sent, as a program that saved and went; a close ends it
        // as a program that is done.
        if (!EndsTheSession(ending)) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else if (ending != Ending::DisplayGone) {
            const int sent = ending == Ending::Hup ? SIGHUP : SIGTERM;
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sent) << status << ReadFileBytes(stderrPath);
        }
        programStderr_ = ReadFileBytes(stderrPath);
        return list;
    }

    // The screenshots of this test's run.
    std::string ShotName() const
    {
        return std::string("program-end-") + testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
               std::to_string(runCount_);
    }

    // Where the close's save makes the temporary of the file at whose writing a signal comes:
    // the folder (in the run's folder) and the beginning of its name.
    struct SignalAt {
        std::string folder;
        std::string prefix;
    } signalAt_;

    Places places_;
    TempDir runs_;
    int runCount_ = 0;
    std::string runDocs_;
    std::string programStderr_;
};
