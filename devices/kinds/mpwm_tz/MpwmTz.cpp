// Motor PWM of the TZ families: the block defaults.
#include "kinds/mpwm_tz/MpwmTz.h"

namespace {

void MpwmDefaults(RegImage& mpwm, int)
{
    mpwm.value[3] = 1.0;  // period, ms
}

}  // namespace

const Kind kMpwmTz{.reset = MpwmDefaults};
