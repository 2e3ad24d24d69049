// CDev_TQ6H60x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "tq6b50/CDev_TQ6H60x.h"
#include "frame/PinOps.h"

CDev_TQ6H60x::CDev_TQ6H60x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6H60x::ResetDefaults() {}

void CDev_TQ6H60x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
