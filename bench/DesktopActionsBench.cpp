// The desktop program's response to the user's actions: selecting a peripheral line, ticking
// an entry's box and committing a property (a choice and a typed value), each driven through
// the program's own widgets and timed until the window has handled every event and repainted;
// the program's CPU while the pointer crosses its panes and while it idles; and the time from
// the start button to the main window drawn and idle, beside a bare wx frame of the same panes.
// Run under an X server (xvfb-run); two devices: the largest of the sample database (TQ4D201,
// 128 pins) and the same device with a peripheral list of 500 entries.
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

#include <ctime>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/combobox.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/scrolwin.h>
#include <wx/vlbox.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/init.h>

#include "VantrixWxApp.h"
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "AppContext.h"
#include "table_driven/CDev_TQ4D20x.h"
#include "CMainFrame.h"
#include "COutputWnd.h"
#include "CaptionBar.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "ClockViewWindow.h"
#include "PackageViewWindow.h"
#include "PointerMove.h"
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

// The program's own CPU time (every thread), in milliseconds.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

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

// Lets the program run for a while in an event loop of its own, as its main loop runs: events
// handled as they come, idle work after them, the thread asleep in between (a polling loop
// here would be counted as the program's CPU).
void WaitFor(wxWindow*, int ms)
{
    wxEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
    timer.StartOnce(ms);
    loop.Run();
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

// When the start button was pressed last.
std::chrono::steady_clock::time_point& StartPressed()
{
    static std::chrono::steady_clock::time_point at;
    return at;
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
        StartPressed() = std::chrono::steady_clock::now();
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
        const double cpu = CpuMs();
        if (!desktop_->Start() || !desktop_->frame())
            std::abort();
        frame_ = desktop_->frame();
        // The window shows with its views open: start-up ends once it is drawn and idle.
        while (frame_->documents()->GetPageCount() == 0)
            Settle(frame_);
        Settle(frame_);
        startupMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - StartPressed()).count();
        startupCpuMs_ = CpuMs() - cpu;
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
    double startupCpuMs() const { return startupCpuMs_; }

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
    double startupCpuMs_ = 0;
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
    double slowestCpu = 0;
    double cpuTotal = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = CpuMs();
        action(i++);
        Settle(&program.frame());
        const double used = CpuMs() - cpu;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        slowestCpu = std::max(slowestCpu, used);
        cpuTotal += used;
    }
    // The aim is for every single action, not the mean: the program's CPU with its painting.
    state.counters["slowest_ms"] = slowest * 1000.0;
    state.counters["cpu_ms"] = i ? cpuTotal / i : 0.0;
    state.counters["slowest_cpu_ms"] = slowestCpu;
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

// Commits a clock-page choice back and forth (the clock page selected beforehand).
void EditProperty(benchmark::State& state, bool longList)
{
    Program& p = Use(longList);
    p.ClickLine(p.Line("Clock"), false);
    Settle(&p.frame());
    TimeActions(state, p, [&](int i) { p.Edit("Clock source control", "HCLKDIV", i % 2 ? "MCLK/1" : "MCLK/2"); });
}

// Commits a typed number back and forth: the crystal's frequency.
void EditTyped(benchmark::State& state, bool longList)
{
    Program& p = Use(longList);
    p.ClickLine(p.Line("Clock"), false);
    Settle(&p.frame());
    TimeActions(state, p, [&](int i) { p.Edit("Clock source control", "XTAL(MHz)", i % 2 ? "8" : "12"); });
}

void MovePointer(wxPoint screen)
{
    MovePointerTo(screen.x, screen.y);
}

