// ShellSequences: the call orders through which the shell drives the current device.
#include "ShellSequences.h"

#include "AppContext.h"
#include "CDev_Parent.h"
#include "ClockView.h"
#include "EditAcceptance.h"
#include "PeriList.h"
#include "ProjectDataFile.h"
#include "ProjectLock.h"
#include "PropertyGrid.h"
#include "TextUtil.h"

namespace {

// The open clock view repainted and set from the recomputed model.
void ShowClockView(CDev_Parent& dev)
{
    if (IClockView* view = g_pClockView) {
        view->invalidate(true);
        dev.ModelToClockDlg(view);
    }
}

// What follows every page build and edit: recompute, the clock view, check, page refresh.
void RecalcAndRefresh(CDev_Parent& dev)
{
    dev.RecalcDerived();
    ShowClockView(dev);
    dev.RunChecks();
    dev.RefreshPeriGrid(GetPropertyGrid());
}

void BuildPage(CDev_Parent& dev)
{
    dev.BuildPeriGrid(GetPropertyGrid());
    RecalcAndRefresh(dev);
}

} // namespace

void ShellSequences::PeripheralSelected()
{
    if (CDev_Parent* dev = CurrentDevice()) {
        GridBatch batch(GetPropertyGrid());
        BuildPage(*dev);
    }
    // Pin colours follow the selected line even without a device.
    InvalidatePackageView();
}

void ShellSequences::PropertyEdited(Property* property)
{
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    GridBatch batch(GetPropertyGrid());
    dev->OnPeriPropChanged(property);
    RecalcAndRefresh(*dev);
}

bool ShellSequences::ClockViewChanged(IClockView* view)
{
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return false;
    GridBatch batch(GetPropertyGrid());
    dev->ClockDlgToModel(view);
    BuildPage(*dev);
    return true;
}

bool ShellSequences::EditProperty(const std::string& group, const std::string& item, const std::string& value)
{
    PropertyGrid* grid = GetPropertyGrid();
    if (!grid)
        return false;
    return EditProperty(group.empty() ? grid->findItem(item) : grid->findItem(group, item), value);
}

bool ShellSequences::EditProperty(Property* prop, const std::string& value)
{
    if (!prop || prop->kind() == PropertyKind::Group)
        return false;
    if (prop->kind() == PropertyKind::Choice && !prop->editable()) {
        bool offered = false;
        for (const std::string& option : prop->options())
            offered = offered || option == value;
        if (!offered)
            return false;
    }
    // A value the item cannot take is refused with a word; the item keeps its value.
    if (const std::string refusal = EditRefusal(*prop, value); !refusal.empty()) {
        ShowMessage(refusal, MsgIcon::Exclamation);
        return true;
    }
    prop->setValueText(value);
    PropertyEdited(prop);
    return true;
}

void ShellSequences::EntryToggled(int index)
{
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    GridBatch batch(GetPropertyGrid());
    dev->TogglePeri(index);
    dev->RunChecks();
    if (IPeriList* list = GetPeriList())
        list->RefreshPeriList();
}

void ShellSequences::PinFunctionChosen()
{
    InvalidatePackageView();
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    GridBatch batch(GetPropertyGrid());
    for (char port = 'A'; port <= 'P'; ++port) {
        if (g_nSelPeri >= 0 && dev->FindPeri(Sprintf("GPIO-%c", port)) == g_nSelPeri) {
            dev->RefreshPinGrid(GetPropertyGrid());
            break;
        }
    }
    dev->RunChecks();
}

void ShellSequences::ReadProjectData()
{
    CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return;
    dev->BuildPeriList();
    // A damaged data file is told, and kept as it was, before anything can save over it.
    if (dev->LoadDeviceSettings())
        CheckLoadedProjectData(*dev, g_strVdaPath);
    // The peripheral list shows the device as read.
    g_nPeriListDevice = -1;
    // The settings are this session's once the user has read what the read told: a session
    // that ends at one of those messages saves nothing.
    const auto held = [dataFile = g_strVdaPath, device = g_nCurDevice] { NoteProjectSettingsHeld(dataFile, device); };
    if (IMessageBox* box = App().messageBox)
        box->afterAnswered(held);
    else
        held();
}

void ShellSequences::StartupRefresh(const std::function<void()>& updateCaption)
{
    if (updateCaption)
        updateCaption();
    GridBatch batch(GetPropertyGrid());
    ReadProjectData();
    IPeriList* list = GetPeriList();
    if (list)
        list->RefreshPeriList();
    if (CDev_Parent* dev = CurrentDevice())
        BuildPage(*dev);
    if (list)
        list->RefreshPeriList();
}

std::string ShellSequences::CaptionText()
{
    const CDev_Parent* dev = CurrentDevice();
    if (!dev)
        return "No device information !";
    const std::size_t slash = g_strVprPath.find_last_of('/');
    const std::string file = slash == std::string::npos ? g_strVprPath : g_strVprPath.substr(slash + 1);
    return Sprintf("%s Series: %s    %d-%s", dev->family, dev->partName, dev->pinCount, dev->packageType) +
           Sprintf("     <Project File: \"%s\">", file) + (CurrentProjectOwnership().readOnly ? " (read-only)" : "");
}

bool ShellSequences::SaveCurrentProject()
{
    CDev_Parent* dev = CurrentDevice();
    // A project another program owns is never written from here.
    return dev && !CurrentProjectOwnership().readOnly && dev->SaveDeviceSettings();
}
