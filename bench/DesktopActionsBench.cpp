// The desktop program's response to the user's actions: selecting a peripheral line, ticking
// an entry's box and committing a property (a choice and a typed value), each driven through
// the program's own widgets and timed until the window has handled every event and repainted;
// the program's CPU while the pointer crosses its panes and while it idles; and the time from
// the start button to the main window drawn and idle, beside a bare wx frame of the same panes.
// Run under an X server (xvfb-run); two devices: the largest of the sample database (TQ4D201,
// 128 pins) and the same device with a peripheral list of 500 entries.
// EditAsUser: a grid edit made as the user makes it, through the X server (a click on the
// peripheral line, a click on the item's value, keys typed, Return), on the clock page and
// the UART0 page of five families, with the program's CPU for each step. SelectAsUser and
// TickAsUser: a click on a line's text and on a line's box, through the X server, on five
// families, beside the same clicks on a stock wx check list and check box. FirstSelectAsUser:
// the first click on a line's text after the main window opened, each in a fresh program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <typeinfo>
#include <vector>

#include <ctime>
#include <cxxabi.h>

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
#include <wx/checkbox.h>
#include <wx/checklst.h>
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
#include <wx/uiaction.h>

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
#include "HeldProject.h"
#include "OutputList.h"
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

// When the start button was pressed last, and the program's CPU time then.
std::chrono::steady_clock::time_point& StartPressed()
{
    static std::chrono::steady_clock::time_point at;
    return at;
}

double& CpuAtStartPressed()
{
    static double at = 0;
    return at;
}

// Whether the package view, and the clock view where the device has one, have been painted
// since the filter was made: the main window is drawn.
class ViewPaints : public wxEventFilter {
public:
    ViewPaints() { wxEvtHandler::AddFilter(this); }
    ~ViewPaints() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            package_ = package_ || wxDynamicCast(event.GetEventObject(), PackageViewWindow);
            clock_ = clock_ || wxDynamicCast(event.GetEventObject(), ClockViewWindow);
        }
        return Event_Skip;
    }
    bool drawn() const
    {
        const CDev_Parent* dev = CurrentDevice();
        return package_ && (clock_ || !dev || !dev->hasClockView);
    }

private:
    bool package_ = false;
    bool clock_ = false;
};

// A device of the sample database as the start dialog lists it.
struct DeviceChoice {
    const char* series;
    const char* part;
    const char* package;  // as the package list shows it: "128 LQFP"
};

constexpr DeviceChoice kTQ4D201{"TQ4D20x", "TQ4D201", "128 LQFP"};

// Answers the start dialog with a new project for `device` once it is open.
void AnswerStartDialog(DeviceChoice device)
{
    wxTheApp->CallAfter([device] {
        CSW_startDlg* dialog = CSW_startDlg::Current();
        if (!dialog || !dialog->IsModal()) {
            AnswerStartDialog(device);
            return;
        }
        dialog->newRadio()->SetValue(true);
        Click(dialog->newRadio(), wxEVT_RADIOBUTTON);
        Pick(dialog->seriesList(), device.series);
        Pick(dialog->deviceList(), device.part);
        Pick(dialog->packageList(), device.package);
        dialog->nameBox()->SetValue("bench");
        StartPressed() = std::chrono::steady_clock::now();
        CpuAtStartPressed() = CpuMs();
        Click(dialog->startButton(), wxEVT_BUTTON);
    });
}

// One running desktop program on a fresh documents folder.
class Program {
public:
    explicit Program(bool longList) : Program(kTQ4D201, longList) {}

    // `untilDrawn`: start-up ends once the document views have also been painted.
    Program(DeviceChoice device, bool longList, bool untilDrawn = false)
    {
        ViewPaints paints;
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
        if (longList) {
            device.part = "TQ4D209";
            AddLongListDevice(device.part);
        }
        AnswerStartDialog(device);
        const double cpu = CpuMs();
        if (!desktop_->Start() || !desktop_->frame())
            std::abort();
        frame_ = desktop_->frame();
        // The window shows with its views open: start-up ends once it is drawn and idle.
        while (frame_->documents()->GetPageCount() == 0 || (untilDrawn && !paints.drawn()))
            Settle(frame_);
        Settle(frame_);
        startupMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - StartPressed()).count();
        startupCpuMs_ = CpuMs() - cpu;
        clickCpuMs_ = CpuMs() - CpuAtStartPressed();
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
    // The program's CPU from the start button's click to the end of start-up.
    double clickCpuMs() const { return clickCpuMs_; }

