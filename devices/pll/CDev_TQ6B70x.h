// CDev_TQ6B70x: the device family TQ6B70x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class CDev_TQ6B70x : public FamilyFrame {
public:
    CDev_TQ6B70x();

    void ResetDefaults() override;
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;

    std::string classDefines;  // head of the define list; empty in this family
};
