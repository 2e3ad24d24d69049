// CDev_TQ6B60x: the device family TQ6B60x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class PropertyGrid;

class CDev_TQ6B60x : public FamilyFrame {
public:
    CDev_TQ6B60x();

    void ResetDefaults() override;
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;
    // The shared port page, in the form without the interrupt-line item.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                           int choiceIndex);

    std::string classDefines;  // head of the define list; empty in this family
};
