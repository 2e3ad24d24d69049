// CDev_TQ8B85x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "register_style/CDev_TQ8B85x.h"

CDev_TQ8B85x::CDev_TQ8B85x()
{
    hasClockView = true;
    CDev_TQ8B80x::ResetDefaults();
}
