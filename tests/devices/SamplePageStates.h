// Every page of every sample device with every entry enabled, as a new project shows it and
// after choices picked at random on it.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TableDrivenFixture.h"
#include "frame/FamilyFrame.h"

namespace tdtest {

// Every device of the sample database, current, with every entry of its list enabled.
inline void EachSampleDevice(const std::function<void(FamilyFrame&)>& visit)
{
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            for (peri_pin_struct& entry : dev->peris)
                entry.enabled = true;
            visit(dynamic_cast<FamilyFrame&>(*dev));
        }
    }
}

// Every sample device with every entry enabled; `visit` is given each entry's page as a new
// project shows it, then after each of `picks` choices picked at random on it (the edits skip
// the checks).
inline void EachPageState(HeadlessContext& ctx, int picks, unsigned seed,
                          const std::function<void(FamilyFrame&, const std::string& entry, const std::string& where)>& visit)
{
    std::mt19937 random(seed);
    EachSampleDevice([&](FamilyFrame& family) {
        for (const peri_pin_struct& entry : family.peris) {
            Select(family, ctx.grid, entry.name, Checks::Skip);
            const std::string where = family.partName + " " + entry.name;
            visit(family, entry.name, where);
            for (int pick = 0; pick < picks; ++pick) {
                std::vector<const Property*> choices;
                EachItem(ctx.grid, [&](const Property& item) {
                    if (item.kind() == PropertyKind::Choice && item.enabled() && item.optionCount() > 1)
                        choices.push_back(&item);
                });
                if (choices.empty())
                    break;
                const Property* choice = choices[random() % choices.size()];
                const std::string option = choice->option(static_cast<int>(random() % choice->optionCount()));
                Edit(family, ctx.grid, choice->parentName(), choice->name(), option, Checks::Skip);
                visit(family, entry.name, where + " after " + choice->name() + " = " + option);
            }
        }
    });
}

}  // namespace tdtest
