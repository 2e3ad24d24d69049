// CDev_TZ70D4472: the device family TZ70D4x72 (no clock configurator).
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class CDev_TZ70D4472 : public FamilyFrame {
public:
    CDev_TZ70D4472();

    void ResetDefaults() override;

    std::string classDefines;  // head of the define list; empty in this family
};
