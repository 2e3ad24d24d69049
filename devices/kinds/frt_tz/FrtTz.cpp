// Free-run timer of CDev_TZ70D4472: the block defaults.
#include "kinds/frt_tz/FrtTz.h"

namespace {

void FrtDefaults(RegImage& frt, int)
{
    frt.value[2] = 1.0;  // ms
}

}  // namespace

const Kind kFrtTz{.reset = FrtDefaults};
