// The desktop program's response to the user's actions: selecting a peripheral line, ticking
// an entry's box and editing a property, each driven through the program's own widgets and
// timed until the window has handled every event and repainted. Run under an X server
// (xvfb-run); two devices: the largest of the sample database (TQ4D201, 128 pins) and the
// same device with a peripheral list of 500 entries.
#include <benchmark/benchmark.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "VantrixWxApp.h"
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "AppContext.h"
#include "table_driven/CDev_TQ4D20x.h"
#include "CMainFrame.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "CSW_startDlg.h"
#include "DeviceDatabase.h"
#include "PeriListBox.h"
#include "PropertyGrid.h"
#include "TextUtil.h"
#include "VantrixDesktop.h"
#include "WxPropertyGrid.h"
#include "headless/Headless.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLongListEntries = 500;

// The sample's TQ4D201 with its peripheral list lengthened to 500 entries by entries of
// names no check or page knows.
class LongListDevice : public CDev_TQ4D20x {
public:
    void BuildPeriList() override
    {
        CDev_TQ4D20x::BuildPeriList();
        for (int i = static_cast<int>(peris.size()); i < kLongListEntries; ++i)
            AddPeriItem(Sprintf("EXTRA%03d", i), true);
    }
};

// Where the programs keep their documents folders; removed at exit.
const fs::path& Root()
{
    static const fs::path root = [] {
        fs::path dir = fs::temp_directory_path() / ("vantrix-desktop-bench-" + std::to_string(getpid()));
        std::atexit([] { std::error_code ec; fs::remove_all(Root(), ec); });
        return dir;
    }();
    return root;
}

// Handles everything the last action queued: events, idle work and the repaints.
void Settle(wxWindow* window)
{
    for (int round = 0; round < 3; ++round) {
        wxTheApp->ProcessPendingEvents();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessIdle();
    }
    window->Update();
}

void SettleFor(wxWindow* window, int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end)
        Settle(window);
}

void Pick(wxChoice* choice, const char* text)
{
    choice->SetStringSelection(text);
    wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
    pick.SetEventObject(choice);
    pick.SetInt(choice->GetSelection());
    pick.SetString(text);
    choice->GetEventHandler()->ProcessEvent(pick);
}

void Click(wxWindow* control, wxEventType type)
{
    wxCommandEvent click(type, control->GetId());
    click.SetEventObject(control);
    click.SetInt(1);
    control->GetEventHandler()->ProcessEvent(click);
}

// Answers the start dialog with a new project for `part` once it is open.
void AnswerStartDialog(std::string part)
{
    wxTheApp->CallAfter([part] {
        CSW_startDlg* dialog = CSW_startDlg::Current();
        if (!dialog || !dialog->IsModal()) {
            AnswerStartDialog(part);
            return;
        }
        dialog->newRadio()->SetValue(true);
        Click(dialog->newRadio(), wxEVT_RADIOBUTTON);
        Pick(dialog->seriesList(), "TQ4D20x");
        Pick(dialog->deviceList(), part.c_str());
        Pick(dialog->packageList(), "128 LQFP");
        dialog->nameBox()->SetValue("bench");
        Click(dialog->startButton(), wxEVT_BUTTON);
    });
}

// One running desktop program on a fresh documents folder.
class Program {
public:
    explicit Program(bool longList)
    {
        // A documents folder of its own: the project name is free in it.
        static int made = 0;
        const std::string docs = (Root() / std::to_string(++made)).string();
        fs::create_directories(docs);
        setenv("VANTRIX_DOCUMENTS", docs.c_str(), 1);
        DesktopOptions options;
        options.workDir = VANTRIX_SAMPLE_DIR;
        options.profilePath = docs + "/Vantrix.conf";
        options.messageBox = &messages_;
        options.shell = &shell_;
        desktop_ = std::make_unique<VantrixDesktop>(options);
        std::string part = "TQ4D201";
        if (longList) {
            part = "TQ4D209";
            AddLongListDevice(part);
        }
        AnswerStartDialog(part);
        const auto start = std::chrono::steady_clock::now();
        if (!desktop_->Start() || !desktop_->frame())
            std::abort();
        frame_ = desktop_->frame();
        // Start-up ends with the timer's step that opens the package view.
        while (frame_->documents()->GetPageCount() == 0)
            Settle(frame_);
        Settle(frame_);
        startupMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        SettleFor(frame_, 200);
    }

    ~Program()
    {
        desktop_->Stop();
        desktop_.reset();
        FreeDeviceRegistry();
    }

    CMainFrame& frame() { return *frame_; }
    PeriListBox& list() { return *frame_->periPane()->listBox(); }
    double startupMs() const { return startupMs_; }

    int Line(const std::string& name)
    {
        const CDev_Parent* dev = CurrentDevice();
        return dev ? dev->FindPeri(name) : -1;
    }

