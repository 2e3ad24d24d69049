// Motor PWM of the table-driven families, one record per variant:
// - kMpwmTq8d406 (CDev_TQ8D406): its own page; the period from its third and fourth family clock
//   items while "PRDIE" is set; missing pins blamed on "GPIO-B"; a handler table after Init_MPWM;
// - kMpwmTq4d25 (TQ4D25x): the full TQ4D page; the period from the MPWM clock items while
//   "PWMEN" is set; pin problems blamed on the pin's port; an empty MPWMn_IRQHandler when an
//   interrupt is enabled;
// - kMpwmTq4d20 (TQ4D20x): a subset of that page and body; missing pins blamed on "GPIO-B";
// - kMpwmTq4d35 (TQ4D35x): its own register layout; the period from HCLK / (HCLKDIV + 1);
//   no time test; a callback template after Init_MPWM.
#pragma once

#include "frame/Kind.h"

extern const Kind kMpwmTq8d406;
extern const Kind kMpwmTq4d25;
extern const Kind kMpwmTq4d20;
extern const Kind kMpwmTq4d35;
