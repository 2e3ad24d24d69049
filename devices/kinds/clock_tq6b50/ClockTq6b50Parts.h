// What the sources of the TQ6B50x clock share: the family's "Clock" block with its kind's
// tables.
#pragma once

#include "frame/FamilyFrame.h"

struct ClockTq6b50Block {
    RegImage* block = nullptr;  // nullptr: the family has no "Clock" block of a kind with a table
    const PropDesc* fields = nullptr;
    const CodeLine* code = nullptr;

    static ClockTq6b50Block Of(FamilyFrame& family);
};