    int Line(const std::string& name)
    {
        const CDev_Parent* dev = CurrentDevice();
        return dev ? dev->FindPeri(name) : -1;
    }

    // The line of the first UART, or of the first USART on a part without one (TQ6B754).
    int SerialLine()
    {
        const int uart = Line("UART0");
        return uart >= 0 ? uart : Line("USART10");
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

    // A line the list shows whole stays where it is; another one is scrolled into view.
    void ShowLine(int line)
    {
        if (!wxRect(list().GetClientSize()).Contains(list().GetItemRect(static_cast<size_t>(line))))
            list().ScrollToRow(static_cast<size_t>(line));
    }

    // A click on the text of a line through the X server, as the user's mouse makes it.
    void ClickLineAsUser(wxUIActionSimulator& sim, int line)
    {
        ShowLine(line);
        const wxRect box = list().checkBoxRect(line);
        sim.MouseMove(list().ClientToScreen(wxPoint(box.GetRight() + 30, box.y + box.height / 2)));
        sim.MouseClick();
    }

    // A click on the box of a line through the X server.
    void ClickBoxAsUser(wxUIActionSimulator& sim, int line)
    {
        ShowLine(line);
        const wxRect box = list().checkBoxRect(line);
        sim.MouseMove(list().ClientToScreen(wxPoint(box.x + box.width / 2, box.y + box.height / 2)));
        sim.MouseClick();
    }

    // A point of the value cell of an item of the grid, on the screen; the item is scrolled
    // into view first.
    wxPoint ValuePointOnScreen(const Property& prop)
    {
        wxPropertyGrid& grid = *frame_->propertiesPane()->manager()->GetGrid();
        wxPGProperty* item = frame_->propertiesPane()->adapter()->widgetItem(&prop);
        if (!item)
            std::abort();
        grid.EnsureVisible(item);
        const wxRect row = grid.GetPropertyRect(item, item);
        const wxPoint cell = grid.CalcScrolledPosition(wxPoint(grid.GetSplitterPosition() + 24, row.y + row.height / 2));
        return grid.ClientToScreen(cell);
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
    double clickCpuMs_ = 0;
};

// The program of the benchmark running now; a benchmark of another device replaces it.
std::unique_ptr<Program> g_program;
std::string g_programDevice;

Program& Use(DeviceChoice device, bool longList = false)
{
    const std::string key = std::string(device.part) + (longList ? "/long" : "");
    if (!g_program || g_programDevice != key) {
        g_program.reset();
        g_program = std::make_unique<Program>(device, longList);
        g_programDevice = key;
    }
    return *g_program;
}

// The program of `device` on a project whose every value is held (HeldProject.h), made through
// the model before any figure is taken; its Output pane shows what the last check run told.
Program& UseHeld(DeviceChoice device)
{
    const std::string key = std::string(device.part) + "/held";
    if (!g_program || g_programDevice != key) {
        g_program.reset();
        g_program = std::make_unique<Program>(device, false);
        g_programDevice = key;
        CDev_Parent* dev = CurrentDevice();
        PropertyGrid grid;
        const auto run = [](auto&& step) { step(); };
        held::HoldEveryValue(*dev, grid, run, run, [] {});
        g_nSelPeri = 0;
        SettleFor(&g_program->frame(), 200);
    }
    return *g_program;
}

Program& Use(bool longList)
{
    return Use(kTQ4D201, longList);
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
    const int lines[] = {p.Line("Clock"), p.Line("GPIO-A"), p.SerialLine()};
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

// An edit of a grid item made as the user makes it, with the mouse and the keyboard.
struct UserEdit {
    DeviceChoice device;
    const char* entry;  // the peripheral-list line of the page
    const char* group;
    const char* item;
    // Typed in turn; a choice (both null) is stepped with the arrow keys, down then up.
    std::array<const char*, 2> typed;
};

constexpr DeviceChoice kTQ6B502{"TQ6B50x", "TQ6B502", "80 LQFP"};
constexpr DeviceChoice kTQ6B704{"TQ6B70x", "TQ6B704", "80 LQFP"};
constexpr DeviceChoice kTQ6N605{"TQ6N60x", "TQ6N605", "80 LQFP"};
constexpr DeviceChoice kTZ73D6136{"TZ73Dx136", "TZ73D6136", "80 LQFP"};
constexpr DeviceChoice kTQ8D406{"TQ8D40x", "TQ8D406", "64 LQFP"};

// A typed number and a choice on the clock page and on the UART0 page of five family groups.
const UserEdit kUserEdits[] = {
    {kTQ4D201, "Clock", "Clock source control", "XTAL(MHz)", {"12", "8"}},
    {kTQ4D201, "Clock", "Clock source control", "HCLKDIV", {}},
    {kTQ4D201, "UART0", "Baudrate reg.", "Baudrate(BPS)", {"19200", "9600"}},
    {kTQ4D201, "UART0", "Line Control reg.", "Parity", {}},
    {kTQ6B502, "Clock", "External Oscillator", "XTAL(MHz)", {"12", "8"}},
    {kTQ6B502, "Clock", "External Oscillator", "HCLKDIV", {}},
    {kTQ6B502, "UART0", "Baudrate, Time", "Baudrate", {"19200", "9600"}},
    {kTQ6B502, "UART0", "Line control reg.", "Parity", {}},
    {kTQ6B704, "Clock", "Clock source", "XIN (MHz)", {"12", "8"}},
    {kTQ6B704, "Clock", "Clock Output", "CLKO Divider", {}},
    {kTQ6B704, "UART0", "Baudrate, Time", "Baudrate", {"19200", "9600"}},
    {kTQ6B704, "UART0", "Line control reg.", "Parity", {}},
    {kTQ6N605, "Clock", "External Oscillator", "XTAL(MHz)", {"12", "8"}},
    {kTQ6N605, "Clock", "External Oscillator", "HCLKDIV", {}},
    {kTQ6N605, "UART0", "Baudrate, Time", "Baudrate", {"19200", "9600"}},
    {kTQ6N605, "UART0", "Line control reg.", "Parity", {}},
    {kTZ73D6136, "Clock", "Trace clock (MCCR1)", "Clock divisor", {"8", "4"}},
    {kTZ73D6136, "Clock", "Trace clock (MCCR1)", "Clock input", {}},
    {kTZ73D6136, "UART0", "Baudrate, Time", "Baudrate", {"19200", "9600"}},
    {kTZ73D6136, "UART0", "Line control reg.", "Parity", {}},
};

// How long the program is left alone after each step: longer than any animation GTK runs
// after it, so that the step's CPU holds all its painting.
constexpr int kStepRestMs = 300;

// With BENCH_COUNT_EVENTS set: the paint and size events of each step, by the class of the
// window they reach, printed after the step.
class EventCounter : public wxEventFilter {
public:
    EventCounter() { wxEvtHandler::AddFilter(this); }
    ~EventCounter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_PAINT && type != wxEVT_SIZE)
            return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        int failed = 0;
        char* demangled = window ? abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &failed) : nullptr;
        const std::string name = demangled && !failed ? demangled : "?";
        std::free(demangled);
        ++counts_[(type == wxEVT_PAINT ? "paint " : "size ") + name];
        return Event_Skip;
    }
    void Print(const char* step)
    {
        std::printf("%s:", step);
        for (const auto& [what, count] : counts_)
            std::printf(" %s=%d", what.c_str(), count);
        std::printf("\n");
        counts_.clear();
    }

private:
    std::map<std::string, int> counts_;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Max(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The program's CPU for one step: the synthesized input, then the rest in the program's own
// event loop, in which the X server's events reach it and it paints.
double StepCpu(wxWindow& frame, const std::function<void()>& input, const char* step = "")
{
    static const bool count = std::getenv("BENCH_COUNT_EVENTS") != nullptr;
    std::unique_ptr<EventCounter> counter;
    if (count)
        counter = std::make_unique<EventCounter>();
    const double cpu = CpuMs();
    input();
    WaitFor(&frame, kStepRestMs);
    const double used = CpuMs() - cpu;
    if (counter)
        counter->Print(step);
    return used;
}

// The select, the click into the value's editor, the typing and the Return of a grid edit,
// each through the X server as the user's mouse and keys; the program's CPU per step.
void EditAsUser(benchmark::State& state, const UserEdit& edit)
{
    Program& p = Use(edit.device);
    CMainFrame& frame = p.frame();
    frame.Raise();
    WaitFor(&frame, kStepRestMs);
    const bool choice = edit.typed[0] == nullptr;
    const int target = p.Line(edit.entry);
    // Another page is shown before each select, so that every select builds its page.
    const int away = p.Line(std::string(edit.entry) == "Clock" ? "GPIO-A" : "Clock");
    if (target < 0 || away < 0) {
        state.SkipWithError("no such peripheral-list entry");
        return;
    }
    std::vector<double> rest, select, click, typing, commit, whole;
    int i = 0;
    wxUIActionSimulator sim;
    for (auto _ : state) {
        p.ClickLineAsUser(sim, away);
        WaitFor(&frame, kStepRestMs);
        // A line the pane does not show is scrolled into view first, as the user does it.
        p.ShowLine(target);
        WaitFor(&frame, kStepRestMs);
        // The floor of a step: the rest alone.
        rest.push_back(StepCpu(frame, [] {}));
        select.push_back(StepCpu(frame, [&] { p.ClickLineAsUser(sim, target); }, "select"));
        Property* prop = frame.GetPropertyGrid()->findItem(edit.group, edit.item);
        if (g_nSelPeri != target || !prop) {
            state.SkipWithError("the page or its item is not shown");
            return;
        }
        const std::string before = prop->valueText();
        const wxPoint value = p.ValuePointOnScreen(*prop);
        WaitFor(&frame, kStepRestMs);
        click.push_back(StepCpu(frame, [&] {
            sim.MouseMove(value);
            sim.MouseClick();
        }, "click"));
        typing.push_back(StepCpu(frame, [&] {
            if (choice) {
                sim.Char(i % 2 ? WXK_UP : WXK_DOWN);
            } else {
                sim.Char('a', wxMOD_CONTROL);
                sim.Text(edit.typed[static_cast<std::size_t>(i % 2)]);
            }
        }, "typing"));
        commit.push_back(StepCpu(frame, [&] { sim.Char(WXK_RETURN); }, "return"));
        whole.push_back(click.back() + typing.back() + commit.back());
        prop = frame.GetPropertyGrid()->findItem(edit.group, edit.item);
        if (!prop || prop->valueText() == before) {
            state.SkipWithError(("the edit did not change " + std::string(edit.item)).c_str());
            return;
        }
        state.SetIterationTime((select.back() + whole.back()) / 1000.0);
        ++i;
    }
    const std::pair<const char*, const std::vector<double>*> steps[] = {
        {"rest", &rest}, {"select", &select}, {"click", &click}, {"typing", &typing}, {"return", &commit}, {"edit", &whole}};
    for (const auto& [name, values] : steps) {
        state.counters[std::string(name) + "_ms"] = Median(*values);
        state.counters[std::string(name) + "_max"] = Max(*values);
    }
}

// The devices whose selects and ticks are measured as the user makes them.
const DeviceChoice kUserClickDevices[] = {kTQ8D406, kTQ6B502, kTQ6B704, kTQ6N605, kTZ73D6136};
// Their first selects, and the TQ4D251's (its first port page the slowest of them).
constexpr DeviceChoice kTQ4D251{"TQ4D25x", "TQ4D251", "128 LQFP"};
const DeviceChoice kFirstSelectDevices[] = {kTQ8D406, kTQ6B502, kTQ6B704, kTQ6N605, kTZ73D6136, kTQ4D251};
// The same clicks on a project whose every value is held: the devices whose check runs cost
// most (TQ8B807 the most held lines, TQ6B754 the slowest first action, TQ4D251 the most
// entries asking of one clock).
constexpr DeviceChoice kTQ8B807{"TQ8B80x", "TQ8B807", "100 LQFP"};
constexpr DeviceChoice kTQ6B754{"TQ6B75x", "TQ6B754", "64 LQFP"};
const DeviceChoice kHeldDevices[] = {kTQ8B807, kTQ6B754, kTQ4D251, kTZ73D6136, kTQ6B704};

// The median and the slowest of a run's steps, and the rest alone (the floor of a step).
void ReportSteps(benchmark::State& state, const std::vector<double>& steps, const std::vector<double>& rest)
{
    state.counters["cpu_ms"] = Median(steps);
    state.counters["cpu_max"] = Max(steps);
    state.counters["rest_ms"] = Median(rest);
}

// Clicks on the text of the clock line, the port A line and the UART0 line in turn, through the
// X server: page build, recompute, checks, page refresh, the list and the package view
// repainted; the program's CPU over each click and the rest after it.
// The Output pane's lines that tell a held value: what a held project's check runs judge.
int HeldLinesShown()
{
    int held = 0;
    if (const IOutputList* output = App().output)
        for (int i = 0; i < output->count(); ++i)
            held += output->line(i).find(" is held to ") != std::string::npos;
    return held;
}

void SelectAsUser(benchmark::State& state, DeviceChoice device, bool held = false)
{
    Program& p = held ? UseHeld(device) : Use(device);
    CMainFrame& frame = p.frame();
    frame.Raise();
    WaitFor(&frame, kStepRestMs);
    const int lines[] = {p.Line("Clock"), p.Line("GPIO-A"), p.SerialLine()};
    if (std::find(std::begin(lines), std::end(lines), -1) != std::end(lines)) {
        state.SkipWithError("no such peripheral-list entry");
        return;
    }
    wxUIActionSimulator sim;
    // The first page of the turn shown before the timing starts.
    p.ClickLineAsUser(sim, lines[2]);
    WaitFor(&frame, kStepRestMs);
    std::vector<double> steps, rest;
    int i = 0;
    for (auto _ : state) {
        const int line = lines[i++ % 3];
        // A line the pane does not show is scrolled into view first, as the user does it.
        p.ShowLine(line);
        WaitFor(&frame, kStepRestMs);
        rest.push_back(StepCpu(frame, [] {}));
        steps.push_back(StepCpu(frame, [&] { p.ClickLineAsUser(sim, line); }, "select"));
        if (g_nSelPeri != line) {
            state.SkipWithError("the click did not select the line");
            return;
        }
        state.SetIterationTime(steps.back() / 1000.0);
    }
    ReportSteps(state, steps, rest);
    if (held)
        state.counters["held_lines"] = HeldLinesShown();
}

// Clicks on UART0's box, on and off in turn (its line selected beforehand), through the X
// server: toggle, checks, the list refreshed.
void TickAsUser(benchmark::State& state, DeviceChoice device, bool held = false)
{
    Program& p = held ? UseHeld(device) : Use(device);
    CMainFrame& frame = p.frame();
    frame.Raise();
    WaitFor(&frame, kStepRestMs);
    const int uart = p.SerialLine();
    if (uart < 0) {
        state.SkipWithError("no such peripheral-list entry");
        return;
    }
    wxUIActionSimulator sim;
    p.ShowLine(uart);
    WaitFor(&frame, kStepRestMs);
    p.ClickLineAsUser(sim, uart);
    WaitFor(&frame, kStepRestMs);
    std::vector<double> steps, rest;
    for (auto _ : state) {
        rest.push_back(StepCpu(frame, [] {}));
        const bool was = CurrentDevice()->peris[static_cast<std::size_t>(uart)].enabled;
        steps.push_back(StepCpu(frame, [&] { p.ClickBoxAsUser(sim, uart); }, "tick"));
        if (CurrentDevice()->peris[static_cast<std::size_t>(uart)].enabled == was) {
            state.SkipWithError("the click did not toggle the entry");
            return;
        }
        state.SetIterationTime(steps.back() / 1000.0);
    }
    ReportSteps(state, steps, rest);
    if (held)
        state.counters["held_lines"] = HeldLinesShown();
}

// The lines that a program started for one measure prints; false when it could not be started.
bool ChildLines(const std::string& command, std::vector<std::string>& lines)
{
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return false;
    char text[512];
    while (std::fgets(text, sizeof text, child))
        lines.emplace_back(text);
    pclose(child);
    return true;
}

// The first select after the main window opened, as the user makes it: each sample a fresh
// program (this benchmark started again as a process of its own, so that nothing the process
// measured or made for an earlier program is at hand), the window shown and idle, then one
// click through the X server on the text of a line. The lines the user starts with in turn:
// the clock, port A and UART0.
const char* const kFirstSelectLines[] = {"Clock", "GPIO-A", "UART0"};
constexpr const char* kFirstSelectFlag = "--first-select=";

// The first select itself, in the program started for it: prints "first_select CPU REST" (the
// program's CPU over the click and its rest, and over the rest alone) or "error WHAT".
int FirstSelectInThisProcess(DeviceChoice device, const std::string& entry)
{
    Program p(device, false);
    CMainFrame& frame = p.frame();
    frame.Raise();
    WaitFor(&frame, 500);
    const int line = p.Line(entry);
    if (line < 0) {
        std::printf("error no such peripheral-list entry\n");
        return 1;
    }
    wxUIActionSimulator sim;
    p.ShowLine(line);
    WaitFor(&frame, kStepRestMs);
    const double rest = StepCpu(frame, [] {});
    const double select = StepCpu(frame, [&] { p.ClickLineAsUser(sim, line); }, "first select");
    if (g_nSelPeri != line) {
        std::printf("error the click did not select the line\n");
        return 1;
    }
    std::printf("first_select %.3f %.3f\n", select, rest);
    return 0;
}

void FirstSelectAsUser(benchmark::State& state, DeviceChoice device)
{
    g_program.reset();
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        state.SkipWithError("the benchmark's own program is not found");
        return;
    }
    std::vector<double> steps, rest;
    std::map<std::string, std::vector<double>> byLine;
    int i = 0;
    int restarted = 0;
    for (auto _ : state) {
        const char* entry = kFirstSelectLines[i++ % std::size(kFirstSelectLines)];
        // Now and then the scripted start dialog misses its answer and the program waits for
        // the user: a program that has not measured within a minute is ended and started again.
        const std::string command = "timeout 60 '" + std::string(self) + "' '" + kFirstSelectFlag + device.series +
                                    "," + device.part + "," + device.package + "," + entry + "'";
        std::string error;
        bool measured = false;
        for (int attempt = 0; attempt < 3 && !measured; ++attempt) {
            restarted += attempt > 0 ? 1 : 0;
            std::vector<std::string> lines;
            if (!ChildLines(command, lines)) {
                state.SkipWithError("the program could not be started");
                return;
            }
            for (const std::string& text : lines) {
                double select = 0;
                double alone = 0;
                if (std::sscanf(text.c_str(), "first_select %lf %lf", &select, &alone) == 2) {
                    steps.push_back(select);
                    rest.push_back(alone);
                    byLine[entry].push_back(select);
                    measured = true;
                } else if (text.rfind("error ", 0) == 0) {
                    error = text.substr(6);
                }
            }
        }
        if (!measured) {
            state.SkipWithError(("the first select was not measured: " + error).c_str());
            return;
        }
        state.SetIterationTime(steps.back() / 1000.0);
    }
    state.counters["restarted"] = restarted;
    ReportSteps(state, steps, rest);
    for (const auto& [entry, values] : byLine)
        state.counters[entry + "_max"] = Max(values);
}

// The start-up as the user meets it, each sample a fresh program (this benchmark started again
// as a process of its own, so that no text the process measured and no font it made for an
// earlier program is at hand): from the start dialog's button to the main window idle with
// its document views painted.
constexpr const char* kStartupFlag = "--startup=";
const DeviceChoice kStartupDevices[] = {kTQ4D201, kTQ6B502, {"TQ6B40x", "TQ6B402", "64 LQFP"},
                                        {"TZ73Dx072", "TZ73D2072", "48 LQFP"}};

// The start-up itself, in the program started for it: prints "startup WALL CPU" in
// milliseconds (the program's CPU from the click on).
int StartupInThisProcess(DeviceChoice device)
{
    Program p(device, false, true);
    std::printf("startup %.3f %.3f\n", p.startupMs(), p.clickCpuMs());
    return 0;
}

void FreshStartup(benchmark::State& state, DeviceChoice device)
{
    g_program.reset();
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        state.SkipWithError("the benchmark's own program is not found");
        return;
    }
    const std::string command = "timeout 60 '" + std::string(self) + "' '" + kStartupFlag + device.series + "," +
                                device.part + "," + device.package + "'";
    std::vector<double> wall, cpu;
    int restarted = 0;
    for (auto _ : state) {
        // A program whose scripted start dialog missed its answer is ended and started again.
        bool measured = false;
        for (int attempt = 0; attempt < 3 && !measured; ++attempt) {
            restarted += attempt > 0 ? 1 : 0;
            std::vector<std::string> lines;
            if (!ChildLines(command, lines)) {
                state.SkipWithError("the program could not be started");
                return;
            }
            for (const std::string& text : lines) {
                double ms = 0;
                double used = 0;
                if (std::sscanf(text.c_str(), "startup %lf %lf", &ms, &used) == 2) {
                    wall.push_back(ms);
                    cpu.push_back(used);
                    measured = true;
                }
            }
        }
        if (!measured) {
            state.SkipWithError("the start-up was not measured");
            return;
        }
        state.SetIterationTime(wall.back() / 1000.0);
    }
    state.counters["restarted"] = restarted;
    state.counters["wall_ms"] = Median(wall);
    state.counters["wall_max"] = Max(wall);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["cpu_max"] = Max(cpu);
}

