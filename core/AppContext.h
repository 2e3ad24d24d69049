// What the device model reaches of the running program: the main window's panes, message
// boxes, the shell, the open clock view, the device registry and the current project's paths.
// The desktop program and the headless test sessions fill it in; every pointer may be null.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FamilyContext.h"
#include "MessageBox.h"

class CDev_Parent;
class PropertyGrid;
class IOutputList;
class IPeriList;
class IShell;
class IProfile;
class IClockView;

struct AppContext {
    PropertyGrid* grid = nullptr;
    IOutputList* output = nullptr;
    IPeriList* periList = nullptr;
    IMessageBox* messageBox = nullptr;
    IShell* shell = nullptr;
    IProfile* profile = nullptr;
    std::function<void()> invalidatePackageView;
};

AppContext& App();

PropertyGrid* GetPropertyGrid();
IOutputList* GetOutputList();
IPeriList* GetPeriList();
void InvalidatePackageView();
// Shows a message box; without one (no window yet in a tool) the text goes to stderr and the
// answer is Ok, or No for a question. A question's `defaultAnswer` is the one Return gives.
MsgAnswer ShowMessage(const std::string& text, MsgIcon icon = MsgIcon::Stop, MsgButtons buttons = MsgButtons::Ok,
                      MsgAnswer defaultAnswer = MsgAnswer::Yes);

// Program constants shown to the user and written into files.
inline constexpr const char* kProgramVersion = "1.019.10";
inline constexpr int kReleaseYear = 2025;
inline constexpr int kReleaseMonth = 1;
inline constexpr int kReleaseDay = 10;
inline constexpr int kReleaseDate = 20250110;

// The most devices a database is expected to hold; the registry does not depend on it.
inline constexpr int kMaxDevices = 2000;
// Device registry: slots 0 .. g_nDevices-1 hold the scan's devices. It starts empty and grows
// as slots are asked for; a slot never written holds nullptr.
class DeviceRegistry {
public:
    // The slot at `index` (0 or more), made when the registry is shorter.
    CDev_Parent*& operator[](int index)
    {
        if (static_cast<std::size_t>(index) >= slots_.size())
            slots_.resize(static_cast<std::size_t>(index) + 1, nullptr);
        return slots_[static_cast<std::size_t>(index)];
    }
    int size() const { return static_cast<int>(slots_.size()); }
    CDev_Parent** begin() { return slots_.data(); }
    CDev_Parent** end() { return slots_.data() + slots_.size(); }
    // Empty again.
    void clear() { slots_.clear(); }

private:
    std::vector<CDev_Parent*> slots_;
};
extern DeviceRegistry g_pDevices;
extern int g_nDevices;
extern int g_nCurDevice;       // -1 none
extern int& g_nSelPeri;        // selected peripheral-list line (a field of ProgramContext())
extern int g_nPeriListDevice;  // device the peripheral list was last built for, -1 none

// The registry entry at g_nCurDevice, or nullptr when the index is outside the registry.
CDev_Parent* CurrentDevice();

// Current project files. The path is kept whole: a shortened path would save to another file.
extern std::string g_strVprPath;
extern std::string& g_strVdaPath;  // a field of ProgramContext()
extern const std::string& g_szVprPath;
extern const std::string& g_szVdaPath;

// Per-user folders: <Documents>/KIRO, .../Vantrix, .../workspace.
extern std::string g_strMakerDir;
extern std::string g_strProductDir;
extern std::string g_strWorkspaceDir;

// The open clock configurator view, or nullptr (a field of ProgramContext()).
extern IClockView*& g_pClockView;
