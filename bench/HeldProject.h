// A project whose every value is held: every peripheral-list entry ticked and every time, rate,
// frequency or share its page shows typed far beyond what it reaches. Only the devices' public
// operations are used, so that the same file measures an earlier build.
#pragma once

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "CDev_Parent.h"
#include "PropertyGrid.h"

namespace held {

// An item named as a time, a rate, a frequency or a share.
inline bool NamedAsAQuantity(const std::string& name)
{
    static const std::regex kUnit(R"(.*\((?:ms|us|s|MHz|kHz|Hz|%|BPS|bps)\)\s*|.*\b(?:BPS|bps)\s*)");
    static const std::regex kBaudrate(R"(\s*Baud\s?rate\s*)", std::regex::icase);
    return std::regex_match(name, kUnit) || std::regex_match(name, kBaudrate);
}

// What is typed into such an item: far beyond what any part reaches.
inline std::string FarValue(const std::string& name)
{
    return name.find('%') != std::string::npos ? "250" : "1000000000";
}

// The group and name of each enabled time, rate, frequency or share `grid` shows.
inline std::vector<std::pair<std::string, std::string>> QuantityItems(const PropertyGrid& grid)
{
    std::vector<std::pair<std::string, std::string>> items;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* top = grid.topLevel(g);
        for (int i = 0; i < top->subItemCount(); ++i) {
            const Property* item = top->subItem(i);
            if (item->kind() == PropertyKind::Text && item->enabled() && NamedAsAQuantity(item->name()))
                items.emplace_back(top->name(), item->name());
        }
    }
    return items;
}

// Each entry of `dev` ticked and selected on `grid` (`select`), then each such item of its page
// typed far out where the item takes it (`type`); both are handed the step to run (and time).
// `done` is called after each entry's page.
template <typename Select, typename Type, typename Done>
void HoldEveryValue(CDev_Parent& dev, PropertyGrid& grid, Select&& select, Type&& type, Done&& done)
{
    for (peri_pin_struct& entry : dev.peris)
        entry.enabled = true;
    for (std::size_t e = 0; e < dev.peris.size(); ++e) {
        select([&] {
            g_nSelPeri = static_cast<int>(e);
            dev.BuildPeriGrid(&grid);
            dev.RecalcDerived();
            dev.RunChecks();
            dev.RefreshPeriGrid(&grid);
        });
        for (const auto& [group, name] : QuantityItems(grid)) {
            Property* item = grid.findItem(group, name);
            const std::string far = FarValue(name);
            if (item && (!item->acceptance() || item->acceptance()(far).empty()))
                type([&] {
                    item->setValueText(far);
                    dev.OnPeriPropChanged(item);
                    dev.RecalcDerived();
                    dev.RunChecks();
                    dev.RefreshPeriGrid(&grid);
                });
        }
        done();
    }
}

}  // namespace held
