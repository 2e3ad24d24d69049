// Test helpers of the TZ timer, free-run timer, watchdog and SPI tests: a sample device running on
// its crystal at a chosen MCLK, an entry enabled and selected, and the kind's recalculation run
// alone.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "TzFixture.h"

namespace tzkinds {

using namespace tztest;
using namespace tdtest;

// Whether `sample` is the family `of`, by the text of their names (a name's address differs
// between translation units).
inline bool IsSample(const Sample& sample, const Sample& of)
{
    return std::string(sample.family) == of.family;
}

// MCLK straight from the main crystal at `hz` (through the PLL input on the TZ73 classes), its
// pins chosen.
inline void MclkFromXin(CDev_Parent& dev, double hz)
{
    TzFamily& tz = Tz(dev);
    tz.oscEnables = 1;
    for (const TzOscField& osc : tz.ClockDesc().oscillators)
        if (osc.osc == TzSource::Main)
            tz.oscEnables |= 1 << osc.shift;
    tz.xinHz = hz;
    tz.pllInput = 1;
    tz.mclkSel = tz.HasPll() ? 1 : 4;  // the PLL input, or XIN
    UsePin(dev, "XIN");
    UsePin(dev, "XOUT");
    dev.RecalcDerived();
}

// The sample device of `sample` with `entry` enabled and selected as the shell does (build,
// recompute, check, refresh); MCLK from the crystal when `mclk` is given.
inline std::unique_ptr<CDev_Parent> Selected(HeadlessContext& ctx, const Sample& sample, const std::string& entry,
                                             double mclk = 0)
{
    auto dev = SampleTz(sample);
    if (mclk > 0)
        MclkFromXin(*dev, mclk);
    Enable(*dev, entry);
    Select(*dev, ctx.grid, entry);
    return dev;
}

// The recalculation step of the kind of blocks `id`, alone.
inline void Derive(CDev_Parent& dev, const std::string& id)
{
    const BlockSpec* row = Tz(dev).SpecOf(id);
    ASSERT_NE(row, nullptr) << id;
    row->kind->derive(Tz(dev), *row);
}

// The messages of a check run, without the clock's.
inline std::vector<std::string> KindMessages(CDev_Parent& dev, const HeadlessContext& ctx)
{
    dev.RunChecks();
    std::vector<std::string> out;
    for (const std::string& m : Messages(ctx))
        if (m.rfind("Clock : ", 0) != 0)
            out.push_back(m);
    return out;
}

// One page edit and the word it leaves in the edited block.
struct EditedWord {
    const char* group;
    const char* item;
    const char* value;
    int word;
    std::uint32_t stored;
};

// An item's description and choices (none for a text item) as the page shows them.
struct ItemHelp {
    const char* group;
    const char* item;
    const char* description;
    std::vector<std::string> options;
};
inline void ExpectHelps(const PropertyGrid& grid, std::span<const ItemHelp> rows)
{
    for (const ItemHelp& h : rows) {
        const Property* item = grid.findItem(h.group, h.item);
        ASSERT_NE(item, nullptr) << h.group << " / " << h.item;
        EXPECT_EQ(item->description(), h.description) << h.item;
        EXPECT_EQ(item->options(), h.options) << h.item;
    }
}

// The page as lines: each group's name, then "  item = value" for each of its items.
inline std::vector<std::string> PageLines(const PropertyGrid& grid)
{
    std::vector<std::string> lines;
    for (int g = 0; g < grid.topLevelCount(); ++g) {
        const Property* group = grid.topLevel(g);
        lines.push_back(group->name());
        for (int i = 0; i < group->subItemCount(); ++i)
            lines.push_back("  " + group->subItem(i)->name() + " = " + group->subItem(i)->valueText());
    }
    return lines;
}

}  // namespace tzkinds
