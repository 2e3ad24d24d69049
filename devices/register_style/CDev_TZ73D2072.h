// CDev_TZ73D2072: the device family TZ73Dx072 (no clock configurator).
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class CDev_TZ73D2072 : public FamilyFrame {
public:
    CDev_TZ73D2072();

    void ResetDefaults() override;
    // Port pins offer the four modes; the reset mode depends on the pin.
    void InitPinCaps(int pin) override;

    std::string classDefines;  // head of the define list; empty in this family
};
