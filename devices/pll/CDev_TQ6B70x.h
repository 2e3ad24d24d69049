// CDev_TQ6B70x: the device family TQ6B70x on the PLL frame: its peripheral list, settings blocks,
// defaults, the orders of recomputation, checks, generation and project records, and its own
// SystemClock_Config.
#pragma once

#include "pll/PllFamily.h"

class CDev_TQ6B70x : public PllFamily {
public:
    CDev_TQ6B70x();

    static const char* const PeriDefinitions[];

    // SystemClock_Config in the family's older driver names.
    void GenSystemClockConfig() override;
};
