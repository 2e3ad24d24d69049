// The clock trees of the PLL families as PllFamily runs them: one record per family, since the
// families share the computation and differ in their selectors, texts and generated lines.
#pragma once

#include "pll/PllFamily.h"

// Ten selectors (MCCR1 to MCCR5), HSI 32 MHz.
extern const PllClockDesc kPllClockTq6b60;
// Fourteen selectors (MCCR1 to MCCR7), HSI 32 MHz, the capitalised page texts.
extern const PllClockDesc kPllClockTq6b65;
// Twelve selectors (MCCR1 to MCCR6, the last two "NC"), HSI 48 MHz, the view in MHz; the family
// writes its own SystemClock_Config.
extern const PllClockDesc kPllClockTq6b70;
