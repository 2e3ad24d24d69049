// CDev_TQ6W90x: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "settings_block/CDev_TQ6W90x.h"

CDev_TQ6W90x::CDev_TQ6W90x() : FamilyFrame(kUnbuiltFamily)
{
    hasClockView = true;
    ResetDefaults();
}

void CDev_TQ6W90x::ResetDefaults() {}
