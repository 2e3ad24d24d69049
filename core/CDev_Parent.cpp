// CDev_Parent: construction and the base bodies of the virtual operations.
// (stub: to be written)
#include "CDev_Parent.h"

CDev_Parent::CDev_Parent() = default;
CDev_Parent::~CDev_Parent() = default;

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
bool CDev_Parent::RunChecks() { return true; }
void CDev_Parent::ResetDefaults() {}
void CDev_Parent::BuildPeriList() {}
