// The comparators of TQ6B70x: the shared comparator page with the inputs CP0, CP1B, CP1C
// (Comparator0) and CP1A, CP1B, CP1C (Comparator1), and its Init_Comparator in the older
// driver names, written once for both comparators by the family's generation step.
#pragma once

#include "frame/FamilyFrame.h"

extern const Kind kCmpTq6b70;
// Init_Comparator when Comparator0 or Comparator1 is enabled, then the shared handler when an
// interrupt is set.
void GenInitComparatorTq6b70(FamilyFrame& family);
inline constexpr GenStep kInitComparatorTq6b70{nullptr, GenForm::Own, nullptr, GenInitComparatorTq6b70};
