// CDev_TQ6B70x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "pll/CDev_TQ6B70x.h"
#include "frame/PinOps.h"

CDev_TQ6B70x::CDev_TQ6B70x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6B70x::ResetDefaults() {}

void CDev_TQ6B70x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
