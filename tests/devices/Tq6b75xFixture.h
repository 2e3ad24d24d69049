// Test helpers of the TQ6B75x tests: devices of the small fixture or of the sample folder made
// the way the database scan makes them, clock fields by id, and the shell's call sequences
// (the generic ones from the table-driven helpers).
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "TableDrivenFixture.h"
#include "settings_block/CDev_TQ6B75x.h"
#include "settings_block/Tq6b75ClockTables.h"

namespace b75test {

using namespace tdtest;

inline std::unique_ptr<CDev_TQ6B75x> AsTq6b75(std::unique_ptr<CDev_Parent> dev)
{
    auto* family = dynamic_cast<CDev_TQ6B75x*>(dev.get());
    if (!family)
        return nullptr;
    dev.release();
    return std::unique_ptr<CDev_TQ6B75x>(family);
}

// The small fixture's TQ6B751 (no port B) with its peripheral list built.
inline std::unique_ptr<CDev_TQ6B75x> SmallTq6b75()
{
    return AsTq6b75(DeviceOf(Fixture("tq6b75x_small.txt"), "TQ6B75x"));
}

// The sample database's TQ6B754, its templates found through devFolder.
inline std::unique_ptr<CDev_TQ6B75x> SampleTq6b75()
{
    return AsTq6b75(SampleDevice("dev_TQ6B75x", "TQ6B75x"));
}

inline void SetClock(CDev_TQ6B75x& dev, int id, std::uint32_t value)
{
    CDev_Parent::SetFieldValue(dev.ClockBlock(), tq6b75::kClockFields, id, value);
}

inline double ClockValue(const CDev_TQ6B75x& dev, int value) { return dev.ClockBlock().value[value]; }

// The PLL of the worked example: 8 MHz from the HSE, R 3, N1 47, N2 1, P 0 (48 MHz), as MCLK.
inline void Pll48FromHse(CDev_TQ6B75x& dev)
{
    using namespace tq6b75;
    SetClock(dev, kPllclksel, 1);
    SetClock(dev, kPllen, 1);
    SetClock(dev, kPrediv, 3);
    SetClock(dev, kPostdiv1, 47);
    SetClock(dev, kPostdiv2, 1);
    SetClock(dev, kOutdiv, 0);
    SetClock(dev, kMclksel, 3);
}

// Ticks an entry of the peripheral list as the list's check box does.
inline void Enable(CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    ASSERT_GE(i, 0) << entry;
    dev.peris[static_cast<std::size_t>(i)].enabled = true;
}

// One edit of a page: the group, the item and the text it gets.
struct PageEditRow {
    const char* group;
    const char* item;
    const char* value;
};

// Selects the entry's page as the shell does and makes each edit through it.
inline void Configure(CDev_Parent& dev, PropertyGrid& grid, const std::string& entry,
                      std::initializer_list<PageEditRow> edits)
{
    Select(dev, grid, entry);
    ASSERT_GT(grid.topLevelCount(), 0) << entry;
    for (const PageEditRow& e : edits)
        ASSERT_TRUE(Edit(dev, grid, e.group, e.item, e.value)) << entry << ": " << e.group << " / " << e.item;
}

// The three files written while `write` runs, each read back whole.
struct Written {
    std::string init, peri, header;
};

template <class F>
Written Capture(CDev_Parent& dev, F write)
{
    std::FILE* files[3] = {std::tmpfile(), std::tmpfile(), std::tmpfile()};
    dev.initFile = files[0];
    dev.periFile = files[1];
    dev.periHeaderFile = files[2];
    write();
    std::string text[3];
    for (int i = 0; i < 3; ++i) {
        std::rewind(files[i]);
        for (int c; (c = std::fgetc(files[i])) != EOF;)
            text[i] += static_cast<char>(c);
        std::fclose(files[i]);
    }
    dev.initFile = dev.periFile = dev.periHeaderFile = nullptr;
    return {text[0], text[1], text[2]};
}

// The Init_ function of one instance of a block kind, written on its own.
inline Written GenerateOne(CDev_TQ6B75x& dev, const std::string& blocks, int instance)
{
    const BlockSpec* row = dev.SpecOf(blocks);
    return Capture(dev, [&] { row->kind->generate(dev, *dev.Block(blocks, instance), instance); });
}

inline int ErrTarget(const CDev_Parent& dev, const std::string& entry)
{
    const int i = dev.FindPeri(entry);
    return i < 0 ? -2 : dev.peris[static_cast<std::size_t>(i)].errTarget;
}

}  // namespace b75test
