// CDev_TZ73D6136: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "CDev_TZ73D6136.h"
#include "SharedOps.h"

CDev_TZ73D6136::CDev_TZ73D6136()
{
    ResetDefaults();
}

void CDev_TZ73D6136::ResetDefaults() {}

void CDev_TZ73D6136::InitPinCaps(int pin)
{
    InitPinCapsAnalog(*this, pin);
}
