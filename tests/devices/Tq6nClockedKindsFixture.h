// Test helpers of the TQ6N kinds that count a clock (UART, USART, SPI and the timers): a device
// on its HIRC, its PCLK, a block of a family of either group, the items of a page group, and a
// table of page edits with the bits each leaves in a block.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tq6nKindsFixture.h"
#include "kinds/clock_tq6b50/ClockTq6b50Tables.h"

namespace tq6nclocked {

// HIRC on as MCLK, HCLK undivided and PCLK = HCLK / 2^`pclkDivider` (HIRC 32 MHz; 40 MHz on
// TQ6W90x), then the recompute.
inline void RunOnHirc(CDev_Parent& dev, std::uint32_t pclkDivider = 0)
{
    tq6ntest::SetClock(dev, tq6b50clock::kHircen, 1);
    tq6ntest::SetClock(dev, tq6b50clock::kHclkdiv, 4);
    tq6ntest::SetClock(dev, tq6b50clock::kPclkdiv, pclkDivider);
    dev.RecalcDerived();
}

// HIRC off: MCLK, and with it PCLK, stop.
inline void StopClock(CDev_Parent& dev)
{
    tq6ntest::SetClock(dev, tq6b50clock::kHircen, 0);
    dev.RecalcDerived();
}

inline double Pclk(CDev_Parent& dev) { return dynamic_cast<FamilyFrame&>(dev).ClockHz({Clock::Pclk}); }

// Block `instance` of `id` of a family of any group.
inline RegImage& AnyBlock(CDev_Parent& dev, const std::string& id, int instance)
{
    RegImage* block = dynamic_cast<FamilyFrame&>(dev).Block(id, instance);
    if (!block)
        throw std::runtime_error("no block " + id + " " + std::to_string(instance));
    return *block;
}

inline std::vector<std::string> ItemNames(const PropertyGrid& grid, const std::string& group)
{
    std::vector<std::string> names;
    if (const Property* g = grid.findTopLevel(group))
        for (int i = 0; i < g->subItemCount(); ++i)
            names.push_back(g->subItem(i)->name());
    return names;
}

// An edit of the page on display and the bits of `word` under `mask` it leaves.
struct EditedBits {
    const char* group;
    const char* item;
    const char* value;
    int word;
    std::uint32_t mask;
    std::uint32_t stored;
};

// Each edit in turn through the shell's edit sequence, with the bits it leaves in `block`.
inline void ExpectEditedBits(CDev_Parent& dev, PropertyGrid& grid, const RegImage& block,
                             const std::vector<EditedBits>& edits)
{
    for (const EditedBits& e : edits) {
        ASSERT_TRUE(tdtest::Edit(dev, grid, e.group, e.item, e.value)) << e.group << " / " << e.item;
        EXPECT_EQ(block.word[e.word] & e.mask, e.stored) << e.item << " " << e.value;
    }
}

}  // namespace tq6nclocked
