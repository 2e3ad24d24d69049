// Helpers of the TQ6N kind tests: the sample devices with HIRC as every bus clock or with no
// clock, and Init_ functions compared with golden files written by hand. Pages are edited with
// the timing tests' EditPage (an item of a second group of the same title is found by name).
#pragma once

#include <initializer_list>
#include <string>

#include "TimingKindsSupport.h"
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
using timingtest::EditPage;
using timingtest::ItemEdit;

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
