// Test helpers of the TQ6N family tests: devices of the small fixture and of the sample
// folders, the frame and blocks of a device, and its clock settings.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

// A golden file of these families, written by hand.
inline std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tq6n/" + name;
}

// Every text of `present` is in `text`, none of `absent`.
inline void ExpectTexts(const std::string& text, const std::vector<std::string>& present,
                        const std::vector<std::string>& absent)
{
    for (const std::string& p : present)
        EXPECT_NE(text.find(p), std::string::npos) << p << "\nin\n" << text;
    for (const std::string& a : absent)
        EXPECT_EQ(text.find(a), std::string::npos) << a << "\nin\n" << text;
}

// The clock settings of a device: its "Clock" block through its clock kind's table.
inline const PropDesc* ClockFields(CDev_Parent& dev)
{
    return Frame(dev).SpecOf("Clock")->kind->fields;
}

inline void SetClock(CDev_Parent& dev, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(BlockOf(dev, "Clock", 0), ClockFields(dev), id, value);
}

inline std::uint32_t HeldClockField(CDev_Parent& dev, int id)
{
    return CDev_Parent::GetFieldValue(BlockOf(dev, "Clock", 0), ClockFields(dev), id);
}

// The double of the clock table's record `id` (XTAL(MHz) and the computed items).
inline double ClockValue(CDev_Parent& dev, int id)
{
    return BlockOf(dev, "Clock", 0).value[CDev_Parent::FindField(ClockFields(dev), id)->word];
}

}  // namespace tq6ntest
