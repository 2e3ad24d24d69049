// CDev_TQ6N60x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "settings_block/CDev_TQ6N60x.h"
#include "frame/PinOps.h"

CDev_TQ6N60x::CDev_TQ6N60x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6N60x::ResetDefaults() {}

void CDev_TQ6N60x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
