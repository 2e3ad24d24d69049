// CDev_TQ6N65x: the device family TQ6N65x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <string>

#include "frame/FamilyFrame.h"

class CDev_TQ6N65x : public FamilyFrame {
public:
    CDev_TQ6N65x();

    void ResetDefaults() override;
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;
    // An edit of the SPI page of instance `instance`.
    bool OnSpiPropChanged(const std::string& group, const std::string& item, const std::string& value,
                          int choiceIndex, int instance);

    std::string classDefines;  // head of the define list; empty in this family
    // One SPI settings block per instance: word 0 control, word 1 data control, value[5] baud rate.
    static constexpr int kSpiBlocks = 2;
    RegImage spi[kSpiBlocks] = {};
};
