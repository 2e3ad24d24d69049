// Test helpers of the TQ6N family tests: devices of the small fixture and of the sample
// folders, and the frame and blocks of a device.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "TableDrivenFixture.h"
#include "settings_block/CDev_TQ6N50x.h"
#include "settings_block/CDev_TQ6N60x.h"
#include "settings_block/CDev_TQ6N65x.h"
#include "settings_block/CDev_TQ6W90x.h"

namespace tq6ntest {

// The four family strings, in the order the tests' tables use.
inline const char* const kFamilies[] = {"TQ6N50x", "TQ6N60x", "TQ6N65x", "TQ6W90x"};

inline Tq6nFamily& Frame(CDev_Parent& dev)
{
    return dynamic_cast<Tq6nFamily&>(dev);
}

// One device of the small fixture, by family string, with its peripheral list built.
inline std::unique_ptr<CDev_Parent> FixtureDevice(const std::string& family)
{
    return tdtest::DeviceOf(tdtest::Fixture("tq6n_small.txt"), family);
}

// The sample device of a family ("dev_<family>"), its templates found through devFolder.
inline std::unique_ptr<CDev_Parent> SampleOf(const std::string& family)
{
    return tdtest::SampleDevice("dev_" + family, family);
}

// Block `instance` of `id`; fails the test when the family has no such block.
inline RegImage& BlockOf(CDev_Parent& dev, const std::string& id, int instance)
{
    RegImage* block = Frame(dev).Block(id, instance);
    if (!block)
        throw std::runtime_error("no block " + id + " " + std::to_string(instance));
    return *block;
}

}  // namespace tq6ntest
