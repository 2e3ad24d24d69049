// Test helpers of the TQ6B65x tests: the TQ6B652 (every port) and the TQ6B651 (no port E) of the
// sample database, entries enabled, blames read, and a clock with a known PCLK.
#pragma once

#include <memory>
#include <string>

#include "PllFixture.h"
#include "pll/CDev_TQ6B65x.h"

namespace tq65test {

using namespace plltest;
using namespace tdtest;

inline std::string SamplePackage()
{
    return SampleDevInfoDir() + "/dev_TQ6B65x/Package.txt";
}

// The sample device of that part, peripheral list built and templates found.
inline std::unique_ptr<CDev_Parent> SamplePart(const std::string& part = "TQ6B652")
{
    for (auto& d : LoadDevices(SamplePackage())) {
        if (d->partName == part) {
            d->devFolder = SampleDevInfoDir() + "/dev_TQ6B65x";
            d->BuildPeriList();
            return std::move(d);
        }
    }
    ADD_FAILURE() << "no " << part;
    return std::make_unique<CDev_TQ6B65x>();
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

// MCLK (PCLK) from the PLL output at `mhz`, HSI / 2 into the PLL.
inline void PllClock(PllFamily& pll, double mhz)
{
    pll.oscEnable |= kHsiOn | kPllOn;
    pll.pllInSel = 1;
    pll.pllOutHz = mhz * 1e6;
    pll.mclkSel = 7;
}

// MCLK (PCLK) 16 MHz: the PLL input, HSI / 2.
inline void PllInputClock(PllFamily& pll)
{
    pll.oscEnable |= kHsiOn;
    pll.pllInSel = 1;
    pll.mclkSel = 6;
}

// Applies one edit to the selected entry's page as the shell hands it on: a loose item of the
// group with the value text and, for a choice, its options.
inline void EditEntry(CDev_Parent& dev, const std::string& entry, const std::string& group, const std::string& item,
                      const std::string& value, std::initializer_list<const char*> options = {})
{
    g_nSelPeri = dev.FindPeri(entry);
    ASSERT_GE(g_nSelPeri, 0) << entry;
    std::unique_ptr<Property> owner;
    dev.OnPeriPropChanged(LooseItem(owner, group, item, value, options));
}

}  // namespace tq65test
