// CDev_TQ6B60x: the device family TQ6B60x on the PLL frame: its peripheral list, settings
// blocks, defaults, dispatch, and the orders of recomputation, checks, generation and project
// records.
#pragma once

#include <string>

#include "pll/PllFamily.h"

class PropertyGrid;

class CDev_TQ6B60x : public PllFamily {
public:
    CDev_TQ6B60x();

    static const char* const PeriDefinitions[];

    // The shared port page, in the form without the interrupt-line item.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                           int choiceIndex);
};
