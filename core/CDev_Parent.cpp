// CDev_Parent: construction and the base bodies of the virtual operations that a family
// overrides only when it needs them.
#include "CDev_Parent.h"

#include "AppContext.h"
#include "PeriList.h"

CDev_Parent::CDev_Parent() = default;

CDev_Parent::~CDev_Parent()
{
    // Only objects made outside the registry die; one dying during generation must not leak
    // its open files, nor replace the old ones with half-written files.
    DiscardCodeFiles();
}

void CDev_Parent::ClockDlgToModel(IClockView*) {}
void CDev_Parent::CreateClockControls(IClockView*) {}
void CDev_Parent::ModelToClockDlg(IClockView*) {}
void CDev_Parent::DrawClockTree(IClockView*, IDrawContext*) {}
void CDev_Parent::InitPinCaps(int) {}
bool CDev_Parent::LoadDeviceSettings() { return true; }
bool CDev_Parent::SaveDeviceSettings() { return true; }
bool CDev_Parent::BuildPeriGrid(PropertyGrid*) { return true; }
bool CDev_Parent::OnPeriPropChanged(Property*) { return true; }
bool CDev_Parent::RefreshPeriGrid(PropertyGrid*) { return true; }
bool CDev_Parent::RecalcDerived() { return true; }

bool CDev_Parent::RunChecks()
{
    if (IPeriList* list = GetPeriList())
        list->RefreshPeriList();
    return true;
}

void CDev_Parent::ResetDefaults() {}
void CDev_Parent::BuildPeriList() {}
