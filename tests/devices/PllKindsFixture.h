// Test helpers of the PLL families' timer, serial, watchdog and watch-timer kinds: the sample
// device of each family, a system clock of a known rate, the entries and blames, the generated
// functions, and the parts of the generated files the golden files hold.
#pragma once

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Tq6b65Fixture.h"
#include "Tq6b70Fixture.h"

namespace pllkinds {

using namespace plltest;
using namespace tdtest;

enum class Fam { B60, B65, B70 };

inline const char* NameOf(Fam f)
{
    return f == Fam::B60 ? "TQ6B60x" : f == Fam::B65 ? "TQ6B65x" : "TQ6B70x";
}

// The sample device of the family: TQ6B602, TQ6B652, TQ6B704.
inline std::unique_ptr<CDev_Parent> Sample(Fam f)
{
    switch (f) {
    case Fam::B60: return plltest::SampleDevice();
    case Fam::B65: return tq65test::SamplePart();
    default: return tq6b70test::SampleTq6b70();
    }
}

inline constexpr Fam kFamilies[] = {Fam::B60, Fam::B65, Fam::B70};

using tq65test::BlameOf;
using tq65test::Enable;

// The edit alone, without the recomputation after it, on an item of the page shown.
inline bool EditOnly(CDev_Parent& dev, PropertyGrid& grid, const std::string& group, const std::string& item,
                     const std::string& value)
{
    Property* prop = grid.findItem(group, item);
    if (!prop)
        return false;
    prop->setValueText(value);
    dev.OnPeriPropChanged(prop);
    return true;
}

// One edit of a page and the word or value it leaves.
struct EditCase {
    const char* group;
    const char* item;
    const char* value;
    int word;  // -1: value[index]
    int index;
    double before;
    double after;
};

// Each case on a fresh device of `family`, on the page of `entry` whose block is `id` `instance`.
inline void ExpectEdits(Fam family, const std::string& entry, const std::string& id, int instance,
                        std::initializer_list<EditCase> cases)
{
    for (const EditCase& c : cases) {
        SCOPED_TRACE(std::string(NameOf(family)) + " " + c.item + "=" + c.value);
        HeadlessContext ctx;
        auto dev = Sample(family);
        Select(*dev, ctx.grid, entry);
        RegImage& b = Block(*dev, id, instance);
        if (c.word < 0)
            b.value[c.index] = c.before;
        else
            b.word[c.word] = static_cast<std::uint32_t>(c.before);
        ASSERT_TRUE(EditOnly(*dev, ctx.grid, c.group, c.item, c.value));
        if (c.word < 0)
            EXPECT_DOUBLE_EQ(b.value[c.index], c.after);
        else
            EXPECT_EQ(b.word[c.word], static_cast<std::uint32_t>(c.after));
    }
}

// The check messages without the count line and the indent.
inline std::vector<std::string> Messages(const HeadlessContext& ctx)
{
    std::vector<std::string> m;
    for (std::size_t i = 1; i < ctx.output.lines.size(); ++i)
        m.push_back(ctx.output.lines[i].substr(ctx.output.lines[i].find_first_not_of(' ')));
    return m;
}

// MCLK (PCLK) from the PLL output at `mhz`: HSI / 2 into the PLL.
inline void Mclk(PllFamily& pll, double mhz)
{
    pll.oscEnable |= kHsiOn | kPllOn;
    pll.pllInSel = 1;
    pll.pllOutHz = mhz * 1e6;
    pll.mclkSel = 7;
}

// Selector k from MCLK over `divisor`.
inline void SelectorFromMclk(PllFamily& pll, int k, int divisor)
{
    pll.mccrSrc[static_cast<std::size_t>(k)] = 2;
    pll.mccrDiv[static_cast<std::size_t>(k)] = divisor;
}

// Peri.c, Peri.h and Init.c of the project generated from `dev` (recomputed first).
struct GeneratedFiles {
    std::string peri, header, init;
};
inline GeneratedFiles Generate(CDev_Parent& dev)
{
    TempDir dir;
    dev.RecalcDerived();
    EXPECT_TRUE(dev.GenerateCode(&dev, dir.path()));
    return {ReadFileBytes(dir.path() + "/Source/Main/Peri.c"), ReadFileBytes(dir.path() + "/Source/Main/Peri.h"),
            ReadFileBytes(dir.path() + "/Source/Main/Init.c")};
}

// The lines of `function` in Peri.c, from its head to the separator of the next function
// (so with the handler and whatever is written before that function); empty when not written.
inline std::vector<std::string> FunctionLines(const std::string& peri, const std::string& function)
{
    std::vector<std::string> lines;
    std::istringstream in(peri);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "void " + function + "(void)")
            inside = true;
        else if (inside && line.rfind("//------", 0) == 0)
            break;
        if (inside)
            lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> FunctionLines(CDev_Parent& dev, const std::string& function)
{
    return FunctionLines(Generate(dev).peri, function);
}

inline bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// The text from the line `first` to the end; empty when no line is `first`.
inline std::string From(const std::string& text, const std::string& first)
{
    const std::size_t at = ("\n" + text).find("\n" + first + "\n");
    return at == std::string::npos ? std::string() : text.substr(at);
}

// Peri.c from the separator line above `function` to the end.
inline std::string PeriFrom(const std::string& peri, const std::string& function)
{
    const std::size_t head = peri.find("\nvoid " + function + "(void)\n");
    const std::size_t separator = head == std::string::npos ? head : peri.rfind("//------", head);
    return separator == std::string::npos ? std::string() : peri.substr(separator);
}

}  // namespace pllkinds
