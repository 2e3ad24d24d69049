// CDev_TZ73D2072: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "register_style/CDev_TZ73D2072.h"
#include "frame/PinOps.h"

CDev_TZ73D2072::CDev_TZ73D2072() : FamilyFrame(kUnbuiltFamily)
{
    ResetDefaults();
}

void CDev_TZ73D2072::ResetDefaults() {}

void CDev_TZ73D2072::InitPinCaps(int pin)
{
    InitPinCapsAnalog(*this, pin);
}
