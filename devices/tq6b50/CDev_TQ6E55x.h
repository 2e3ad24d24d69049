// CDev_TQ6E55x: the device family TQ6E55x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class CDev_TQ6E55x : public FamilyFrame {
public:
    CDev_TQ6E55x();

    void ResetDefaults() override;
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;

    std::string classDefines;  // head of the define list; empty in this family
    // Oscillators HIRC, XMOSC, XSOSC and WDTRC as nominal values (1 to 4) and as current
    // values (7 to 10), then the three system clock results (12 to 14), in Hz.
    double clockHz[15] = {0.0, 32000000.0, 8000000.0, 32768.0, 40000.0, 0.0, 0.0, 32000000.0, 8000000.0, 32768.0, 40000.0, 0.0, 32000000.0, 32000000.0, 32000000.0};
    // One SPI settings block per instance: word 0 control, word 1 data control, value[5] baud rate.
    static constexpr int kSpiBlocks = 2;
    RegImage spi[kSpiBlocks] = {};
};
