// Test helpers of the table-driven family tests: devices made from a Package.txt-style file
// (the small fixture or a sample device folder) the way the database scan makes them, pin and
// clock settings, and the shell's call sequences.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "table_driven/CDev_TQ4D20x.h"
#include "table_driven/CDev_TQ4D25x.h"
#include "table_driven/CDev_TQ4D35x.h"
#include "table_driven/CDev_TQ8D406.h"
#include "FamilyFactory.h"
#include "PropertyGrid.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace tdtest {

// A device of that family string, made by the family factory.
inline std::unique_ptr<CDev_Parent> MakeFamily(const std::string& family)
{
    return std::unique_ptr<CDev_Parent>(MakeFamilyDevice(family));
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

// The first device of that family string in a Package.txt-style file, with its peripheral
// list built; nullptr when the file has none.
inline std::unique_ptr<CDev_Parent> DeviceOf(const std::string& path, const std::string& family)
{
    for (auto& d : LoadDevices(path)) {
        if (d->family == family) {
            d->BuildPeriList();
            return std::move(d);
        }
    }
    return nullptr;
}

// One device of the small fixture, by family string.
inline std::unique_ptr<CDev_Parent> SmallDevice(const std::string& family)
{
    return DeviceOf(Fixture("tabledriven_small.txt"), family);
}

// The Package.txt of every device folder of the sample database.
inline std::vector<std::string> SamplePackages()
{
    std::vector<std::string> files;
    for (const auto& folder : std::filesystem::directory_iterator(SampleDevInfoDir())) {
        const auto package = folder.path() / "Package.txt";
        if (folder.is_directory() && std::filesystem::exists(package))
            files.push_back(package.string());
    }
    return files;
}

// One device of a sample device folder ("dev_TQ4D"), its templates found through devFolder.
inline std::unique_ptr<CDev_Parent> SampleDevice(const std::string& folder, const std::string& family)
{
    const std::string devFolder = SampleDevInfoDir() + "/" + folder;
    auto dev = DeviceOf(devFolder + "/Package.txt", family);
    if (dev)
        dev->devFolder = devFolder;
    return dev;
}

// Lays out a package of the given pin names the scan's way (names, then capabilities) and
// builds the peripheral list; false when the package cannot be laid out.
inline bool SetPackagePins(CDev_Parent& dev, const std::vector<std::string>& names)
{
    const int count = static_cast<int>(names.size());
    if (!dev.SetPackage("TQ4D251", "TSSOP", count))
        return false;
    for (int n = 1; n <= count; ++n) {
        dev.Pin(n)->names = names[static_cast<std::size_t>(n - 1)];
        dev.InitPinCaps(n);
    }
    dev.BuildPeriList();
    return true;
}

// A TQ4D25x in a package of the given pin names.
inline std::unique_ptr<CDev_TQ4D25x> DeviceWithPins(const std::vector<std::string>& names)
{
    auto dev = std::make_unique<CDev_TQ4D25x>();
    SetPackagePins(*dev, names);
    return dev;
}

inline TableDrivenFamily& Family(CDev_Parent& dev)
{
    return dynamic_cast<TableDrivenFamily&>(dev);
}

inline void SetClock(TableDrivenFamily& f, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(f.clock, f.desc().clockFields, id, value);
}

// Selects a function on the first pin that carries it; sets the pin's attribute bits (unless
// `attr` is negative) and its interrupt trigger.
inline void UsePin(CDev_Parent& dev, const std::string& function, int attr = -1, int irqMode = 0)
{
    const int pin = dev.FindPinByFunc(function, 0);
    ASSERT_GT(pin, 0) << function;
    ASSERT_TRUE(dev.SelectPinFunc(pin, function)) << function;
    if (attr >= 0)
        dev.Pin(pin)->attr = attr;
    dev.Pin(pin)->irqMode = irqMode;
}

// Whether a step of the shell's sequences runs the checks; a test that only reads pages and
// code between many steps may leave them to the step before it reads.
enum class Checks { Run, Skip };

// The shell's selection sequence: build, recompute, check, refresh.
inline void Select(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry, Checks checks = Checks::Run)
{
    g_nSelPeri = dev.FindPeri(entry);
    dev.BuildPeriGrid(&grid);
    dev.RecalcDerived();
    if (checks == Checks::Run)
        dev.RunChecks();
    dev.RefreshPeriGrid(&grid);
}

// The shell's edit sequence on the selected page: the item gets the text, then edit,
// recompute, check, refresh. False when the page has no such item.
inline bool Edit(CDev_Parent& dev, PropertyGrid& grid, const std::string& group, const std::string& item,
                 const std::string& value, Checks checks = Checks::Run)
{
    Property* prop = grid.findItem(group, item);
    if (!prop)
        prop = grid.findItem(item);  // a second group of the same title ("MCCR6")
    if (!prop || !EqualsNoCase(prop->parentName(), group))
        return false;
    prop->setValueText(value);
    dev.OnPeriPropChanged(prop);
    dev.RecalcDerived();
    if (checks == Checks::Run)
        dev.RunChecks();
    dev.RefreshPeriGrid(&grid);
    return true;
}

struct ItemEdit {
    const char* group;
    const char* item;
    const char* value;
};

// Selects `entry` and makes each edit as the shell does; fails at the first item the page lacks
// or refuses.
inline ::testing::AssertionResult EditPage(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry,
                                           std::span<const ItemEdit> edits)
{
    Select(dev, grid, entry);
    for (const ItemEdit& e : edits)
        if (!Edit(dev, grid, e.group, e.item, e.value))
            return ::testing::AssertionFailure() << entry << ": no item " << e.group << " / " << e.item;
    return ::testing::AssertionSuccess();
}
inline ::testing::AssertionResult EditPage(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry,
                                           std::initializer_list<ItemEdit> edits)
{
    return EditPage(dev, grid, entry, std::span<const ItemEdit>(edits.begin(), edits.size()));
}

// Every item of the page (not the groups), groups walked into.
inline void EachItem(const PropertyGrid& grid, const std::function<void(const Property&)>& visit)
{
    std::function<void(const Property*)> walk = [&](const Property* p) {
        if (!p)
            return;
        if (p->kind() != PropertyKind::Group) {
            visit(*p);
            return;
        }
        for (int i = 0; i < p->subItemCount(); ++i)
            walk(p->subItem(i));
    };
    for (int i = 0; i < grid.topLevelCount(); ++i)
        walk(grid.topLevel(i));
}

inline std::vector<std::string> TopLevelNames(const PropertyGrid& grid)
{
    std::vector<std::string> names;
    for (int i = 0; i < grid.topLevelCount(); ++i)
        names.push_back(grid.topLevel(i)->name());
    return names;
}

inline std::string Value(const PropertyGrid& grid, const std::string& group, const std::string& item)
{
    const Property* p = grid.findItem(group, item);
    return p ? p->valueText() : "<missing>";
}

}  // namespace tdtest
