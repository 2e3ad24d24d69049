// The comparators of TQ6B65x: the shared comparator page with the inputs CP0A, CP1B, CP1C
// (Comparator0) and CP1A, CP1B, CP1C (Comparator1), and its Init_Comparator, written once for
// both comparators by the family's generation step.
#pragma once

#include "frame/FamilyFrame.h"

extern const Kind kCmpTq6b65;
// Init_Comparator when Comparator0 or Comparator1 is enabled, then the shared handler when an
// interrupt is set.
void GenInitComparatorTq6b65(FamilyFrame& family);
inline constexpr GenStep kInitComparatorTq6b65{nullptr, GenForm::Own, nullptr, GenInitComparatorTq6b65};
