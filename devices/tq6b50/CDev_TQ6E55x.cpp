// CDev_TQ6E55x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "tq6b50/CDev_TQ6E55x.h"
#include "frame/PinOps.h"

CDev_TQ6E55x::CDev_TQ6E55x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6E55x::ResetDefaults() {}

void CDev_TQ6E55x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
