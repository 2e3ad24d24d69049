// CDev_TQ6W90x: the device family TQ6W90x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"

class CDev_TQ6W90x : public FamilyFrame {
public:
    CDev_TQ6W90x();

    void ResetDefaults() override;

    std::string classDefines;  // head of the define list; empty in this family
    // Kept current by the family's recompute; the ADC page shows the prescaler plus 1.
    std::int32_t adcPrescaler = 0;
    double adcClockHz = 0.0;  // 0 or less: the ADC has no clock
};
