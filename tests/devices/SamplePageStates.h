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

// The declarations of an entry's page as the frame finds them: the Clock page's, a port page's,
// a page of the family's own, or the kind's of the block the entry selects; none for the rest.
inline ItemSpecs PageDeclarations(FamilyFrame& family, const std::string& entry)
{
    const FamilyDesc& desc = family.Desc();
    if (EqualsNoCase(entry, "Clock"))
        return desc.clockPage.items;
    if (family.PortOfEntry(entry) >= 0)
        return desc.portPage.items;
    for (const NamedPage& named : desc.pages)
        if (EqualsNoCase(entry, named.entry))
            return named.page.items;
    for (const BlockSpec& blocks : desc.blocks)
        if (blocks.kind && blocks.entry)
            for (int i = 0; i < blocks.count; ++i)
                if (EqualsNoCase(entry, FamilyFrame::InstanceName(blocks, i)))
                    return blocks.kind->items;
    return {};
}

// A choice item of a page as it shows: where it is, its value and what it offers.
struct ShownChoice {
    std::string group;
    std::string name;
    std::string value;
    std::vector<std::string> options;
};

inline std::vector<ShownChoice> EnabledChoices(const PropertyGrid& grid)
{
    std::vector<ShownChoice> choices;
    EachItem(grid, [&](const Property& item) {
        if (item.kind() != PropertyKind::Choice || !item.enabled() || item.optionCount() < 2)
            return;
        ShownChoice c{item.parentName(), item.name(), item.valueText(), {}};
        for (int k = 0; k < item.optionCount(); ++k)
            c.options.push_back(item.option(k));
        choices.push_back(std::move(c));
    });
    return choices;
}

// Every sample device with every entry enabled; `visit` is given each entry's page as a new
// project shows it, after each other option of each of its choice items (each made from there
// and put back), then after each of `picks` choices picked at random on it (the edits skip the
// checks). Each page reaches every item one choice of its own shows.
inline void EachReachedPageState(HeadlessContext& ctx, int picks, unsigned seed,
                                 const std::function<void(FamilyFrame&, const std::string& entry, const std::string& where)>& visit)
{
    std::mt19937 random(seed);
    EachSampleDevice([&](FamilyFrame& family) {
        for (const peri_pin_struct& entry : family.peris) {
            Select(family, ctx.grid, entry.name, Checks::Skip);
            const std::string where = family.partName + " " + entry.name;
            visit(family, entry.name, where);
            for (const ShownChoice& choice : EnabledChoices(ctx.grid)) {
                for (const std::string& option : choice.options) {
                    if (option == choice.value)
                        continue;
                    if (!Edit(family, ctx.grid, choice.group, choice.name, option, Checks::Skip))
                        break;
                    visit(family, entry.name, where + " after " + choice.name + " = " + option);
                    Edit(family, ctx.grid, choice.group, choice.name, choice.value, Checks::Skip);
                }
            }
            for (int pick = 0; pick < picks; ++pick) {
                const std::vector<ShownChoice> choices = EnabledChoices(ctx.grid);
                if (choices.empty())
                    break;
                const ShownChoice& choice = choices[random() % choices.size()];
                const std::string& option = choice.options[random() % choice.options.size()];
                Edit(family, ctx.grid, choice.group, choice.name, option, Checks::Skip);
                visit(family, entry.name, where + " after " + choice.name + " = " + option);
            }
        }
    });
}

}  // namespace tdtest
