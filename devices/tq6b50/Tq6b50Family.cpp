// Tq6b50Family: construction and the clock block.
#include "tq6b50/Tq6b50Family.h"

// Passes the clock and GPIO descriptions to the base class and looks up the clock block by name.
Tq6b50Family::Tq6b50Family(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc)
    : ClockTq6b50Family(frame, desc.clock, desc.gpio)
{
}

RegImage& Tq6b50Family::ClockBlock() { return *Block("Clock", 0); }
const RegImage& Tq6b50Family::ClockBlock() const { return *Block("Clock", 0); }