// The floor of a select and a tick: a stock wx check list of a device's length and a stock
// check box in a frame of their own, clicked through the X server as above.
class StockFrame : public wxFrame {
public:
    StockFrame() : wxFrame(nullptr, wxID_ANY, "stock", wxDefaultPosition, wxSize(420, 860))
    {
        wxArrayString entries;
        for (int i = 0; i < 42; ++i)
            entries.Add(wxString::Format("ENTRY%02d", i));
        list = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, entries);
        box = new wxCheckBox(this, wxID_ANY, "UART0");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(box, 0, wxALL, 4);
        sizer->Add(list, 1, wxEXPAND);
        SetSizer(sizer);
        Layout();
    }

    wxCheckListBox* list;
    wxCheckBox* box;
};

void StockClicks(benchmark::State& state, bool tick)
{
    g_program.reset();
    auto* frame = new StockFrame;
    frame->Show();
    frame->Raise();
    WaitFor(frame, 500);
    wxUIActionSimulator sim;
    // The text of lines 1, 7 and 20 in turn, found by the list's own hit test.
    const auto lineOnScreen = [&](int line) {
        int top = -1;
        int bottom = -1;
        for (int y = 0; y < frame->list->GetClientSize().y; ++y) {
            if (frame->list->HitTest(wxPoint(60, y)) == line) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
        return frame->list->ClientToScreen(wxPoint(80, (top + bottom) / 2));
    };
    const wxPoint lines[] = {lineOnScreen(1), lineOnScreen(7), lineOnScreen(20)};
    const wxRect box = frame->box->GetScreenRect();
    std::vector<double> steps, rest;
    int i = 0;
    for (auto _ : state) {
        rest.push_back(StepCpu(*frame, [] {}));
        const bool was = frame->box->GetValue();
        steps.push_back(StepCpu(*frame, [&] {
            sim.MouseMove(tick ? wxPoint(box.x + 10, box.y + box.height / 2) : lines[i % 3]);
            sim.MouseClick();
        }));
        const int wanted[] = {1, 7, 20};
        if (tick ? frame->box->GetValue() == was : frame->list->GetSelection() != wanted[i % 3]) {
            state.SkipWithError("the click did not reach the control");
            break;
        }
        ++i;
        state.SetIterationTime(steps.back() / 1000.0);
    }
    ReportSteps(state, steps, rest);
    frame->Destroy();
    WaitFor(nullptr, 100);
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
        g_programDevice = std::string(kTQ4D201.part) + (longList ? "/long" : "");
        state.SetIterationTime(g_program->startupMs() / 1000.0);
        state.counters["cpu_ms"] = g_program->startupCpuMs();
    }
}

