// CDev_TQ6B50x: the device family TQ6B50x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"

class PropertyGrid;

class CDev_TQ6B50x : public FamilyFrame {
public:
    CDev_TQ6B50x();
    ~CDev_TQ6B50x() override;

    void ResetDefaults() override;
    // The shared port page, in the form with the interrupt-line item.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                           int choiceIndex);
    // ADC page refresh from the prescaler and the ADC clock below.
    bool RefreshAdcGrid(PropertyGrid* grid);

    std::string classDefines;  // head of the define list; empty in this family
    // Kept current by the family's recompute; the ADC page shows the prescaler plus 1.
    std::int32_t adcPrescaler = 0;
    double adcClockHz = 0.0;  // 0 or less: the ADC has no clock
};
