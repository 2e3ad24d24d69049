// ClockTq6b50Family: construction, the clock view and Init_GPIO through the shared bodies.
#include "kinds/clock_tq6b50/ClockTq6b50Family.h"

// Joins the shared clock and port functions to one family object. The view overrides pass this
// object on, and the two static steps, which get only the frame, reach the port descriptor through
// HostOf. The port descriptor is held by reference, so it must outlive the object.
ClockTq6b50Family::ClockTq6b50Family(const FamilyDesc& frame, const ClockTq6b50Desc& clock, const PortInitDesc& gpio)
    : FamilyFrame(frame), ClockTq6b50(clock), gpio_(gpio)
{
    hasClockView = true;
}

void ClockTq6b50Family::CreateClockControls(IClockView* view) { CreateClockTq6b50Controls(*this, view); }
void ClockTq6b50Family::ModelToClockDlg(IClockView* view) { ClockTq6b50ToView(*this, view); }
void ClockTq6b50Family::ClockDlgToModel(IClockView* view) { ClockTq6b50FromView(*this, view); }
void ClockTq6b50Family::DrawClockTree(IClockView* view, IDrawContext* dc) { DrawClockTq6b50(*this, view, dc); }

void ClockTq6b50Family::SetClockDouble(int id, double value)
{
    const BlockSpec* blockSpec = SpecOf("Clock");
    // A missing block, spec or kind drops the value silently. The computation does not run here,
    // so the bus frequencies stay as they were.
    if (RegImage* clock = Block("Clock", 0); clock && blockSpec && blockSpec->kind)
        SetFieldDouble(*clock, blockSpec->kind->fields, id, value);
}

std::uint64_t ClockTq6b50Family::AltFuncMap(int port) const { return PortAfsr(*this, gpio_, port); }

void ClockTq6b50Family::InitGpioStep(FamilyFrame& family)
{
    WritePortInit(family, HostOf<ClockTq6b50Family>(family).gpio_);
}

bool ClockTq6b50Family::CheckPinInterruptsStep(FamilyFrame& family)
{
    return CheckPortInterrupts(family, HostOf<ClockTq6b50Family>(family).gpio_);
}
