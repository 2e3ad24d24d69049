// CDev_TQ8B80x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "register_style/CDev_TQ8B80x.h"
#include "GpioPage.h"
#include "frame/PinOps.h"

CDev_TQ8B80x::CDev_TQ8B80x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

CDev_TQ8B80x::~CDev_TQ8B80x() = default;

void CDev_TQ8B80x::ResetDefaults() {}

void CDev_TQ8B80x::AddPinModeProp(Property* group, const pinStruct& pin)
{
    AddPinModeProp4(group, pin);
}

std::uint32_t CDev_TQ8B80x::BuildPortIntReg(int selector, int port) const
{
    return ::BuildPortIntReg(*this, selector, port);
}
