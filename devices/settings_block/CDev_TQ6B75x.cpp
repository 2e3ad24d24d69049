// CDev_TQ6B75x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "settings_block/CDev_TQ6B75x.h"
#include "frame/PinOps.h"

CDev_TQ6B75x::CDev_TQ6B75x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6B75x::ResetDefaults() {}

void CDev_TQ6B75x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
