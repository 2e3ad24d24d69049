// CDev_TQ6B50x: the device family TQ6B50x on the Tq6b50Family frame: its peripheral list, its
// settings blocks and their project-file keys, its orders of recomputation, checks and
// generation, its pin capabilities and the port page form with the interrupt-vector item that
// other families share.
#pragma once

#include <string>

#include "tq6b50/Tq6b50Family.h"

class PropertyGrid;

class CDev_TQ6B50x : public Tq6b50Family {
public:
    CDev_TQ6B50x();
    ~CDev_TQ6B50x() override;

    static const char* const PeriDefinitions[];

    // Port pins offer push-pull, open drain, input, pulls and debounce, start as inputs; the
    // external-interrupt pins also offer the interrupt items.
    void InitPinCaps(int pin) override;
    // The shared port page, in the form with the interrupt-vector item.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                           int choiceIndex);
    // The ADC page's prescaler and clock, from the ADC block.
    bool RefreshAdcGrid(PropertyGrid* grid);

    // The descriptions of this family, from which a family derived from it makes its own.
    static const FamilyDesc& FrameDescription();
    static const Tq6b50FamilyDesc& GroupDescription();

protected:
    // A family derived from this one with descriptions of its own.
    CDev_TQ6B50x(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc);
};
