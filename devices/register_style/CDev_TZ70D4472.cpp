// CDev_TZ70D4472: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "CDev_TZ70D4472.h"

CDev_TZ70D4472::CDev_TZ70D4472()
{
    ResetDefaults();
}

void CDev_TZ70D4472::ResetDefaults() {}
