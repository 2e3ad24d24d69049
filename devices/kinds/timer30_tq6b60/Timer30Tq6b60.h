// TIMER30 of the PLL families ("TIMER30_PWM"), the three-channel PWM timer of TQ6B60x, TQ6B65x
// and TQ6B70x on the TQ6B50x-variant TIMER30 page (timer30_tq6b50/Timer30Page.h). It counts
// the family's "Timer30 (MCCR2)" selector, which each family binds to its block, PCLK or its EC30
// input. Init_TIMER30 writes the registers (TQ6B60x, TQ6B70x, with their own driver names) or
// fills a configuration structure (TQ6B65x).
#pragma once

#include <cstdint>

#include "frame/Kind.h"

namespace timer30_tq6b60 {
// The write key OUTCR takes in bits 31-16 with every value: a device constant of the PLL
// families, defined with their other register keys.
extern const std::uint32_t kOutcrWriteKey;
}  // namespace timer30_tq6b60

extern const Kind kTimer30Tq6b60;
extern const Kind kTimer30Tq6b65;
extern const Kind kTimer30Tq6b70;
