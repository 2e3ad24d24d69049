// Every device of the sample database: each typed request a kind fits is one its kind (or a
// family page) declares, so that the frame tells it when the fit holds it; a project whose
// settings nobody typed tells no held value as typed; and every value, typed or a default, that
// the code gets beyond its tolerance is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "OutputList.h"
#include "TableDrivenFixture.h"
#include "frame/FamilyFrame.h"
#include "frame/FitRequest.h"
#include "SamplePageStates.h"

using namespace tdtest;

namespace {

using Kept = std::pair<const RegImage*, int>;

// The declarations of each page of `family` with the place they stand on and its entry: the
// Clock page's, each page of the family's own, each instance of each kind.
void EachDeclaredPage(FamilyFrame& family,
                      const std::function<void(ItemSpecs, const ItemPlace&, const std::string&)>& visit)
{
    const FamilyDesc& desc = family.Desc();
    visit(desc.clockPage.items, ItemPlace{family}, "Clock");
    for (const NamedPage& page : desc.pages)
        visit(page.page.items, ItemPlace{family, nullptr, nullptr, page.index}, page.entry);
    for (const BlockSpec& blockSpec : desc.blocks) {
        if (!blockSpec.kind)
            continue;
        const std::span<RegImage> blocks = family.Blocks(blockSpec.id);
        for (int n = 0; n < blockSpec.count && n < static_cast<int>(blocks.size()); ++n)
            visit(blockSpec.kind->items, ItemPlace{family, &blockSpec, &blocks[static_cast<std::size_t>(n)], n},
                  FamilyFrame::InstanceName(blockSpec, n));
    }
}

// The requests the items of the kinds and pages of `family` declare, with the entry that
// declares each.
std::vector<std::pair<Kept, std::string>> Declared(FamilyFrame& family)
{
    std::vector<std::pair<Kept, std::string>> declared;
    // The declared items that keep their request in a block.
    const auto addAsked = [&](ItemSpecs specs, const ItemPlace& place, const std::string& entry) {
        for (const ItemSpec& spec : specs) {
            if (spec.asked) {
                if (const std::optional<Asked> asked = spec.asked(place); asked && asked->block)
                    declared.push_back({{asked->block, asked->slot}, entry});
            } else if (spec.request.request >= 0 && place.block) {
                declared.push_back({{place.block, spec.request.request}, entry});
            }
        }
    };
    EachDeclaredPage(family, addAsked);
    return declared;
}

// The block id and instance of a block of `family`.
std::string BlockName(FamilyFrame& family, const RegImage* block)
{
    for (const BlockSpec& blockSpec : family.Desc().blocks) {
        const std::span<RegImage> blocks = family.Blocks(blockSpec.id);
        for (std::size_t n = 0; n < blocks.size(); ++n)
            if (&blocks[n] == block)
                return std::string(blockSpec.id) + " " + std::to_string(n);
    }
    return "a block the description does not list";
}

// Whether a page can reach the block: one of an entry the list has, or one without an entry of
// its own (a prescaler its channels' pages type into).
bool Reachable(FamilyFrame& family, const RegImage* block)
{
    for (const BlockSpec& blockSpec : family.Desc().blocks) {
        const std::span<RegImage> blocks = family.Blocks(blockSpec.id);
        for (std::size_t n = 0; n < blocks.size(); ++n)
            if (&blocks[n] == block)
                return (!blockSpec.entry && !blockSpec.names) ||
                       family.FindPeri(FamilyFrame::InstanceName(blockSpec, static_cast<int>(n))) >= 0;
    }
    return true;
}

}  // namespace

TEST(EveryFamily, EachRequestAKindFitsIsDeclaredByAnEntryThatShowsIt)
{
    HeadlessContext ctx;
    int fits = 0;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            auto* family = dynamic_cast<FamilyFrame*>(dev.get());
            ASSERT_NE(family, nullptr) << dev->partName;
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            for (peri_pin_struct& entry : dev->peris)
                entry.enabled = true;
            FitFromRequestLog log;
            dev->RecalcDerived();
            const auto declared = Declared(*family);
            for (const FitFromRequestLog::Fit& fit : log.fits) {
                if (!Reachable(*family, fit.block))
                    continue;
                ++fits;
                const bool found = std::any_of(declared.begin(), declared.end(), [&](const auto& d) {
                    return d.first == Kept{fit.block, fit.request} && dev->FindPeri(d.second) >= 0;
                });
                EXPECT_TRUE(found) << dev->partName << ": the request in value[" << fit.request << "] of "
                                   << BlockName(*family, fit.block) << " is fitted, but no entry declares it";
            }
        }
    }
    // The sample devices fit typed requests at all.
    EXPECT_GT(fits, 0);
}

// A value the program set by default is told only where its page shows it as asked and the code
// cannot give it, and then as the default, never as typed.
TEST(EveryFamily, AProjectNobodyTypedIntoTellsNoHeldValueAsTyped)
{
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            HeadlessContext ctx;
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            for (peri_pin_struct& entry : dev->peris)
                entry.enabled = true;
            dev->RecalcDerived();
            dev->RunChecks();
            for (const std::string& line : ctx.output.lines) {
                if (line.find(" is held to ") != std::string::npos) {
                    EXPECT_NE(line.find(" (its default) is held to "), std::string::npos) << dev->partName << ":" << line;
                }
            }
        }
    }
}

