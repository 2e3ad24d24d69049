// Tq6b50Family: the frame of TQ6B50x, its subclass TQ6B40x and its twin TQ6E55x, on the frame of
// the families that run the TQ6B50x clock kind (kinds/clock_tq6b50/ClockTq6b50Family). A family
// class is its frame description and a Tq6b50FamilyDesc for what these families differ in.
#pragma once

#include "kinds/clock_tq6b50/ClockTq6b50Family.h"

// What the families of this frame differ in beyond their frame description: their clock (the
// TQ6B50x clock kind) and their Init_GPIO.
struct Tq6b50FamilyDesc {
    ClockTq6b50Desc clock;
    PortInitDesc gpio;
};

class Tq6b50Family : public ClockTq6b50Family {
public:
    Tq6b50Family(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc);

    RegImage& ClockBlock();
    const RegImage& ClockBlock() const;
};
