// Tq6b50Family: construction, the clock view and Init_GPIO through the shared bodies, the
// define list and the shared steps.
#include "tq6b50/Tq6b50Family.h"

#include "frame/KindSteps.h"

namespace {

Tq6b50Family& Self(FamilyFrame& family) { return HostOf<Tq6b50Family>(family); }

}  // namespace

Tq6b50Family::Tq6b50Family(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc)
    : FamilyFrame(frame), ClockTq6b50(desc.clock), desc_(desc)
{
    hasClockView = true;
}

RegImage& Tq6b50Family::ClockBlock() { return *Block("Clock", 0); }
const RegImage& Tq6b50Family::ClockBlock() const { return *Block("Clock", 0); }

void Tq6b50Family::SetClockDouble(double value, int id)
{
    SetFieldDouble(ClockBlock(), SpecOf("Clock")->kind->fields, id, value);
}

void Tq6b50Family::CreateClockControls(IClockView* view) { CreateClockTq6b50Controls(*this, view); }
void Tq6b50Family::ModelToClockDlg(IClockView* view) { ClockTq6b50ToView(*this, view); }
void Tq6b50Family::ClockDlgToModel(IClockView* view) { ClockTq6b50FromView(*this, view); }
void Tq6b50Family::DrawClockTree(IClockView* view, IDrawContext* dc) { DrawClockTq6b50(*this, view, dc); }

std::uint64_t Tq6b50Family::AltFuncMap(int port) const { return PortAfsr(*this, desc_.gpio, port); }


// ---- Steps ---------------------------------------------------------------------------------


void Tq6b50Family::InitGpioStep(FamilyFrame& family) { WritePortInit(family, Self(family).desc_.gpio); }
