// CDev_TQ6N50x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "settings_block/CDev_TQ6N50x.h"
#include "frame/PinOps.h"

CDev_TQ6N50x::CDev_TQ6N50x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6N50x::ResetDefaults() {}

void CDev_TQ6N50x::InitPinCaps(int pin)
{
    InitPinCapsAll(*this, pin);
}
