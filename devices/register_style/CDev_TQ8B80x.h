// CDev_TQ8B80x: the device family TQ8B80x.
// The family's pages, checks, clock and generation come with its own work.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"

class Property;

class CDev_TQ8B80x : public FamilyFrame {
public:
    CDev_TQ8B80x();
    ~CDev_TQ8B80x() override;

    void ResetDefaults() override;
    // The "In/Out" item with four modes, "Analog" the fourth.
    static void AddPinModeProp(Property* group, const pinStruct& pin);
    // Interrupt-enable (selector 0) or interrupt-control register value of a port.
    std::uint32_t BuildPortIntReg(int selector, int port) const;

    std::string classDefines;  // head of the define list; empty in this family
    // Oscillators and the clock values saved as the 'c' record, in Hz.
    double roscNominalHz = 1000000.0;
    double iosc16NominalHz = 16000000.0;
    double xtalNominalHz = 8000000.0;
    double sxoscNominalHz = 32000.0;
    double pllInHz = 0.0;
    double roscHz = 1000000.0;
    double iosc16Hz = 16000000.0;
    double xtalHz = 8000000.0;
    double sxoscHz = 0.0;
    double reservedHz = 0.0;
    double pllOutHz = 0.0;
    double mclkHz = 32000000.0;
    double hclkHz = 32000000.0;
    double pclkHz = 32000000.0;
    ClockItem extClock[5] = {};
};
