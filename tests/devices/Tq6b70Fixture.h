// Test helpers of the TQ6B70x tests: the TQ6B704 of the sample database, a small package without
// ports D and E and without the sub-crystal pins, and the entry and blame look-ups.
#pragma once

#include <memory>
#include <string>

#include "PllFixture.h"
#include "pll/CDev_TQ6B70x.h"

namespace tq6b70test {

// The TQ6B704 of the sample database, its templates found through devFolder.
inline std::unique_ptr<CDev_Parent> SampleTq6b70()
{
    return tdtest::SampleDevice("dev_TQ6B70x", "TQ6B70x");
}

// The TQ6B701 of the small fixture, peripheral list built.
inline std::unique_ptr<CDev_Parent> SmallTq6b70()
{
    return tdtest::DeviceOf(tdtest::Fixture("tq6b70_small.txt"), "TQ6B70x");
}

inline void Enable(CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    ASSERT_GE(i, 0) << entry;
    dev.peris[static_cast<std::size_t>(i)].enabled = true;
}

inline int BlameOf(const CDev_Parent& dev, const std::string& entry)
{
    return dev.peris[static_cast<std::size_t>(dev.FindPeri(entry))].errTarget;
}

}  // namespace tq6b70test