// The program's CPU over one crossing of a pane: the pointer moves into it, waits there, moves
// out onto the caption bar and waits again; each wait is longer than any fade of a scroll bar.
void PointerCrossing(benchmark::State& state, bool longList, int pane)
{
    Program& p = Use(longList);
    CMainFrame& frame = p.frame();
    wxWindow* const panes[] = {frame.propertiesPane(), frame.periPane(), frame.documents()};
    wxWindow* target = panes[pane];
    const wxRect inside = target->GetScreenRect();
    const wxRect outside = frame.captionBar()->GetScreenRect();
    const wxPoint away(outside.x + outside.width / 3, outside.y + outside.height / 2);
    MovePointer(away);
    WaitFor(&frame, 1200);
    double total = 0;
    int crossings = 0;
    for (auto _ : state) {
        const double cpu = CpuMs();
        // Across the pane in a few steps, as a hand moves.
        for (int step = 1; step <= 4; ++step)
            MovePointer(wxPoint(inside.x + inside.width * step / 5, inside.y + inside.height * step / 5));
        WaitFor(&frame, 1200);
        MovePointer(away);
        WaitFor(&frame, 1200);
        const double used = CpuMs() - cpu;
        total += used;
        ++crossings;
        state.SetIterationTime(used / 1000.0);
    }
    state.counters["cpu_ms_per_crossing"] = crossings ? total / crossings : 0.0;
}

// The program's CPU while nothing happens, per second.
void Idle(benchmark::State& state, bool longList)
{
    Program& p = Use(longList);
    WaitFor(&p.frame(), 500);
    double total = 0;
    int seconds = 0;
    for (auto _ : state) {
        const double cpu = CpuMs();
        WaitFor(&p.frame(), 1000);
        const double used = CpuMs() - cpu;
        total += used;
        ++seconds;
        state.SetIterationTime(used / 1000.0);
    }
    state.counters["cpu_ms_per_s"] = seconds ? total / seconds : 0.0;
}

// A bare wx frame of the same panes and controls, with none of the program's work: the ribbon
// with its buttons, a caption strip and a status bar, a list of the entries at the left, a
// property grid of the clock page's size with its toolbar, an output list under the
// documents, and two drawn documents in tab groups of their own, the second with the clock
// view's drop-down lists and edit box.
class BareFrame : public wxFrame {
public:
    explicit BareFrame(int entries) : wxFrame(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(1280, 860))
    {
        auto* ribbon = new wxRibbonBar(this, wxID_ANY);
        auto* home = new wxRibbonPage(ribbon, wxID_ANY, "Home");
        for (const char* panel : {"Project manager", "View", "Information", "Style"}) {
            auto* buttons = new wxRibbonButtonBar(new wxRibbonPanel(home, wxID_ANY, panel));
            for (int i = 0; i < 3; ++i)
                buttons->AddButton(wxID_ANY, "Button", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR, wxSize(32, 32)));
        }
        ribbon->Realize();
        CreateStatusBar(2);
        auto* caption = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 40));
        auto* site = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(ribbon, 0, wxEXPAND);
        sizer->Add(caption, 0, wxEXPAND);
        sizer->Add(site, 1, wxEXPAND);
        SetSizer(sizer);
        dock_.SetManagedWindow(site);

        auto* list = new wxListBox(site, wxID_ANY);
        for (int i = 0; i < entries; ++i)
            list->Append(wxString::Format("ENTRY%03d", i));
        auto* properties = new wxPanel(site);
        auto* tools = new wxToolBar(properties, wxID_ANY);
        for (int i = 0; i < 4; ++i)
            tools->AddTool(wxID_ANY, "Tool", wxArtProvider::GetBitmap(wxART_PLUS, wxART_TOOLBAR, wxSize(16, 16)));
        tools->Realize();
        auto* grid = new wxPropertyGridManager(properties, wxID_ANY, wxDefaultPosition, wxSize(340, 400), wxPG_DESCRIPTION);
        for (int g = 0; g < 4; ++g) {
            grid->Append(new wxPropertyCategory(wxString::Format("Group%d", g)));
            for (int i = 0; i < 8; ++i)
                grid->Append(new wxStringProperty(wxString::Format("ITEM%d_%d", g, i), wxPG_LABEL, "8.000"));
        }
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxChoice(properties, wxID_ANY), 0, wxEXPAND);
        column->Add(tools, 0, wxEXPAND);
        column->Add(grid, 1, wxEXPAND);
        properties->SetSizer(column);
        auto* output = new wxListBox(site, wxID_ANY);
        output->Append("Message count is 0");
        auto* documents = new wxAuiNotebook(site, wxID_ANY);
        for (const char* title : {"Package", "Clock Configurator"}) {
            auto* page = new wxScrolledWindow(documents);
            page->SetScrollbars(16, 16, 100, 100);
            page->Bind(wxEVT_PAINT, [page](wxPaintEvent&) {
                wxPaintDC dc(page);
                page->DoPrepareDC(dc);
                for (int i = 0; i < 128; ++i)
                    dc.DrawText(wxString::Format("PA%d/TXD%d", i, i), 10 + (i % 8) * 120, 20 + (i / 8) * 20);
            });
            documents->AddPage(page, title, true);
        }
        auto* clock = static_cast<wxWindow*>(documents->GetPage(1));
        const wxString choices[] = {"OFF", "ON", "1/1", "1/2"};
        for (int i = 0; i < 13; ++i)
            new wxComboBox(clock, wxID_ANY, "", wxPoint(300 + (i % 4) * 150, 100 + (i / 4) * 80), wxDefaultSize, 4, choices,
                           wxCB_READONLY);
        new wxTextCtrl(clock, wxID_ANY, "8.000", wxPoint(120, 480));
        documents->Split(1, wxRIGHT);
        dock_.AddPane(documents, wxAuiPaneInfo().Name("documents").CenterPane());
        dock_.AddPane(list, wxAuiPaneInfo().Name("peripherals").Caption("Peripherals").Left().Layer(2).BestSize(210, 200));
        dock_.AddPane(output, wxAuiPaneInfo().Name("output").Caption("Output").Bottom().Layer(1).BestSize(200, 170));
        dock_.AddPane(properties, wxAuiPaneInfo().Name("properties").Caption("Properties").Left().BestSize(340, 200));
        Layout();
        dock_.Update();
    }
    ~BareFrame() override { dock_.UnInit(); }

