// Alternate-function maps of the table-driven families: per port, which code of the port's
// function-select registers selects which function on which bit.
#pragma once

#include <cstdint>

#include "Records.h"

class CDev_Parent;

namespace td {

// The list of a port (0 = A), ended by a negative pin; nullptr for a port without a list.
const AltFuncEntry* AltFuncListTQ8D406(int port);
const AltFuncEntry* AltFuncListTQ4D(int port);

// CDev_TQ8D406::AltFuncMap and CDev_TQ4D20x::AltFuncMap: the port's MR2:MR1 value, 0 for a
// port without a list.
std::uint64_t AltFuncMapTQ8D406(const CDev_Parent& dev, int port);
std::uint64_t AltFuncMapTQ4D(const CDev_Parent& dev, int port);

}  // namespace td