    // A click on the text of a line, or on its box, as the user makes it.
    void ClickLine(int line, bool onBox)
    {
        list().ScrollToRow(static_cast<size_t>(line));
        const wxRect box = list().checkBoxRect(line);
        const wxPoint point = onBox ? wxPoint(box.x + box.width / 2, box.y + box.height / 2)
                                    : wxPoint(box.GetRight() + 30, box.y + box.height / 2);
        list().clickAt(point);
    }

    // An edit in the property grid widget, as the user's choice in it.
    void Edit(const char* group, const char* item, const char* value)
    {
        Property* prop = frame_->GetPropertyGrid()->findItem(group, item);
        if (!prop)
            std::abort();
        frame_->propertiesPane()->adapter()->editAsUser(*prop, value);
    }

private:
    void AddLongListDevice(const std::string& part)
    {
        const int source = FindDevice("TQ4D20x", "TQ4D201", "LQFP", 128);
        if (source < 0 || g_nDevices >= kMaxDevices)
            std::abort();
        const CDev_Parent& from = *g_pDevices[source];
        longDevice_ = std::make_unique<LongListDevice>();
        longDevice_->family = from.family;
        longDevice_->devFolder = from.devFolder;
        longDevice_->SetPackage(part, from.packageType, from.pinCount);
        for (int n = 1; n <= from.pinCount; ++n) {
            longDevice_->Pin(n)->names = from.Pin(n)->names;
            longDevice_->InitPinCaps(n);
        }
        g_pDevices[g_nDevices++] = longDevice_.get();
    }

    HeadlessMessageBox messages_;
    HeadlessShell shell_;
    std::unique_ptr<LongListDevice> longDevice_;
    std::unique_ptr<VantrixDesktop> desktop_;
    CMainFrame* frame_ = nullptr;
    double startupMs_ = 0;
};

// The program of the benchmark running now; a benchmark of the other device replaces it.
std::unique_ptr<Program> g_program;
bool g_programIsLong = false;

Program& Use(bool longList)
{
    if (!g_program || g_programIsLong != longList) {
        g_program.reset();
        g_program = std::make_unique<Program>(longList);
        g_programIsLong = longList;
    }
    return *g_program;
}

// Times `action` followed by the handling of all it queued, in milliseconds per action.
void TimeActions(benchmark::State& state, Program& program, const std::function<void(int)>& action)
{
    int i = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        action(i++);
        Settle(&program.frame());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    // The aim is for every single action, not the mean.
    state.counters["slowest_ms"] = slowest * 1000.0;
}

// Selects, in turn, the clock page, a port page and a UART page.
void SelectLine(benchmark::State& state, bool longList)
{
    Program& p = Use(longList);
    const int lines[] = {p.Line("Clock"), p.Line("GPIO-A"), p.Line("UART0")};
    TimeActions(state, p, [&](int i) { p.ClickLine(lines[i % 3], false); });
}

// Ticks and unticks UART0's box (its line selected beforehand).
void TickEntry(benchmark::State& state, bool longList)
{
    Program& p = Use(longList);
    const int uart = p.Line("UART0");
    p.ClickLine(uart, false);
    Settle(&p.frame());
    TimeActions(state, p, [&](int) { p.ClickLine(uart, true); });
}

// Edits a clock-page choice back and forth (the clock page selected beforehand).
void EditProperty(benchmark::State& state, bool longList)
{
    Program& p = Use(longList);
    p.ClickLine(p.Line("Clock"), false);
    Settle(&p.frame());
    TimeActions(state, p, [&](int i) { p.Edit("Clock source control", "HCLKDIV", i % 2 ? "MCLK/1" : "MCLK/2"); });
}

// The start-up after the start dialog, until the window has opened its package view and is idle.
void Startup(benchmark::State& state, bool longList)
{
    for (auto _ : state) {
        g_program.reset();
        g_program = std::make_unique<Program>(longList);
        g_programIsLong = longList;
        state.SetIterationTime(g_program->startupMs() / 1000.0);
    }
}

void Register()
{
    for (const bool longList : {false, true}) {
        const std::string device = longList ? "/500_entries" : "/TQ4D201";
        const auto add = [&](const char* name, void (*fn)(benchmark::State&, bool)) {
            return benchmark::RegisterBenchmark((name + device).c_str(), fn, longList)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        };
        add("Select", SelectLine);
        add("Tick", TickEntry);
        add("Edit", EditProperty);
        add("Startup", Startup)->Iterations(1)->Repetitions(3);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY")) {
        std::puts("desktop_actions_bench needs an X server: run it under xvfb-run.");
        return 1;
    }
    setenv("GTK_CSD", "0", 0);
    // As the program runs: classic scroll bars.
    VantrixWxApp::UseClassicScrollBars();
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    std::setlocale(LC_NUMERIC, "C");
    Register();
    {
        wxEventLoop loop;
        wxEventLoopActivator active(&loop);
        benchmark::RunSpecifiedBenchmarks();
        g_program.reset();
    }
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
