// Test helpers of the table-driven family tests: devices made from a small Package.txt-style
// fixture the way the database scan makes them, and the shell's call sequences.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CDev_TQ4D20x.h"
#include "CDev_TQ4D25x.h"
#include "CDev_TQ4D35x.h"
#include "CDev_TQ8D406.h"
#include "PropertyGrid.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace tdtest {

inline std::unique_ptr<CDev_Parent> MakeFamily(const std::string& family)
{
    if (family == "TQ8D40x") return std::make_unique<CDev_TQ8D406>();
    if (family == "TQ4D20x") return std::make_unique<CDev_TQ4D20x>();
    if (family == "TQ4D25x") return std::make_unique<CDev_TQ4D25x>();
    if (family == "TQ4D35x") return std::make_unique<CDev_TQ4D35x>();
    return nullptr;
}

// The devices of a Package.txt-style file, in file order.
inline std::vector<std::unique_ptr<CDev_Parent>> LoadDevices(const std::string& path)
{
    std::vector<std::unique_ptr<CDev_Parent>> devices;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == ';')
            continue;
        if (first[0] == '*') {
            std::string part, type;
            int count = 0;
            words >> part >> count >> type;
            devices.push_back(MakeFamily(first.substr(1)));
            devices.back()->family = first.substr(1);
            devices.back()->SetPackage(part, type, count);
        } else if (!devices.empty()) {
            std::string names;
            words >> names;
            const int n = std::stoi(first);
            if (pinStruct* p = devices.back()->Pin(n))
                p->names = names;
            devices.back()->InitPinCaps(n);
        }
    }
    return devices;
}

inline std::string Fixture(const std::string& name)
{
    return TestsDir() + "/devices/fixtures/" + name;
}

// One device of the small fixture, by family string, with its peripheral list built.
inline std::unique_ptr<CDev_Parent> SmallDevice(const std::string& family)
{
    for (auto& d : LoadDevices(Fixture("tabledriven_small.txt"))) {
        if (d->family == family) {
            d->BuildPeriList();
            return std::move(d);
        }
    }
    return nullptr;
}

inline TableDrivenFamily& Family(CDev_Parent& dev)
{
    if (auto* d = dynamic_cast<CDev_TQ8D406*>(&dev)) return d->Family();
    if (auto* d = dynamic_cast<CDev_TQ4D20x*>(&dev)) return d->Family();
    if (auto* d = dynamic_cast<CDev_TQ4D25x*>(&dev)) return d->Family();
    return dynamic_cast<CDev_TQ4D35x&>(dev).Family();
}

// The shell's selection sequence: build, recompute, check, refresh.
inline void Select(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry)
{
    g_nSelPeri = dev.FindPeri(entry);
    dev.BuildPeriGrid(&grid);
    dev.RecalcDerived();
    dev.RunChecks();
    dev.RefreshPeriGrid(&grid);
}

// The shell's edit sequence on the selected page: the item gets the text, then edit,
// recompute, check, refresh. False when the page has no such item.
inline bool Edit(CDev_Parent& dev, PropertyGrid& grid, const std::string& group, const std::string& item,
                 const std::string& value)
{
    Property* prop = grid.findItem(group, item);
    if (!prop)
        prop = grid.findItem(item);  // a second group of the same title ("MCCR6")
    if (!prop || !EqualsNoCase(prop->parentName(), group))
        return false;
    prop->setValueText(value);
    dev.OnPeriPropChanged(prop);
    dev.RecalcDerived();
    dev.RunChecks();
    dev.RefreshPeriGrid(&grid);
    return true;
}

inline std::string Value(const PropertyGrid& grid, const std::string& group, const std::string& item)
{
    const Property* p = grid.findItem(group, item);
    return p ? p->valueText() : "<missing>";
}

}  // namespace tdtest