private:
    wxAuiManager dock_;
};

// The bare frame made, shown, drawn and idle: what the main window's start-up is held to.
void BareFrameStartup(benchmark::State& state, bool longList)
{
    g_program.reset();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpu = CpuMs();
        auto* frame = new BareFrame(longList ? kLongListEntries : 42);
        frame->Show();
        Settle(frame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.counters["cpu_ms"] = CpuMs() - cpu;
        state.SetIterationTime(ms / 1000.0);
        frame->Destroy();
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (std::chrono::steady_clock::now() < end) {
            wxTheApp->ProcessPendingEvents();
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
                loop->YieldFor(wxEVT_CATEGORY_ALL);
            wxTheApp->ProcessIdle();
        }
    }
}

// The start-up after the start dialog, until the window has opened its package view and is idle.
void Startup(benchmark::State& state, bool longList)
{
    for (auto _ : state) {
        g_program.reset();
        g_program = std::make_unique<Program>(longList);
        g_programIsLong = longList;
        state.SetIterationTime(g_program->startupMs() / 1000.0);
        state.counters["cpu_ms"] = g_program->startupCpuMs();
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
        add("EditChoice", EditProperty);
        add("EditTyped", EditTyped);
        const char* const paneNames[] = {"/properties", "/peripherals", "/documents"};
        for (int pane = 0; pane < 3; ++pane)
            benchmark::RegisterBenchmark(("PointerCrossing" + device + paneNames[pane]).c_str(),
                                         [longList, pane](benchmark::State& st) { PointerCrossing(st, longList, pane); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(3);
        add("Idle", Idle)->Iterations(3);
        add("Startup", Startup)->Iterations(1)->Repetitions(3);
        add("BareFrameStartup", BareFrameStartup)->Iterations(1)->Repetitions(3);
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
    // As the program runs: classic scroll bars (BENCH_OVERLAY_SCROLLBARS=1 measures GTK's
    // overlay bars, as the program had them).
    if (!std::getenv("BENCH_OVERLAY_SCROLLBARS"))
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