namespace {

// The names of the groups and items of the page the grid shows, with an item's range or unit
// in parentheses also without it ("PCLK(MHz)" also as "PCLK", "MCLK (MHz)" as "MCLK").
std::vector<std::string> PageNames(const PropertyGrid& grid)
{
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        names.push_back(name);
        if (const std::size_t open = name.find('('); open != std::string::npos && open > 0)
            names.push_back(name.substr(0, name.find_last_not_of(' ', open - 1) + 1));
    };
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* group = grid.topLevel(g);
        add(group->name());
        for (int i = 0; i < group->subItemCount(); ++i)
            add(group->subItem(i)->name());
    }
    return names;
}

}  // namespace

// The setting a family names for the clock each block counts (what a held value's advice names
// where no setting of the entry's page moves it) is an item or group of its Clock page, or none.
TEST(EveryFamily, TheClockSettingOfEachBlockClockIsOnTheClockPage)
{
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            HeadlessContext ctx;
            auto* family = dynamic_cast<FamilyFrame*>(dev.get());
            ASSERT_NE(family, nullptr) << dev->partName;
            MakeCurrentDevice(*dev);
            dev->BuildPeriList();
            Select(*dev, ctx.grid, "Clock");
            const std::vector<std::string> names = PageNames(ctx.grid);
            ASSERT_FALSE(names.empty()) << dev->partName;
            std::vector<ClockRef> clocks{{Clock::Mclk}};
            for (const BlockSpec& blockSpec : family->Desc().blocks)
                if (blockSpec.kind)
                    clocks.push_back(blockSpec.clock);
            for (const ClockRef clock : clocks) {
                const std::string setting = family->ClockSetting(clock);
                if (setting.empty())
                    continue;
                EXPECT_NE(std::find(names.begin(), names.end(), setting), names.end())
                    << dev->partName << ": clock " << static_cast<int>(clock.name) << " " << clock.index << " is set by \""
                    << setting << "\", which its Clock page does not show";
            }
        }
    }
}

namespace {

// Each declared time, rate, frequency or share of `family` in force, with its entry, as places
// to read what was asked and what the code gets.
struct DeclaredValue {
    std::string entry;
    const ItemSpec* spec;
    ItemPlace place;
};
std::vector<DeclaredValue> JudgedValues(FamilyFrame& family)
{
    std::vector<DeclaredValue> values;
    const auto add = [&](ItemSpecs specs, const ItemPlace& place, const std::string& entry) {
        for (const ItemSpec& spec : specs)
            if (IsJudged(spec.quantity) && SaysWhatTheCodeGets(spec) && (!spec.inForce || spec.inForce(place)))
                values.push_back({entry, &spec, place});
    };
    EachDeclaredPage(family, add);
    return values;
}

}  // namespace

// Every value a ticked entry declares, typed or its default, that the code gets further from
// what was asked than its quantity's tolerance is told in the Output pane, on every kind of
// every sample device, as a new project has it and after choices picked at random: a line that
// names the item (under its entry, or under another entry whose page shows the same setting),
// or a line of its entry that says why its values are not computed.
TEST(EveryFamily, EveryValueTheCodeGetsBeyondItsToleranceIsTold)
{
    HeadlessContext ctx;
    int judged = 0, beyond = 0;
    std::set<std::string> faults;
    EachPageState(ctx, 3, 2027, [&](FamilyFrame& family, const std::string&, const std::string& where) {
        family.RecalcDerived();
        family.RunChecks();
        const std::vector<std::string> noted = family.Noted(CDev_Parent::NoteReason::NotComputable);
        for (const DeclaredValue& v : JudgedValues(family)) {
            if (family.FindPeri(v.entry) < 0 || !family.peris[static_cast<std::size_t>(family.FindPeri(v.entry))].enabled)
                continue;
            const std::optional<Asked> asked = AskedOf(*v.spec, v.place);
            const std::optional<double> code = v.spec->codeGets ? v.spec->codeGets(v.place)
                                               : v.place.block ? std::optional<double>(v.place.block->value[v.spec->codeValue])
                                                               : std::nullopt;
            if (!asked || !code || !(asked->value > 0) || !std::isfinite(asked->value) || !(*code > 0) ||
                !std::isfinite(*code))
                continue;
            ++judged;
            if (std::fabs(*code - asked->value) <= Tolerance(v.spec->quantity) * asked->value * (1 + 1e-9))
                continue;
            ++beyond;
            const bool told = std::any_of(ctx.output.lines.begin(), ctx.output.lines.end(), [&](const std::string& l) {
                const std::string line = l.substr(l.find_first_not_of(' '));
                const bool ofEntry = line.rfind(v.entry + " : ", 0) == 0;
                return (line.find(" : ") != std::string::npos && line.find(v.spec->item) != std::string::npos &&
                        (ofEntry || v.spec->showsRequest || asked->teller >= 0)) ||
                       (ofEntry && std::find(noted.begin(), noted.end(), v.entry) != noted.end());
            });
            if (!told)
                faults.insert(where + ": " + v.entry + " " + v.spec->item + " asks " + Sprintf("%g", asked->value) +
                              ", the code gets " + Sprintf("%g", *code) + ", and the Output pane tells nothing of it");
        }
    });
    EXPECT_GT(beyond, 0) << judged;
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}
