// The refresh of a TQ6B75x page whose groups repeat item names (the ADC's two channel groups,
// the EBI banks): each integer and double item is found in its own group.
#pragma once

#include "Records.h"

class PropertyGrid;

namespace tq6b75 {

// RefreshFieldGrid, with every item looked up in the group its record stands in rather than in
// the first group that has an item of that name.
bool RefreshInOwnGroups(PropertyGrid* grid, const RegImage& block, const PropDesc* table);

}  // namespace tq6b75
