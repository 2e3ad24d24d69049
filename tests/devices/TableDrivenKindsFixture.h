// Helpers of the tests of the table-driven peripheral kinds: ticking an entry as the shell's
// enable toggle leaves it, and a device of a family string without a package.
#pragma once

#include <memory>
#include <string>

#include "TableDrivenFixture.h"

namespace tdtest {

inline void Tick(CDev_Parent& dev, const std::string& entry)
{
    const int index = dev.FindPeri(entry);
    ASSERT_GE(index, 0) << entry;
    dev.peris[static_cast<std::size_t>(index)].enabled = true;
}

inline std::unique_ptr<CDev_Parent> MakeDevice(const std::string& family)
{
    if (family == "TQ8D40x")
        return std::make_unique<CDev_TQ8D406>();
    if (family == "TQ4D20x")
        return std::make_unique<CDev_TQ4D20x>();
    if (family == "TQ4D25x")
        return std::make_unique<CDev_TQ4D25x>();
    return std::make_unique<CDev_TQ4D35x>();
}

}  // namespace tdtest
