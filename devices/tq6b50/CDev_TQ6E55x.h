// CDev_TQ6E55x: the device family TQ6E55x on the Tq6b50Family frame: the TQ6B50x kinds on its
// own blocks (other keys and instance counts, the USART in its LIN form), its SPI, CRC and DMA
// channels, its 32 MHz clock, its port page and alternate functions.
#pragma once

#include <string>

#include "tq6b50/Tq6b50Family.h"

class PropertyGrid;

class CDev_TQ6E55x : public Tq6b50Family {
public:
    CDev_TQ6E55x();

    static const char* const PeriDefinitions[];

    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;
    // The port page: the shared form with this family's trigger texts, whose interrupt items
    // only the ports with external interrupts (B, C, E and F) show.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    // Init_CRC, the class's own virtual operation.
    virtual void GenInitCrc(int n);
};
