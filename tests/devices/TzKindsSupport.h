// Helpers of the TZ port, I2C, OPTION and UART tests: pins by their port name, a generated
// project of a sample device, and its files from a given function on against golden files
// written by hand.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>

#include "TimingKindsSupport.h"
#include "TzFixture.h"

namespace tzkinds {

using namespace tztest;
using namespace tdtest;

inline std::string Golden(const std::string& name)
{
    return TestsDir() + "/devices/golden/tz/" + name;
}

// The pin of port pin `name` ("PD5").
inline pinStruct& PortPin(CDev_Parent& dev, const std::string& name)
{
    pinStruct* pin = dev.Pin(dev.FindPinByFunc(name, 0));
    EXPECT_NE(pin, nullptr) << name;
    static pinStruct none{};
    return pin ? *pin : none;
}

// Selects `function` on the pin of port pin `port` (a function several pins carry).
inline void UseOn(CDev_Parent& dev, const std::string& port, const std::string& function)
{
    EXPECT_TRUE(dev.SelectPinFunc(dev.FindPinByFunc(port, 0), function)) << port << " " << function;
}

// Applies `edits` (group, item, value) on the selected page as the shell does; fails at the
// first item the page lacks.
inline void EditAll(CDev_Parent& dev, PropertyGrid& grid, std::initializer_list<std::array<const char*, 3>> edits)
{
    for (const auto& [group, item, value] : edits)
        ASSERT_TRUE(Edit(dev, grid, group, item, value)) << group << " / " << item;
}

// An edit of the selected page and the word of the block it leaves.
struct WordEdit {
    const char* group;
    const char* item;
    const char* value;
    int word;
    std::uint32_t expected;
};
inline void ExpectWordEdits(CDev_Parent& dev, PropertyGrid& grid, const RegImage& block, std::span<const WordEdit> rows)
{
    for (const WordEdit& r : rows) {
        ASSERT_TRUE(Edit(dev, grid, r.group, r.item, r.value)) << r.item;
        EXPECT_EQ(block.word[r.word], r.expected) << r.item << " " << r.value;
    }
}

// Generates the project of `dev` into `dir`, then compares Peri.c and Peri.h from `function`
// on with the two golden files.
inline void ExpectFrom(CDev_Parent& dev, const std::string& function, const std::string& golden)
{
    TempDir dir;
    ASSERT_TRUE(timingtest::GenerateInto(dev, dir));
    const std::string peri = dir / "peri_part.c", header = dir / "peri_part.h";
    WriteFileBytes(peri, timingtest::PeriFrom(ReadFileBytes(timingtest::Generated(dir, "Peri.c")), function));
    WriteFileBytes(header, timingtest::HeaderFrom(ReadFileBytes(timingtest::Generated(dir, "Peri.h")), function));
    EXPECT_TRUE(FileMatchesGolden(peri, Golden(golden + ".c")));
    EXPECT_TRUE(FileMatchesGolden(header, Golden(golden + ".h")));
}

// The generated Peri.c of `dev`.
inline std::string PeriText(CDev_Parent& dev)
{
    TempDir dir;
    if (!timingtest::GenerateInto(dev, dir))
        return {};
    return ReadFileBytes(timingtest::Generated(dir, "Peri.c"));
}

inline int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace tzkinds
