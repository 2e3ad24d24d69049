// CDev_TZ70D4472: construction and the operations shared with other families.
// The family's pages, checks, clock and generation come with its own work.
#include "register_style/CDev_TZ70D4472.h"

CDev_TZ70D4472::CDev_TZ70D4472() : FamilyFrame(kUnbuiltFamily)
{
    ResetDefaults();
}

void CDev_TZ70D4472::ResetDefaults() {}
