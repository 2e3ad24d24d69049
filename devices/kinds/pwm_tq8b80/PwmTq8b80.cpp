// PWM of the TQ8B80x variant: the prescaler and channel records and their block defaults.
#include "kinds/pwm_tq8b80/PwmTq8b80.h"

namespace {

constexpr int kPeriodMs = 2;  // value 2: the requested period

void ResetChannel(RegImage& block, int) { block.value[kPeriodMs] = 1.0; }

}  // namespace

const Kind kPwmTq8b80{.reset = ResetChannel};