void Register()
{
    for (const UserEdit& edit : kUserEdits) {
        const std::string name = std::string("EditAsUser/") + edit.device.part + "/" + edit.entry + "/" +
                                 (edit.typed[0] ? "typed" : "choice");
        benchmark::RegisterBenchmark(name.c_str(), [&edit](benchmark::State& st) { EditAsUser(st, edit); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
    }
    for (const DeviceChoice& device : kUserClickDevices) {
        benchmark::RegisterBenchmark((std::string("SelectAsUser/") + device.part).c_str(),
                                     [&device](benchmark::State& st) { SelectAsUser(st, device); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
        benchmark::RegisterBenchmark((std::string("TickAsUser/") + device.part).c_str(),
                                     [&device](benchmark::State& st) { TickAsUser(st, device); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    for (const DeviceChoice& device : kHeldDevices) {
        benchmark::RegisterBenchmark((std::string("HeldSelectAsUser/") + device.part).c_str(),
                                     [&device](benchmark::State& st) { SelectAsUser(st, device, true); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
        benchmark::RegisterBenchmark((std::string("HeldTickAsUser/") + device.part).c_str(),
                                     [&device](benchmark::State& st) { TickAsUser(st, device, true); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    for (const DeviceChoice& device : kFirstSelectDevices)
        benchmark::RegisterBenchmark((std::string("FirstSelectAsUser/") + device.part).c_str(),
                                     [&device](benchmark::State& st) { FirstSelectAsUser(st, device); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
    for (const DeviceChoice& device : kStartupDevices)
        benchmark::RegisterBenchmark((std::string("FreshStartup/") + device.part).c_str(),
                                     [&device](benchmark::State& st) { FreshStartup(st, device); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(9);
    for (const bool tick : {false, true})
        benchmark::RegisterBenchmark(tick ? "StockCheckBox/tick" : "StockCheckList/select",
                                     [tick](benchmark::State& st) { StockClicks(st, tick); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(15);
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
    // A program started for one first select, "--first-select=SERIES,PART,PACKAGE,ENTRY", or
    // for one start-up, "--startup=SERIES,PART,PACKAGE".
    const bool firstSelect = argc == 2 && std::string(argv[1]).rfind(kFirstSelectFlag, 0) == 0;
    const bool startup = argc == 2 && std::string(argv[1]).rfind(kStartupFlag, 0) == 0;
    if (firstSelect || startup) {
        std::vector<std::string> words(1);
        for (const char c : std::string(argv[1] + std::strlen(firstSelect ? kFirstSelectFlag : kStartupFlag))) {
            if (c == ',')
                words.emplace_back();
            else
                words.back() += c;
        }
        if (words.size() != (firstSelect ? 4u : 3u))
            return 2;
        int child = 1;
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return 1;
        std::setlocale(LC_NUMERIC, "C");
        {
            wxEventLoop loop;
            wxEventLoopActivator active(&loop);
            const DeviceChoice device{words[0].c_str(), words[1].c_str(), words[2].c_str()};
            child = firstSelect ? FirstSelectInThisProcess(device, words[3]) : StartupInThisProcess(device);
        }
        wxEntryCleanup();
        return child;
    }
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
