// CDev_TQ6B65x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "pll/CDev_TQ6B65x.h"
#include "frame/PinOps.h"

CDev_TQ6B65x::CDev_TQ6B65x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6B65x::ResetDefaults() {}

void CDev_TQ6B65x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
