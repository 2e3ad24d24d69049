// CDev_TQ6B75x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "CDev_TQ6B75x.h"
#include "SharedOps.h"

CDev_TQ6B75x::CDev_TQ6B75x()
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6B75x::ResetDefaults() {}

void CDev_TQ6B75x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
