// The program's context as the device model sees it.
#include "AppContext.h"

#include <iostream>

#include "OutputList.h"
#include "PeriList.h"

DeviceRegistry g_pDevices;
int g_nDevices = 0;
int g_nCurDevice = -1;

namespace {
// Constant-initialised where the compiler can evaluate the library's strings (not required:
// clang 14 cannot with this libstdc++). The shell's references below are bound to it before
// any code runs either way, since its address is a constant.
FamilyContext programContext{};
}  // namespace

FamilyContext& ProgramContext() { return programContext; }

constinit int& g_nSelPeri = programContext.selectedEntry;
int g_nPeriListDevice = -1;

std::string g_strVprPath;
constinit std::string& g_strVdaPath = programContext.projectFile;
const std::string& g_szVprPath = g_strVprPath;
constinit const std::string& g_szVdaPath = g_strVdaPath;

std::string g_strMakerDir;
std::string g_strProductDir;
std::string g_strWorkspaceDir;

constinit IClockView*& g_pClockView = programContext.clockView;

AppContext& App()
{
    static AppContext context;
    return context;
}

PropertyGrid* GetPropertyGrid() { return App().grid; }
IOutputList* GetOutputList() { return App().output; }
IPeriList* GetPeriList() { return App().periList; }

void InvalidatePackageView()
{
    if (App().invalidatePackageView)
        App().invalidatePackageView();
}

MsgAnswer ShowMessage(const std::string& text, MsgIcon icon, MsgButtons buttons, MsgAnswer defaultAnswer)
{
    if (IMessageBox* box = App().messageBox)
        return buttons == MsgButtons::YesNo ? box->ask(text, icon, defaultAnswer) : box->show(text, icon, buttons);
    std::cerr << "[" << ToString(icon) << "] " << text << '\n';
    return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
}

CDev_Parent* CurrentDevice()
{
    if (g_nCurDevice < 0 || g_nCurDevice >= g_nDevices || g_nCurDevice >= g_pDevices.size())
        return nullptr;
    return g_pDevices[g_nCurDevice];
}
