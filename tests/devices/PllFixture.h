// Test helpers of the PLL family tests: TQ6B60x devices from the small fixture (no ports D and E)
// or the sample device folder, and a second family on the PLL frame with the TQ6B65x clock
// tree, which shows the frame serving a tree of fourteen selectors.
#pragma once

#include <memory>
#include <string>

#include "TableDrivenFixture.h"
#include "pll/CDev_TQ6B60x.h"
#include "pll/PllClockVariants.h"
#include "pll/PllFamily.h"

namespace plltest {

constexpr int kLsiOn = PllFamily::kLsiOn;
constexpr int kSubOscOn = PllFamily::kSubOscOn;
constexpr int kHsiOn = PllFamily::kHsiOn;
constexpr int kMainOscOn = PllFamily::kMainOscOn;
constexpr int kPllOn = PllFamily::kPllOn;

inline PllFamily& Pll(CDev_Parent& dev)
{
    return dynamic_cast<PllFamily&>(dev);
}

// The TQ6B601 of the small fixture, peripheral list built.
inline std::unique_ptr<CDev_Parent> SmallDevice()
{
    return tdtest::DeviceOf(tdtest::Fixture("pll_small.txt"), "TQ6B60x");
}

// The TQ6B602 of the sample database, its templates found through devFolder.
inline std::unique_ptr<CDev_Parent> SampleDevice()
{
    return tdtest::SampleDevice("dev_TQ6B60x", "TQ6B60x");
}

inline RegImage& Block(CDev_Parent& dev, const std::string& id, int instance = 0)
{
    RegImage* block = Pll(dev).Block(id, instance);
    EXPECT_NE(block, nullptr) << id << instance;
    static RegImage none{};
    return block ? *block : none;
}

inline constexpr RecordStep kClockRecordsOnly[] = {kPllClockRecords};
inline constexpr FamilyDesc kClockOnlyFrame{
    .maxDefinitions = 0,
    .clockPage = kPllClockPage,
    .lastPort = 0,
    .records = kClockRecordsOnly,
};

// The clock page, the clock records and nothing else, on the TQ6B65x clock tree.
class FourteenSelectorFamily : public PllFamily {
public:
    FourteenSelectorFamily() : PllFamily(kClockOnlyFrame, kPllClockTq6b65) { ResetClock(); }
};

// An edited item outside any page: a text item, or a choice of `options` showing `value`, in
// the group `group`. The group owns it.
inline Property* LooseItem(std::unique_ptr<Property>& group, const std::string& groupName, const std::string& item,
                           const std::string& value, std::initializer_list<const char*> options = {})
{
    group = Property::MakeGroup(groupName);
    auto prop = options.size() ? Property::MakeChoice(item, value, "") : Property::MakeText(item, value, "");
    for (const char* option : options)
        prop->addOption(option);
    return group->addSubItem(std::move(prop));
}

}  // namespace plltest
