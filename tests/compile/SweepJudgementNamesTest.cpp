// The sweep judges a time, rate, frequency or share by its item's name (IsTypedQuantity): over
// every page of every sample device, as a new project and the device's compile script have it,
// in each of its modes and after choices at random, each item the device declares as one is one
// the sweep judges. An item left out would never be judged. (That an item named as one is
// declared as one, EveryFamily.EachTimeRateFrequencyOrShareSaysWhatTheCodeGets holds.)
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PropertyGrid.h"
#include "SampleDevices.h"
#include "Session.h"
#include "SweepJudgement.h"
#include "TestSupport.h"
#include "frame/FamilyFrame.h"

namespace {

// The items of the page now shown, as the sweep reads them.
std::vector<ShownItem> PageItems(const PropertyGrid& grid, const std::string& entry)
{
    std::vector<ShownItem> items;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        const auto add = [&](const Property& item, const std::string& group) {
            if (item.kind() != PropertyKind::Group && item.visible() && item.enabled())
                items.push_back({entry, group, item.name(), item.valueText(), item.options()});
        };
        if (top->kind() != PropertyKind::Group) {
            add(*top, "");
            continue;
        }
        if (top->visible())
            for (int i = 0; i < top->subItemCount(); ++i)
                add(*top->subItem(i), top->name());
    }
    return items;
}

TEST(SweepTypedNumbers, JudgeEveryItemTheDevicesDeclareATimeRateFrequencyOrShare)
{
    std::set<std::string> faults;
    std::mt19937 random(88);
    for (const SampleDevice& device : SampleDevices()) {
        const std::vector<std::string> script = DeviceScript(device);
        for (const std::vector<std::string>& start : {std::vector<std::string>{NewLine(script)}, script}) {
            TempDir tmp;
            std::ostringstream print;
            Session session(print, TestsDir() + "/compile/scripts", SourceDir(), tmp.path());
            ASSERT_TRUE(session.Feed(start)) << device.name << "\n" << print.str();
            auto* family = dynamic_cast<FamilyFrame*>(CurrentDevice());
            ASSERT_NE(family, nullptr) << device.name;
            std::vector<std::string> entries;
            for (const peri_pin_struct& p : family->peris)
                entries.push_back(p.name);
            for (const std::string& entry : entries)
                session.Feed({"tick " + entry});
            for (const std::string& entry : entries) {
                session.Feed({"select " + entry});
                const auto judge = [&] {
                    const PropertyGrid* grid = GetPropertyGrid();
                    const std::vector<ShownItem> page = grid ? PageItems(*grid, entry) : std::vector<ShownItem>{};
                    for (const ShownItem& item : page) {
                        const std::optional<ItemSpec> spec = family->DeclaredItem(entry, item.group, item.item);
                        if (!spec || !IsJudged(spec->quantity) || OfAnotherMode(page, item.item))
                            continue;
                        const std::string where = std::string(device.name) + " " + entry + ": " + item.group + " / " +
                                                  item.item;
                        if (!IsTypedQuantity(item.item))
                            faults.insert(where + " is declared a time, rate, frequency or share the sweep does not judge");
                    }
                    return page;
                };
                const auto set = [&](const ShownItem& choice, const std::string& option) {
                    session.Feed({"edit \"" + choice.group + "\" \"" + choice.item + "\" \"" + option + "\""});
                };
                // Each mode of the page, then other choices at random, which may bring other items.
                const std::vector<ShownItem> first = judge();
                for (const ShownItem& item : first)
                    if (item.options.size() > 1 && item.item.find("ode") != std::string::npos) {
                        for (const std::string& option : item.options) {
                            set(item, option);
                            judge();
                        }
                        set(item, item.value);
                    }
                for (int pick = 0; pick < 4; ++pick) {
                    std::vector<ShownItem> choices;
                    for (const ShownItem& item : judge())
                        if (item.options.size() > 1)
                            choices.push_back(item);
                    if (choices.empty())
                        break;
                    const ShownItem& choice = choices[random() % choices.size()];
                    set(choice, choice.options[random() % choice.options.size()]);
                }
                judge();
            }
            session.Finish();
        }
    }
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

}  // namespace
