// Helpers of the TQ6N kind tests: the sample devices with HIRC as every bus clock or with no
// clock, pages edited as the shell edits them, and Init_ functions compared with golden files
// written by hand.
#pragma once

#include <initializer_list>
#include <string>

#include "Tq6b50Fixture.h"
#include "Tq6nFixture.h"
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"

namespace tq6nkinds {

using namespace tdtest;
using namespace tq6ntest;
using b50test::Blame;
using b50test::Enable;
using b50test::GeneratedFunction;
using b50test::Messages;

// HIRC on at its full rate (32 MHz, 40 MHz on TQ6W90x) as MCLK, HCLK and PCLK.
inline void RunOnHirc(CDev_Parent& dev)
{
    SetClock(dev, tq6b50clock::kHircen, 1);
    SetClock(dev, tq6b50clock::kHclkdiv, 4);
    SetClock(dev, tq6b50clock::kPclkdiv, 0);
    dev.RecalcDerived();
}

// HIRC off again: MCLK, HCLK and PCLK are 0 Hz.
inline void StopClock(CDev_Parent& dev)
{
    SetClock(dev, tq6b50clock::kHircen, 0);
    dev.RecalcDerived();
}

struct PageEditRow {
    const char* group;
    const char* item;
    const char* value;
};

// Selects `entry` and makes each edit as the shell does (an empty group: the item wherever it
// is); fails at the first item the page lacks.
inline ::testing::AssertionResult EditEntry(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry,
                                            std::initializer_list<PageEditRow> edits)
{
    Select(dev, grid, entry);
    for (const PageEditRow& e : edits) {
        std::string group = e.group;
        if (group.empty()) {
            const Property* item = grid.findItem(e.item);
            if (!item)
                return ::testing::AssertionFailure() << entry << ": no item " << e.item;
            group = item->parentName();
        }
        if (!Edit(dev, grid, group, e.item, e.value))
            return ::testing::AssertionFailure() << entry << ": no item " << group << " / " << e.item;
    }
    return ::testing::AssertionSuccess();
}

// Function `function` of the project of `dev` (with what is written after it up to the next
// function) against the golden file `golden` of these families.
inline ::testing::AssertionResult FunctionMatchesGolden(CDev_Parent& dev, const std::string& function,
                                                        const std::string& golden)
{
    TempDir dir;
    const std::string section = GeneratedFunction(dev, function);
    if (section.empty())
        return ::testing::AssertionFailure() << "no " << function;
    WriteFileBytes(dir / "section.c", section);
    return FileMatchesGolden(dir / "section.c", Golden(golden));
}

// The items of top-level group number `index` of the page.
inline std::vector<std::string> ItemsOf(const PropertyGrid& grid, int index)
{
    std::vector<std::string> names;
    if (index < grid.topLevelCount())
        for (int i = 0; i < grid.topLevel(index)->subItemCount(); ++i)
            names.push_back(grid.topLevel(index)->subItem(i)->name());
    return names;
}

}  // namespace tq6nkinds
