// PWM0 to PWM7 of the TQ8B80x variant (TQ8B80x, TQ8B85x): the channel blocks and the two
// prescaler blocks (no list entry; channels 0-3 use prescaler 0, 4-7 prescaler 1). Their page,
// check, channel computation and Init_ functions are not built yet; the records hold the block
// defaults.
#pragma once

#include "frame/Kind.h"

inline constexpr const Kind& kPwmPrescalerTq8b80 = kKindNotBuilt;
extern const Kind kPwmTq8b80;
