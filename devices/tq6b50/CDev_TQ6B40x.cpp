// CDev_TQ6B40x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "tq6b50/CDev_TQ6B40x.h"

CDev_TQ6B40x::CDev_TQ6B40x()
{
    hasClockView = true;
    CDev_TQ6B50x::ResetDefaults();
}
