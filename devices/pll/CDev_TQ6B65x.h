// CDev_TQ6B65x: the device family TQ6B65x on the PLL frame: its peripheral list, settings blocks,
// defaults, and the orders of recomputation, checks, generation and project records.
#pragma once

#include "pll/PllFamily.h"

class CDev_TQ6B65x : public PllFamily {
public:
    CDev_TQ6B65x();

    static const char* const PeriDefinitions[];
};
