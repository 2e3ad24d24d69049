// CDev_TQ6B75x: the device family TQ6B75x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class CDev_TQ6B75x : public FamilyFrame {
public:
    CDev_TQ6B75x();

    void ResetDefaults() override;
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;

    std::string classDefines;  // head of the define list; empty in this family
    // Nominal LSI, HSI, crystal and LSE, then the computed clock frequencies, in Hz.
    double clockHz[16] = {750000.0, 48000000.0, 8000000.0, 32768.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};
