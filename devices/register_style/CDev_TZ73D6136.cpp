// CDev_TZ73D6136: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "register_style/CDev_TZ73D6136.h"
#include "frame/PinOps.h"

CDev_TZ73D6136::CDev_TZ73D6136() : FamilyFrame(kUnbuiltFamily)
{
    ResetDefaults();
}

void CDev_TZ73D6136::ResetDefaults() {}

void CDev_TZ73D6136::InitPinCaps(int pin)
{
    InitPinCapsAnalog(*this, pin);
}
